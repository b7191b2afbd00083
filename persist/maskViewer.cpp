/*
 * Shows the mask file's text in a tool window with arrow buttons that scroll it while held.
 * Pressing or releasing an arrow goes through setScroll, which records the held directions in m_up
 * and m_down and starts or stops two timers that share one interval. Each tick moves the text
 * box's cursor, and ensureCursorVisible makes the box follow it. Releasing an arrow, a mouse move
 * over the window or its heading, and openingSteps all stop the scrolling; openingSteps also
 * reloads the text from MaskFile.
 */
#include "persist/maskViewer.h"

#include "core/Desktop.h"
#include "core/Durations.h"
#include "persist/MaskFile.h"
#include "ui/controlTable.h"
#include "ui/palette.h"
#include "ui/pictureButton.h"
#include "ui/pictures.h"
#include "ui/twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygon>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

using namespace Controls;

namespace {

// Inside the standard frame. The arrows and the help plate come from the data folder, or are drawn
// when it has none.
// clang-format off
const Control<MaskViewer> Layout[] = {
    // name    member                         kind                 left   top width height  font
    {"ll",     &MaskViewer::textBox,          Kind::TextArea,       240,  600, 2955, 2340, {"Verdana", 8.25}},
    // the bar behind the arrows, dark green
    {"Shape1", &MaskViewer::arrowBar,         Kind::Panel,         3285,  600,  240, 2340, {}, NoColour, 0xff28463a, {},
     nullptr, nullptr, true, MouseTransparent},
    // scroll while held
    {"iup",    &MaskViewer::scrollUpButton,   Kind::PictureButton, 3315,  630,  180,  180, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, NoSink},
    {"idown",  &MaskViewer::scrollDownButton, Kind::PictureButton, 3315, 2730,  180,  180, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, NoSink},
    // opens the help text
    {"Image9", &MaskViewer::helpButton,       Kind::PictureButton, 1560, 3120,  930,  150},
};
// clang-format on

const QString HelpText
    = QStringLiteral("Your mask file holds your agent information, as well as data on all the servers you have stolen "
                     "from and passwords.%%As you progress, this file will grow larger.");

// The help plate is drawn here when the data folder has no picture for it.
QPixmap platePicture(const QSize& size, const QString& label, const QWidget* shownOn)
{
    // The font's pixel size comes from the plate's height, one less so the label fits, never below
    // 6 pixels; it replaces the design size.
    QPixmap pixmap = drawingPixmap(size, shownOn);
    QPainter p(&pixmap);
    QFont font = designFont("Verdana", 6, true);
    font.setPixelSize(qMax(6, size.height() - 1));
    p.setFont(font);
    p.setPen(DataGreen);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, label);
    return pixmap;
}

void loadOrDraw(PictureButton* button, const QString& file, const QPixmap& drawn)
{
    // A picture that does not load comes back null, and the drawn one is used in its place.
    const QPixmap picture = loadPicture(file, button);
    button->setPictures(picture.isNull() ? drawn : picture);
}

} // namespace

