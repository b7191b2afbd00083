/*
 * Builds the standard tool frame and runs its life. The constructor takes the class's window
 * description, or a default frame, lays out FrameLayout with that frame's adjustments, and wires
 * the clicks, the watch timer and the ESCAPE filter. The first show runs the opening steps once,
 * placing the window in a free slot and starting the watch. An accepted close marks the window
 * unloaded, stops the watch, frees the slot and runs the subclass's closing steps. isOpen, true
 * between those two points, gates activation, ESCAPE, the watch and the lookups, which find
 * windows among the top-level widgets by objectName.
 */
#include "ui/toolWindow.h"

#include "core/Desktop.h"
#include "core/Durations.h"
#include "core/GameState.h"
#include "ui/ToolSlots.h"
#include "ui/controlTable.h"
#include "ui/display.h"
#include "ui/pictureButton.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/windowDrag.h"
#include "ui/windowLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <vector>

using namespace Controls;

namespace {

// The standard frame. Rows that differ by family are adjusted as the frame is built: the wide
// close target's name (or none), the lower button's place and picture and the corners' tops.
// clang-format off
const Control<ToolWindow> FrameLayout[] = {
    // name    member                          kind                 left   top width height  font
    // the title, which drags the window
    {"Head",   &ToolWindow::titleLabel,        Kind::Label,          720,  120, 2655, 255, {"Verdana", 9.75, true},
     White, NoColour, Qt::AlignLeft | Qt::AlignVCenter},
    // the small X, and the wide close target over it
    {"Image5", &ToolWindow::closeCrossButton,  Kind::PictureButton, 3480,  160,  135, 150, {}, NoColour, NoColour, {},
     "\\id\\w-x.imz", nullptr, true, NoSink},
    {"Label2", &ToolWindow::closeLabel,        Kind::PictureButton, 3240,  120,  495, 255, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, NoSink},
    // CLOSE
    {"Image6", &ToolWindow::lowerButton,       Kind::PictureButton, 2640, 3120,  930, 150},
    // to the top-left, top-right, bottom-left and bottom-right positions
    {"Image2", &ToolWindow::topLeftButton,     Kind::PictureButton,  120,  120,  225, 225, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, NoSink},
    {"Image1", &ToolWindow::topRightButton,    Kind::PictureButton,  360,  120,  225, 225, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, NoSink},
    {"Image4", &ToolWindow::bottomLeftButton,  Kind::PictureButton,  120, 3080,  225, 225, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, NoSink},
    {"Image3", &ToolWindow::bottomRightButton, Kind::PictureButton,  360, 3080,  225, 225, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, NoSink},
};
// clang-format on

} // namespace

void TitleLabel::setText(const QString& text)
{
    QLabel::setText(text);
    window()->setWindowTitle(text);
}

ToolWindow::ToolWindow(const QString& className, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    Q_ASSERT_X(!windowDescriptions().empty(), qPrintable(className),
               "tool window built before the window descriptions were handed over");
    const WindowDescription* found = windowDescription(className);
    // A class with no description, or one whose description has no frame, falls back to a default
    // description holding a default ToolFrame, so the window still gets the standard frame.
    const WindowDescription description = found && found->frame ? *found : WindowDescription{.frame = ToolFrame{}};
    m_frame = *description.frame;
    m_sizeTwips = QSize(description.width, description.height);
    setObjectName(className);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tw(m_sizeTwips.width()), tw(m_sizeTwips.height()));
    setMouseTracking(true);
    // Black with white titles until the background picture arrives (or when it is missing).
    setBlackLook(this, true);

    // Each FrameLayout row passes through here before it is built, and a false return skips the
    // row. The wide close target takes the frame's name, or is left out when the frame has none,
    // so closeLabel stays null. The lower button and the corner pictures take the frame's
    // positions.
    buildControls(this, this, FrameLayout, [&](ControlSpec& row) {
        const QLatin1String name(row.name);
        if (name == QLatin1String("Label2")) {
            row.name = m_frame.closeTarget;
            return m_frame.closeTarget != nullptr;
        }
        if (name == QLatin1String("Image6")) {
            row.left = m_frame.lowerButton.x();
            row.top = m_frame.lowerButton.y();
            row.width = m_frame.lowerButton.width();
            row.height = m_frame.lowerButton.height();
        } else if (name == QLatin1String("Image2") || name == QLatin1String("Image1")) {
            row.top = m_frame.cornerTop;
        } else if (name == QLatin1String("Image4") || name == QLatin1String("Image3")) {
            row.top = m_frame.cornerBottom;
        }
        return true;
    });
    titleLabel->setText(QString::fromLatin1(description.title));
    connect(closeCrossButton, &PictureButton::clicked, this, &QWidget::close);
    if (closeLabel) {
        connect(closeLabel, &PictureButton::clicked, this, &QWidget::close);
        closeLabel->setAccessibleName(closeCrossButton->accessibleName()); // the wide target over the small X
    }
    lowerButton->loadPictures(QString::fromLatin1(m_frame.lowerButtonPicture));
    connect(lowerButton, &PictureButton::clicked, this, [this] { lowerButtonClicked(); });

    connect(topLeftButton, &PictureButton::clicked, this, &ToolWindow::moveToTopLeft);
    connect(topRightButton, &PictureButton::clicked, this, &ToolWindow::moveToTopRight);
    connect(bottomLeftButton, &PictureButton::clicked, this, &ToolWindow::moveToBottomLeft);
    connect(bottomRightButton, &PictureButton::clicked, this, &ToolWindow::moveToBottomRight);

    // Only frames with a watch get a timer. The standard watch is Timer1 at CloseAllWatchMs; any
    // other is the news viewer's Timer2 at NewsViewWatchMs. The timer starts only in
    // runOpeningSteps.
    if (m_frame.watch != ToolFrame::Watch::None) {
        watchTimer = new QTimer(this);
        if (m_frame.watch == ToolFrame::Watch::Standard) {
            watchTimer->setObjectName(QStringLiteral("Timer1"));
            watchTimer->setInterval(Durations::CloseAllWatchMs);
        } else {
            watchTimer->setObjectName(QStringLiteral("Timer2"));
            watchTimer->setInterval(Durations::NewsViewWatchMs);
        }
        connect(watchTimer, &QTimer::timeout, this, [this] { closeAllWatchTick(); });
    }

    m_drag = new WindowDrag(this);
    m_drag->addHandle(titleLabel);

    // Keyboard preview: ESCAPE anywhere in the window reaches the window first.
    if (m_frame.escape == ToolFrame::Escape::Closes)
        qApp->installEventFilter(this);
}

