// The connection window driven as a player does: target, password, trace, money and files.
#include "shell/appDesktop.h"
#include "shell/controlCenter.h"
#include "toolWindows.h"
#include "tools/Trace.h"
#include "tools/connectionWindow.h"
#include "tools/passwordCrackerWindow.h"
#include "tools/serverFilesWindow.h"
#include "ui/pictureButton.h"
#include "ui/toolWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPointer>

#include <limits>

namespace {

// The status label's colour while connected, compared exactly.
const QColor Blue(62, 106, 238);

class ConnectTest : public ToolWindows {
protected:
    // Cash 1000 and three servers: slot 3 with two files and a 27-second trace; slot 7, whose
    // address matches slot 3's host name apart from case; and slot 8, with an empty password.
    void SetUp() override
    {
        ToolWindows::SetUp();
        game.agentProfile.cash = 1000;
        game.serverTable[3] = makeServer("33.3.3.3", "Mail.Corvex.com", "lantern", 900, 2, 27);
        game.serverTable[7] = makeServer("mail.corvex.com", "seven.net", "orchid", 700, 0, 40);
        game.serverTable[8] = makeServer("88.8.8.8", "open.org", "", 50);
        // The server files window really opens and closes through the desktop.
        recorder.routeWindowsTo(&AppDesktop::instance());
    }

    ConnectionWindow* open()
    {
        auto* w = reopenTool<ConnectionWindow>();
        // Focus checks such as hasFocus need the window to be active.
        QApplication::setActiveWindow(w);
        return w;
    }

    static void connectTo(ConnectionWindow* w, const QString& target)
    {
        // Replaces the target the way a player does, then presses Return to connect.
        type(w->targetBox, target);
        QTest::keyClick(w->targetBox, Qt::Key_Return);
    }

    static void givePassword(ConnectionWindow* w, const QString& password)
    {
        type(w->passwordBox, password);
        QTest::keyClick(w->passwordBox, Qt::Key_Return);
    }

    // Connected past the password to the server of slot 3.
    ConnectionWindow* inside()
    {
        // Connects to slot 3 and gives its right password, so the trace is running.
        ConnectionWindow* w = open();
        connectTo(w, QStringLiteral("33.3.3.3"));
        givePassword(w, QStringLiteral("lantern"));
        return w;
    }

    // Reads the palette's WindowText, the colour the status text is drawn in.
    static QColor colour(QWidget* label) { return label->palette().color(QPalette::WindowText); }
};

} // namespace