MaskViewer::MaskViewer(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{
    // Fills the members named in Layout, so textBox and the three buttons exist before they are
    // used below.
    buildControls(this, this, Layout);
    loadOrDraw(scrollUpButton, QStringLiteral("\\id\\w-up.imz"),
               arrowPicture(scrollUpButton->size(), Qt::UpArrow, scrollUpButton));
    loadOrDraw(scrollDownButton, QStringLiteral("\\id\\w-down.imz"),
               arrowPicture(scrollDownButton->size(), Qt::DownArrow, scrollDownButton));
    loadOrDraw(helpButton, QStringLiteral("\\id\\w-help.imz"),
               platePicture(helpButton->size(), QStringLiteral("[ HELP ]"), helpButton));
    scrollUpButton->setAccessibleName(QStringLiteral("Scroll up"));
    scrollDownButton->setAccessibleName(QStringLiteral("Scroll down"));
    helpButton->setAccessibleName(QStringLiteral("Help"));
    // Raised so that the arrows sit on top of the bar drawn behind them.
    scrollUpButton->raise();
    scrollDownButton->raise();

    // Each arrow sets only its own direction and keeps the other's, so holding both at once leaves
    // the cursor where it is.
    connect(scrollUpButton, &PictureButton::pressed, this, [this] { setScroll(true, m_down); });
    connect(scrollUpButton, &PictureButton::released, this, [this] { setScroll(false, m_down); });
    connect(scrollDownButton, &PictureButton::pressed, this, [this] { setScroll(m_up, true); });
    connect(scrollDownButton, &PictureButton::released, this, [this] { setScroll(m_up, false); });
    connect(helpButton, &PictureButton::clicked, this,
            [] { desktop().openNewsView(QStringLiteral("Mask File"), HelpText); });

    // Two timers with the same interval: a coarse tick steps 20 characters and a fine tick steps
    // 12, 8, 4 and 1, so a held arrow can move 45 characters per interval.
    coarseScrollTimer = new QTimer(this);
    coarseScrollTimer->setObjectName(QStringLiteral("Timer2"));
    coarseScrollTimer->setInterval(Durations::MaskScrollMs);
    connect(coarseScrollTimer, &QTimer::timeout, this, [this] { scrollStepTick(); });
    fineScrollTimer = new QTimer(this);
    fineScrollTimer->setObjectName(QStringLiteral("Timer3"));
    fineScrollTimer->setInterval(Durations::MaskScrollMs);
    connect(fineScrollTimer, &QTimer::timeout, this, [this] { scrollFineTick(); });

    // Moving over the heading stops the scrolling too.
    titleLabel->setMouseTracking(true);
    // The heading's moves go to the label, not the window; with tracking on, the filter sees them
    // even without a mouse button held.
    titleLabel->installEventFilter(this);
}

void MaskViewer::openingSteps()
{
    // Scrolling stops before the text is replaced, so a running timer does not move the cursor
    // through the new text.
    stopScrolling();
    loadMaskText();
}

void MaskViewer::loadMaskText()
{
    QString text = MaskFile::maskViewText();
    // CR LF pairs become single breaks, so each line of the file shows as one line in the box.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    textBox->setPlainText(text);
}

void MaskViewer::stopScrolling()
{
    setScroll(false, false);
}

void MaskViewer::setScroll(bool up, bool down)
{
    m_up = up;
    m_down = down;
    // The timers only run while an arrow is held, so an idle window costs nothing.
    if (m_up || m_down) {
        // A timer that is already running is left alone, so pressing the second arrow does not
        // restart its interval.
        if (!coarseScrollTimer->isActive())
            coarseScrollTimer->start();
        if (!fineScrollTimer->isActive())
            fineScrollTimer->start();
    } else {
        coarseScrollTimer->stop();
        fineScrollTimer->stop();
    }
}

void MaskViewer::step(int characters)
{
    QTextCursor cursor = textBox->textCursor();
    // characterCount includes the document's closing separator, so one less is the last position
    // the cursor can take.
    const int end = textBox->document()->characterCount() - 1;
    int position = cursor.position();
    // For example, at position 15 a fine tick goes to 3 (12), skips 8 and 4, then goes to 2 (1);
    // the coarse step of 20 is skipped.
    if (m_up) {
        // A step that would pass the start is skipped.
        if (position - characters >= 0)
            position -= characters;
    }
    // Going down clamps to the end instead of skipping, so the cursor can reach the last position.
    if (m_down)
        position = qMin(position + characters, end);
    // Returns early at either end, or when both arrows cancel out, so the cursor is not reset.
    if (position == cursor.position())
        return;
    cursor.setPosition(position);
    textBox->setTextCursor(cursor);
    textBox->ensureCursorVisible();
}

void MaskViewer::scrollStepTick()
{
    if (m_up || m_down)
        step(20);
}

void MaskViewer::scrollFineTick()
{
    if (!m_up && !m_down)
        return;
    // The shrinking steps let scrolling up get close to the start, where a larger step would be
    // skipped.
    for (int characters : {12, 8, 4, 1})
        step(characters);
}

bool MaskViewer::event(QEvent* event)
{
    // The text box may not be set yet when an event arrives before the controls are built.
    if (event->type() == QEvent::WindowActivate && textBox)
        textBox->setFocus();
    return ToolWindow::event(event);
}

void MaskViewer::mouseMoveEvent(QMouseEvent* event)
{
    ToolWindow::mouseMoveEvent(event);
    // The base class handles the move first; any mouse move over the window ends the scrolling.
    stopScrolling();
}

bool MaskViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == titleLabel && event->type() == QEvent::MouseMove)
        stopScrolling();
    return ToolWindow::eventFilter(watched, event);
}

void openMaskView()
{
    reopenTool<MaskViewer>();
}
