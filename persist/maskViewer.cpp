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
const Control<MaskViewer> Layout[] = {
    // name      member          kind                 left   top  width height  font
    {"ll",     &MaskViewer::ll,     Kind::TextArea,        240,  600, 2955, 2340, {"Verdana", 8.25}},
    // the bar behind the arrows, dark green
    {"Shape1", &MaskViewer::Shape1, Kind::Panel,          3285,  600,  240, 2340, {}, NoColour, 0xff28463a, {},
     nullptr, nullptr, true, MouseTransparent},
    // scroll while held
    {"iup",    &MaskViewer::iup,    Kind::PictureButton,  3315,  630,  180,  180, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, NoSink},
    {"idown",  &MaskViewer::idown,  Kind::PictureButton,  3315, 2730,  180,  180, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, NoSink},
    // opens the help text
    {"Image9", &MaskViewer::Image9, Kind::PictureButton,  1560, 3120,  930,  150},
};

const QString HelpText = QStringLiteral(
    "Your mask file holds your agent information, as well as data on all the servers you have stolen "
    "from and passwords.%%As you progress, this file will grow larger.");

// The help plate is drawn here when the data folder has no picture for it.
QPixmap platePicture(const QSize& size, const QString& label, const QWidget* shownOn)
{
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
    const QPixmap picture = loadPicture(file, button);
    button->setPictures(picture.isNull() ? drawn : picture);
}

} // namespace

MaskViewer::MaskViewer(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{
    buildControls(this, this, Layout);
    loadOrDraw(iup, QStringLiteral("\\id\\w-up.imz"), arrowPicture(iup->size(), Qt::UpArrow, iup));
    loadOrDraw(idown, QStringLiteral("\\id\\w-down.imz"), arrowPicture(idown->size(), Qt::DownArrow, idown));
    loadOrDraw(Image9, QStringLiteral("\\id\\w-help.imz"), platePicture(Image9->size(), QStringLiteral("[ HELP ]"), Image9));
    iup->setAccessibleName(QStringLiteral("Scroll up"));
    idown->setAccessibleName(QStringLiteral("Scroll down"));
    Image9->setAccessibleName(QStringLiteral("Help"));
    iup->raise();
    idown->raise();

    connect(iup, &PictureButton::pressed, this, [this] { setScroll(true, m_down); });
    connect(iup, &PictureButton::released, this, [this] { setScroll(false, m_down); });
    connect(idown, &PictureButton::pressed, this, [this] { setScroll(m_up, true); });
    connect(idown, &PictureButton::released, this, [this] { setScroll(m_up, false); });
    connect(Image9, &PictureButton::clicked, this,
            [] { desktop().openNewsView(QStringLiteral("Mask File"), HelpText); });

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(Durations::MaskScrollMs);
    connect(Timer2, &QTimer::timeout, this, [this] { scrollStepTick(); });
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(Durations::MaskScrollMs);
    connect(Timer3, &QTimer::timeout, this, [this] { scrollFineTick(); });

    // Moving over the heading stops the scrolling too.
    Head->setMouseTracking(true);
    Head->installEventFilter(this);
}

void MaskViewer::openingSteps()
{
    White();
    loadMaskText();
}

void MaskViewer::loadMaskText()
{
    QString text = MaskFile::maskViewText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ll->setPlainText(text);
}

void MaskViewer::White()
{
    setScroll(false, false);
}

void MaskViewer::setScroll(bool up, bool down)
{
    m_up = up;
    m_down = down;
    // The timers only run while an arrow is held, so an idle window costs nothing.
    if (m_up || m_down) {
        if (!Timer2->isActive())
            Timer2->start();
        if (!Timer3->isActive())
            Timer3->start();
    } else {
        Timer2->stop();
        Timer3->stop();
    }
}

void MaskViewer::step(int characters)
{
    QTextCursor cursor = ll->textCursor();
    const int end = ll->document()->characterCount() - 1;
    int position = cursor.position();
    if (m_up) {
        // A step that would pass the start is skipped.
        if (position - characters >= 0)
            position -= characters;
    }
    if (m_down)
        position = qMin(position + characters, end);
    if (position == cursor.position())
        return;
    cursor.setPosition(position);
    ll->setTextCursor(cursor);
    ll->ensureCursorVisible();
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
    for (int characters : {12, 8, 4, 1})
        step(characters);
}

bool MaskViewer::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && ll)
        ll->setFocus();
    return ToolWindow::event(event);
}

void MaskViewer::mouseMoveEvent(QMouseEvent* event)
{
    ToolWindow::mouseMoveEvent(event);
    White();
}

bool MaskViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Head && event->type() == QEvent::MouseMove)
        White();
    return ToolWindow::eventFilter(watched, event);
}

void openMaskView()
{
    reopenTool<MaskViewer>();
}