TEST_F(ConnectTest, TargetsResolveToTheirServer)
{
    // The saved figure (0) differs from the table's 5000, so the "$0" expected below shows which
    // record the window reads for this target.
    crackIntoMask(makeServer("99.9.9.9", "vault.org", "quartz", 0, 1, 25));
    game.serverTable[9] = makeServer("99.9.9.9", "vault.org", "quartz", 5000, 1, 25);
    const struct {
        const char* typed;
        const char* box;
        const char* ip;
        const char* money;
    } cases[] = {
        {"  MAIL.Corvex.COM ", "mail.corvex.com", "33.3.3.3", "$900"}, // slot 3's host name before slot 7's address
        {"seven.net", "seven.net", "mail.corvex.com", "$700"},
        {"99.9.9.9", "99.9.9.9", "99.9.9.9", "$0"}, // the mask file's balance as saved
    };
    // Every case connects without a password, so each target replaces the previous one directly.
    ConnectionWindow* w = open();
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Not Connected"));
    for (const auto& c : cases) {
        connectTo(w, QLatin1String(c.typed));
        // The box shows the typed target trimmed and in lower case.
        EXPECT_EQ(w->targetBox->text(), QLatin1String(c.box));
        EXPECT_EQ(w->currentServer.address, QLatin1String(c.ip));
        EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Connected to ") + QLatin1String(c.ip));
        EXPECT_EQ(colour(w->statusLabel), Blue);
        EXPECT_EQ(w->balanceLabel->text(), QLatin1String(c.money));
        EXPECT_EQ(w->balanceHeading->text(), QStringLiteral("Account Balance: ") + QLatin1String(c.ip));
        EXPECT_FALSE(w->connectButton->isVisible());
        EXPECT_TRUE(w->disconnectButton->isVisible());
        EXPECT_TRUE(w->passwordPanel->isVisible());
        // After connecting, focus moves to the password box.
        EXPECT_TRUE(w->passwordBox->hasFocus());
    }
    // No password given yet: no trace, and another target may be chosen directly.
    EXPECT_FALSE(game.traceState.running);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ConnectTest, TargetsThatCannotConnect)
{
    ConnectionWindow* w = open();
    connectTo(w, QStringLiteral("33.3.3.3"));
    ASSERT_TRUE(w->passwordPanel->isVisible());

    // An unknown target only changes the status line; the earlier server and its password panel
    // stay.
    connectTo(w, QStringLiteral("nowhere.net"));
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Unable to Connect - Unknown Target"));
    EXPECT_TRUE(w->statusResetTimer.isActive());
    EXPECT_TRUE(w->passwordPanel->isVisible());
    EXPECT_EQ(w->currentServer.address, QStringLiteral("33.3.3.3"));
    // Calling the reset slot directly stops its timer, just as a timeout would.
    w->showNotConnected();
    EXPECT_FALSE(w->statusResetTimer.isActive());
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Not Connected"));

    recorder.calls.clear();
    // A blank target brings up a message box instead of a status text.
    connectTo(w, QStringLiteral("  "));
    EXPECT_EQ(messages(), QStringList({"Unable to Connect|Check you are using the correct IP Address or hostname"}));

    // A server without a password says so and opens nothing new.
    connectTo(w, QStringLiteral("open.org"));
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("No Password Required"));
    EXPECT_FALSE(game.traceState.running);
}

// A server without a password after another target's password box: nothing of that target stays
// to be used against the new one, and the connection stays with the earlier server.
TEST_F(ConnectTest, ABlankPasswordLeavesNoEarlierTargetOnScreen)
{
    ConnectionWindow* w = open();
    connectTo(w, QStringLiteral("33.3.3.3"));
    ASSERT_TRUE(w->passwordPanel->isVisible());
    // A partial password is typed so the test can check that it is cleared.
    type(w->passwordBox, QStringLiteral("lant"));

    connectTo(w, QStringLiteral("open.org"));
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("No Password Required"));
    EXPECT_EQ(colour(w->statusLabel), Blue);
    EXPECT_FALSE(w->passwordPanel->isVisible());
    EXPECT_FALSE(w->connectedPanel->isVisible());
    EXPECT_FALSE(w->moneyPanel->isVisible());
    EXPECT_FALSE(w->disconnectButton->isVisible());
    EXPECT_TRUE(w->connectButton->isVisible());
    EXPECT_EQ(w->passwordBox->text(), QString());
    // The connection still points at the earlier server.
    EXPECT_EQ(w->currentServer.address, QStringLiteral("33.3.3.3"));
    EXPECT_FALSE(game.traceState.running);
    ASSERT_TRUE(w->statusResetTimer.isActive());
    w->showNotConnected();
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Not Connected"));

    // Back at the earlier target: its own balance, and an empty password is refused.
    connectTo(w, QStringLiteral("33.3.3.3"));
    EXPECT_EQ(w->balanceLabel->text(), QStringLiteral("$900"));
    // The password box was cleared, so confirming sends an empty password, which is refused.
    click(w->passwordOkButton);
    EXPECT_FALSE(w->connectedPanel->isVisible());
    EXPECT_TRUE(w->passwordErrorLabel->isVisible());
}

// The connection window has no ESCAPE: neither its target box, its password box nor the window
// closes on it.
TEST_F(ConnectTest, EscapeLeavesTheWindowOpen)
{
    ConnectionWindow* w = open();
    // Escape is tried on the target box and on the window, then on the password box once it shows.
    QTest::keyClick(w->targetBox, Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_Escape);
    connectTo(w, QStringLiteral("33.3.3.3"));
    QTest::keyClick(w->passwordBox, Qt::Key_Escape);
    EXPECT_EQ(findToolWindow(QStringLiteral("sConnect")), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->passwordPanel->isVisible());
}

