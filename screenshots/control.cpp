// Scenes of the control center and the caught screen.
#include "screenshots/screenshots.h"

#include "core/Desktop.h"
#include "core/GameState.h"
#include "shell/aControl.h"
#include "shell/captionBar.h"
#include "shell/dataListPanel.h"
#include "shell/toolsMenu.h"
#include "shell/appDesktop.h"
#include "tools/Bas_Trace.h"
#include "ui/pictureButton.h"
#include "ui/xDie.h"
#include "ui/xImages.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>

namespace {

// A career a few days in: some servers owned, notes in the data list, a tool or two bought.
void Career()
{
    GameState& game = Game();
    game.AgentProfile.agent = QStringLiteral("nightowl");
    game.AgentProfile.email = QStringLiteral("nightowl@telvora.net");
    game.AgentProfile.location = QStringLiteral("Rotterdam");
    game.AgentProfile.score = 48750;
    game.AgentProfile.cpuspeed = 450;
    game.AgentProfile.owned = 7;
    game.GameClock = {4, 9, 41, true};
    OwnedToolsRecord& tools = game.OwnedTools;
    tools.passCracker = tools.basicLookup = tools.shops = tools.hackerServer = tools.newsServer = true;
    tools.ipLookup = tools.autoProxy = tools.fileRipper = true;
    game.LoadedDataList = {QStringLiteral("17.203.4.255"), QStringLiteral("bluefinch.net"),
                           QStringLiteral("212.48.96.3"), QStringLiteral("pw: tangerine"),
                           QStringLiteral("copperwing.org"), QStringLiteral("88.1.130.47")};
}

// Builds the control center with the application's desktop answering its requests.
aControl* buildControlCenter()
{
    xImages::instance().Load_Myself();
    Career();
    setDesktop(&AppDesktop::instance());
    auto* window = new aControl;
    return window;
}

} // namespace

static ScreenshotScene controlScene("aControl", [] {
    aControl* window = buildControlCenter();
    window->dataListPanel->List1->setCurrentRow(1);
    setDesktop(nullptr);
    return window;
});

static ScreenshotScene toolsScene("aControl-tools", [] {
    aControl* window = buildControlCenter();
    window->showFirstToolsList();
    // The pointer rests on "IP Lookup".
    for (int i = 1; i < static_cast<int>(window->toolsMenu->Tool.size()); ++i) {
        PictureButton* entry = window->toolsMenu->Tool[i];
        if (entry->isVisibleTo(window) && entry->text() == QLatin1String("IP Lookup")) {
            QMouseEvent move(QEvent::MouseMove, QPointF(10, 5), entry->mapToGlobal(QPointF(10, 5)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(entry, &move);
        }
    }
    setDesktop(nullptr);
    return window;
});

static ScreenshotScene traceScene("aControl-trace", [] {
    aControl* window = buildControlCenter();
    ServerRecord server;
    server.ip = QStringLiteral("17.203.4.255");
    server.tracetime = 20;
    Bas_Trace::Start_Trace(server, 0, TraceOwner::Connection);
    for (int second = 0; second < 7; ++second)
        window->traceTick();
    window->captionBar->tmrFlash.stop();
    setDesktop(nullptr);
    return window;
});

static ScreenshotScene dieScene("xDie", [] { return new xDie; });
