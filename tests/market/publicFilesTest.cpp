// The Dark Market's public files after a load: four files of the data folder at once, not what the
// list held before the load.

#include "market/darkMarket.h"
#include "persist/SavedGame.h"
#include "support/toolWindowFixture.h"
#include "ui/pictureButton.h"

#include <QDir>
#include <QLabel>

using PublicFiles = ToolWindowFixture;

TEST_F(PublicFiles, ALoadedCareerOffersFourFilesOfTheDataFolder)
{
    const QStringList files{QStringLiteral("alpha.txt"), QStringLiteral("beta.doc"), QStringLiteral("gamma.dat")};
    for (const QString& name : files)
        writeFile(QStringLiteral("id/files/") + name, {QStringLiteral("10"), QStringLiteral("A file.")});
    QDir().mkpath(path(QStringLiteral("saved")));
    game.agentProfile.codename = QStringLiteral("Nyx");
    game.agentProfile.cash = 2000;
    ASSERT_TRUE(SavedGame::saveGame());

    game.reset();
    for (int slot = 1; slot <= MarketListSize; ++slot)
        game.marketFiles[slot] = QStringLiteral("stale.txt");
    ASSERT_TRUE(SavedGame::loadGame(path(QStringLiteral("saved/Nyx.tvr"))));

    auto* market = showTool<DarkMarket>();
    click(market->publicFilesButton);
    for (int i = 1; i <= MarketListSize; ++i) {
        EXPECT_TRUE(files.contains(game.marketFiles[i])) << i;
        EXPECT_EQ(market->publicFileLabels[i]->text(), game.marketFiles[i]) << i;
    }
}