TEST_F(ConnectTest, WrongPasswordStartsTheTraceAndBlinks)
{
    ConnectionWindow* w = open();
    connectTo(w, QStringLiteral("33.3.3.3"));
    // A wrong password starts the trace, owned by the connection with key 0, at slot 3's 27
    // seconds.
    givePassword(w, QStringLiteral("lanthorn"));
    EXPECT_TRUE(game.traceState.running);
    EXPECT_EQ(game.traceState.owner, TraceOwner::Connection);
    EXPECT_EQ(game.traceState.ownerKey, 0);
    EXPECT_EQ(game.traceState.secondsLeft, 27);
    EXPECT_EQ(w->passwordBox->text(), QString());
    EXPECT_TRUE(w->passwordBox->hasFocus());
    EXPECT_TRUE(w->passwordErrorLabel->isVisible());
    EXPECT_TRUE(w->refusalBlinkTimer.isActive());
    EXPECT_EQ(w->refusalBlinkTimer.interval(), 400);

    // Shown at the refusal, then hidden, shown, hidden, shown and hidden for good.
    const bool blink[] = {false, true, false, true, false};
    // Each blinkRefusal call toggles the label. The fifth call hides it and stops the timer.
    for (bool shown : blink) {
        w->blinkRefusal();
        EXPECT_EQ(w->passwordErrorLabel->isVisible(), shown);
    }
    EXPECT_FALSE(w->refusalBlinkTimer.isActive());

    // A second attempt does not restart the trace; a refusal restarts the blink.
    Trace::traceTick();
    // After one tick, 27 drops to 26; a second wrong password leaves it at 26 instead of
    // restarting.
    givePassword(w, QStringLiteral("wrong"));
    EXPECT_EQ(game.traceState.secondsLeft, 26);
    w->blinkRefusal();
    w->blinkRefusal();
    // After two blinks, a new refusal resets the count to 1 and shows the label again.
    givePassword(w, QStringLiteral("wrong again"));
    EXPECT_EQ(w->refusalBlinks, 1);
    EXPECT_TRUE(w->passwordErrorLabel->isVisible());

    // The countdown shows in the status line; another target waits for a disconnect.
    w->showTraceStatus();
    // 26 because one tick has passed since the trace started.
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("You are being traced... (26)"));
    EXPECT_EQ(colour(w->statusLabel), QColor(255, 0, 0));
    recorder.calls.clear();
    // Another target is refused while traced, and the current server stays slot 3.
    connectTo(w, QStringLiteral("seven.net"));
    EXPECT_EQ(messages(), QStringList({"Already Connected|You are already connected to a computer on the password "
                                       "cracker. Please wait until that operation is complete."}));
    EXPECT_EQ(w->currentServer.address, QStringLiteral("33.3.3.3"));

    // Disconnecting loses the trace; the blinking caption over the button does not take its click.
    ASSERT_TRUE(w->passwordErrorLabel->isVisible());
    // childAt confirms that the disconnect button, not the blinking label, is topmost at its
    // centre.
    EXPECT_EQ(w->childAt(w->disconnectButton->geometry().center()), w->disconnectButton);
    recorder.calls.clear();
    click(w->disconnectButton);
    EXPECT_FALSE(game.traceState.running);
    // Losing the trace sends a notice through the trace display, which the recorder keeps.
    EXPECT_TRUE(recorder.calls.contains(QStringLiteral("showNotice(Trace Lost...)")));
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Not Connected"));
    EXPECT_FALSE(w->passwordPanel->isVisible());
    EXPECT_TRUE(w->connectButton->isVisible());
    // The refused target's text stays in the box; the server record stays slot 3.
    EXPECT_EQ(w->targetBox->text(), QStringLiteral("seven.net"));
    EXPECT_EQ(w->currentServer.address, QStringLiteral("33.3.3.3"));
}

