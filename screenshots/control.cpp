// Scenes of the control center and the caught screen.
#include "screenshots/screenshots.h"

#include "core/Desktop.h"
#include "core/GameState.h"
#include "shell/appDesktop.h"
#include "shell/captionBar.h"
#include "shell/controlCenter.h"
#include "shell/dataListPanel.h"
#include "shell/toolsMenu.h"
#include "tools/Trace.h"
#include "ui/caughtScreen.h"
#include "ui/pictureButton.h"
#include "ui/pictureStore.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>

namespace {

// A career a few days in: some servers owned, notes in the data list, a tool or two bought.
void Career()
{
    // Fills the shared game state in place. render resets that state before each scene, so these
    // values hold only for the scene that calls this.
    GameState& game = gameState();
    game.agentProfile.codename = QStringLiteral("nightowl");
    game.agentProfile.email = QStringLiteral("nightowl@telvora.net");
    game.agentProfile.location = QStringLiteral("Rotterdam");
    game.agentProfile.cash = 48750;
    game.agentProfile.processorSpeed = 450;
    game.agentProfile.ownedServers = 7;
    game.gameClock = {4, 9, 41, true};
    OwnedToolsRecord& tools = game.ownedTools;
    // The chained assignment sets all five flags to true in one statement.
    tools.passwordCracker = tools.basicLookup = tools.shops = tools.hackerBoard = tools.newsBoard = true;
    tools.ipLookup = tools.automaticProxy = tools.fileRipper = true;
    game.loadedDataList
        = {QStringLiteral("17.203.4.255"),  QStringLiteral("bluefinch.net"),  QStringLiteral("212.48.96.3"),
           QStringLiteral("pw: tangerine"), QStringLiteral("copperwing.org"), QStringLiteral("88.1.130.47")};
}

// Builds the control center with the application's desktop answering its requests.
ControlCenter* buildControlCenter()
{
    // The pictures are loaded and the career is filled before the window is constructed, so
    // anything the constructor reads from them is already in place.
    PictureStore::instance().loadPictures();
    Career();
    setDesktop(&AppDesktop::instance());
    auto* window = new ControlCenter;
    return window;
}

} // namespace

static ScreenshotScene controlScene("aControl", [] {
    ControlCenter* window = buildControlCenter();
    window->dataListPanel->entryList->setCurrentRow(1);
    // The desktop is cleared once the window is built, so a later scene starts with none unless it
    // sets its own.
    setDesktop(nullptr);
    return window;
});

static ScreenshotScene toolsScene("aControl-tools", [] {
    ControlCenter* window = buildControlCenter();
    window->showFirstToolsList();
    // The pointer rests on "IP Lookup".
    for (int i = 1; i < static_cast<int>(window->toolsMenu->entryButtons.size()); ++i) {
        // Index 0 is never checked. Each visible button labelled IP Lookup receives a synthetic
        // mouse move at (10, 5) in its own coordinates, along with the matching global point.
        PictureButton* entry = window->toolsMenu->entryButtons[i];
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
    ControlCenter* window = buildControlCenter();
    ServerRecord server;
    server.address = QStringLiteral("17.203.4.255");
    server.traceSeconds = 20;
    Trace::startTrace(server, 0, TraceOwner::Connection);
    // Seven direct calls to traceTick advance the trace without waiting on any timer.
    for (int second = 0; second < 7; ++second)
        window->traceTick();
    // The flash timer is stopped so the caption bar cannot change while render processes events
    // before the grab.
    window->captionBar->flashTimer.stop();
    setDesktop(nullptr);
    return window;
});

static ScreenshotScene dieScene("xDie", [] { return new CaughtScreen; });
