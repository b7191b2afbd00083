/*
 * Builds and runs the career's control-center window. Two static control tables place the design
 * area and every widget on it; the constructor wires their signals, runs the opening steps, and
 * then starts the clock, trace and autosave timers, unless the opening has already closed the
 * window. Timer ticks and clicks run inside a Busy guard, and closeEvent defers deletion while any
 * guard is alive, so a career that ends inside a handler is deleted only after the outermost
 * handler returns. The status bar, caption line, trace light and tools lists are driven through
 * short forwarding methods onto the caption bar, trace bar, tools menu and data list panel. A
 * spontaneous close is turned into leaveCareer, which leaves the career, unloads the tools and
 * then closes for real.
 */
#include "shell/aControl.h"

#include "career/Bas_Career.h"
#include "career/Bas_Time.h"
#include "core/Desktop.h"
#include "core/Durations.h"
#include "core/GameState.h"
#include "persist/Bas_Save_Load_1.h"
#include "persist/xMask.h"
#include "core/Bas_General_1.h"
#include "core/Bas_Settings.h"
#include "ui/display.h"
#include "tools/Bas_Trace.h"
#include "tools/sConnect.h"
#include "sound/Bas_Sound.h"
#include "ui/Bas_Window_Management.h"
#include "shell/captionBar.h"
#include "shell/dataListPanel.h"
#include "shell/toolsMenu.h"
#include "shell/traceBar.h"
#include "ui/controlTable.h"
#include "ui/palette.h"
#include "ui/pictureButton.h"
#include "ui/pictures.h"
#include "ui/toolWindow.h"
#include "ui/twips.h"
#include "ui/windowDescription.h"
#include "ui/windowLook.h"
#include "ui/xImages.h"
#include "world/sNewsView.h"
#include "world/sServer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

using namespace Controls;

