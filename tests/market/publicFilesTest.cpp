// The Dark Market's public files after a load: four files of the data folder at once, not what the
// list held before the load.

#include "market/darkMarket.h"
#include "marketWindows.h"
#include "persist/SavedGame.h"

#include <QDir>
#include <QLabel>

using PublicFiles = MarketWindows;

TEST_F(PublicFiles, ALoadedCareerOffersFourFilesOfTheDataFolder)
{
    const QStringList files{QStringLiteral("alpha.txt"), QStringLiteral("beta.doc"), QStringLiteral("gamma.dat")};
    for (const QString& name : files)
        writeFile(QStringLiteral("id/files/") + name, {QStringLiteral("10"), QStringLiteral("A file.")});
    QDir().mkpath(path(QStringLiteral("saved")));
    game.agentProfile.agent = QStringLiteral("Nyx");
    game.agentProfile.score = 2000;
    ASSERT_TRUE(SavedGame::saveGame());

    game.Reset();
    for (int slot = 1; slot <= MarketListSize; ++slot)
        game.marketFiles[slot] = QStringLiteral("stale.txt");
    ASSERT_TRUE(SavedGame::loadGame(path(QStringLiteral("saved/Nyx.tvr"))));

    auto* market = showTool<DarkMarket>();
    click(market->Command1);
    for (int i = 1; i <= MarketListSize; ++i) {
        EXPECT_TRUE(files.contains(game.marketFiles[i])) << i;
        EXPECT_EQ(market->f[i]->text(), game.marketFiles[i]) << i;
    }
}
