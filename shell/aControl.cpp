#include "shell/aControl.h"
#include "ui/palette.h"

#include "core/Bas_Time.h"
#include "core/Desktop.h"
#include "core/Durations.h"
#include "core/GameState.h"
#include "persist/Bas_Save_Load_1.h"
#include "persist/xMask.h"
#include "shell/Bas_General_1.h"
#include "shell/Bas_Settings.h"
#include "shell/display.h"
#include "tools/Bas_Trace.h"
#include "ui/Bas_Sound.h"
#include "ui/Bas_Window_Management.h"
#include "ui/pictureButton.h"
#include "ui/pictures.h"
#include "ui/toolWindow.h"
#include "ui/twips.h"
#include "ui/xImages.h"
#include "world/sNewsView.h"
#include "world/sServer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>

namespace {

const QColor PaleGreen = DataGreen;
const QColor LightGrey(192, 192, 192);
const QColor LightGreen(128, 255, 128);
const QColor AddBoxGrey(24, 24, 24);
const QColor AddBoxBlue(64, 128, 255);
const QString ClickSound = QStringLiteral("\\id\\mid\\si-5.wav");

QPointer<aControl> g_current;

// The trace bar: segment template at 2640,9480 (375 x 135), segments stacked 30 twips apart.
constexpr int SegLeft = 2640;
constexpr int SegTemplateTop = 9480;
constexpr int SegWidth = 375;
constexpr int SegHeight = 135;
constexpr int SegGap = 30;

// Tools list geometry.
constexpr int EntryLeft = 675;
constexpr int EntryWidth = 1815;
constexpr int EntryHeight = 255;
constexpr int MarkLeftX = 360;
constexpr int MarkRightX = 2280;
constexpr int MarkWidth = 225;
constexpr int MarkHeight = 120;

struct ToolEntry {
    const char* text;
    bool OwnedToolsRecord::*flag;   // null: always listed
};

const ToolEntry FirstList[] = {
    {"News Server", &OwnedToolsRecord::newsServer},
    {"Auto Proxy", &OwnedToolsRecord::autoProxy},
    {"Chat Server", &OwnedToolsRecord::chatServer},
    {"IP Lookup", &OwnedToolsRecord::ipLookup},
    {"Hacker Server", &OwnedToolsRecord::hackerServer},
    {"Cancel", nullptr},
};

const ToolEntry SecondList[] = {
    {"Basic Lookup", &OwnedToolsRecord::basicLookup},
    {"Dark Market", &OwnedToolsRecord::darkMarket},
    {"File Ripper", &OwnedToolsRecord::fileRipper},
    {"Hardware", &OwnedToolsRecord::shops},
    {"Pass Cracker", &OwnedToolsRecord::passCracker},
    {"Software", &OwnedToolsRecord::shops},
    {"Cancel", nullptr},
    {"Exit...", nullptr},
};

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    if (palette.color(QPalette::WindowText) == colour)
        return;
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setFill(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* makeLabel(QWidget* parent, const char* name, double left, double top, double width, double height,
                  const QFont& font, const QColor& colour, Qt::Alignment align, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(twRect(left, top, width, height));
    label->setFont(font);
    label->setAlignment(align | Qt::AlignVCenter);
    setTextColour(label, colour);
    return label;
}

PictureButton* makeButton(QWidget* parent, const char* name, double left, double top, double width, double height)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(twRect(left, top, width, height));
    button->setScaledContents(true);
    return button;
}

QLabel* makePicture(QWidget* parent, const char* name, double left, double top, double width, double height,
                    const QString& picture = QString())
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(twRect(left, top, width, height));
    label->setScaledContents(true);
    if (!picture.isEmpty())
        loadPictureInto(label, picture);
    return label;
}

} // namespace