TEST_F(ConnectTest, RightPasswordInAnyCaseOpensTheConnectedBox)
{
    const struct {
        const char* target;
        const char* password;
        bool files;
    } cases[] = {{"33.3.3.3", "  LANTERN  ", true}, {"seven.net", "OrChId", false}};
    for (const auto& c : cases) {
        ConnectionWindow* w = open();
        connectTo(w, QLatin1String(c.target));
        givePassword(w, QLatin1String(c.password));
        EXPECT_TRUE(w->connectedPanel->isVisible()) << c.target;
        EXPECT_FALSE(w->passwordPanel->isVisible()) << c.target;
        EXPECT_FALSE(w->passwordErrorLabel->isVisible()) << c.target;
        EXPECT_EQ(w->passwordBox->text(), QLatin1String(c.password)) << c.target;
        EXPECT_EQ(w->filesIcon->isVisible(), c.files) << c.target;
        EXPECT_EQ(w->filesCaption->isVisible(), c.files) << c.target;
        // The trace keeps running after a right password.
        EXPECT_TRUE(game.traceState.running) << c.target;
    }
}

TEST_F(ConnectTest, TransferCarriesTheBalanceOnceAndRecordsTheServer)
{
    ConnectionWindow* w = inside();
    // The bank balance icon opens the money panel, with the code entry still hidden.
    click(w->bankBalanceIcon);
    EXPECT_TRUE(w->moneyPanel->isVisible());
    EXPECT_FALSE(w->bankCodeBox->isVisible());
    EXPECT_FALSE(w->confirmTransferButton->isVisible());
    EXPECT_EQ(w->balanceLabel->text(), QStringLiteral("$900"));
    click(w->transferButton);
    EXPECT_TRUE(w->bankCodeBox->isVisible());
    EXPECT_TRUE(w->bankCodeArrow->isVisible());
    // The transfer button shows the code box, filled with the code that is accepted below.
    EXPECT_EQ(w->bankCodeBox->text(), QStringLiteral("604938"));

    // A code differing in any character, a space included, is refused.
    for (const char* code : {"604939", "60493 ", " 60493"}) {
        recorder.calls.clear();
        // Each wrong code is typed over the filled box and confirmed.
        type(w->bankCodeBox, QLatin1String(code));
        click(w->confirmTransferButton);
        EXPECT_EQ(messages(),
                  QStringList({QStringLiteral("Invalid Account|The Bank Code you entered (") + QLatin1String(code)
                               + QStringLiteral(") is not recognized by our system. You can check your "
                                                "Bank Code at the bottom of the screen.")}));
    }
    // Refused codes move no money.
    EXPECT_EQ(game.agentProfile.cash, 1000);
    EXPECT_EQ(game.serverTable[3].balance, 900);

    type(w->bankCodeBox, QStringLiteral("604938"));
    click(w->confirmTransferButton);
    EXPECT_EQ(w->balanceLabel->text(), QStringLiteral("Transferring..."));
    // 1000 + 900 = 1900 in cash. The server's 900 goes to 0 in both the table and the window's
    // copy.
    EXPECT_EQ(game.agentProfile.cash, 1900);
    EXPECT_EQ(game.serverTable[3].balance, 0);
    EXPECT_EQ(w->currentServer.balance, 0);
    EXPECT_EQ(game.agentProfile.ownedServers, 1);
    // The server is recorded in crackedList at index 1 with its new balance of 0.
    EXPECT_EQ(game.crackedList[1].address, QStringLiteral("33.3.3.3"));
    EXPECT_EQ(game.crackedList[1].balance, 0);
    EXPECT_TRUE(w->transferDoneTimer.isActive());
    EXPECT_EQ(w->transferDoneTimer.interval(), 1400);
    // Called directly instead of waiting for the 1400 ms timer.
    w->finishTransfer();
    EXPECT_FALSE(w->transferDoneTimer.isActive());
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Transfer Complete"));
    EXPECT_EQ(w->balanceLabel->text(), QStringLiteral("$0"));
    EXPECT_FALSE(w->moneyPanel->isVisible());
    EXPECT_TRUE(w->connectedPanel->isVisible());
    // The trace's countdown takes the status line back at the next tick.
    w->showTraceStatus();
    // Still 27, because no tick has run.
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("You are being traced... (27)"));

    // A second transfer finds nothing; owned rose once.
    click(w->bankBalanceIcon);
    click(w->transferButton);
    recorder.calls.clear();
    // Confirming with a zero balance brings up a message and changes nothing.
    click(w->confirmTransferButton);
    EXPECT_EQ(messages(), QStringList({"Account Empty|There is no money here to transfer."}));
    EXPECT_EQ(game.agentProfile.ownedServers, 1);
    EXPECT_EQ(game.agentProfile.cash, 1900);
    click(w->closeMoneyPanelButton);
    EXPECT_FALSE(w->moneyPanel->isVisible());
}

