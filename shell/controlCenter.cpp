/*
 * The career's main window. The constructor builds a 1024 x 768 design area from twip layout
 * tables and wires the menu images, speed buttons and panels. It then runs openSteps, which resets
 * the session's game state and loads pictures, and starts the clock, trace and autosave timers
 * only if the career did not end during that opening. The Busy guard counts running handlers, so a
 * close from inside one defers deletion until the outermost has returned. Leaving goes
 * leaveCareer, Career::leaveCareer, closing every tool window, then close(), whose closeEvent
 * stops the timers and marks the window closed.
 */
#include "shell/controlCenter.h"

#include "career/Career.h"
#include "career/Clock.h"
#include "core/Desktop.h"
#include "core/Durations.h"
#include "core/GameState.h"
#include "core/Settings.h"
#include "core/TextMarks.h"
#include "persist/SavedGame.h"
#include "persist/maskViewer.h"
#include "shell/captionBar.h"
#include "shell/dataListPanel.h"
#include "shell/toolsMenu.h"
#include "shell/traceBar.h"
#include "sound/Sound.h"
#include "tools/Trace.h"
#include "tools/connectionWindow.h"
#include "ui/ToolSlots.h"
#include "ui/controlTable.h"
#include "ui/display.h"
#include "ui/palette.h"
#include "ui/pictureButton.h"
#include "ui/pictureStore.h"
#include "ui/pictures.h"
#include "ui/toolWindow.h"
#include "ui/twips.h"
#include "ui/windowDescription.h"
#include "ui/windowLook.h"
#include "world/boardWindow.h"
#include "world/newsViewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

using namespace Controls;