// Counts the handlers of this window that are running, so that closing from inside one of them
// deletes the window only once the outermost has returned.
class aControl::Busy {
public:
    explicit Busy(aControl* window)
        : m_window(window)
    {
        ++window->m_busy;
    }
    ~Busy()
    {
        if (!m_window)
            return;
        if (--m_window->m_busy == 0 && m_window->m_deletePending) {
            m_window->m_deletePending = false;
            m_window->deleteLater();
        }
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    QPointer<aControl> m_window;
};

aControl::aControl(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    g_current = this;
    setObjectName(QStringLiteral("aControl"));
    setWindowTitle(QStringLiteral("Zerolith"));
    setFixedSize(tw(14130), tw(11655));
    setMouseTracking(true);
    buildLayout();

    tmrClock.setInterval(Durations::ClockMs);
    tmrTrace.setInterval(Durations::TraceMs);
    tmrSave.setInterval(Durations::AutosaveMs);
    tmrCaption.setInterval(Durations::CaptionMs);
    tmrFlash.setInterval(Durations::FlashMs);
    connect(&tmrClock, &QTimer::timeout, this, &aControl::tmrClock_Timer);
    connect(&tmrTrace, &QTimer::timeout, this, &aControl::tmrTrace_Timer);
    connect(&tmrSave, &QTimer::timeout, this, &aControl::tmrSave_Timer);
    connect(&tmrCaption, &QTimer::timeout, this, &aControl::tmrCaption_Timer);
    connect(&tmrFlash, &QTimer::timeout, this, &aControl::tmrFlash_Timer);

    openSteps();

    // A career can end during its own opening (midnight with no cash): then nothing starts.
    if (m_closed)
        return;
    tmrSave.start();
    tmrClock.start();
    tmrTrace.start();
    tmrCaption.start();
}

aControl::~aControl() = default;

aControl* aControl::current()
{
    return (g_current && !g_current->m_closed) ? g_current.data() : nullptr;
}

void aControl::buildLayout()
{
    const QFont text = designFont("Verdana", 8.25, true);
    const QFont large = designFont("Verdana", 9.75, true);
    const QColor white = Qt::white;
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight;
    const Qt::Alignment centre = Qt::AlignHCenter;

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twRect(0, 0, 15360, 11520));
    Picture1->setMouseTracking(true);
    setFill(Picture1, Qt::black);
    QWidget* P = Picture1;

    // Layout (twips inside the design area)                     left    top  width height
    WorkArea = new QWidget(P);
    WorkArea->setObjectName(QStringLiteral("WorkArea"));
    WorkArea->setGeometry(twRect(                               3120,   600, 11775, 9375));
    WorkArea->setMouseTracking(true);
    WorkArea->installEventFilter(this);

    iExit      = makeButton(P, "iExit",                          120,   120,   375,  420);
    // The caption and the cash end 120 twips inside the window's right edge at the design size.
    SayCap     = makeLabel(P, "SayCap",                         4920,   120,  9090,  375,
                           designFont("Verdana", 14.25, true), white, right);
    lblCashBig = makeLabel(P, "lblCashBig",                     8160,  1080,  5850,  855,
                           designFont("Verdana", 36, true), LightGrey, right);
    lblCashBig->setAttribute(Qt::WA_TransparentForMouseEvents);

    iMenu[1]   = makeButton(P, "iMenu1",                         330,  2760,  2175,  390);
    iMenu[2]   = makeButton(P, "iMenu2",                         330,  3240,  2175,  390);
    iMenu[3]   = makeButton(P, "iMenu3",                         330,  7440,  1200,  300);
    iMenu[4]   = makeButton(P, "iMenu4",                         330,  7920,  1200,  300);
    iMenu[5]   = makeButton(P, "iMenu5",                         330,  8400,  2175,  375);
    Tool0      = makeLabel(P, "Tool0",                     EntryLeft,  2760, EntryWidth, EntryHeight,
                           text, white, left);
    iMarkL     = makePicture(P, "iMarkL",                  MarkLeftX,     0, MarkWidth, MarkHeight,
                             QStringLiteral("\\id\\w-marker.imz"));
    iMarkR     = makePicture(P, "iMarkR",                 MarkRightX,     0, MarkWidth, MarkHeight,
                             QStringLiteral("\\id\\w-marker.imz"));

