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

const Control<SignUp> Layout[] = {
    // name          member                   kind                 left   top  width height  font   text colour
    {"txtAgent",    &SignUp::txtAgent,    Kind::TextBox,       3120, 3360, 2055,  285, Field, White, Black, Right,
     nullptr, "new agent"},
    {"txtLocation", &SignUp::txtLocation, Kind::TextBox,       3120, 3720, 2055,  285, Field, White, Black, Right,
     nullptr, "unknown"},
    {"txtEmail",    &SignUp::txtEmail,    Kind::TextBox,       2520, 4080, 2655,  285, Field, White, Black, Right},
    {"iOK",         &SignUp::iOK,         Kind::PictureButton, 1920, 4800, 2670,  285, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    {"lblStatus",   &SignUp::lblStatus,   Kind::Label,          120, 6120, 6255,  255, {"Verdana", 9.75}, White,
     NoColour, Centre, nullptr, nullptr, true, PlainText},
};

} // namespace

SignUp::SignUp(QWidget* parent)
    : QWidget(parent)
{
    buildControls(this, this, Layout);

    const std::pair<QTimer*, int> steps[] = {
        {&Timer1, Durations::SignUpFirstMs}, {&Timer2, Durations::SignUpSecondMs}, {&Timer3, Durations::SignUpThirdMs}};
    for (const auto& [timer, interval] : steps) {
        timer->setSingleShot(true);
        timer->setInterval(interval);
    }
    connect(&Timer1, &QTimer::timeout, this, &SignUp::connectedTick);
    connect(&Timer2, &QTimer::timeout, this, &SignUp::sentTick);
    connect(&Timer3, &QTimer::timeout, this, &SignUp::receivedTick);

    txtLocation->setMaxLength(16);
    txtEmail->setMaxLength(26);
    txtEmail->setText(NewCareer::defaultEmail());
    for (QLineEdit* field : {txtAgent, txtLocation, txtEmail}) {
        field->setAlignment(Qt::AlignRight);
        field->installEventFilter(this);
    }
    connect(txtAgent, &QLineEdit::returnPressed, this, [this] { focusField(txtLocation); });
    connect(txtLocation, &QLineEdit::returnPressed, this, [this] { focusField(txtEmail); });
    connect(txtEmail, &QLineEdit::returnPressed, this, &SignUp::submit);
    connect(iOK, &PictureButton::clicked, this, &SignUp::submit);
}

void SignUp::loadPictures()
{
    iOK->loadPictures(QStringLiteral("\\id\\m-03.imz"), QStringLiteral("\\id\\m-s03.imz"));
    loadBackgroundWhileShown(this, QStringLiteral("\\id\\a-01.imz"));
}

void SignUp::rememberRestPositions()
{
    iOK->rememberRestPosition();
}

// --- The fields --------------------------------------------------------------------------------

void SignUp::focusCodename()
{
    focusField(txtAgent);
}

bool SignUp::eventFilter(QObject* watched, QEvent* event)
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
void SignUp::focusField(QLineEdit* field)
{
    field->setFocus(Qt::OtherFocusReason);
    selectField(field);
}

void SignUp::selectField(QLineEdit* field)
{
    m_focusedField = field;
    field->selectAll();
    // Once more after the event that gave the focus: a click places the caret after it.
    QMetaObject::invokeMethod(field, &QLineEdit::selectAll, Qt::QueuedConnection);
}

void SignUp::focusMoved(QWidget* focused)
{
    auto* field = qobject_cast<QLineEdit*>(focused);
    if (field && field != m_focusedField && isAncestorOf(field))
        selectField(field);
}

// --- Submitting --------------------------------------------------------------------------------

void SignUp::submit()
{
    if (!Timer1.isActive())
        Timer1.start();
    lblStatus->setText(QStringLiteral("connecting to server..."));
}

void SignUp::connectedTick()
{
    Timer2.start();
    Timer1.stop();
    lblStatus->setText(QStringLiteral("Sending Request..."));
}

void SignUp::sentTick()
{
    Timer3.start();
    Timer2.stop();
    lblStatus->setText(QStringLiteral("Recieving data from Grimbyte Agency.."));
}

void SignUp::receivedTick()
{
    Timer3.stop();
    lblStatus->clear();
    signUpAgent();
}

void SignUp::signUpAgent()
{
    if (isHidden())
        return;
    if (Career::startCareer(txtAgent->text(), txtLocation->text(), txtEmail->text()))
        emit careerStarted();
}