namespace {

// Played when a menu image is released, and only when sound is on.
const QString ClickSound = QStringLiteral("\\id\\mid\\si-5.wav");

// Turns null once the window is deleted; current() also treats a closed but not yet deleted window
// as absent.
QPointer<ControlCenter> g_current;

const Font Text = {"Verdana", 8.25, true};
const Font Large = {"Verdana", 9.75, true};
constexpr QRgb LightGrey = 0xffc0c0c0;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;

// The window holds the 1024 x 768 design area; everything else stands on it.
// clang-format off
const Control<ControlCenter> WindowLayout[] = {
    {"Picture1", &ControlCenter::designArea, Kind::Panel, 0, 0, 15360, 11520, {}, NoColour, Black, {}, nullptr, nullptr, true,
     MouseTracking},
};
// clang-format on

// clang-format off
const Control<ControlCenter> Layout[] = {
    // name          member                               kind                  left    top  width height  font
    // where tool windows sit
    {"WorkArea",     &ControlCenter::workArea,            Kind::Panel,          3120,   600, 11775, 9375, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, MouseTracking},
    {"iExit",        &ControlCenter::exitButton,          Kind::PictureButton,   120,   120,   375,  420, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    // the caption and the cash end 120 twips inside the window's right edge at the design size
    {"captionBar",   &ControlCenter::captionBar,          Kind::Panel,          4920,   120,  9090,  375},
    {"lblCashBig",   &ControlCenter::cashDisplay,         Kind::Label,          8160,  1080,  5850,  855, {"Verdana", 36, true},
     LightGrey, NoColour, Right, nullptr, nullptr, true, MouseTransparent},
    // the tools lists unfold over the data list, below the menu images
    {"toolsMenu",    &ControlCenter::toolsMenu,           Kind::Panel,           360,  2760,  2145, 3300},
    {"iMenu1",       {&ControlCenter::menuButtons, 1},    Kind::PictureButton,   330,  2760,  2175,  390, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    {"iMenu2",       {&ControlCenter::menuButtons, 2},    Kind::PictureButton,   330,  3240,  2175,  390, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled | NoSink},
    {"iMenu3",       {&ControlCenter::menuButtons, 3},    Kind::PictureButton,   330,  7440,  1200,  300, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    {"iMenu4",       {&ControlCenter::menuButtons, 4},    Kind::PictureButton,   330,  7920,  1200,  300, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    {"iMenu5",       {&ControlCenter::menuButtons, 5},    Kind::PictureButton,   330,  8400,  2175,  375, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    {"dataListPanel", &ControlCenter::dataListPanel, Kind::Panel, DataListPanel::Left, DataListPanel::Top,
     DataListPanel::Width, DataListPanel::Height},
    // the trace display: the bar, the status light over its top and the seconds counter on the light
    {"traceBar",     &ControlCenter::traceBar,            Kind::Panel,          2640,  3540,   375, 6075},
    {"z1",           &ControlCenter::traceLight,          Kind::Picture,        2640,  3360,   405,  285},
    {"Label8",       &ControlCenter::traceCountLabel,     Kind::Label,          2540,  3400,   615,  210, {"System", 9.75, true},
     White, NoColour, Centre},
    // status bar: captions and the agent's own texts white, figures pale green
    {"lblAgent",     &ControlCenter::agentLabel,          Kind::Label,          1800, 10830,  3000,  255, Text, White, NoColour, Left},
    {"lblEmail",     &ControlCenter::emailLabel,          Kind::Label,          1800, 11080,  3000,  255, Text, White, NoColour, Left},
    {"lblDay",       &ControlCenter::dayLabel,            Kind::Label,          4920, 10515,  2600,  255, Text, PaleGreen, NoColour, Left},
    {"lblLocation",  &ControlCenter::locationLabel,       Kind::Label,          4935, 10785,  2600,  255, Text, White, NoColour, Left},
    {"lblBankCap",   {},                                  Kind::Label,          4935, 11055,  1065,  255, Text, White, NoColour, Left,
     nullptr, "Bank Code"},
    {"lblBank",      {},                                  Kind::Label,          6000, 11055,  1185,  255, Text, PaleGreen, NoColour,
     Right, nullptr, AgencyBankCode},
    {"lblCpuCap",    {},                                  Kind::Label,          7650, 10515,  1230,  255, Text, White, NoColour, Left,
     nullptr, "CPU Speed"},
    {"lblCpu",       &ControlCenter::processorSpeedLabel, Kind::Label,          8880, 10515,  1095,  255, Text, PaleGreen, NoColour, Right},
    {"lblMemoryCap", {},                                  Kind::Label,          7650, 10785,  1110,  255, Text, White, NoColour, Left,
     nullptr, "Memory"},
    {"lblMemory",    {},                                  Kind::Label,          8760, 10785,  1215,  255, Text, PaleGreen, NoColour,
     Right, nullptr, "512 MB"},
    {"lblOwnedCap",  {},                                  Kind::Label,          7650, 11055,  1110,  255, Text, White, NoColour, Left,
     nullptr, "Owned"},
    {"lblOwned",     &ControlCenter::ownedServersLabel,   Kind::Label,          8760, 11055,  1215,  255, Text, PaleGreen, NoColour, Right},
    {"lblTime",      &ControlCenter::timeLabel,           Kind::Label,         10080, 11040,  1200,  255, Large, White, NoColour, Centre},
    {"lblRank",      &ControlCenter::rankLabel,           Kind::Label,         11640, 10515,  3000,  255, Text, White, NoColour, Left},
    {"lblCashCap",   {},                                  Kind::Label,         11640, 10785,  1500,  255, Text, White, NoColour, Left,
     nullptr, "Cash..."},
    {"lblCash",      &ControlCenter::cashLabel,           Kind::Label,         11640, 11040,  3000,  255, Large, PaleGreen, NoColour, Left},
    // clock speed
    {"iNormal",      &ControlCenter::normalSpeedButton,   Kind::PictureButton, 10200, 10515,   180,  180, {}, NoColour, NoColour, {},
     "\\id\\w-normal.imz", nullptr, true, Scaled},
    {"iPause",       &ControlCenter::pauseButton,         Kind::PictureButton, 10485, 10515,   300,  180, {}, NoColour, NoColour, {},
     "\\id\\w-pause.imz", nullptr, true, Scaled},
    {"iFast",        &ControlCenter::fastSpeedButton,     Kind::PictureButton, 10860, 10515,   300,  180, {}, NoColour, NoColour, {},
     "\\id\\w-fast.imz", nullptr, true, Scaled},
};
// clang-format on

} // namespace

// Counts the handlers of this window that are running, so that closing from inside one of them
// deletes the window only once the outermost has returned.
class ControlCenter::Busy {
public:
    explicit Busy(ControlCenter* window)
        : m_window(window)
    {
        // Every handler that can end the career makes one of these on its stack first.
        ++window->m_busy;
    }
    ~Busy()
    {
        // If the window was deleted while the handler ran, the QPointer is null and nothing is
        // touched.
        if (!m_window)
            return;
        // Only the outermost guard brings the count to zero and runs the pending delete.
        // deleteLater is used because the code that called that handler may still be on the stack.
        if (--m_window->m_busy == 0 && m_window->m_deletePending) {
            m_window->m_deletePending = false;
            m_window->deleteLater();
        }
    }
    // A copy would decrement the count twice for a single increment.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    QPointer<ControlCenter> m_window;
};

ControlCenter::ControlCenter(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Set before the opening steps, so current() already finds this window while it opens.
    g_current = this;
    applyWindowDescription(this, Key);
    markGameWindow(this, GameWindowRole::Career);
    // Tracking delivers mouse moves with no button held, which mouseMoveEvent needs to clear
    // highlights at the design area's edge.
    setMouseTracking(true);
    buildLayout();

    clockTimer.setInterval(Durations::ClockMs);
    traceTimer.setInterval(Durations::TraceMs);
    autosaveTimer.setInterval(Durations::AutosaveMs);
    connect(&clockTimer, &PaceTimer::timeout, this, &ControlCenter::clockTick);
    connect(&traceTimer, &PaceTimer::timeout, this, &ControlCenter::traceTick);
    connect(&autosaveTimer, &QTimer::timeout, this, &ControlCenter::autosaveTick);

    // The opening steps can close the window; m_closed then stays true, and the timers below never
    // start.
    openSteps();

    // A career can end during its own opening (midnight with no cash): then nothing starts.
    if (m_closed)
        return;
    autosaveTimer.start();
    clockTimer.start();
    traceTimer.start();
    captionBar->clearTimer.start();
}

ControlCenter::~ControlCenter() = default;

ControlCenter* ControlCenter::current()
{
    // Both a deleted window (null pointer) and a closed one waiting for deletion count as none.
    return (g_current && !g_current->m_closed) ? g_current.data() : nullptr;
}

void ControlCenter::buildLayout()
{
    // The window table goes first because it creates designArea, which the main table's controls
    // are placed on.
    buildControls(this, this, WindowLayout);
    buildControls(this, designArea, Layout);

    // The filter folds open tools lists when the mouse moves over the work area, and turns
    // left-button releases on the trace counter into clicks.
    workArea->installEventFilter(this);
    traceCountLabel->setCursor(Qt::PointingHandCursor);
    traceCountLabel->installEventFilter(this);
    // The counter overlaps the status light, so it is raised to stay readable and clickable.
    traceCountLabel->raise();

    for (int i = 1; i <= 5; ++i) {
        PictureButton* image = menuButtons[i];
        image->setCursor(Qt::CrossCursor);
        // Auto-hover is off because highlightMenuButton alone decides the highlight, so at most
        // one image is highlighted at a time.
        image->setAutoHover(false);
        // i is captured by value, so each image reports its own index; the layout fills slots 1 to
        // 5 only.
        connect(image, &PictureButton::hovered, this, [this, i] { menuHovered(i); });
        connect(image, &PictureButton::released, this, &ControlCenter::menuReleased);
        connect(image, &PictureButton::clicked, this, [this, i] { menuClicked(i); });
    }
    // Hovering a tools list entry clears every menu image's highlight.
    connect(toolsMenu, &ToolsMenu::entryHovered, this, [this] { highlightMenuButton(0); });
    connect(toolsMenu, &ToolsMenu::entryClicked, this, &ControlCenter::entryClicked);
    connect(exitButton, &PictureButton::clicked, this, &ControlCenter::leaveCareer);
    connect(dataListPanel, &DataListPanel::addRequested, this, &ControlCenter::addToDataList);
    connect(dataListPanel, &DataListPanel::deleteRequested, this, &ControlCenter::deleteDataListEntry);
    connect(dataListPanel, &DataListPanel::escapePressed, this, &ControlCenter::leaveCareer);
    // Normal and fast speed only change the clock's interval; pause stops the clock outright.
    connect(normalSpeedButton, &PictureButton::clicked, this, [this] { clockTimer.setInterval(Durations::ClockMs); });
    connect(fastSpeedButton, &PictureButton::clicked, this, [this] { clockTimer.setInterval(Durations::ClockFastMs); });
    connect(pauseButton, &PictureButton::clicked, this, &ControlCenter::pauseClicked);
}

void ControlCenter::openSteps()
{
    // A previous session's close set this flag; clearing it lets tool windows open again.
    gameState().closingAllTools = false;
    applyDisplaySetting(this, designArea);

    // The data list is rebuilt from the loaded copy, and entries that are blank or only spaces are
    // skipped.
    gameState().dataList.clear();
    for (const QString& entry : gameState().loadedDataList) {
        if (!entry.trimmed().isEmpty())
            gameState().addToDataList(entry);
    }
    refreshDataList();

    gameState().traceState.proxyActive = false;

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().topLeft());
    setBlackLook(this);

    showBlueLight();

    // Every tool window slot starts free for the new session.
    ToolSlots::freeAllSlots();

    loadBackground(designArea, QStringLiteral("\\id\\m-05.imz"));
    exitButton->loadPictures(QStringLiteral("\\id\\m-06.imz"), QStringLiteral("\\id\\m-s06.imz"));
    const PictureStore& store = PictureStore::instance();
    for (int i = 1; i <= 5; ++i)
        menuButtons[i]->setPictures(store.controlMenuPictures[i], store.controlMenuHighlightedPictures[i]);

    // Fills the status bar and moves the game clock one minute before the first clock tick; it
    // runs under a Busy guard.
    refreshStatusAndAdvanceClock();

    highlightMenuButton(0);
    exitButton->setHighlighted(false);

    fillTraceBar();

    // Rest positions are taken only after the layout and the display setting have placed
    // everything, so returnToRest puts moved images back at these places.
    exitButton->rememberRestPosition();
    for (int i = 1; i <= 5; ++i)
        menuButtons[i]->rememberRestPosition();
    normalSpeedButton->rememberRestPosition();
    pauseButton->rememberRestPosition();
    fastSpeedButton->rememberRestPosition();
    dataListPanel->rememberRestPositions();

    Sound::stopMusic();
    showNotice(QStringLiteral("Welcome to your Telvora Control Center"));
}

// --- Status bar and clock --------------------------------------------------------------------

void ControlCenter::refreshStatusAndAdvanceClock()
{
    // Advancing the clock can end the career, so a close during it waits for the guard.
    Busy busy(this);
    refreshStatus();
    Clock::advanceOneMinute();
}

void ControlCenter::refreshStatus()
{
    const AgentProfileRecord& agent = gameState().agentProfile;
    agentLabel->setText(QStringLiteral("Agent ") + agent.codename.trimmed());
    emailLabel->setText(agent.email);
    locationLabel->setText(agent.location);
    // Example: a processor speed of 300 reads "300 Mhz".
    processorSpeedLabel->setText(QString::number(agent.processorSpeed) + QStringLiteral(" Mhz"));
    ownedServersLabel->setText(QString::number(agent.ownedServers));
    rankLabel->setText(Clock::rankName(agent.ownedServers));
    // Both cash labels get the same text, e.g. 1500 becomes "$1500" with no digit grouping.
    const QString cash = QLatin1Char('$') + QString::number(agent.cash);
    cashLabel->setText(cash);
    cashDisplay->setText(cash);
}

void ControlCenter::setTimeField(const QString& text)
{
    timeLabel->setText(text);
}

void ControlCenter::setDayField(const QString& text)
{
    dayLabel->setText(text);
}

void ControlCenter::stopClock()
{
    clockTimer.stop();
    // The held flag lets startClock restart only a clock that stopClock stopped.
    m_clockHeld = true;
}

void ControlCenter::startClock()
{
    // Example: after stopCareerTimers clears the flag, startClock does nothing, and after close it
    // never restarts the clock.
    if (m_closed || !m_clockHeld)
        return;
    m_clockHeld = false;
    clockTimer.start();
}

void ControlCenter::stopCareerTimers()
{
    // Clearing the flag keeps a later startClock from restarting the clock; the trace timer is
    // left running.
    m_clockHeld = false;
    clockTimer.stop();
    autosaveTimer.stop();
}

void ControlCenter::clockTick()
{
    Busy busy(this);
    // Each clock tick also keeps the MIDI music looping.
    Sound::loopMidi();
    refreshStatusAndAdvanceClock();
}

void ControlCenter::autosaveTick()
{
    Busy busy(this);
    // A failed save keeps the previous files; the player learns of it on the notice line.
    if (!SavedGame::saveGame())
        showNotice(SavedGame::saveFailedNotice());
}

void ControlCenter::pauseClicked()
{
    // The clock stays held until startClock runs; the message box uses WaitingBoxMode.
    Busy busy(this);
    stopClock();
    desktop().showMessage(QStringLiteral("Telvora is Paused"),
                          QStringLiteral("Click \"close\" to close this window and continue."), WaitingBoxMode);
}

// --- Caption line ----------------------------------------------------------------------------

void ControlCenter::showNotice(const QString& text)
{
    captionBar->showNotice(text);
}

void ControlCenter::setCaptionColor(const QColor& colour)
{
    captionBar->setColour(colour);
}

void ControlCenter::flashCaption()
{
    captionBar->flash();
}

// --- Trace display ---------------------------------------------------------------------------

void ControlCenter::setLight(Light light)
{
    // Asking for the light already shown changes nothing, so the picture and accessible name are
    // not set again.
    if (light == m_light)
        return;
    const PictureStore& store = PictureStore::instance();
    const QPixmap& picture = light == Light::Blue     ? store.blueTraceLight
                             : light == Light::Orange ? store.orangeTraceLight
                                                      : store.redTraceLight;
    m_light = light;
    // A missing picture leaves the light empty instead of setting a null pixmap.
    if (picture.isNull())
        traceLight->clear();
    else
        traceLight->setPixmap(picture);
    traceLight->setAccessibleName(pictureSays(picture));
}

void ControlCenter::showBlueLight()
{
    setLight(Light::Blue);
}
void ControlCenter::showOrangeLight()
{
    setLight(Light::Orange);
}
void ControlCenter::showRedLight()
{
    setLight(Light::Red);
}

void ControlCenter::setTraceCount(const QString& text)
{
    traceCountLabel->setText(text);
}

void ControlCenter::fillTraceBar()
{
    traceBar->fillSegments();
}

void ControlCenter::removeTraceSegments(int upTo)
{
    traceBar->removeSegments(upTo);
}

void ControlCenter::traceTick()
{
    Busy busy(this);
    // While a trace runs, Trace::traceTick drives the bar; otherwise the bar takes an idle step.
    if (gameState().traceState.running)
        Trace::traceTick();
    else
        traceBar->idleStep();
}

void ControlCenter::traceCountClicked()
{
    showNewsView(
        QStringLiteral("Trace Tracker"),
        TextMarks::expandBreaks(QStringLiteral(
            "Use the trace tracker to check if you are being traced by servers you are cracking.%%You should "
            "disconnect it the trace time gets too low, or you could be caught.%%REMEMBER: Always watch this when you "
            "are connected to a target, don't let them catch you.")));
}

// --- Menu images and tools lists -------------------------------------------------------------

void ControlCenter::highlightMenuButton(int index)
{
    // Index 0 matches no image, so it removes the highlight from all five.
    m_highlighted = index;
    for (int i = 1; i <= 5; ++i)
        menuButtons[i]->setHighlighted(i == index);
}

void ControlCenter::menuHovered(int index)
{
    // Moving within the image that is already highlighted keeps the tools list entry's highlight.
    if (index == m_highlighted)
        return;
    toolsMenu->clearHighlight();
    highlightMenuButton(index);
}

void ControlCenter::menuReleased()
{
    if (Settings::soundOn())
        Sound::playWave(ClickSound);
}

void ControlCenter::menuClicked(int index)
{
    Busy busy(this);
    switch (index) {
    case 1:
        showFirstToolsList();
        break;
    case 2:
        showSecondToolsList();
        break;
    case 3:
        // A trace owned by a connection means one is already open, so a message is shown instead
        // of a second connection window.
        if (gameState().traceState.owner == TraceOwner::Connection) {
            desktop().showMessage(
                QStringLiteral("Already Connected"),
                QStringLiteral("You are already connected to a computer. Please disconnect from that system first.."),
                0);
        } else {
            reopenTool<ConnectionWindow>();
        }
        break;
    case 4:
        openMaskView();
        break;
    case 5:
        // Example: an agent codenamed Kestrel would see "Game Saved [Kestrel.tvr]"; a failed save
        // shows the save failure notice instead.
        if (SavedGame::saveGame())
            showNotice(QStringLiteral("Game Saved [") + gameState().agentProfile.codename + QStringLiteral(".tvr]"));
        else
            showNotice(SavedGame::saveFailedNotice());
        break;
    default:
        break;
    }
}

void ControlCenter::showFirstToolsList()
{
    showToolsList(true);
}

void ControlCenter::showSecondToolsList()
{
    showToolsList(false);
}

void ControlCenter::showToolsList(bool first)
{
    // Both lists fold and the images return first, so switching from one list to the other starts
    // from the rest layout.
    hideToolsLists();
    dataListPanel->makeWay();

    PictureButton* own = first ? menuButtons[1] : menuButtons[2];
    // The toolsMenu works in twips, so the image's pixel top is converted before the list unfolds
    // below it.
    toolsMenu->unfold(first, px2tw(own->y()));
    if (first) {
        // PROGRAMS moves down below the unfolded list.
        menuButtons[2]->move(menuButtons[2]->x(), tw(toolsMenu->imageTopBelow(px2tw(menuButtons[1]->y()))));
    } else {
        // For the second list no image stays highlighted, and the first two images go back to
        // rest.
        highlightMenuButton(0);
        menuButtons[1]->returnToRest();
        menuButtons[2]->returnToRest();
    }
}

void ControlCenter::hideToolsLists()
{
    toolsMenu->fold();
    // Only images 1 to 3 are restored here.
    for (int i = 1; i <= 3; ++i)
        menuButtons[i]->returnToRest();
}

void ControlCenter::showDataList()
{
    dataListPanel->showList();
}

void ControlCenter::entryClicked(const QString& entry)
{
    Busy busy(this);
    // The tools list's "Exit..." entry leaves the career.
    if (entry == QLatin1String("Exit...")) {
        leaveCareer();
        return;
    }
    openTool(entry);
    // Opening a tool can end the career and close this window; the lists are then left as they
    // are.
    if (m_closed)
        return;
    hideToolsLists();
    showDataList();
}

// Opens the tool window of a tools list entry, as its window description says.
void ControlCenter::openTool(const QString& entry)
{
    openToolEntry(entry);
}

// --- Data list -------------------------------------------------------------------------------

void ControlCenter::refreshDataList()
{
    dataListPanel->refreshDataList();
}

void ControlCenter::addToDataList(const QString& text)
{
    noteInDataList(text);
}

void ControlCenter::removeDataListDuplicates()
{
    dropDataListDuplicates();
}

void ControlCenter::deleteDataListEntry(int row)
{
    // Rows out of range, such as -1 when nothing is chosen, are ignored.
    if (row < 0 || row >= gameState().dataList.size())
        return;
    gameState().dataList.removeAt(row);
    refreshDataList();
    dataListPanel->chooseFirstEntry();
}

// --- Leaving ---------------------------------------------------------------------------------

void ControlCenter::leaveCareer()
{
    // Only the first call acts; another ESCAPE, or a queued close request that arrives while
    // leaving, returns at once.
    if (m_closed || m_leaving)
        return;
    Busy busy(this);
    m_leaving = true;
    Career::leaveCareer();
    // Pending events are handled here, before the tool windows close.
    QCoreApplication::processEvents();
    desktop().closeAllToolWindows();
    // This close is not spontaneous, so closeEvent accepts it and shuts the window down.
    close();
    if (Settings::musicOn())
        Sound::playMenuMusic();
}

void ControlCenter::closeEvent(QCloseEvent* event)
{
    // The window system's close (its shortcut, the task bar) leaves the career as ESCAPE does, so
    // the main menu comes back; the leave closes this window once the request has returned.
    if (event->spontaneous() && !m_closed) {
        event->ignore();
        // Queued, so the leave runs after this event returns and closes the window through the
        // non-spontaneous path.
        QMetaObject::invokeMethod(this, &ControlCenter::leaveCareer, Qt::QueuedConnection);
        return;
    }
    event->accept();
    // A second close is accepted but does nothing more.
    if (m_closed)
        return;
    m_closed = true;
    clockTimer.stop();
    traceTimer.stop();
    autosaveTimer.stop();
    captionBar->stop();
    Sound::stopMusic();
    // Set so the tool windows see that everything is closing.
    gameState().closingAllTools = true;
    // Inside a handler the last Busy guard performs the delete; otherwise it is queued at once.
    if (m_busy > 0)
        m_deletePending = true;
    else
        deleteLater();
}

void ControlCenter::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        leaveCareer();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Outside the design area no menu image stays highlighted and the entries lose their highlight.
void ControlCenter::mouseMoveEvent(QMouseEvent* event)
{
    // The position is in this window's pixels, so any point past the design area's rectangle
    // counts as outside.
    if (!designArea->geometry().contains(event->position().toPoint())) {
        highlightMenuButton(0);
        toolsMenu->clearHighlight();
        exitButton->setHighlighted(false);
    }
    QWidget::mouseMoveEvent(event);
}

bool ControlCenter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // Moving the mouse over the work area while a tools list is open folds it and brings back
        // the data list.
        if (watched == workArea && toolsListOpen()) {
            hideToolsLists();
            showDataList();
        }
        break;
    case QEvent::MouseButtonRelease:
        // A click counts only for a left-button release inside the label, so dragging off before
        // releasing does nothing.
        if (watched == traceCountLabel && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
            && traceCountLabel->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            traceCountClicked();
        break;
    default:
        break;
    }
    // The base result is returned, so these events still reach the watched widgets.
    return QWidget::eventFilter(watched, event);
}

bool ControlCenter::toolsListOpen() const
{
    return toolsMenu->isOpen();
}

QPoint ControlCenter::playAreaOrigin() const
{
    const QPoint origin = designArea->mapToGlobal(QPoint(0, 0));
    // The design area's global top-left, converted from pixels to twips.
    return QPoint(px2tw(origin.x()), px2tw(origin.y()));
}

// --- Closing every tool window ---------------------------------------------------------------

void closeAllToolWindows()
{
    // The flag is set first, so windows that react while pending events are handled already see
    // that everything is closing; the tools then close in their set order.
    gameState().closingAllTools = true;
    QCoreApplication::processEvents();
    closeToolsInOrder();
}
