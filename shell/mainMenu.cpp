#include "shell/mainMenu.h"

#include "core/Durations.h"
#include "core/Folders.h"
#include "core/ProgramFolder.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "persist/SavedFolder.h"
#include "shell/aboutBox.h"
#include "shell/loadBox.h"
#include "shell/optionsBox.h"
#include "shell/scoresBox.h"
#include "shell/signUpBox.h"
#include "shell/welcomeBox.h"
#include "sound/Sound.h"
#include "ui/controlTable.h"
#include "ui/display.h"
#include "ui/pictureButton.h"
#include "ui/pictureStore.h"
#include "ui/pictures.h"
#include "ui/windowDescription.h"
#include "ui/windowLook.h"
#include "world/BoardLists.h"
#include "world/TargetGeneration.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <utility>

using namespace Controls;

namespace {

constexpr int TickerLineCount = 21;
constexpr int TickerMaxLines = 300;

const QString ClickSound = QStringLiteral("\\id\\mid\\si-5.wav");

const Font TextBold = {"Verdana", 8.25, true};
constexpr QRgb BarGreen = PaleGreen;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;

// The window holds the 1024 x 768 design area; everything else stands on it.
// clang-format off
const Control<MainMenu> WindowLayout[] = {
    {"Picture1", &MainMenu::designArea, Kind::Panel, 0, 0, 15360, 11520},
};
// clang-format on

// The ticker lies over the column's middle panel.
// clang-format off
const Control<MainMenu> DesignLayout[] = {
    // name        member                  kind         left   top width height  font  text colour  fill
    {"picColumn",  &MainMenu::entryColumn, Kind::Panel, 3360, 3120, 1935, 6615, {}, NoColour, Black, {}, nullptr,
     nullptr, true, MouseTracking},
    {"picTicker",  &MainMenu::tickerPanel, Kind::Panel, 3000, 4840, 2415, 3855},
    // the six boxes, one over the other
    {"picWelcome", &MainMenu::welcomeBox,  Kind::Panel, 5520, 3240, 6495, 6495, {}, NoColour, Black},
    {"picNew",     &MainMenu::signUpBox,   Kind::Panel, 5520, 3240, 6495, 6495, {}, NoColour, Black, {}, nullptr,
     nullptr, false},
    {"picLoad",    &MainMenu::loadBox,     Kind::Panel, 5520, 3240, 6495, 6495, {}, NoColour, Black, {}, nullptr,
     nullptr, false},
    {"picOptions", &MainMenu::optionsBox,  Kind::Panel, 5520, 3240, 6495, 6495, {}, NoColour, Black, {}, nullptr,
     nullptr, false},
    {"picScores",  &MainMenu::scoresBox,   Kind::Panel, 5520, 3240, 6495, 6495, {}, NoColour, Black, {}, nullptr,
     nullptr, false},
    {"picAbout",   &MainMenu::aboutBox,    Kind::Panel, 5520, 3240, 6495, 6495, {}, NoColour, Black, {}, nullptr,
     nullptr, false},
};
// clang-format on

// clang-format off
const Control<MainMenu> ColumnLayout[] = {
    // name       member                        kind               left   top width height
    {"picBar1",   {},                           Kind::Panel,          0,  120, 1935,   45, {}, NoColour, BarGreen},
    // images 1 to 4, 360 twips apart
    {"iMenu%1",   {&MainMenu::entryButtons, 1}, Kind::PictureButton, 30,  240, 1875,  345, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled, {4, 0, 360}},
    // the empty middle panel is cut at the column's edge
    {"picMiddle", {},                           Kind::Panel,          0, 1800, 1935, 3855, {}, NoColour, Black},
    // images 5 and 6
    {"iMenu%1",   {&MainMenu::entryButtons, 5}, Kind::PictureButton, 30, 5655, 1875,  345, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled, {2, 0, 345}},
    {"picBar2",   {},                           Kind::Panel,          0, 6360, 1935,   45, {}, NoColour, BarGreen},
};
// clang-format on

// clang-format off
const Control<MainMenu> TickerLayout[] = {
    // name         member                        kind      left top width height  font      text colour
    // the 21 lines, 180 twips apart
    {"lblTicker%1", {&MainMenu::tickerLabels, 1}, Kind::Label, 0, 0, 2415, 255, TextBold, White, NoColour, Left,
     nullptr, nullptr, true, PlainText, {TickerLineCount, 0, 180}},
};
// clang-format on

} // namespace