    List1 = new QListWidget(P);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twRect(                                   420,  4035,  2055, 2955));
    iListBar   = makePicture(P, "iListBar",                      360,  3840,  2130,  120,
                             QStringLiteral("\\id\\w-listbar.imz"));
    iDelete    = makeButton(P, "iDelete",                        480,  7080,  1155,  120);
    iAdd       = makeButton(P, "iAdd",                          1920,  7080,   570,  120);
    txtAdd = new QLineEdit(P);
    txtAdd->setObjectName(QStringLiteral("txtAdd"));
    txtAdd->setGeometry(twRect(                                  300,  6975,  1575,  285));

    z1         = makePicture(P, "z1",                           2640,  3360,   405,  285);
    Label8     = makeLabel(P, "Label8",                         2540,  3400,   615,  210,
                           designFont("System", 9.75, true), white, centre);
    tt[37] = new QWidget(P);
    tt[37]->setObjectName(QStringLiteral("tt37"));
    tt[37]->setGeometry(twRect(                          SegLeft, SegTemplateTop, SegWidth, SegHeight));

    // Status bar: captions and the agent's own texts white, figures pale green.
    lblAgent   = makeLabel(P, "lblAgent",                       1800, 10830,  3000,  255, text, white, left);
    lblEmail   = makeLabel(P, "lblEmail",                       1800, 11080,  3000,  255, text, white, left);
    lblDay     = makeLabel(P, "lblDay",                         4920, 10515,  2600,  255, text, PaleGreen, left);
    lblLocation= makeLabel(P, "lblLocation",                    4935, 10785,  2600,  255, text, white, left);
    makeLabel(P, "lblBankCap",                                  4935, 11055,  1065,  255, text, white, left,
              QStringLiteral("Bank Code"));
    makeLabel(P, "lblBank",                                     6000, 11055,  1185,  255, text, PaleGreen, right,
              QStringLiteral("604938"));
    makeLabel(P, "lblCpuCap",                                   7650, 10515,  1230,  255, text, white, left,
              QStringLiteral("CPU Speed"));
    lblCpu     = makeLabel(P, "lblCpu",                         8880, 10515,  1095,  255, text, PaleGreen, right);
    makeLabel(P, "lblMemoryCap",                                7650, 10785,  1110,  255, text, white, left,
              QStringLiteral("Memory"));
    makeLabel(P, "lblMemory",                                   8760, 10785,  1215,  255, text, PaleGreen, right,
              QStringLiteral("512 MB"));
    makeLabel(P, "lblOwnedCap",                                 7650, 11055,  1110,  255, text, white, left,
              QStringLiteral("Owned"));
    lblOwned   = makeLabel(P, "lblOwned",                       8760, 11055,  1215,  255, text, PaleGreen, right);
    lblTime    = makeLabel(P, "lblTime",                       10080, 11040,  1200,  255, large, white, centre);
    lblRank    = makeLabel(P, "lblRank",                       11640, 10515,  3000,  255, text, white, left);
    makeLabel(P, "lblCashCap",                                 11640, 10785,  1500,  255, text, white, left,
              QStringLiteral("Cash..."));
    lblCash    = makeLabel(P, "lblCash",                       11640, 11040,  3000,  255, large, PaleGreen, left);

    iNormal    = makeButton(P, "iNormal",                      10200, 10515,   180,  180);
    iPause     = makeButton(P, "iPause",                       10485, 10515,   300,  180);
    iFast      = makeButton(P, "iFast",                        10860, 10515,   300,  180);

    // Looks.
    iDelete->loadPictures(QStringLiteral("\\id\\w-delete.imz"));
    iAdd->loadPictures(QStringLiteral("\\id\\w-add.imz"));
    iNormal->loadPictures(QStringLiteral("\\id\\w-normal.imz"));
    iPause->loadPictures(QStringLiteral("\\id\\w-pause.imz"));
    iFast->loadPictures(QStringLiteral("\\id\\w-fast.imz"));
    SayCap->setTextFormat(Qt::PlainText);
    Tool0->hide();
    iMarkL->hide();
    iMarkR->hide();
    tt[37]->hide();
    setFill(tt[37], LightGreen);
    Label8->setCursor(Qt::PointingHandCursor);
    Label8->installEventFilter(this);
    Label8->raise();

    applyDataPalette(List1);
    List1->setFont(text);
    List1->setFrameShape(QFrame::NoFrame);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->installEventFilter(this);

    QPalette boxPalette = txtAdd->palette();
    boxPalette.setColor(QPalette::Base, AddBoxGrey);
    boxPalette.setColor(QPalette::Text, AddBoxBlue);
    txtAdd->setPalette(boxPalette);
    txtAdd->setFont(text);
    txtAdd->setFrame(false);
    txtAdd->hide();
    txtAdd->installEventFilter(this);

    // Behaviour.
    for (int i = 1; i <= 5; ++i) {
        PictureButton* image = iMenu[i];
        image->setCursor(Qt::CrossCursor);
        image->setAutoHover(false);
        connect(image, &PictureButton::hovered, this, [this, i] { menuHovered(i); });
        connect(image, &PictureButton::released, this, &aControl::menuReleased);
        connect(image, &PictureButton::clicked, this, [this, i] { menuClicked(i); });
    }
    iMenu[2]->setSinks(false);
    for (int i = 1; i < static_cast<int>(Tool.size()); ++i) {
        auto* entry = new PictureButton(P);
        entry->setObjectName(QStringLiteral("Tool%1").arg(i));
        entry->setFont(text);
        entry->setCursor(Qt::CrossCursor);
        entry->setAutoHover(false);
        entry->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setTextColour(entry, white);
        entry->hide();
        connect(entry, &PictureButton::hovered, this, [this, i] { entryHovered(i); });
        connect(entry, &PictureButton::clicked, this, [this, i] { entryClicked(i); });
        Tool[i] = entry;
    }
    connect(iExit, &PictureButton::clicked, this, &aControl::UnLoAdIt);
    connect(iAdd, &PictureButton::clicked, this, &aControl::addClicked);
    connect(txtAdd, &QLineEdit::returnPressed, this, &aControl::addClicked);
    connect(iDelete, &PictureButton::clicked, this, &aControl::deleteClicked);
    connect(iNormal, &PictureButton::clicked, this, [this] { tmrClock.setInterval(Durations::ClockMs); });
    connect(iFast, &PictureButton::clicked, this, [this] { tmrClock.setInterval(Durations::ClockFastMs); });
    connect(iPause, &PictureButton::clicked, this, &aControl::pauseClicked);
}

