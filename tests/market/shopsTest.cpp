// The software and hardware shops driven as a player does: choosing with the mouse and the arrow
// keys, buying, and the refusals in their order.

#include "market/ProcessorUpgrade.h"
#include "market/SoftwareCatalogue.h"
#include "market/hardwareShop.h"
#include "market/softwareShop.h"
#include "support/toolWindowFixture.h"
#include "tools/passwordCrackerWindow.h"
#include "ui/pictureButton.h"

#include <QLabel>
#include <limits>

namespace {

using Shops = ToolWindowFixture;

// Each message box comes back from messages() as "subject|text", so the refusal subject keeps its
// bar and the refusal texts are appended after it.
const QString Rejected = QStringLiteral("Purchase Rejected|");
const QString CantAfford = Rejected + QStringLiteral("You can not afford this upgrade.");

// Flag numbers in ownedTools: the Chat Server, bought from shop row 1, is flag 8 and shows as
// chatBoard; the Automatic Proxy, catalogue place 1, is flag 5; IP Lookup, place 5, is flag 1.
constexpr int ChatServerFlag = 8;
constexpr int AutoProxyFlag = 5;
constexpr int IpLookupFlag = 1;

} // namespace

// A fresh shop selects its first row, the Automatic Proxy at 10000; places 0 and 6 fall outside
// the five tools and are priced 0.
TEST_F(Shops, SoftwareShopOpensOnTheFirstOfItsSortedTools)
{
    auto* shop = showTool<SoftwareShop>();
    EXPECT_EQ(rows(shop->toolList),
              (QStringList{"Automatic Proxy", "Chat Server", "Dark Market", "File Ripper", "IP Lookup"}));
    EXPECT_EQ(shop->toolNameLabel->text(), QStringLiteral("Automatic Proxy"));
    EXPECT_EQ(shop->priceLabel->text(), QStringLiteral("10000"));
    EXPECT_EQ(shop->titleLabel->text(), QStringLiteral("Upgrade: Software"));
    EXPECT_EQ(SoftwareShop::price(0), 0);
    EXPECT_EQ(SoftwareShop::price(6), 0);
}