MainMenu::MainMenu(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Its design size is the design area it holds, so every entry can be seen and clicked.
    applyWindowDescription(this, Key);
    markGameWindow(this, GameWindowRole::Menu);
    setBlackLook(this);
    setMouseTracking(true);

    buildLayout();

    tickerTimer.setInterval(Durations::MenuTickerMs);
    connect(&tickerTimer, &QTimer::timeout, this, &MainMenu::tickerTick);

    openSteps();
}

MainMenu::~MainMenu()
{
    Sound::stopMusic();
}

void MainMenu::buildLayout()
{
    buildControls(this, this, WindowLayout);
    buildControls(this, designArea, DesignLayout);
    buildControls(this, entryColumn, ColumnLayout);
    buildControls(this, tickerPanel, TickerLayout);
    boxPanels = {welcomeBox, signUpBox, loadBox, optionsBox, scoresBox, aboutBox};
    tickerPanel->setAttribute(Qt::WA_TransparentForMouseEvents);

    entryColumn->installEventFilter(this);
    for (int i = 1; i <= 6; ++i) {
        PictureButton* image = entryButtons[i];
        image->setCursor(Qt::CrossCursor);
        image->setAutoHover(false);
        connect(image, &PictureButton::hovered, this, [this, i] { menuHovered(i); });
        connect(image, &PictureButton::released, this, &MainMenu::menuReleased);
        connect(image, &PictureButton::clicked, this, [this, i] { menuClicked(i); });
    }

    // A career that starts or loads leaves the welcome box behind for when the menu comes back.
    connect(signUpBox, &SignUpBox::careerStarted, this, [this] { showBox(Welcome); });
    connect(loadBox, &LoadBox::careerLoaded, this, [this] { showBox(Welcome); });
}

void MainMenu::openSteps()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().topLeft());
    applyDisplaySetting(this, designArea);

    m_highlighted = 0;
    rememberRestPositions();

    PictureStore::instance().loadPictures();
    loadPictures();

    BoardLists::clearBoards();
    TargetGeneration::clearServerTable();

    optionsBox->readSettings();

    showSavedFolder();

    reseedRandom();

    for (int i = 1; i <= TickerLineCount; ++i)
        tickerLabels[i]->clear();
    readTicker();
    tickerTimer.start();

    showBox(Welcome);
}

// --- Opening -----------------------------------------------------------------------------------

void MainMenu::showSavedFolder()
{
    const QString folder = SavedFolder::folderPath();
    if (!QFileInfo(folder).isDir())
        Folders::makeFolder(folder);
    aboutBox->showSavedFolder(folder);
    loadBox->refreshFileList();
}

void MainMenu::loadPictures()
{
    loadBackground(designArea, QStringLiteral("\\id\\m-01.imz"));
    const PictureStore& store = PictureStore::instance();
    for (int i = 1; i <= 6; ++i)
        entryButtons[i]->setPictures(store.menuPictures[i], store.menuHighlightedPictures[i]);
    highlightEntryButton(m_highlighted);
    welcomeBox->loadPictures();
    signUpBox->loadPictures();
    loadBox->loadPictures();
    optionsBox->loadPictures();
    scoresBox->loadPictures();
    aboutBox->loadPictures();
}

void MainMenu::rememberRestPositions()
{
    for (int i = 1; i <= 6; ++i)
        entryButtons[i]->rememberRestPosition();
    signUpBox->rememberRestPositions();
    loadBox->rememberRestPositions();
}

void MainMenu::readTicker()
{
    m_tickerLines.clear();
    m_tickerPosition = 0;
    QStringList lines;
    if (!TextFile::readLines(ProgramFolder::programPath(QStringLiteral("\\id\\fly.txt")), lines))
        return;
    for (const QString& line : lines) {
        if (m_tickerLines.size() >= TickerMaxLines)
            break;
        if (!line.trimmed().isEmpty())
            m_tickerLines << line;
    }
}

// --- Menu images and boxes -------------------------------------------------------------------