TEST_F(ConnectTest, CashStopsAtTheLargestAmount)
{
    // Adding 900 to max - 100 would overflow, so the cash is expected to stop at the maximum.
    game.agentProfile.cash = std::numeric_limits<qint32>::max() - 100;
    ConnectionWindow* w = inside();
    // The three steps are called directly instead of clicking.
    w->openMoneyPanel();
    w->showBankCodeEntry();
    w->submitBankCode();
    EXPECT_EQ(game.agentProfile.cash, std::numeric_limits<qint32>::max());
    EXPECT_EQ(game.serverTable[3].balance, 0);
}

TEST_F(ConnectTest, FilesWindowLivesAsLongAsTheConnection)
{
    const struct {
        const char* how;
    } endings[] = {{"disconnect"}, {"trace lost"}, {"window closed"}, {"close all"}};
    for (const auto& e : endings) {
        ConnectionWindow* w = inside();
        click(w->filesIcon);
        // The files icon opens the real window, because SetUp routed the recorder to the
        // application desktop.
        auto* files = qobject_cast<ServerFilesWindow*>(findToolWindow(QStringLiteral("xFiles")));
        ASSERT_NE(files, nullptr) << e.how;
        EXPECT_EQ(game.viewedServer.address, QStringLiteral("33.3.3.3"));
        EXPECT_EQ(files->titleLabel->text(), QStringLiteral("Files (33.3.3.3)"));
        // The first file button selects "payroll.txt", the first file makeServer gives.
        click(files->firstFileButton);
        EXPECT_EQ(game.selectedFile, QStringLiteral("payroll.txt"));

        const QString how = QLatin1String(e.how);
        if (how == QLatin1String("disconnect")) {
            click(w->disconnectButton);
        } else if (how == QLatin1String("trace lost")) {
            Trace::stopTrace(0);
        } else if (how == QLatin1String("window closed")) {
            w->close();
        } else {
            // The flag is raised only around the two watch ticks and reset afterwards, so later
            // rounds are unaffected.
            game.closingAllTools = true;
            w->closeAllWatchTick();
            files->closeAllWatchTick();
            game.closingAllTools = false;
        }
        EXPECT_EQ(findToolWindow(QStringLiteral("xFiles")), nullptr) << e.how;
        EXPECT_EQ(game.selectedFile, QString()) << e.how;
        EXPECT_FALSE(game.traceState.running) << e.how;
        // Runs the deletions before the next round opens new windows.
        flushDeletes();
    }
}

TEST_F(ConnectTest, ClosingEveryToolEndsTheBreakIn)
{
    ConnectionWindow* w = inside();
    click(w->filesIcon);
    for (const char* entry : {"Pass Cracker", "Basic Lookup", "IP Lookup", "Auto Proxy"})
        ASSERT_TRUE(openToolEntry(QLatin1String(entry))) << entry;
    for (const char* name : {"sConnect", "xFiles", "xCracker", "xBLookup", "xALookup", "xAutoProxy"})
        ASSERT_NE(findToolWindow(QLatin1String(name)), nullptr) << name;
    ASSERT_TRUE(game.traceState.running);

    // With every tool open and a trace running, one close-all must end them all.
    closeAllToolWindows();
    flushDeletes();
    for (const char* name : {"sConnect", "xFiles", "xCracker", "xBLookup", "xALookup", "xAutoProxy"})
        EXPECT_EQ(findToolWindow(QLatin1String(name)), nullptr) << name;
    EXPECT_FALSE(game.traceState.running);
    EXPECT_FALSE(game.traceState.proxyActive);
    EXPECT_EQ(game.selectedFile, QString());
    // Slots 1 to 4 must all be free afterwards.
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(ToolSlots::slotWindow(slot), nullptr) << slot;
}