// Rows are zero-based in the list. The row 4 case owns IP Lookup but holds only 100, and is told
// it can not afford it, so the price is checked first and ownership only when the price is met.
TEST_F(Shops, SoftwarePurchaseChecksThePriceBeforeOwnership)
{
    struct Case {
        int row;
        qint32 cash;
        int ownedFlag; // 0: none owned
        QString message;
        qint32 cashAfter;
    };
    // Row 1 is the Chat Server at 2500: exactly 2500 buys it and leaves 0, 2499 is one short, and
    // negative cash is refused as unaffordable.
    const Case cases[] = {
        {1, 2500, 0, QStringLiteral("Software Installed|It is now on the tools menu."), 0},
        {1, 2499, 0, CantAfford, 2499},
        {4, 100, IpLookupFlag, CantAfford, 100},
        {0, 10000, AutoProxyFlag, Rejected + QStringLiteral("You already have this upgrade."), 10000},
        {1, -5, 0, CantAfford, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        SCOPED_TRACE(c.cash);
        game.reset();
        game.agentProfile.cash = c.cash;
        if (c.ownedFlag)
            game.ownedTools.flag(c.ownedFlag) = true;
        auto* shop = showTool<SoftwareShop>();
        clickRow(shop->toolList, c.row);
        // Selecting a row records nothing we want here; clearing keeps only what the buy button
        // records.
        recorder.calls.clear();
        click(shop->buyButton);
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(game.agentProfile.cash, c.cashAfter);
        // Every buying case has a nonzero price, so a change in cash marks a purchase.
        const bool bought = c.cashAfter != c.cash;
        // A purchase closes the shop; a refusal leaves it open.
        EXPECT_EQ(shop->isOpen(), !bought);
        // Only row 1 cases can buy, and that is the Chat Server, so chatBoard matches bought.
        EXPECT_EQ(game.ownedTools.chatBoard, bought);
        // Each case shows its own shop, so the last one is deleted before the next reset.
        delete shop;
    }
}

// The purchase on its own, headless: the price comes from the shop's own list, whatever a window
// shows, and a place past the list buys nothing and says nothing.
TEST_F(Shops, SoftwarePurchaseTakesThePriceOfTheToolAtItsPlace)
{
    const QString installed = QStringLiteral("Software Installed|It is now on the tools menu.");
    struct Case {
        qint16 index;
        qint32 cash;
        int ownedFlag; // 0: none owned
        QStringList messages;
        qint32 cashAfter;
        int flagAfter; // the flag owned afterwards; 0: none
    };
    // Places are one-based, one above the list row: 1 is the Automatic Proxy at 10000, 2 the Chat
    // Server at 2500, 5 IP Lookup at 8000. Places 0 and 6 buy nothing and record no message box.
    const Case cases[] = {
        {1, 10000, 0, {installed}, 0, AutoProxyFlag},
        {2, 2500, 0, {installed}, 0, ChatServerFlag},
        {5, 8000, 0, {installed}, 0, IpLookupFlag},
        {5, 7999, 0, {CantAfford}, 7999, 0},
        {5, 9000, IpLookupFlag, {Rejected + QStringLiteral("You already have this upgrade.")}, 9000, IpLookupFlag},
        {0, 99999, 0, {}, 99999, 0},
        {6, 99999, 0, {}, 99999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        SCOPED_TRACE(c.cash);
        game.reset();
        recorder.calls.clear();
        game.agentProfile.cash = c.cash;
        if (c.ownedFlag)
            game.ownedTools.flag(c.ownedFlag) = true;
        const bool bought = SoftwareCatalogue::purchase(c.index);
        // purchase() reports true only when the install message was shown.
        EXPECT_EQ(bought, c.messages == QStringList{installed});
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(game.agentProfile.cash, c.cashAfter);
        // Every flag is checked, so a purchase must set exactly the one flag of its tool and a
        // refusal none.
        for (int flag = 1; flag <= OwnedToolsRecord::Count; ++flag)
            EXPECT_EQ(game.ownedTools.flag(flag), flag == c.flagAfter) << flag;
    }
}

// The shop's list sorts its entries, so a tool's place must be its place in the sorted list.
TEST_F(Shops, SoftwareToolsAreListedInTheOrderOfTheirPlaces)
{
    // The catalogue is already in sorted order, so sorting a copy must leave it equal; five tools
    // mean place 5 is the last on sale.
    const QStringList tools = SoftwareCatalogue::tools();
    QStringList sorted = tools;
    sorted.sort();
    EXPECT_EQ(tools, sorted);
    EXPECT_EQ(tools.size(), 5);
    EXPECT_TRUE(SoftwareCatalogue::onSale(5));
    EXPECT_FALSE(SoftwareCatalogue::onSale(6));
}

// 6000 minus the Chat Server's 2500 leaves 3500; the second attempt is refused as already owned
// and charges nothing.
TEST_F(Shops, BuyingTheSameToolTwiceChargesOnce)
{
    game.agentProfile.cash = 6000;
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto* shop = showTool<SoftwareShop>();
        clickRow(shop->toolList, 1);
        click(shop->buyButton);
        // Pending deletions run before the second attempt shows the shop again.
        flushDeletes();
    }
    EXPECT_EQ(game.agentProfile.cash, 3500);
    EXPECT_TRUE(game.ownedTools.flag(ChatServerFlag));
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("Software Installed|It is now on the tools menu."),
                                       Rejected + QStringLiteral("You already have this upgrade.")}));
}

// Three Down presses from the Automatic Proxy step through the Chat Server and the Dark Market to
// the File Ripper at 3000, and the buy charges the price of the row reached, leaving 0.
TEST_F(Shops, ArrowKeysMoveTheNameAndThePriceCharged)
{
    game.agentProfile.cash = 3000;
    auto* shop = showTool<SoftwareShop>();
    shop->toolList->setFocus();
    const std::pair<const char*, const char*> steps[]
        = {{"Chat Server", "2500"}, {"Dark Market", "5000"}, {"File Ripper", "3000"}};
    for (const auto& [tool, price] : steps) {
        QTest::keyClick(shop->toolList, Qt::Key_Down);
        EXPECT_EQ(shop->toolNameLabel->text(), QLatin1String(tool));
        EXPECT_EQ(shop->priceLabel->text(), QLatin1String(price));
    }
    click(shop->buyButton);
    EXPECT_EQ(game.agentProfile.cash, 0);
    EXPECT_TRUE(game.ownedTools.fileRipper);
    EXPECT_FALSE(game.ownedTools.chatBoard);
    EXPECT_FALSE(game.ownedTools.darkMarket);
}