void MainMenu::highlightEntryButton(int index)
{
    m_highlighted = index;
    for (int i = 1; i <= 6; ++i)
        entryButtons[i]->setHighlighted(i == index);
}

void MainMenu::menuHovered(int index)
{
    if (index != m_highlighted)
        highlightEntryButton(index);
}

void MainMenu::menuReleased()
{
    if (Settings::soundOn())
        Sound::playWave(ClickSound);
}

void MainMenu::menuClicked(int index)
{
    loadBox->refreshFileList();
    if (index == 6)
        close();
    else
        showBox(index);
}

void MainMenu::showBox(int index)
{
    if (index < SignUp || index > About)
        index = Welcome;
    m_shownBox = index;
    for (int box = Welcome; box <= About; ++box)
        boxPanels[box]->setVisible(box == index);
    if (index == SignUp)
        signUpBox->focusCodename();
    else if (index == Scores)
        scoresBox->showTopScores();
}

void MainMenu::mouseMoveEvent(QMouseEvent* event)
{
    if (!designArea->geometry().contains(event->position().toPoint()))
        highlightEntryButton(0);
    QWidget::mouseMoveEvent(event);
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == entryColumn && event->type() == QEvent::MouseMove) {
        // A move an image passed on to the column is still over that image.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (!qobject_cast<PictureButton*>(entryColumn->childAt(at)))
            highlightEntryButton(0);
    }
    return QWidget::eventFilter(watched, event);
}

bool MainMenu::focusNextPrevChild(bool next)
{
    const bool moved = QWidget::focusNextPrevChild(next);
    signUpBox->focusMoved(focusWidget());
    return moved;
}

// --- The ticker --------------------------------------------------------------------------------

void MainMenu::tickerTick()
{
    if (m_tickerLines.isEmpty())
        return;
    ++m_tickerPosition;
    if (m_tickerPosition > m_tickerLines.size())
        m_tickerPosition = 1;
    pushTickerLine(m_tickerLines.at(m_tickerPosition - 1));
}

void MainMenu::pushTickerLine(const QString& text)
{
    for (int i = 1; i < TickerLineCount; ++i)
        tickerLabels[i]->setText(tickerLabels[i + 1]->text());
    tickerLabels[TickerLineCount]->setText(text.trimmed() == QLatin1String(";") ? QString() : text);
}

// --- Window state and the end of the program ---------------------------------------------------

void MainMenu::minimizeMainMenu()
{
    // A menu hidden for the running career stays hidden: minimised, the task bar would bring it back.
    if (isHidden())
        return;
    showMinimized();
    // Where no window manager honours minimising, the menu at least goes below the control center.
    lower();
}

void MainMenu::hideMainMenu()
{
    hide();
}

void MainMenu::restoreMainMenu()
{
    showNormal();
    raise();
    activateWindow();
    // The boxes left open at the end of the career stay above it.
    raiseTopmostWindows();
}

// A hidden menu is quiet: its ticker would go on renaming labels nobody sees, each rename an event
// for a screen reader. The timers running as it hides stop, and start again when it shows; the ticker
// goes on from the line it had reached.
void MainMenu::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    for (QTimer* timer : {&tickerTimer, &signUpBox->connectingTimer, &signUpBox->sendingTimer,
                          &signUpBox->receivingTimer, &loadBox->deleteConfirmTimer}) {
        if (timer->isActive()) {
            timer->stop();
            m_pausedTimers << timer;
        }
    }
}

void MainMenu::showEvent(QShowEvent* event)
{
    // The screen it shows on may be smaller than the design area: the column, the ticker and the
    // boxes stay in sight.
    fitToScreen(this, designArea, entryColumn->geometry() | tickerPanel->geometry() | boxPanels[Welcome]->geometry());
    QWidget::showEvent(event);
    for (QTimer* timer : std::exchange(m_pausedTimers, {}))
        timer->start();
}

void MainMenu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && Settings::musicOn())
        Sound::playMenuMusic();
}

void MainMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    // Ending the program: the music stops, the options are written and the process ends; an open
    // career is not saved.
    event->accept();
    if (m_ended)
        return;
    m_ended = true;
    tickerTimer.stop();
    Sound::stopMusic();
    optionsBox->writeSettings();
    Sound::stopMusic();
    QApplication::quit();
}
