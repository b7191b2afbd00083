// Scenes of the break-in tools, each with a target found in a small server table.
#include "screenshots/screenshots.h"

#include "core/GameState.h"
#include "tools/sConnect.h"
#include "tools/xALookup.h"
#include "tools/xAutoProxy.h"
#include "tools/xBLookup.h"
#include "tools/xCracker.h"
#include "tools/xFiles.h"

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
    GameState& game = Game();
    game.AgentProfile.agent = QStringLiteral("Nightjar");
    game.AgentProfile.cpuspeed = 100;
    game.ServerTable[1] = target();
    game.DataList = {QStringLiteral("212.44.9.130"), QStringLiteral("mail.corvex.com")};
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

static ScreenshotScene basicScene("xBLookup", [] { return lookedUp<xBLookup>(); });
static ScreenshotScene advancedScene("xALookup", [] { return lookedUp<xALookup>(); });
static ScreenshotScene proxyScene("xAutoProxy", [] { return new xAutoProxy; });

// A crack of "lantern" under way: three slots found, the fourth running, the trace
// counting down.
static ScreenshotScene crackerScene("xCracker", [] {
    fillTable();
    auto* window = new xCracker;
    window->show();
    window->txtTarget->setText(QStringLiteral("212.44.9.130"));
    window->CrackNow();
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
sConnect* connected()
{
    fillTable();
    auto* window = new sConnect;
    window->show();
    window->txtTarget->setText(QStringLiteral("mail.corvex.com"));
    window->Connect_Now();
    return window;
}

sConnect* pastPassword()
{
    sConnect* window = connected();
    window->tpass->setText(QStringLiteral("lantern"));
    window->CheckPass();
    window->showTraceStatus();
    return window;
}

} // namespace

static ScreenshotScene connectScene("sConnect", [] {
    fillTable();
    return new sConnect;
});

static ScreenshotScene connectErrorScene("sConnect-password", [] {
    sConnect* window = connected();
    window->tpass->setText(QStringLiteral("lanthorn"));
    window->CheckPass();
    window->showTraceStatus();
    window->tmrError.stop();
    return static_cast<QWidget*>(window);
});

static ScreenshotScene connectBoxScene("sConnect-connected", [] { return static_cast<QWidget*>(pastPassword()); });

static ScreenshotScene moneyScene("sConnect-money", [] {
    sConnect* window = pastPassword();
    window->openMoneyBox();
    window->showBankCodeEntry();
    return static_cast<QWidget*>(window);
});

static ScreenshotScene filesScene("xFiles", [] {
    fillTable();
    Game().ViewedServer = target();
    auto* window = new xFiles;
    window->show();
    window->SelFile(2);
    return static_cast<QWidget*>(window);
});