void aControl::openSteps()
{
    Game().CloseAllTools = false;
    Apply_Display_Conf(this, Picture1);

    Game().DataList.clear();
    for (const QString& entry : Game().LoadedDataList) {
        if (!entry.trimmed().isEmpty())
            Game().zAdD(entry);
    }
    refreshDataList();

    m_growing = false;
    Game().TraceState.proxyActive = false;

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().topLeft());
    setFill(this, Qt::black);

    S_Blue();
    m_idleCounter = 0;

    Bas_Window_Management::Init_Windows();

    loadBackground(Picture1, QStringLiteral("\\id\\m-05.imz"));
    iExit->loadPictures(QStringLiteral("\\id\\m-06.imz"), QStringLiteral("\\id\\m-s06.imz"));
    const xImages& store = xImages::instance();
    for (int i = 1; i <= 5; ++i)
        iMenu[i]->setPictures(store.MenuL1[i], store.MenuL1Sel[i]);

    Set_Stats();

    SetSel(0);
    iExit->setHighlighted(false);

    LoadTT();

    iExit->rememberRestPosition();
    for (int i = 1; i <= 5; ++i)
        iMenu[i]->rememberRestPosition();
    iNormal->rememberRestPosition();
    iPause->rememberRestPosition();
    iFast->rememberRestPosition();
    iAdd->rememberRestPosition();
    iDelete->rememberRestPosition();

    Bas_Sound::Stop_Music();
    iSay(QStringLiteral("Welcome to your Telvora Control Center"));
}