TEST_F(ConnectTest, BothPairsOfArrowsShareOnePlace)
{
    game.dataList = {QStringLiteral("33.3.3.3"), QStringLiteral("lantern"), QStringLiteral("seven.net")};
    ConnectionWindow* w = open();
    click(w->previousTargetButton);
    EXPECT_EQ(w->targetBox->text(), QStringLiteral("seven.net"));
    click(w->nextTargetButton);
    EXPECT_EQ(w->targetBox->text(), QStringLiteral("33.3.3.3"));
    connectTo(w, w->targetBox->text());
    click(w->nextPasswordButton);
    EXPECT_EQ(w->passwordBox->text(), QStringLiteral("lantern"));
    click(w->passwordOkButton);
    EXPECT_TRUE(w->connectedPanel->isVisible());
}

TEST_F(ConnectTest, APasswordDuringACrackTakesTheTraceOver)
{
    // Slot 7's password is set so that its crack takes the 36 ticks counted below.
    game.serverTable[7].password = QStringLiteral("abcdefgh");
    ConnectionWindow* w = open();
    // Connected, but with no password given, before the crack starts.
    connectTo(w, QStringLiteral("33.3.3.3")); // connected before the crack starts
    ASSERT_TRUE(openToolEntry(QStringLiteral("Pass Cracker")));
    auto* cracker = qobject_cast<PasswordCrackerWindow*>(findToolWindow(QStringLiteral("xCracker")));
    ASSERT_NE(cracker, nullptr);
    cracker->targetBox->setText(QStringLiteral("seven.net"));
    cracker->startCrack();
    ASSERT_EQ(game.traceState.owner, TraceOwner::Cracker);

    // A right password takes the trace from the cracker and restarts it at slot 3's full 27
    // seconds.
    givePassword(w, QStringLiteral("lantern"));
    EXPECT_EQ(game.traceState.owner, TraceOwner::Connection);
    EXPECT_EQ(game.traceState.ownerKey, 0);
    EXPECT_EQ(game.traceState.secondsLeft, 27);
    // After its watch tick, the cracker's target box is enabled again.
    cracker->closeAllWatchTick();
    EXPECT_TRUE(cracker->targetBox->isEnabled());

    // The crack goes on without the countdown, and its end leaves the connection's trace running.
    cracker->crackTick();
    EXPECT_FALSE(cracker->statusLabel->text().startsWith(QStringLiteral("You are being traced")));
    // Together with the tick above, 36 ticks in all end the crack.
    for (int tick = 1; tick < 36; ++tick)
        cracker->crackTick();
    EXPECT_EQ(cracker->statusLabel->text(), QStringLiteral("Password Cracked"));
    EXPECT_TRUE(game.traceState.running);
    EXPECT_EQ(game.traceState.owner, TraceOwner::Connection);
}

// The money box's heading names the whole address, the longest one too, in a smaller size where
// the design's does not hold it, and at the design's size again for a short one.
TEST_F(ConnectTest, TheBalanceHeadingShowsTheWholeAddress)
{
    // The longest dotted address, to test whether the heading can hold it.
    game.serverTable[9] = makeServer("255.255.255.255", "wide.org", "quartz", 5000, 1, 25);
    ConnectionWindow* w = open();
    // The design size is read before any address has changed the font.
    const int designPixels = w->balanceHeading->font().pixelSize();
    // Compares the text's pixel width in the current font with the label's inner width.
    auto fits = [w] {
        return QFontMetrics(w->balanceHeading->font()).horizontalAdvance(w->balanceHeading->text())
               <= w->balanceHeading->contentsRect().width();
    };
    connectTo(w, QStringLiteral("255.255.255.255"));
    EXPECT_EQ(w->balanceHeading->text(), QStringLiteral("Account Balance: 255.255.255.255"));
    EXPECT_TRUE(fits());
    connectTo(w, QStringLiteral("33.3.3.3"));
    EXPECT_TRUE(fits());
    // A short address brings the font back to the design size.
    EXPECT_EQ(w->balanceHeading->font().pixelSize(), designPixels);
}