namespace {

// Played when a menu image is released, and only while the sound setting is on.
const QString ClickSound = QStringLiteral("\\id\\mid\\si-5.wav");

// A QPointer, so it turns null once the window is destroyed; current() also hides it once
// closeEvent has marked it closed.
QPointer<aControl> g_current;

// Status-bar fonts: Text for captions and small figures, Large for the time and both cash figures.
const Font Text = {"Verdana", 8.25, true};
const Font Large = {"Verdana", 9.75, true};
constexpr QRgb LightGrey = 0xffc0c0c0;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;

// The window holds the 1024 x 768 design area; everything else stands on it.
const Control<aControl> WindowLayout[] = {
    {"Picture1", &aControl::Picture1, Kind::Panel, 0, 0, 15360, 11520, {}, NoColour, Black, {}, nullptr, nullptr, true,
     MouseTracking},
};

// Positions and sizes are in twips, relative to Picture1, at 15 twips per design pixel (15360 =
// 1024 × 15). Rows with an empty member are created but not stored; their text comes from the row
// itself.
const Control<aControl> Layout[] = {
    // name            member                  kind                  left    top  width height  font
    // where tool windows sit
    {"WorkArea",     &aControl::WorkArea,    Kind::Panel,          3120,   600, 11775, 9375, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, MouseTracking},
    {"iExit",        &aControl::iExit,       Kind::PictureButton,   120,   120,   375,  420, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    // the caption and the cash end 120 twips inside the window's right edge at the design size
    {"captionBar",   &aControl::captionBar,  Kind::Panel,          4920,   120,  9090,  375},
    {"lblCashBig",   &aControl::lblCashBig,  Kind::Label,          8160,  1080,  5850,  855, {"Verdana", 36, true},
     LightGrey, NoColour, Right, nullptr, nullptr, true, MouseTransparent},
    // the tools lists unfold over the data list, below the menu images
    {"toolsMenu",    &aControl::toolsMenu,   Kind::Panel,           360,  2760,  2145, 3300},
    {"iMenu1",       {&aControl::iMenu, 1},  Kind::PictureButton,   330,  2760,  2175,  390, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    {"iMenu2",       {&aControl::iMenu, 2},  Kind::PictureButton,   330,  3240,  2175,  390, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled | NoSink},
    {"iMenu3",       {&aControl::iMenu, 3},  Kind::PictureButton,   330,  7440,  1200,  300, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    {"iMenu4",       {&aControl::iMenu, 4},  Kind::PictureButton,   330,  7920,  1200,  300, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    {"iMenu5",       {&aControl::iMenu, 5},  Kind::PictureButton,   330,  8400,  2175,  375, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    {"dataListPanel", &aControl::dataListPanel, Kind::Panel, DataListPanel::Left, DataListPanel::Top,
     DataListPanel::Width, DataListPanel::Height},
    // the trace display: the bar, the status light over its top and the seconds counter on the light
    {"traceBar",     &aControl::traceBar,    Kind::Panel,          2640,  3540,   375, 6075},
    {"z1",           &aControl::z1,          Kind::Picture,        2640,  3360,   405,  285},
    {"Label8",       &aControl::Label8,      Kind::Label,          2540,  3400,   615,  210, {"System", 9.75, true},
     White, NoColour, Centre},
    // status bar: captions and the agent's own texts white, figures pale green
    {"lblAgent",     &aControl::lblAgent,    Kind::Label,          1800, 10830,  3000,  255, Text, White, NoColour, Left},
    {"lblEmail",     &aControl::lblEmail,    Kind::Label,          1800, 11080,  3000,  255, Text, White, NoColour, Left},
    {"lblDay",       &aControl::lblDay,      Kind::Label,          4920, 10515,  2600,  255, Text, PaleGreen, NoColour, Left},
    {"lblLocation",  &aControl::lblLocation, Kind::Label,          4935, 10785,  2600,  255, Text, White, NoColour, Left},
    {"lblBankCap",   {},                     Kind::Label,          4935, 11055,  1065,  255, Text, White, NoColour, Left,
     nullptr, "Bank Code"},
    {"lblBank",      {},                     Kind::Label,          6000, 11055,  1185,  255, Text, PaleGreen, NoColour,
     Right, nullptr, AgencyBankCode},
    {"lblCpuCap",    {},                     Kind::Label,          7650, 10515,  1230,  255, Text, White, NoColour, Left,
     nullptr, "CPU Speed"},
    {"lblCpu",       &aControl::lblCpu,      Kind::Label,          8880, 10515,  1095,  255, Text, PaleGreen, NoColour, Right},
    {"lblMemoryCap", {},                     Kind::Label,          7650, 10785,  1110,  255, Text, White, NoColour, Left,
     nullptr, "Memory"},
    {"lblMemory",    {},                     Kind::Label,          8760, 10785,  1215,  255, Text, PaleGreen, NoColour,
     Right, nullptr, "512 MB"},
    {"lblOwnedCap",  {},                     Kind::Label,          7650, 11055,  1110,  255, Text, White, NoColour, Left,
     nullptr, "Owned"},
    {"lblOwned",     &aControl::lblOwned,    Kind::Label,          8760, 11055,  1215,  255, Text, PaleGreen, NoColour, Right},
    {"lblTime",      &aControl::lblTime,     Kind::Label,         10080, 11040,  1200,  255, Large, White, NoColour, Centre},
    {"lblRank",      &aControl::lblRank,     Kind::Label,         11640, 10515,  3000,  255, Text, White, NoColour, Left},
    {"lblCashCap",   {},                     Kind::Label,         11640, 10785,  1500,  255, Text, White, NoColour, Left,
     nullptr, "Cash..."},
    {"lblCash",      &aControl::lblCash,     Kind::Label,         11640, 11040,  3000,  255, Large, PaleGreen, NoColour, Left},
    // clock speed
    {"iNormal",      &aControl::iNormal,     Kind::PictureButton, 10200, 10515,   180,  180, {}, NoColour, NoColour, {},
     "\\id\\w-normal.imz", nullptr, true, Scaled},
    {"iPause",       &aControl::iPause,      Kind::PictureButton, 10485, 10515,   300,  180, {}, NoColour, NoColour, {},
     "\\id\\w-pause.imz", nullptr, true, Scaled},
    {"iFast",        &aControl::iFast,       Kind::PictureButton, 10860, 10515,   300,  180, {}, NoColour, NoColour, {},
     "\\id\\w-fast.imz", nullptr, true, Scaled},
};

} // namespace

// Counts the handlers of this window that are running, so that closing from inside one of them
// deletes the window only once the outermost has returned.
class aControl::Busy {
public:
    // Every handler that might close the window holds one of these for its whole run.
    explicit Busy(aControl* window)
        : m_window(window)
    {
        // Nested handlers each add one. For example, clockTick inside Set_Stats brings the count
        // to 2.
        ++window->m_busy;
    }
    ~Busy()
    {
        // Null if the window is already gone, so the guard never touches a destroyed object.
        if (!m_window)
            return;
        // Only the guard that brings the count back to zero deletes, and only when closeEvent
        // asked for it while handlers were running.
        if (--m_window->m_busy == 0 && m_window->m_deletePending) {
            // Cleared before deleteLater, so no later guard can schedule the deletion a second
            // time.
            m_window->m_deletePending = false;
            m_window->deleteLater();
        }
    }
    // A copy would decrement twice for a single increment and could delete the window while a
    // handler still runs.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    QPointer<aControl> m_window;
};

// A frameless top-level window, even when it is given a parent.
aControl::aControl(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Set before the opening steps, so code they call finds this window through current().
    g_current = this;
    applyWindowDescription(this, "aControl");
    markGameWindow(this, GameWindowRole::Career);
    setMouseTracking(true);
    buildLayout();

    // tmrClock and tmrTrace are PaceTimers, while autosave uses a plain QTimer; none of them start
    // before the opening completes.
    tmrClock.setInterval(Durations::ClockMs);
    tmrTrace.setInterval(Durations::TraceMs);
    tmrSave.setInterval(Durations::AutosaveMs);
    connect(&tmrClock, &PaceTimer::timeout, this, &aControl::clockTick);
    connect(&tmrTrace, &PaceTimer::timeout, this, &aControl::traceTick);
    connect(&tmrSave, &QTimer::timeout, this, &aControl::autosaveTick);

    // Opening may end the career. Set_Stats advances the clock under a Busy guard, so a close
    // during the opening only marks deletion as pending and sets m_closed.
    openSteps();

    // A career can end during its own opening (midnight with no cash): then nothing starts.
    if (m_closed)
        return;
    // The caption timer starts last and, like the others, only for a career still open.
    tmrSave.start();
    tmrClock.start();
    tmrTrace.start();
    captionBar->tmrCaption.start();
}

aControl::~aControl() = default;

aControl* aControl::current()
{
    // After closeEvent this returns null even while deletion is still pending, so callers never
    // reach a closing window.
    return (g_current && !g_current->m_closed) ? g_current.data() : nullptr;
}

void aControl::buildLayout()
{
    // The window table goes on the window itself and the main table on Picture1, so the Layout
    // coordinates are relative to the design area.
    buildControls(this, this, WindowLayout);
    buildControls(this, Picture1, Layout);

    // A mouse move over the work area folds an open tools list (see eventFilter).
    WorkArea->installEventFilter(this);
    Label8->setCursor(Qt::PointingHandCursor);
    // Label8 overlaps the light z1. Raised above it, it takes the left-button releases that open
    // the trace tracker.
    Label8->installEventFilter(this);
    Label8->raise();

    // Menu images are indexed from 1 to 5. Auto-hover is off because SetSel, reached through
    // hovered, decides which image is highlighted.
    for (int i = 1; i <= 5; ++i) {
        PictureButton* image = iMenu[i];
        image->setCursor(Qt::CrossCursor);
        image->setAutoHover(false);
        connect(image, &PictureButton::hovered, this, [this, i] { menuHovered(i); });
        connect(image, &PictureButton::released, this, &aControl::menuReleased);
        connect(image, &PictureButton::clicked, this, [this, i] { menuClicked(i); });
    }
    // Hovering a tools entry removes the highlight from every menu image.
    connect(toolsMenu, &ToolsMenu::entryHovered, this, [this] { SetSel(0); });
    connect(toolsMenu, &ToolsMenu::entryClicked, this, &aControl::entryClicked);
    connect(iExit, &PictureButton::clicked, this, &aControl::leaveCareer);
    connect(dataListPanel, &DataListPanel::addRequested, this, &aControl::Add_To_Data_List);
    connect(dataListPanel, &DataListPanel::deleteRequested, this, &aControl::deleteDataListEntry);
    connect(dataListPanel, &DataListPanel::escapePressed, this, &aControl::leaveCareer);
    // The normal and fast buttons change only the clock's interval; they do not restart a clock
    // held by pause.
    connect(iNormal, &PictureButton::clicked, this, [this] { tmrClock.setInterval(Durations::ClockMs); });
    connect(iFast, &PictureButton::clicked, this, [this] { tmrClock.setInterval(Durations::ClockFastMs); });
    connect(iPause, &PictureButton::clicked, this, &aControl::pauseClicked);
}

void aControl::openSteps()
{
    // closeEvent sets this flag, so it is cleared here for the new career.
    Game().CloseAllTools = false;
    Apply_Display_Conf(this, Picture1);

    // The data list is rebuilt from the loaded entries, and blank or whitespace-only entries are
    // skipped.
    Game().DataList.clear();
    for (const QString& entry : Game().LoadedDataList) {
        if (!entry.trimmed().isEmpty())
            Game().Add_To_Data_List(entry);
    }
    refreshDataList();

    Game().TraceState.proxyActive = false;

    // The window is pinned to the primary screen's top-left corner. It stays where it is if there
    // is no screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().topLeft());
    setBlackLook(this);

    Show_Blue_Light();

    Bas_Window_Management::Init_Windows();

    // Pictures are set before the rest positions are remembered below.
    loadBackground(Picture1, QStringLiteral("\\id\\m-05.imz"));
    iExit->loadPictures(QStringLiteral("\\id\\m-06.imz"), QStringLiteral("\\id\\m-s06.imz"));
    const xImages& store = xImages::instance();
    for (int i = 1; i <= 5; ++i)
        iMenu[i]->setPictures(store.MenuL1[i], store.MenuL1Sel[i]);

    // Fills the status bar and advances the clock once; this is the step that can end the career.
    Set_Stats();

    SetSel(0);
    iExit->setHighlighted(false);

    Load_Trace_Bar();

    // Each picture button records where it rests, so returnToRest can put it back after a tools
    // list has moved it.
    iExit->rememberRestPosition();
    for (int i = 1; i <= 5; ++i)
        iMenu[i]->rememberRestPosition();
    iNormal->rememberRestPosition();
    iPause->rememberRestPosition();
    iFast->rememberRestPosition();
    dataListPanel->rememberRestPositions();

    // Career music is not started here; the menu music is stopped.
    Bas_Sound::Stop_Music();
    Show_Notice(QStringLiteral("Welcome to your Telvora Control Center"));
}

// --- Status bar and clock --------------------------------------------------------------------

void aControl::Set_Stats()
{
    // Held for both steps, because Advance_Clock can end the career and close the window.
    Busy busy(this);
    refreshStatus();
    Bas_Time::Advance_Clock();
}

void aControl::refreshStatus()
{
    const AgentProfileRecord& agent = Game().AgentProfile;
    // Leading and trailing spaces in the agent name are dropped from the shown text.
    lblAgent->setText(QStringLiteral("Agent ") + agent.agent.trimmed());
    lblEmail->setText(agent.email);
    lblLocation->setText(agent.location);
    lblCpu->setText(QString::number(agent.cpuspeed) + QStringLiteral(" Mhz"));
    lblOwned->setText(QString::number(agent.owned));
    lblRank->setText(Bas_Time::Rank_Name(agent.owned));
    // A score of 1500 shows as "$1500" in both the small and the big cash label.
    const QString cash = QLatin1Char('$') + QString::number(agent.score);
    lblCash->setText(cash);
    lblCashBig->setText(cash);
}

void aControl::setTimeField(const QString& text)
{
    lblTime->setText(text);
}

void aControl::setDayField(const QString& text)
{
    lblDay->setText(text);
}

// m_clockHeld marks a stop made here, so startClock resumes only a clock stopped this way.
void aControl::stopClock()
{
    tmrClock.stop();
    m_clockHeld = true;
}

void aControl::startClock()
{
    // Does nothing once the window has closed, or when the clock was not held, for example after
    // stopCareerTimers.
    if (m_closed || !m_clockHeld)
        return;
    m_clockHeld = false;
    tmrClock.start();
}

// Clears the hold so a later startClock cannot restart the clock; the trace timer keeps running.
void aControl::stopCareerTimers()
{
    m_clockHeld = false;
    tmrClock.stop();
    tmrSave.stop();
}

void aControl::clockTick()
{
    Busy busy(this);
    Bas_Sound::Loop_Midi();
    Set_Stats();
}


// Saves on every autosave tick whatever the clock speed; a paused clock does not stop it.
void aControl::autosaveTick()
{
    Busy busy(this);
    // A failed save keeps the previous files; the player learns of it on the notice line.
    if (!Bas_Save_Load_1::Save_Game())
        Show_Notice(Bas_Save_Load_1::saveFailedNotice());
}

// The clock stays stopped until something calls startClock; the message box only informs the
// player.
void aControl::pauseClicked()
{
    Busy busy(this);
    stopClock();
    desktop().Show_Message(QStringLiteral("Telvora is Paused"),
                           QStringLiteral("Click \"close\" to close this window and continue."), WaitingBoxMode);
}

// --- Caption line ----------------------------------------------------------------------------

void aControl::Show_Notice(const QString& text)
{
    captionBar->showNotice(text);
}

void aControl::setCaptionColor(const QColor& colour)
{
    captionBar->setColour(colour);
}

void aControl::Flash_Caption()
{
    captionBar->flash();
}

// --- Trace display ---------------------------------------------------------------------------

void aControl::setLight(Light light)
{
    // Setting the light already shown changes nothing, so the picture and its accessible name are
    // not reset.
    if (light == m_light)
        return;
    const xImages& store = xImages::instance();
    // Blue picks i1, Orange picks i2, and any other light picks i3.
    const QPixmap& picture = light == Light::Blue ? store.i1 : light == Light::Orange ? store.i2 : store.i3;
    m_light = light;
    // An image that failed to load leaves the light empty rather than showing a stale picture.
    if (picture.isNull())
        z1->clear();
    else
        z1->setPixmap(picture);
    z1->setAccessibleName(pictureSays(picture));
}

void aControl::Show_Blue_Light() { setLight(Light::Blue); }
void aControl::Show_Orange_Light() { setLight(Light::Orange); }
void aControl::Show_Red_Light() { setLight(Light::Red); }

void aControl::setTraceCount(const QString& text)
{
    Label8->setText(text);
}

void aControl::Load_Trace_Bar()
{
    traceBar->fillSegments();
}

void aControl::removeTraceSegments(int upTo)
{
    traceBar->removeSegments(upTo);
}

void aControl::traceTick()
{
    Busy busy(this);
    // While a trace runs, each tick goes to Bas_Trace. Otherwise the bar makes its idle step.
    if (Game().TraceState.traceActive)
        Bas_Trace::Trace_Tick();
    else
        traceBar->idleStep();
}

void aControl::traceCountClicked()
{
    // Expand_Breaks expands the "%%" markers in the text before it is shown.
    showNewsView(QStringLiteral("Trace Tracker"), Bas_General_1::Expand_Breaks(QStringLiteral(
        "Use the trace tracker to check if you are being traced by servers you are cracking.%%You should "
        "disconnect it the trace time gets too low, or you could be caught.%%REMEMBER: Always watch this when you "
        "are connected to a target, don't let them catch you.")));
}

// --- Menu images and tools lists -------------------------------------------------------------

void aControl::SetSel(int index)
{
    // Index 0 highlights no image, because the images are numbered from 1 to 5.
    m_highlighted = index;
    for (int i = 1; i <= 5; ++i)
        iMenu[i]->setHighlighted(i == index);
}

void aControl::menuHovered(int index)
{
    // Hovering the image already highlighted keeps the tools list's own highlight.
    if (index == m_highlighted)
        return;
    toolsMenu->clearHighlight();
    SetSel(index);
}

// The sound goes with the release, while the action goes with the click signal.
void aControl::menuReleased()
{
    if (Bas_Settings::PlaySound())
        Bas_Sound::Play_Wave(ClickSound);
}

void aControl::menuClicked(int index)
{
    Busy busy(this);
    // Image 1 unfolds the first tools list, 2 the second, 3 connects, 4 opens the mask view and 5
    // saves. Any other index does nothing.
    switch (index) {
    case 1:
        showFirstToolsList();
        break;
    case 2:
        showSecondToolsList();
        break;
    case 3:
        // Only one connection at a time: the connect tool opens only when the trace does not
        // belong to a connection.
        if (Game().TraceState.traceOwner == TraceOwner::Connection) {
            desktop().Show_Message(
                QStringLiteral("Already Connected"),
                QStringLiteral("You are already connected to a computer. Please disconnect from that system first.."),
                0);
        } else {
            reopenTool<sConnect>();
        }
        break;
    case 4:
        openMaskView();
        break;
    case 5:
        // A manual save names the file, as in "Game Saved [Ana.tvr]" for agent Ana, or shows the
        // failure notice.
        if (Bas_Save_Load_1::Save_Game())
            Show_Notice(QStringLiteral("Game Saved [") + Game().AgentProfile.agent + QStringLiteral(".tvr]"));
        else
            Show_Notice(Bas_Save_Load_1::saveFailedNotice());
        break;
    default:
        break;
    }
}

void aControl::showFirstToolsList()
{
    showToolsList(true);
}

void aControl::showSecondToolsList()
{
    showToolsList(false);
}

void aControl::showToolsList(bool first)
{
    // Any unfolded list is folded first, so at most one list is open at a time.
    Hide_Tools_Lists();
    dataListPanel->makeWay();

    PictureButton* own = first ? iMenu[1] : iMenu[2];
    // The list unfolds from its own image's top, converted from pixels to twips.
    toolsMenu->unfold(first, px2tw(own->y()));
    if (first) {
        // PROGRAMS moves down below the unfolded list.
        iMenu[2]->move(iMenu[2]->x(), tw(toolsMenu->imageTopBelow(px2tw(iMenu[1]->y()))));
    } else {
        // The second list clears the highlight, and both list images stay at rest.
        SetSel(0);
        iMenu[1]->returnToRest();
        iMenu[2]->returnToRest();
    }
}

void aControl::Hide_Tools_Lists()
{
    toolsMenu->fold();
    // Only images 1 to 3 can be moved by a list; images 4 and 5 are not moved here.
    for (int i = 1; i <= 3; ++i)
        iMenu[i]->returnToRest();
}

void aControl::Show_Data_List()
{
    dataListPanel->showList();
}

void aControl::entryClicked(const QString& entry)
{
    Busy busy(this);
    // The "Exit..." entry leaves the career instead of opening a tool.
    if (entry == QLatin1String("Exit...")) {
        leaveCareer();
        return;
    }
    openTool(entry);
    // Opening a tool can close this window; after that, no widget is touched.
    if (m_closed)
        return;
    Hide_Tools_Lists();
    Show_Data_List();
}

// Opens the tool window of a tools list entry, as its window description says.
void aControl::openTool(const QString& entry)
{
    openToolEntry(entry);
}

// --- Data list -------------------------------------------------------------------------------

void aControl::refreshDataList()
{
    dataListPanel->refreshDataList();
}

void aControl::Add_To_Data_List(const QString& text)
{
    noteInDataList(text);
}

void aControl::Remove_Data_List_Duplicates()
{
    dropDataListDuplicates();
}

void aControl::deleteDataListEntry(int row)
{
    // Out-of-range rows are ignored. For example, row 3 in a list of three entries does nothing.
    if (row < 0 || row >= Game().DataList.size())
        return;
    Game().DataList.removeAt(row);
    refreshDataList();
    // After a deletion the first entry is chosen.
    dataListPanel->chooseFirstEntry();
}

// --- Leaving ---------------------------------------------------------------------------------

void aControl::leaveCareer()
{
    // Escape, the exit image, the data list's escape and the queued close from closeEvent all end
    // here; only the first call runs.
    if (m_closed || m_leaving)
        return;
    Busy busy(this);
    m_leaving = true;
    Bas_Career::Leave_Career();
    // Pending events are handled before the tools are unloaded.
    QCoreApplication::processEvents();
    desktop().Unload_All_Tools();
    // This close is not spontaneous, so closeEvent accepts it and shuts the window down.
    close();
    // The menu music starts after the window has closed, when the music setting is on.
    if (Bas_Settings::PlayMusic())
        Bas_Sound::Play_Menu_Music();
}

void aControl::closeEvent(QCloseEvent* event)
{
    // The window system's close (its shortcut, the task bar) leaves the career as ESCAPE does, so
    // the main menu comes back; the leave closes this window once the request has returned.
    if (event->spontaneous() && !m_closed) {
        event->ignore();
        QMetaObject::invokeMethod(this, &aControl::leaveCareer, Qt::QueuedConnection);
        return;
    }
    event->accept();
    // A second close after shutdown only accepts the event.
    if (m_closed)
        return;
    m_closed = true;
    tmrClock.stop();
    tmrTrace.stop();
    tmrSave.stop();
    captionBar->stop();
    Bas_Sound::Stop_Music();
    // Tells the tool windows to close with the career.
    Game().CloseAllTools = true;
    // While a handler is running, deletion waits for its Busy guard; otherwise it is queued now.
    if (m_busy > 0)
        m_deletePending = true;
    else
        deleteLater();
}

void aControl::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves the career, and other keys go to the base class.
    if (event->key() == Qt::Key_Escape) {
        leaveCareer();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Outside the design area no menu image stays highlighted and the entries lose their highlight.
void aControl::mouseMoveEvent(QMouseEvent* event)
{
    // Picture1 is a child at the window's origin, so its geometry and the event position share the
    // window's coordinates.
    if (!Picture1->geometry().contains(event->position().toPoint())) {
        SetSel(0);
        toolsMenu->clearHighlight();
        iExit->setHighlighted(false);
    }
    QWidget::mouseMoveEvent(event);
}

bool aControl::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // Moving onto the work area folds an open tools list and brings the data list back.
        if (watched == WorkArea && toolsListOpen()) {
            Hide_Tools_Lists();
            Show_Data_List();
        }
        break;
    case QEvent::MouseButtonRelease:
        // Only a left-button release inside the label counts, so a press dragged off the label
        // does nothing.
        if (watched == Label8 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
            && Label8->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            traceCountClicked();
        break;
    default:
        break;
    }
    // Events are never consumed here; the watched widgets still receive them.
    return QWidget::eventFilter(watched, event);
}

bool aControl::toolsListOpen() const
{
    return toolsMenu->isOpen();
}

QPoint aControl::playAreaOrigin() const
{
    // The design area's global pixel origin, returned in twips.
    const QPoint origin = Picture1->mapToGlobal(QPoint(0, 0));
    return QPoint(px2tw(origin.x()), px2tw(origin.y()));
}

// --- Closing every tool window ---------------------------------------------------------------

void Unload_All_Tools()
{
    // The flag is raised and events are handled before the tools are closed one by one in order.
    Game().CloseAllTools = true;
    QCoreApplication::processEvents();
    closeToolsInOrder();
}