// --- Status bar and clock --------------------------------------------------------------------

void aControl::Set_Stats()
{
    Busy busy(this);
    const AgentProfileRecord& agent = Game().AgentProfile;
    lblAgent->setText(QStringLiteral("Agent ") + agent.agent.trimmed());
    lblEmail->setText(agent.email);
    lblLocation->setText(agent.location);
    lblCpu->setText(QString::number(agent.cpuspeed) + QStringLiteral(" Mhz"));
    lblOwned->setText(QString::number(agent.owned));
    lblRank->setText(Bas_Time::Rank_Name(agent.owned));
    const QString cash = QLatin1Char('$') + QString::number(agent.score);
    lblCash->setText(cash);
    lblCashBig->setText(cash);
    Bas_Time::Advance_Clock();
}

void aControl::setTimeField(const QString& text)
{
    lblTime->setText(text);
}

void aControl::setDayField(const QString& text)
{
    lblDay->setText(text);
}

void aControl::stopClock()
{
    tmrClock.stop();
    m_clockHeld = true;
}

void aControl::startClock()
{
    if (m_closed || !m_clockHeld)
        return;
    m_clockHeld = false;
    tmrClock.start();
}

void aControl::stopCareerTimers()
{
    m_clockHeld = false;
    tmrClock.stop();
    tmrSave.stop();
}

void aControl::tmrClock_Timer()
{
    Busy busy(this);
    Bas_Sound::Loop_Midi();
    Set_Stats();
}

void aControl::tmrSave_Timer()
{
    Busy busy(this);
    Bas_Save_Load_1::Save_Game();
}

void aControl::pauseClicked()
{
    Busy busy(this);
    stopClock();
    desktop().Show_Message(QStringLiteral("Telvora is Paused"),
                           QStringLiteral("Click \"close\" to close this window and continue."), 92);
}

// --- Caption line ----------------------------------------------------------------------------

void aControl::iSay(const QString& text)
{
    setTextColour(SayCap, Qt::white);
    if (!m_closed)
        tmrCaption.start();
    SayCap->setText(text.trimmed());
    SayCap->show();
}

void aControl::setCaptionColor(const QColor& colour)
{
    setTextColour(SayCap, colour);
}

void aControl::tmrCaption_Timer()
{
    SayCap->setText(QString());
}

void aControl::FlashON()
{
    m_flashStep = 1;
    if (!m_closed)
        tmrFlash.start();
}

void aControl::tmrFlash_Timer()
{
    switch (m_flashStep) {
    case 1: case 3: case 5:
        SayCap->hide();
        break;
    case 2: case 4: case 6:
        SayCap->show();
        break;
    case 7:
        tmrFlash.stop();
        SayCap->hide();
        break;
    default:
        break;
    }
    ++m_flashStep;
}

// --- Trace display ---------------------------------------------------------------------------

void aControl::setLight(Light light)
{
    if (light == m_light)
        return;
    const xImages& store = xImages::instance();
    const QPixmap& picture = light == Light::Blue ? store.i1 : light == Light::Orange ? store.i2 : store.i3;
    m_light = light;
    if (picture.isNull())
        z1->clear();
    else
        z1->setPixmap(picture);
}

