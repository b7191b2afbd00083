// Scenes of the break-in tools, each with a target found in a small server table.
#include "screenshots/screenshots.h"

#include "core/GameState.h"
#include "tools/advancedLookupWindow.h"
#include "tools/automaticProxyWindow.h"
#include "tools/basicLookupWindow.h"
#include "tools/connectionWindow.h"
#include "tools/passwordCrackerWindow.h"
#include "tools/serverFilesWindow.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Builds one fully filled server record. The scenes type its address, host name and password into
// their windows.
ServerRecord target()
{
    ServerRecord server;
    server.address = QStringLiteral("212.44.9.130");
    server.hostName = QStringLiteral("mail.corvex.com");
    server.password = QStringLiteral("lantern");
    server.balance = 48250;
    server.firstFile = QStringLiteral("payroll.xls");
    server.secondFile = QStringLiteral("board-minutes.doc");
    server.fileCount = 2;
    server.traceSeconds = 27;
    return server;
}

void fillTable()
{
    GameState& game = gameState();
    game.agentProfile.codename = QStringLiteral("Nightjar");
    game.agentProfile.processorSpeed = 100;
    // The target goes in slot 1 of the server table, and its address and host name go into the
    // data list.
    game.serverTable[1] = target();
    game.dataList = {QStringLiteral("212.44.9.130"), QStringLiteral("mail.corvex.com")};
}

// W must provide a targetBox and a lookUp method. The look-up is made by host name after the table
// is filled.
template <class W> QWidget* lookedUp()
{
    fillTable();
    auto* window = new W;
    window->targetBox->setText(QStringLiteral("mail.corvex.com"));
    window->lookUp();
    return window;
}

} // namespace

static ScreenshotScene basicScene("xBLookup", [] { return lookedUp<BasicLookupWindow>(); });
static ScreenshotScene advancedScene("xALookup", [] { return lookedUp<AdvancedLookupWindow>(); });
static ScreenshotScene proxyScene("xAutoProxy", [] { return new AutomaticProxyWindow; });

// A crack of "lantern" under way: three slots found, the fourth running, the trace
// counting down.
static ScreenshotScene crackerScene("xCracker", [] {
    fillTable();
    auto* window = new PasswordCrackerWindow;
    // The window is shown before the crack starts and is then stepped by hand through 27 crack
    // ticks and 6 shrink ticks. Both timers are stopped afterwards, so the picture stays fixed.
    window->show();
    window->targetBox->setText(QStringLiteral("212.44.9.130"));
    window->startCrack();
    for (int tick = 0; tick < 12 + 1 + 14; ++tick)
        window->crackTick();
    for (int step = 0; step < 6; ++step)
        window->activityBarShrinkTick();
    window->crackTimer.stop();
    window->activityShrinkTimer.stop();
    return static_cast<QWidget*>(window);
});

namespace {

// Connected to the target, its password step open.
ConnectionWindow* connected()
{
    fillTable();
    auto* window = new ConnectionWindow;
    window->show();
    window->targetBox->setText(QStringLiteral("mail.corvex.com"));
    // Connects by host name rather than by address.
    window->connectToTarget();
    return window;
}

ConnectionWindow* pastPassword()
{
    ConnectionWindow* window = connected();
    window->passwordBox->setText(QStringLiteral("lantern"));
    // The typed password is the same one that target holds.
    window->checkPassword();
    window->showTraceStatus();
    return window;
}

} // namespace

static ScreenshotScene connectScene("sConnect", [] {
    fillTable();
    // Only the table is filled here. The window is built with no target typed and no connection
    // made.
    return new ConnectionWindow;
});

static ScreenshotScene connectErrorScene("sConnect-password", [] {
    ConnectionWindow* window = connected();
    // This password differs from the one stored in target. The refusal blink timer is stopped so
    // the picture cannot change between frames.
    window->passwordBox->setText(QStringLiteral("lanthorn"));
    window->checkPassword();
    window->showTraceStatus();
    window->refusalBlinkTimer.stop();
    return static_cast<QWidget*>(window);
});

static ScreenshotScene connectBoxScene("sConnect-connected", [] { return static_cast<QWidget*>(pastPassword()); });

static ScreenshotScene moneyScene("sConnect-money", [] {
    ConnectionWindow* window = pastPassword();
    window->openMoneyPanel();
    // The money panel is opened first, and then the bank code entry is shown.
    window->showBankCodeEntry();
    return static_cast<QWidget*>(window);
});

static ScreenshotScene filesScene("xFiles", [] {
    fillTable();
    // The viewed server is set to a fresh copy of target, and file 2 is selected once the window
    // is shown.
    gameState().viewedServer = target();
    auto* window = new ServerFilesWindow;
    window->show();
    window->selectFile(2);
    return static_cast<QWidget*>(window);
});
