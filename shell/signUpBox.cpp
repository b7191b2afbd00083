#include "shell/signUpBox.h"

#include "career/Career.h"
#include "career/NewCareer.h"
#include "core/Durations.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"
#include "ui/pictures.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <utility>

using namespace Controls;

namespace {

const Font Field = {"System", 9.75, true};
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;

// clang-format off
const Control<SignUpBox> Layout[] = {
    // name         member                     kind                 left   top width height  font   text colour
    {"txtAgent",    &SignUpBox::codenameField, Kind::TextBox,       3120, 3360, 2055, 285, Field, White, Black, Right,
     nullptr, "new agent"},
    {"txtLocation", &SignUpBox::locationField, Kind::TextBox,       3120, 3720, 2055, 285, Field, White, Black, Right,
     nullptr, "unknown"},
    {"txtEmail",    &SignUpBox::emailField,    Kind::TextBox,       2520, 4080, 2655, 285, Field, White, Black, Right},
    {"iOK",         &SignUpBox::submitButton,  Kind::PictureButton, 1920, 4800, 2670, 285, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    {"lblStatus",   &SignUpBox::statusLabel,   Kind::Label,          120, 6120, 6255, 255, {"Verdana", 9.75}, White,
     NoColour, Centre, nullptr, nullptr, true, PlainText},
};
// clang-format on

} // namespace

SignUpBox::SignUpBox(QWidget* parent)
    : QWidget(parent)
{
    buildControls(this, this, Layout);

    const std::pair<QTimer*, int> steps[] = {{&connectingTimer, Durations::SignUpFirstMs},
                                             {&sendingTimer, Durations::SignUpSecondMs},
                                             {&receivingTimer, Durations::SignUpThirdMs}};
    for (const auto& [timer, interval] : steps) {
        timer->setSingleShot(true);
        timer->setInterval(interval);
    }
    connect(&connectingTimer, &QTimer::timeout, this, &SignUpBox::connectedTick);
    connect(&sendingTimer, &QTimer::timeout, this, &SignUpBox::sentTick);
    connect(&receivingTimer, &QTimer::timeout, this, &SignUpBox::receivedTick);

    locationField->setMaxLength(16);
    emailField->setMaxLength(26);
    emailField->setText(NewCareer::defaultEmail());
    for (QLineEdit* field : {codenameField, locationField, emailField}) {
        field->setAlignment(Qt::AlignRight);
        field->installEventFilter(this);
    }
    connect(codenameField, &QLineEdit::returnPressed, this, [this] { focusField(locationField); });
    connect(locationField, &QLineEdit::returnPressed, this, [this] { focusField(emailField); });
    connect(emailField, &QLineEdit::returnPressed, this, &SignUpBox::submit);
    connect(submitButton, &PictureButton::clicked, this, &SignUpBox::submit);
}

void SignUpBox::loadPictures()
{
    submitButton->loadPictures(QStringLiteral("\\id\\m-03.imz"), QStringLiteral("\\id\\m-s03.imz"));
    loadBackgroundWhileShown(this, QStringLiteral("\\id\\a-01.imz"));
}

void SignUpBox::rememberRestPositions()
{
    submitButton->rememberRestPosition();
}

// --- The fields --------------------------------------------------------------------------------

void SignUpBox::focusCodename()
{
    focusField(codenameField);
}

bool SignUpBox::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* field = qobject_cast<QLineEdit*>(watched)) {
        // A click reaches the field with the focus already given, so the field last selected tells
        // whether this one is taking the focus.
        if (event->type() == QEvent::FocusIn || (event->type() == QEvent::MouseButtonPress && field != m_focusedField))
            selectField(field);
        else if (event->type() == QEvent::FocusOut && field == m_focusedField)
            m_focusedField = nullptr;
    }
    return QWidget::eventFilter(watched, event);
}

// A field that takes the focus, by whatever means, has its whole text selected, so typing replaces
// it. Qt reports focus changes only inside the active window, while keys and clicks may reach the
// menu before it is one, so every way of moving the focus selects as well.
void SignUpBox::focusField(QLineEdit* field)
{
    field->setFocus(Qt::OtherFocusReason);
    selectField(field);
}

void SignUpBox::selectField(QLineEdit* field)
{
    m_focusedField = field;
    field->selectAll();
    // Once more after the event that gave the focus: a click places the caret after it.
    QMetaObject::invokeMethod(field, &QLineEdit::selectAll, Qt::QueuedConnection);
}

void SignUpBox::focusMoved(QWidget* focused)
{
    auto* field = qobject_cast<QLineEdit*>(focused);
    if (field && field != m_focusedField && isAncestorOf(field))
        selectField(field);
}

// --- Submitting --------------------------------------------------------------------------------

void SignUpBox::submit()
{
    if (!connectingTimer.isActive())
        connectingTimer.start();
    statusLabel->setText(QStringLiteral("connecting to server..."));
}

void SignUpBox::connectedTick()
{
    sendingTimer.start();
    connectingTimer.stop();
    statusLabel->setText(QStringLiteral("Sending Request..."));
}

void SignUpBox::sentTick()
{
    receivingTimer.start();
    sendingTimer.stop();
    statusLabel->setText(QStringLiteral("Recieving data from Grimbyte Agency.."));
}

void SignUpBox::receivedTick()
{
    receivingTimer.stop();
    statusLabel->clear();
    signUpAgent();
}

void SignUpBox::signUpAgent()
{
    if (isHidden())
        return;
    if (Career::startCareer(codenameField->text(), locationField->text(), emailField->text()))
        emit careerStarted();
}