void aControl::S_Blue() { setLight(Light::Blue); }
void aControl::S_Orange() { setLight(Light::Orange); }
void aControl::S_Red() { setLight(Light::Red); }

void aControl::setTraceCount(const QString& text)
{
    Label8->setText(text);
}

bool aControl::segmentExists(int n) const
{
    return n >= 1 && n <= Segments + 1 && (n == Segments + 1 || m_segment[n]);
}

QColor aControl::segmentColour(int n) const
{
    if (n == Segments + 1)
        return LightGreen;
    return segmentExists(n) ? m_segmentColour[n] : QColor();
}

// Puts segment n on top of the one below it (the template counts as segment 37).
void aControl::placeSegment(int n)
{
    const int top = SegTemplateTop - (Segments + 1 - n) * (SegHeight + SegGap);
    tt[n]->setGeometry(twRect(SegLeft, top, SegWidth, SegHeight));
}

void aControl::createSegment(int n, const QColor& colour)
{
    if (!tt[n]) {
        tt[n] = new QWidget(Picture1);
        tt[n]->setObjectName(QStringLiteral("tt%1").arg(n));
        tt[n]->stackUnder(z1);
    }
    placeSegment(n);
    if (colour != m_segmentColour[n] || !tt[n]->autoFillBackground()) {
        setFill(tt[n], colour);
        m_segmentColour[n] = colour;
    }
    m_segment[n] = true;
    tt[n]->show();
}

void aControl::removeSegment(int n)
{
    if (n < 1 || n > Segments || !m_segment[n])
        return;
    m_segment[n] = false;
    tt[n]->hide();
}

void aControl::LoadTT()
{
    for (int n = Segments; n >= 1; --n)
        createSegment(n, QColor(qMin(255, 2 * n + 40), qMin(255, 2 * n + 40), qMin(255, 6 * n + 40)));
}

void aControl::ReINITArray()
{
    for (int n = 1; n <= Segments; ++n)
        removeSegment(n);
    LoadTT();
    m_growing = false;
    m_idleCounter = 0;
}

void aControl::removeTraceSegments(int upTo)
{
    for (int n = 1; n <= qMin(upTo, Segments); ++n)
        removeSegment(n);
}

// One breath of the idle trace bar: shrink down to segment 5, grow back up to segment 2.
void aControl::idleStep()
{
    if (!m_growing) {
        ++m_idleCounter;
        if (m_idleCounter < 1 || m_idleCounter > Segments || !m_segment[m_idleCounter]) {
            ReINITArray();
            return;
        }
        removeSegment(m_idleCounter);
        if (m_idleCounter == 5)
            m_growing = true;
        return;
    }
    const int n = m_idleCounter;
    if (n < 1 || n > Segments || m_segment[n] || !segmentExists(n + 1)) {
        ReINITArray();
        return;
    }
    // A segment made again looks like the lowest-numbered one still standing.
    int model = n + 1;
    while (model <= Segments && !m_segment[model])
        ++model;
    createSegment(n, segmentColour(model));
    --m_idleCounter;
    if (n == 2)
        m_growing = false;
}

void aControl::tmrTrace_Timer()
{
    Busy busy(this);
    if (Game().TraceState.traceActive)
        Bas_Trace::Trace_Tick();
    else
        idleStep();
}

void aControl::traceCountClicked()
{
    showNewsView(QStringLiteral("Trace Tracker"), Bas_General_1::Expand_Breaks(QStringLiteral(
        "Use the trace tracker to check if you are being traced by servers you are cracking.%%You should "
        "disconnect it the trace time gets too low, or you could be caught.%%REMEMBER: Always watch this when you "
        "are connected to a target, don't let them catch you.")));
}

// --- Menu images and tools lists -------------------------------------------------------------

void aControl::clearEntryHighlight()
{
    for (int i = 1; i <= m_entryCount; ++i)
        setTextColour(Tool[i], Qt::white);
}

