// Scenes of the break-in tools, each with a target found in a small server table.
#include "screenshots/screenshots.h"

#include "core/GameState.h"
#include "tools/connectionWindow.h"
#include "tools/advancedLookupWindow.h"
#include "tools/automaticProxyWindow.h"
#include "tools/basicLookupWindow.h"
#include "tools/passwordCrackerWindow.h"
#include "tools/serverFilesWindow.h"

#include <QLabel>
#include <QLineEdit>

namespace {

ServerRecord target()
{
    ServerRecord server;
    server.ip = QStringLiteral("212.44.9.130");
    server.hostname = QStringLiteral("mail.corvex.com");
    server.password = QStringLiteral("lantern");
    server.money = 48250;
    server.file1 = QStringLiteral("payroll.xls");
    server.file2 = QStringLiteral("board-minutes.doc");
    server.filecount = 2;
    server.tracetime = 27;
    return server;
}

void fillTable()
{
    GameState& game = gameState();
    game.agentProfile.agent = QStringLiteral("Nightjar");
    game.agentProfile.cpuspeed = 100;
    game.serverTable[1] = target();
    game.dataList = {QStringLiteral("212.44.9.130"), QStringLiteral("mail.corvex.com")};
}

template <class W>
QWidget* lookedUp()
{
    fillTable();
    auto* window = new W;
    window->txtTarget->setText(QStringLiteral("mail.corvex.com"));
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
    window->show();
    window->txtTarget->setText(QStringLiteral("212.44.9.130"));
    window->startCrack();
    for (int tick = 0; tick < 12 + 1 + 14; ++tick)
        window->crackTick();
    for (int step = 0; step < 6; ++step)
        window->activityBarShrinkTick();
    window->tmrCrack.stop();
    window->tmrDown.stop();
    return static_cast<QWidget*>(window);
});

namespace {

// Connected to the target, its password step open.
ConnectionWindow* connected()
{
    fillTable();
    auto* window = new ConnectionWindow;
    window->show();
    window->txtTarget->setText(QStringLiteral("mail.corvex.com"));
    window->connectToTarget();
    return window;
}

ConnectionWindow* pastPassword()
{
    ConnectionWindow* window = connected();
    window->tpass->setText(QStringLiteral("lantern"));
    window->checkPassword();
    window->showTraceStatus();
    return window;
}

} // namespace

static ScreenshotScene connectScene("sConnect", [] {
    fillTable();
    return new ConnectionWindow;
});

static ScreenshotScene connectErrorScene("sConnect-password", [] {
    ConnectionWindow* window = connected();
    window->tpass->setText(QStringLiteral("lanthorn"));
    window->checkPassword();
    window->showTraceStatus();
    window->tmrError.stop();
    return static_cast<QWidget*>(window);
});

static ScreenshotScene connectBoxScene("sConnect-connected", [] { return static_cast<QWidget*>(pastPassword()); });

static ScreenshotScene moneyScene("sConnect-money", [] {
    ConnectionWindow* window = pastPassword();
    window->openMoneyPanel();
    window->showBankCodeEntry();
    return static_cast<QWidget*>(window);
});

static ScreenshotScene filesScene("xFiles", [] {
    fillTable();
    gameState().viewedServer = target();
    auto* window = new ServerFilesWindow;
    window->show();
    window->selectFile(2);
    return static_cast<QWidget*>(window);
});
