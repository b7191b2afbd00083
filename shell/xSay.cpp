#include "shell/xSay.h"
#include "ui/palette.h"

#include "core/Desktop.h"
#include "shell/display.h"
#include "ui/pictureButton.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/windowDrag.h"
#include "ui/xImages.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace {
constexpr int WaitingMode = 92;
const QColor PaleGreen = DataGreen;

void colour(QWidget* widget, const QColor& text)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, text);
    widget->setPalette(pal);
}
} // namespace

xSay::xSay(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("xSay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tw(3525), tw(2340));
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    // Layout (twips):
    //   Subject     240, 240   3015 x 375    white Verdana 14.25, centred
    //   Message     240, 720   3015 x 1335   white Verdana 8.25 bold, centred, wrapped, cut at the bottom
    //   Continue    240, 1920  2295 x 255    "CLICK TO CONTINUE >>", pale green, bold italic
    //   CloseImage  2400, 1920 705 x 225     the store's close picture, highlighted under the pointer
    Subject = new QLabel(this);
    Subject->setObjectName(QStringLiteral("Subject"));
    Subject->setGeometry(twRect(240, 240, 3015, 375));
    Subject->setFont(designFont("Verdana", 14.25, false));
    Subject->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    colour(Subject, Qt::white);

    Message = new QLabel(this);
    Message->setObjectName(QStringLiteral("Message"));
    Message->setGeometry(twRect(240, 720, 3015, 1335));
    Message->setFont(designFont("Verdana", 8.25, true));
    Message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Message->setWordWrap(true);
    colour(Message, Qt::white);

    Continue = new PictureButton(this);
    Continue->setObjectName(QStringLiteral("Continue"));
    Continue->setGeometry(twRect(240, 1920, 2295, 255));
    QFont italic = designFont("Verdana", 8.25, true);
    italic.setItalic(true);
    Continue->setFont(italic);
    Continue->setText(QStringLiteral("CLICK TO CONTINUE >>"));
    Continue->setSinks(false);
    colour(Continue, PaleGreen);
    connect(Continue, &PictureButton::clicked, this, &xSay::Close_Box);

    CloseImage = new PictureButton(this);
    CloseImage->setObjectName(QStringLiteral("CloseImage"));
    CloseImage->setGeometry(twRect(2400, 1920, 705, 225));
    CloseImage->setCursor(Qt::CrossCursor);
    connect(CloseImage, &PictureButton::clicked, this, &xSay::Close_Box);

    // The pointer over the subject or the text must reach the box (normal close picture again).
    Subject->setMouseTracking(true);
    Message->setMouseTracking(true);

    // Opening: kept on top, background, the normal close picture and its resting place.
    Set_Topmost(this);
    Load_Background(this, QStringLiteral("\\id\\i-01.imz"));
    CloseImage->setPictures(xImages::instance().iClose, xImages::instance().iCloseSel);
    CloseImage->setHighlighted(false);
    CloseImage->rememberRestPosition();

    m_drag = new WindowDrag(this);
    m_drag->addHandle(Subject);
    m_drag->addHandle(Message);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void xSay::setMessage(const QString& subject, const QString& text)
{
    Subject->setText(subject);
    Message->setText(text);
}

void xSay::Close_Box()
{
    close();
}

void xSay::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Close_Box();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void xSay::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (!event->isAccepted() || m_closed)
        return;
    m_closed = true;
    // Ends a pause; with the clock already running (or no career open) this changes nothing.
    desktop().startClock();
}

void xSay::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
    QWidget* under = childAt(event->position().toPoint());
    if (under == CloseImage || under == Continue)
        return;
    CloseImage->setHighlighted(false);
    if (under == nullptr && desktop().toolsListOpen()) {
        desktop().HideAllTooLs();
        desktop().Show_DaTa_LiST();
    }
}

xSay* Show_Message(const QString& subject, const QString& text, int mode)
{
    auto* box = new xSay;
    box->setMessage(subject, text);
    if (mode == WaitingMode) {
        box->exec();   // deletes the box once it is closed; timers run meanwhile
        return nullptr;
    }
    box->show();
    return box;
}