void aControl::SetSel(int index)
{
    m_highlighted = index;
    for (int i = 1; i <= 5; ++i)
        iMenu[i]->setHighlighted(i == index);
}

void aControl::menuHovered(int index)
{
    if (index == m_highlighted)
        return;
    clearEntryHighlight();
    SetSel(index);
}

void aControl::menuReleased()
{
    if (Bas_Settings::PlaySound())
        Bas_Sound::Play_Wave(ClickSound);
}

void aControl::menuClicked(int index)
{
    Busy busy(this);
    switch (index) {
    case 1:
        ShowATools();
        break;
    case 2:
        ShowBTools();
        break;
    case 3:
        if (Game().TraceState.traceOwner == 1) {
            desktop().Show_Message(
                QStringLiteral("Already Connected"),
                QStringLiteral("You are already connected to a computer. Please disconnect from that system first.."),
                0);
        }
        // Otherwise the connection window would open afresh; it has no window of its own yet.
        break;
    case 4:
        openMaskView();
        break;
    case 5:
        Bas_Save_Load_1::Save_Game();
        iSay(QStringLiteral("Game Saved [") + Game().AgentProfile.agent + QStringLiteral(".tvr]"));
        break;
    default:
        break;
    }
}

void aControl::ShowATools()
{
    showToolsList(true);
}

void aControl::ShowBTools()
{
    showToolsList(false);
}

void aControl::showToolsList(bool first)
{
    HideAllTooLs();
    List1->hide();
    iListBar->hide();
    iAdd->hide();
    iDelete->hide();
    txtAdd->hide();

    PictureButton* own = first ? iMenu[1] : iMenu[2];
    const int imageTop = px2tw(own->y());
    Tool0->move(twPoint(EntryLeft, imageTop + 120));
    iMarkL->hide();
    iMarkR->hide();

    const OwnedToolsRecord& owned = Game().OwnedTools;
    const ToolEntry* table = first ? FirstList : SecondList;
    const int tableSize = first ? int(std::size(FirstList)) : int(std::size(SecondList));
    int top = imageTop + 120;
    for (int k = 0; k < tableSize; ++k) {
        if (table[k].flag && !(owned.*table[k].flag))
            continue;
        top += EntryHeight + (k == 0 ? 120 : 40);
        const int i = ++m_entryCount;
        m_entryText[i] = QString::fromLatin1(table[k].text);
        PictureButton* entry = Tool[i];
        entry->setText(m_entryText[i]);
        entry->setGeometry(twRect(EntryLeft, top, EntryWidth, EntryHeight));
        setTextColour(entry, Qt::white);
        entry->show();
        entry->rememberRestPosition();
    }

    if (first) {
        const int image1Top = px2tw(iMenu[1]->y());
        iMenu[2]->move(iMenu[2]->x(), tw(image1Top + 240 + (EntryHeight + 40) * (m_entryCount + 1)));
    } else {
        SetSel(0);
        iMenu[1]->returnToRest();
        iMenu[2]->returnToRest();
    }
}

void aControl::HideAllTooLs()
{
    iMarkL->hide();
    iMarkR->hide();
    for (int i = 1; i <= m_entryCount; ++i) {
        Tool[i]->hide();
        m_entryText[i].clear();
    }
    m_entryCount = 0;
    for (int i = 1; i <= 3; ++i)
        iMenu[i]->returnToRest();
}

void aControl::Show_DaTa_LiST()
{
    List1->show();
    iListBar->show();
    iAdd->show();
    iDelete->show();
}

QStringList aControl::toolEntries() const
{
    QStringList entries;
    for (int i = 1; i <= m_entryCount; ++i)
        entries << m_entryText[i];
    return entries;
}