ToolWindow::~ToolWindow()
{
    // A window destroyed without closing still gives its slot back.
    if (isOpen())
        releaseSlot();
}

void ToolWindow::runOpeningSteps()
{
    // showEvent calls this on every show; the m_loaded flag makes the steps run only once, and
    // isOpen turns true from here on.
    if (m_loaded)
        return;
    m_loaded = true;
    loadBackground(this, QString::fromLatin1(m_frame.background));
    loadCornerPictures();
    slotNumber = placeInFreeSlot();
    for (PictureButton* button : findChildren<PictureButton*>())
        button->rememberRestPosition();
    if (watchTimer)
        watchTimer->start();
    openingSteps();
}

void ToolWindow::showEvent(QShowEvent* event)
{
    // Runs on every show, so a window shown again is kept above the game's windows. The opening
    // steps run before the base showEvent, so the first show already has its background and
    // position.
    keepAboveGameWindows(this);
    runOpeningSteps();
    QWidget::showEvent(event);
    // The window the player opens takes the keyboard, so what is typed next goes into it: a window
    // manager gives a new tool window no focus of its own accord, and without one nobody does.
    if (isOpen() && !event->spontaneous())
        takeKeyboardWhenShown(this);
}

void ToolWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only while open: an activation before the opening steps or after the close does not reach
    // windowActivated.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isOpen())
        windowActivated();
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Nothing more happens when the close was refused or the window is already closed, so a second
    // close frees no slot and does not run closingSteps twice.
    if (!event->isAccepted() || !isOpen())
        return;
    // Marked closed first, so isOpen is false for the rest of the close and in the destructor,
    // which then leaves the slot alone.
    m_unloaded = true;
    if (watchTimer)
        watchTimer->stop();
    releaseSlot();
    closingSteps();
}

void ToolWindow::releaseSlot()
{
    // Only the slot this window still holds: the slots may have been reset since it opened.
    if (slotNumber != 0 && ToolSlots::slotWindow(slotNumber) == this)
        ToolSlots::freeSlot(slotNumber);
}

QPoint ToolWindow::posTwips() const
{
    return QPoint(px2tw(x()), px2tw(y()));
}

void ToolWindow::moveTwips(const QPoint& twips)
{
    move(tw(twips.x()), tw(twips.y()));
}

void ToolWindow::moveToTopLeft()
{
    moveTwips(ToolSlots::topLeftPosition(desktop().controlCenter().playAreaOrigin(), sizeTwips()));
}

void ToolWindow::moveToTopRight()
{
    moveTwips(ToolSlots::topRightPosition(desktop().controlCenter().playAreaOrigin(), sizeTwips()));
}

void ToolWindow::moveToBottomLeft()
{
    moveTwips(ToolSlots::bottomLeftPosition(desktop().controlCenter().playAreaOrigin(), sizeTwips()));
}

void ToolWindow::moveToBottomRight()
{
    moveTwips(ToolSlots::bottomRightPosition(desktop().controlCenter().playAreaOrigin(), sizeTwips()));
}

void ToolWindow::moveToCentre()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the window stays where it is.
    if (!screen)
        return;
    const QSize area = screen->geometry().size() * TwipsPerPixel;
    moveTwips(ToolSlots::centerPosition(area, desktop().controlCenter().playAreaOrigin(), sizeTwips()));
}

