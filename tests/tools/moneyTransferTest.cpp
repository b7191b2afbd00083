// The money transfer on its own, headless: the checks with their message boxes, and what a
// transfer does to the cash, the server tables and the cracked list.
#include "tools/MoneyTransfer.h"
#include "support/gameFixture.h"
#include "support/records.h"

#include <limits>

namespace {

using MoneyTransferTest = GameFixture;

} // namespace

TEST_F(MoneyTransferTest, AWrongCodeOrAnEmptyAccountIsRefusedWithItsBox)
{
    // The refusal text carries the entered code through %1, so each refused case expects its own
    // box, and an empty code fills %1 with nothing.
    const QString invalid = QStringLiteral(
        "Invalid Account|The Bank Code you entered (%1) is not recognized by our system. You can check "
        "your Bank Code at the bottom of the screen.");
    const QString empty = QStringLiteral("Account Empty|There is no money here to transfer.");
    const struct {
        const char* code;
        qint32 money;
        QString box; // empty: the transfer may go ahead
    } cases[] = {
        {"604938", 900, {}},
        {"604938", 1, {}},
        {"604939", 900, invalid.arg(QStringLiteral("604939"))},
        {" 60493", 900, invalid.arg(QStringLiteral(" 60493"))},
        {"", 900, invalid.arg(QString())},
        {"604939", 0, invalid.arg(QStringLiteral("604939"))}, // the code is checked first
        {"604938", 0, empty},
        {"604938", -5, empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.money);
        // Cleared for each case so that messages() holds only the box, if any, raised by this
        // case's check.
        recorder.calls.clear();
        const ServerRecord server = makeServer(QStringLiteral("33.3.3.3"), QStringLiteral("mail.corvex.com"),
                                               QStringLiteral("lantern"), c.money);
        // mayTransfer answers true exactly when no box is expected. The "604939" with 0 case shows
        // the order: a wrong code on an empty account raises only the invalid-code box, never the
        // empty-account one.
        EXPECT_EQ(MoneyTransfer::mayTransfer(server, QLatin1String(c.code)), c.box.isEmpty());
        EXPECT_EQ(messages(), c.box.isEmpty() ? QStringList() : QStringList{c.box});
    }
    // Across all eight cases the check alone moves no money and records no cracked server.
    EXPECT_EQ(game.agentProfile.cash, 0);
    EXPECT_EQ(game.crackedCount, 0);
}

TEST_F(MoneyTransferTest, TheBalanceGoesToTheCashAndTheServerIsRecordedCracked)
{
    // In the third case, Max - 100 plus the 900 balance would pass the qint32 limit; the expected
    // cashAfter is Max, so the cash stops at its largest amount.
    constexpr qint32 Max = std::numeric_limits<qint32>::max();
    const struct {
        const char* what;
        const char* ip; // the connection's copy
        qint32 cash;
        qint32 cashAfter;
        bool slotEmptied;
    } cases[] = {
        {"a server of the table", "33.3.3.3", 1000, 1900, true},
        {"an address the table does not hold", "44.4.4.4", 1000, 1900, false},
        {"cash near its largest amount", "33.3.3.3", Max - 100, Max, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.reset();
        recorder.calls.clear();
        game.agentProfile.cash = c.cash;
        // The slot's address has a leading space that the connection's copy lacks, yet the first
        // case still expects this slot to be emptied.
        game.serverTable[3] = makeServer(QStringLiteral(" 33.3.3.3"), QStringLiteral("mail.corvex.com"),
                                         QStringLiteral("lantern"), 900, 2, 27);
        ServerRecord server = game.serverTable[3];
        server.address = QLatin1String(c.ip);

        MoneyTransfer::transferBalance(server);
        EXPECT_EQ(game.agentProfile.cash, c.cashAfter);
        EXPECT_EQ(server.balance, 0);
        EXPECT_EQ(game.serverTable[3].balance, c.slotEmptied ? 0 : 900);
        ASSERT_EQ(game.crackedCount, 1);
        // game.reset() runs on each pass, so every case records exactly one server, and it sits at
        // index 1.
        EXPECT_EQ(game.crackedList[1], server);
        EXPECT_EQ(game.agentProfile.ownedServers, 1);
        // Nothing to tell: the window shows the transfer, the status bar the cash.
        EXPECT_EQ(recorder.calls, QStringList());
    }
}