void aControl::entryHovered(int index)
{
    if (index > m_entryCount || Tool[index]->pos() != Tool[index]->restPosition())
        return;   // a pressed entry keeps its look
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    for (int i = 1; i <= m_entryCount; ++i)
        setTextColour(Tool[i], i == index ? buttonFace : QColor(Qt::white));
    const int top = px2tw(Tool[index]->restPosition().y()) + 50;
    iMarkL->move(twPoint(MarkLeftX, top));
    iMarkR->move(twPoint(MarkRightX, top));
    iMarkL->show();
    iMarkR->show();
    SetSel(0);
}

void aControl::entryClicked(int index)
{
    if (index > m_entryCount)
        return;
    Busy busy(this);
    const QString entry = m_entryText[index];
    if (entry == QLatin1String("Exit...")) {
        UnLoAdIt();
        return;
    }
    openTool(entry);
    if (m_closed)
        return;
    HideAllTooLs();
    Show_DaTa_LiST();
}

// Opens the tool window of a tools list entry, as its row of the tool family table says.
void aControl::openTool(const QString& entry)
{
    openToolEntry(entry);
}

// --- Data list -------------------------------------------------------------------------------

void aControl::refreshDataList()
{
    List1->clear();
    List1->addItems(Game().DataList);
}

void aControl::zAdD(const QString& text)
{
    Game().zAdD(text);
    refreshDataList();
}

void aControl::kIlLdUpEdAtA()
{
    Game().kIlLdUpEdAtA();
    refreshDataList();
}

void aControl::addClicked()
{
    if (txtAdd->isHidden()) {
        txtAdd->show();
        txtAdd->setFocus();
        return;
    }
    zAdD(txtAdd->text().trimmed());
    txtAdd->clear();
    txtAdd->hide();
}

void aControl::deleteClicked()
{
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = List1->row(selected.first());
    if (row < 0 || row >= Game().DataList.size())
        return;
    Game().DataList.removeAt(row);
    refreshDataList();
    List1->setFocus();
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

// --- Leaving ---------------------------------------------------------------------------------

void aControl::UnLoAdIt()
{
    if (m_closed || m_leaving)
        return;
    Busy busy(this);
    m_leaving = true;
    if (Bas_Settings::SaveOnExit())
        Bas_Save_Load_1::Save_Game();
    desktop().mainMenu().restoreMainMenu();
    QCoreApplication::processEvents();
    desktop().Unload_All_Tools();
    close();
    if (Bas_Settings::PlayMusic())
        Bas_Sound::Play_Menu_Music();
}

void aControl::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_closed)
        return;
    m_closed = true;
    tmrClock.stop();
    tmrTrace.stop();
    tmrSave.stop();
    tmrCaption.stop();
    tmrFlash.stop();
    Bas_Sound::Stop_Music();
    Game().CloseAllTools = true;
    if (m_busy > 0)
        m_deletePending = true;
    else
        deleteLater();
}

void aControl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        UnLoAdIt();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Outside the design area no menu image stays highlighted and the entries lose their highlight.
void aControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!Picture1->geometry().contains(event->position().toPoint())) {
        SetSel(0);
        clearEntryHighlight();
        iExit->setHighlighted(false);
    }
    QWidget::mouseMoveEvent(event);
}

bool aControl::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if ((watched == List1 || watched == txtAdd) && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            UnLoAdIt();
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (watched == WorkArea && toolsListOpen()) {
            HideAllTooLs();
            Show_DaTa_LiST();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == Label8 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
            && Label8->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            traceCountClicked();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

QPoint aControl::playAreaOrigin() const
{
    const QPoint origin = Picture1->mapToGlobal(QPoint(0, 0));
    return QPoint(px2tw(origin.x()), px2tw(origin.y()));
}

// --- Closing every tool window ---------------------------------------------------------------

void Unload_All_Tools()
{
    Game().CloseAllTools = true;
    QCoreApplication::processEvents();
    closeToolsInOrder();
}