// The description opens a news view given "name|text"; the text's "%%" is passed through as it
// stands.
TEST_F(Shops, DescriptionOpensAViewerWithTheToolsText)
{
    auto* shop = showTool<SoftwareShop>();
    click(shop->descriptionButton);
    ASSERT_EQ(recorder.calls.size(), 1);
    EXPECT_EQ(recorder.calls.front(),
              QStringLiteral("openNewsView(Automatic Proxy|When 'Automatic Proxy' is running, all your internet "
                             "connections will be routed through a remote server.%%This increases the time it takes "
                             "to be traced down by 50%, which is usually all the time you need.)"));
    recorder.calls.clear();
    clickRow(shop->toolList, 1);
    click(shop->descriptionButton);
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral(
                                  "openNewsView(Chat Server|Bored? Try the chat server for a change.%%Talk for free to "
                                  "whoever is online.)")});
}

// The offer file holds a speed line then a price line for each entry, shown as "speed Mhz -
// $price".
TEST_F(Shops, ProcessorOfferIsReadInPairsAndNeverLoops)
{
    struct Case {
        const char* name;
        QByteArray file;
        QStringList entries;
    };
    // A trailing speed with no price line gets an empty price. Lines break at \n, \r or \r\n and
    // keep their spaces, so " 133", "500 " and "233" pair as shown.
    const Case cases[] = {
        {"pairs", "133\r\n500\r\n166\r\n900\r\n", {"133 Mhz - $500", "166 Mhz - $900"}},
        {"lone speed line", "133\r\n500\r\n300", {"133 Mhz - $500", "300 Mhz - $"}},
        {"lines as read", " 133\n500 \r233\r\n", {" 133 Mhz - $500 ", "233 Mhz - $"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(QStringLiteral("id/p-01.imz"), c.file);
        EXPECT_EQ(ProcessorUpgrade::loadProcessorOffer(), c.entries);
    }
    // A missing file, or a folder where the file should be, yields an empty offer rather than an
    // error.
    QFile::remove(path(QStringLiteral("id/p-01.imz")));
    EXPECT_TRUE(ProcessorUpgrade::loadProcessorOffer().isEmpty());
    QDir().mkpath(path(QStringLiteral("id/p-01.imz"))); // a folder in its place cannot be read
    EXPECT_TRUE(ProcessorUpgrade::loadProcessorOffer().isEmpty());
}

// Only the text after the last '$' counts: leading spaces are skipped, digits are read up to the
// first non-digit, no digits gives 0, and a number past the qint32 range is clamped to its
// maximum.
TEST_F(Shops, PriceIsTheNumberAfterTheLastDollar)
{
    const std::pair<const char*, qint32> cases[] = {
        {"133 Mhz - $500", 500},
        {"300 Mhz - $", 0},
        {"no price", 0},
        {"$abc", 0},
        {"1$2 Mhz - $7", 7},
        {"133 Mhz - $ 42x", 42},
        {"133 Mhz - $99999999999", std::numeric_limits<qint32>::max()},
    };
    for (const auto& [text, price] : cases)
        EXPECT_EQ(ProcessorUpgrade::processorPrice(QLatin1String(text)), price) << text;
}

// The current speed is set to 100 before each case. A speed of 100 or less is refused as a
// downgrade before the price is looked at, so even the free 66 Mhz entry is refused.
TEST_F(Shops, ProcessorUpgradeRefusesDowngradesThenThePrice)
{
    struct Case {
        const char* entry;
        qint32 cash;
        QString message;
        qint32 cashAfter;
        qint32 speedAfter;
    };
    // "300 Mhz - $" and "400 Mhz - $-5" both price at 0, since a '-' is not a digit, so they
    // install without charging anything.
    const Case cases[] = {
        {"100 Mhz - $50", 1000, Rejected + QStringLiteral("There is nothing good about downgrading your system."), 1000,
         100},
        {"66 Mhz - $0", 1000, Rejected + QStringLiteral("There is nothing good about downgrading your system."), 1000,
         100},
        {"200 Mhz - $1001", 1000, CantAfford, 1000, 100},
        {"200 Mhz - $1000", 1000,
         QStringLiteral("Faster CPU Installed|The new hardware has been installed in your system."), 0, 200},
        {"300 Mhz - $", 10, QStringLiteral("Faster CPU Installed|The new hardware has been installed in your system."),
         10, 300},
        {"400 Mhz - $-5", std::numeric_limits<qint32>::max(),
         QStringLiteral("Faster CPU Installed|The new hardware has been installed in your system."),
         std::numeric_limits<qint32>::max(), 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Replacing the entry's middle with CRLF turns it back into the speed and price lines the
        // shop reads, so the list shows the entry exactly as written.
        writeRaw(QStringLiteral("id/p-01.imz"), QByteArray(c.entry).replace(" Mhz - $", "\r\n"));
        game.agentProfile.cash = c.cash;
        game.agentProfile.processorSpeed = 100;
        auto* shop = showTool<HardwareShop>();
        ASSERT_EQ(rows(shop->processorList), QStringList{QLatin1String(c.entry)});
        clickRow(shop->processorList, 0);
        recorder.calls.clear();
        click(shop->buyButton);
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(game.agentProfile.cash, c.cashAfter);
        EXPECT_EQ(game.agentProfile.processorSpeed, c.speedAfter);
        // Only an install changes the speed from 100, and only an install closes the shop.
        EXPECT_EQ(shop->isOpen(), c.speedAfter == 100);
        delete shop;
    }
}

// The buy button stays hidden until a processor row is picked; pressing the processor button again
// hides it while the panel stays visible.
TEST_F(Shops, UpgradeButtonShowsOnlyAfterAnEntryIsClicked)
{
    writeFile(QStringLiteral("id/p-01.imz"), {"133", "500", "166", "900"});
    auto* shop = showTool<HardwareShop>();
    EXPECT_EQ(shop->titleLabel->text(), QStringLiteral("Upgrade: Hardware"));
    EXPECT_TRUE(shop->processorPanel->isVisible());
    EXPECT_FALSE(shop->buyButton->isVisible());
    clickRow(shop->processorList, 1);
    EXPECT_TRUE(shop->buyButton->isVisible());
    click(shop->processorButton);
    EXPECT_FALSE(shop->buyButton->isVisible());
    EXPECT_TRUE(shop->processorPanel->isVisible());
}

// The shops open by their entry names and are found by their window names "uSoftware" and
// "uHardware".
TEST_F(Shops, ToolsListEntriesOpenTheShopsAndCloseAllClosesThem)
{
    ASSERT_TRUE(openToolEntry(QStringLiteral("Software")));
    ASSERT_TRUE(openToolEntry(QStringLiteral("Hardware")));
    auto* software = qobject_cast<SoftwareShop*>(findToolWindow(QStringLiteral("uSoftware")));
    auto* hardware = qobject_cast<HardwareShop*>(findToolWindow(QStringLiteral("uHardware")));
    ASSERT_NE(software, nullptr);
    ASSERT_NE(hardware, nullptr);
    // Showing an open shop again brings it forward unchanged.
    clickRow(software->toolList, 2);
    // Reopening the software shop returns the same window with row 2, the Dark Market, still
    // selected.
    openToolEntry(QStringLiteral("Software"));
    EXPECT_EQ(findToolWindow(QStringLiteral("uSoftware")), software);
    EXPECT_EQ(software->toolNameLabel->text(), QStringLiteral("Dark Market"));
    closeToolsInOrder();
    EXPECT_FALSE(software->isOpen());
    EXPECT_FALSE(hardware->isOpen());
}

// After an upgrade from 100 to 200 Mhz, one crack tick leaves the cracker's timer at 150.
TEST_F(Shops, FasterProcessorPacesTheCracker)
{
    writeFile(QStringLiteral("id/p-01.imz"), {"200", "1500"});
    game.agentProfile.cash = 1500;
    game.agentProfile.processorSpeed = 100;
    auto* shop = showTool<HardwareShop>();
    clickRow(shop->processorList, 0);
    click(shop->buyButton);
    ASSERT_EQ(game.agentProfile.processorSpeed, 200);
    auto* cracker = showTool<PasswordCrackerWindow>();
    cracker->crackTick();
    EXPECT_EQ(cracker->crackTimer.interval(), 150);
}
