#include "ui/caughtScreen.h"

#include "core/Desktop.h"
#include "ui/controlTable.h"
#include "ui/display.h"
#include "ui/pictures.h"
#include "ui/windowDescription.h"
#include "ui/windowLook.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

using namespace Controls;

namespace {

// The click target covers all but the top strip, which drags the window; it reaches past the
// window's edges on three sides.
// clang-format off
const Control<CaughtScreen> Layout[] = {
    // name    member                      kind         left  top width height
    {"Label1", &CaughtScreen::clickTarget, Kind::Label, -600, 120, 6015, 4815},
};
// clang-format on

} // namespace

CaughtScreen::CaughtScreen(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool)
{
    applyWindowDescription(this, Key);
    setModal(true);
    setBlackLook(this);

    buildControls(this, this, Layout);
    clickTarget->installEventFilter(this);

    loadBackground(this, QStringLiteral("\\id\\m-16.imz"));
    centreOnScreen(this);
}

void CaughtScreen::closeAction()
{
    if (m_ending)
        return;
    m_ending = true;
    done(QDialog::Accepted);
    desktop().mainMenu().minimizeMainMenu();
    desktop().controlCenter().closeControlCenter();
}

// Escape and the window system's close request do not end the career: only a click does.
void CaughtScreen::reject() { }

void CaughtScreen::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void CaughtScreen::closeEvent(QCloseEvent* event)
{
    if (m_ending)
        event->accept();
    else
        event->ignore();
}

bool CaughtScreen::startSystemMove()
{
    return windowHandle() && windowHandle()->startSystemMove();
}

// The move starts only once the pointer has moved, so a still click on the strip ends the career.
void CaughtScreen::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    m_dragged = false;
    m_systemMove = false;
    m_grab = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void CaughtScreen::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || m_systemMove || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint target = event->globalPosition().toPoint() - m_grab;
    if (target == pos())
        return;
    m_dragged = true;
    if (startSystemMove())
        m_systemMove = true; // the window system moves it and keeps the release
    else
        move(target);
}

void CaughtScreen::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && !m_dragged && rect().contains(event->position().toPoint());
    m_pressed = false;
    m_dragged = false;
    m_systemMove = false;
    if (click)
        closeAction();
}

bool CaughtScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == clickTarget) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_labelPressed = true;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const bool inside = clickTarget->rect().contains(mouse->position().toPoint());
            if (m_labelPressed && inside)
                closeAction();
            m_labelPressed = false;
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Opening last, it stands above the game's other windows and takes the keyboard (keys do nothing
// here), so nothing that opened before it comes over it.
void CaughtScreen::showEvent(QShowEvent* event)
{
    keepAboveGameWindows(this);
    QDialog::showEvent(event);
    takeKeyboardWhenShown(this);
}
