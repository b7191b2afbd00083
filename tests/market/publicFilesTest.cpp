// The Dark Market's public files after a load: four files of the data folder at once, not what the
// list held before the load.

#include "market/aDarkMarket.h"
#include "marketWindows.h"
#include "persist/Bas_Save_Load_1.h"

#include <QDir>
#include <QLabel>

using PublicFiles = MarketWindows;

TEST_F(PublicFiles, ALoadedCareerOffersFourFilesOfTheDataFolder)
{
    const QStringList files{QStringLiteral("alpha.txt"), QStringLiteral("beta.doc"), QStringLiteral("gamma.dat")};
    for (const QString& name : files)
        writeFile(QStringLiteral("id/files/") + name, {QStringLiteral("10"), QStringLiteral("A file.")});
    QDir().mkpath(path(QStringLiteral("saved")));
    game.AgentProfile.agent = QStringLiteral("Nyx");
    game.AgentProfile.score = 2000;
    ASSERT_TRUE(Bas_Save_Load_1::Save_Game());

    game.Reset();
    for (int slot = 1; slot <= MarketListSize; ++slot)
        game.MarketFileList[slot] = QStringLiteral("stale.txt");
    ASSERT_TRUE(Bas_Save_Load_1::Load_Game(path(QStringLiteral("saved/Nyx.tvr"))));

    auto* market = showTool<aDarkMarket>();
    click(market->Command1);
    for (int i = 1; i <= MarketListSize; ++i) {
        EXPECT_TRUE(files.contains(game.MarketFileList[i])) << i;
        EXPECT_EQ(market->f[i]->text(), game.MarketFileList[i]) << i;
    }
}