void ToolWindow::loadCornerPictures()
{
    loadPictureInto(topLeftButton, QStringLiteral("\\id\\pos-01.imz"));
    loadPictureInto(topRightButton, QStringLiteral("\\id\\pos-02.imz"));
    loadPictureInto(bottomLeftButton, QStringLiteral("\\id\\pos-03.imz"));
    loadPictureInto(bottomRightButton, QStringLiteral("\\id\\pos-04.imz"));
}

int ToolWindow::placeInFreeSlot()
{
    // A frame without a slot never takes one and is centred with 0. Otherwise takeSlot's result
    // picks the corner: 3, for example, stands the window at the bottom-left, and any value
    // outside 1-4 centres it.
    const int slot = m_frame.slot ? ToolSlots::takeSlot(this) : 0;
    switch (slot) {
    case 1:
        moveToTopLeft();
        break;
    case 2:
        moveToTopRight();
        break;
    case 3:
        moveToBottomLeft();
        break;
    case 4:
        moveToBottomRight();
        break;
    default:
        moveToCentre();
        break;
    }
    return slot;
}

void ToolWindow::closeWatch()
{
    // Acts only once closingAllTools is set and while the window is open; stopping the watch first
    // keeps later ticks from closing it again.
    if (!gameState().closingAllTools || !isOpen())
        return;
    if (watchTimer)
        watchTimer->stop();
    close();
}

void ToolWindow::closeAllWatchTick()
{
    closeWatch();
}

void ToolWindow::lowerButtonClicked()
{
    // With lowerButtonCloses off, the click does nothing here; a subclass gives the button its
    // role by overriding this method.
    if (m_frame.lowerButtonCloses)
        close();
}

void ToolWindow::closeOnEscapeIn(QWidget* control)
{
    // A null control is ignored. The control is held through a QPointer, so one destroyed later
    // simply stops matching.
    if (!control)
        return;
    m_escapeControls << control;
    control->installEventFilter(this);
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Every other event, and ESCAPE while the window is not open, passes on untouched.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape || !isOpen())
        return QWidget::eventFilter(watched, event);
    bool closes = false;
    if (m_frame.escape == ToolFrame::Escape::Closes) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // With the filter installed on the whole application, key presses from every window arrive
        // here; only widgets inside this window count.
        closes = widget && widget->window() == this;
    }
    for (const QPointer<QWidget>& control : m_escapeControls) {
        if (control == watched)
            closes = true;
    }
    if (!closes)
        return QWidget::eventFilter(watched, event);
    // The ESCAPE is consumed, so the control itself never receives it.
    close();
    return true;
}

void ToolWindow::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // Mouse tracking reports moves without a button held. Only a move over the bare background,
    // where no child control lies, folds away an open tools list and brings the data list back.
    if (!m_frame.hover || childAt(event->position().toPoint()) != nullptr)
        return;
    if (desktop().controlCenter().toolsListOpen()) {
        desktop().controlCenter().hideToolsLists();
        desktop().controlCenter().showDataList();
    }
}

QList<ToolWindow*> openToolWindows(const QString& name)
{
    QList<ToolWindow*> windows;
    // Counts only windows of the class that are open and visible; a window not yet shown, or one
    // already closed but not yet deleted, is left out.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* tool = qobject_cast<ToolWindow*>(widget);
        if (tool && tool->objectName() == name && tool->isOpen() && tool->isVisible())
            windows << tool;
    }
    return windows;
}

ToolWindow* findToolWindow(const QString& name)
{
    const QList<ToolWindow*> windows = openToolWindows(name);
    return windows.isEmpty() ? nullptr : windows.front();
}

void closeToolWindow(const QString& name)
{
    // The list is taken before the first close, so closing the windows does not disturb the loop.
    for (ToolWindow* window : openToolWindows(name))
        window->close();
}

bool openToolEntry(const QString& entry)
{
    for (const WindowDescription& row : windowDescriptions()) {
        const bool listed = std::any_of(row.entries.begin(), row.entries.end(),
                                        [&](const char* text) { return text && entry == QLatin1String(text); });
        if (!listed)
            continue;
        if (row.open)
            row.open(entry);
        else
            windowNotBuiltYet(row.key, entry);
        return true;
    }
    return false;
}

void closeToolsInOrder()
{
    std::vector<const WindowDescription*> rows;
    for (const WindowDescription& row : windowDescriptions()) {
        if (row.closeOrder > 0)
            rows.push_back(&row);
    }
    // Ascending closeOrder. Rows with 0 are left to their own close-all watch and are not closed
    // here.
    std::sort(rows.begin(), rows.end(),
              [](const WindowDescription* a, const WindowDescription* b) { return a->closeOrder < b->closeOrder; });
    for (const WindowDescription* row : rows) {
        if (row->closeAll)
            row->closeAll();
        else
            closeToolWindow(QLatin1String(row->key));
    }
}

void bringToFront(QWidget* window)
{
    if (!window)
        return;
    // A minimised window is restored before it is shown, raised and activated; a null window is
    // ignored.
    if (window->isMinimized())
        window->showNormal();
    window->show();
    // Asked for again, it stands on top as if it had just opened.
    keepAboveGameWindows(window);
    window->raise();
    window->activateWindow();
}
