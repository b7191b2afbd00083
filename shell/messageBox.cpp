#include "shell/messageBox.h"

#include "core/Desktop.h"
#include "ui/controlTable.h"
#include "ui/display.h"
#include "ui/pictureButton.h"
#include "ui/pictureStore.h"
#include "ui/pictures.h"
#include "ui/windowDescription.h"
#include "ui/windowDrag.h"
#include "ui/windowLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

using namespace Controls;

namespace {

// The pointer over the subject or the text reaches the box (normal close picture again): both
// track the mouse.
// clang-format off
const Control<MessageBox> Layout[] = {
    // name        member                       kind                 left   top width height
    {"Subject",    &MessageBox::subjectLabel,   Kind::Label,          240,  240, 3015,  375, {"Verdana", 14.25},
     White, NoColour, Qt::AlignHCenter | Qt::AlignTop, nullptr, nullptr, true, MouseTracking},
    // lines beyond the height are cut
    {"Message",    &MessageBox::textLabel,      Kind::Label,          240,  720, 3015, 1335, {"Verdana", 8.25, true},
     White, NoColour, Qt::AlignHCenter | Qt::AlignTop, nullptr, nullptr, true, MouseTracking},
    {"Continue",   &MessageBox::continueButton, Kind::PictureButton,  240, 1920, 2295,  255, {"Verdana", 8.25, true, true},
     PaleGreen, NoColour, {}, nullptr, "CLICK TO CONTINUE >>", true, NoSink},
    // the store's close picture, highlighted under the pointer
    {"CloseImage", &MessageBox::closeButton,    Kind::PictureButton, 2400, 1920,  705,  225},
};
// clang-format on

} // namespace

MessageBox::MessageBox(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    applyWindowDescription(this, Key);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setBlackLook(this);

    buildControls(this, this, Layout);
    textLabel->setWordWrap(true);
    closeButton->setCursor(Qt::CrossCursor);
    connect(continueButton, &PictureButton::clicked, this, &MessageBox::closeBox);
    connect(closeButton, &PictureButton::clicked, this, &MessageBox::closeBox);

    // Opening: background, the normal close picture and its resting place; kept above the game's
    // windows as it shows.
    loadBackground(this, QStringLiteral("\\id\\i-01.imz"));
    closeButton->setPictures(PictureStore::instance().closePicture, PictureStore::instance().closeHighlightedPicture);
    closeButton->setAccessibleName(QStringLiteral("CLOSE")); // what the store's close picture reads
    closeButton->setHighlighted(false);
    closeButton->rememberRestPosition();

    m_drag = new WindowDrag(this);
    m_drag->addHandle(subjectLabel);
    m_drag->addHandle(textLabel);

    centreOnScreen(this);
}

void MessageBox::setMessage(const QString& subject, const QString& text)
{
    subjectLabel->setText(subject);
    textLabel->setText(text);
    setWindowTitle(subject);
}

void MessageBox::closeBox()
{
    close();
}

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        closeBox();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void MessageBox::closeEvent(QCloseEvent* event)
{
    const bool hadKeyboard = isActiveWindow(); // closing hides the box first
    QDialog::closeEvent(event);
    if (!event->isAccepted() || m_closed)
        return;
    m_closed = true;
    // The keyboard goes back to the window that had it, as a window manager would do; when that one
    // has closed meanwhile, to the game's window now on top. A box closed while another window
    // holds the keyboard leaves it there.
    if (hadKeyboard) {
        QWidget* next = m_previous && m_previous->isVisible() ? m_previous.data() : topmostGameWindow();
        if (next)
            next->activateWindow();
    }
    // Ends a pause; with the clock already running (or no career open) this changes nothing.
    desktop().controlCenter().startClock();
}

void MessageBox::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
    QWidget* under = childAt(event->position().toPoint());
    if (under == closeButton || under == continueButton)
        return;
    closeButton->setHighlighted(false);
    if (under == nullptr && desktop().controlCenter().toolsListOpen()) {
        desktop().controlCenter().hideToolsLists();
        desktop().controlCenter().showDataList();
    }
}

MessageBox* openMessageBox(const QString& subject, const QString& text, int mode)
{
    auto* box = new MessageBox;
    box->setMessage(subject, text);
    if (mode == WaitingBoxMode) {
        box->exec(); // deletes the box once it is closed; timers run meanwhile
        return nullptr;
    }
    box->show();
    return box;
}

void MessageBox::showEvent(QShowEvent* event)
{
    keepAboveGameWindows(this);
    QDialog::showEvent(event);
    // The box takes the keyboard, so ENTER, SPACE and ESCAPE reach it at once, unless a window that
    // opened after it (the caught screen) has it. A window manager would give a new window the
    // focus; without one nobody else does.
    if (QApplication::activeWindow() != this)
        m_previous = QApplication::activeWindow();
    takeKeyboardWhenShown(this);
    setFocus(Qt::ActiveWindowFocusReason);
}
