#include "tools/passwordCrackerWindow.h"

#include "core/Desktop.h"
#include "core/Durations.h"
#include "core/Random.h"
#include "tools/Targets.h"
#include "tools/Trace.h"
#include "tools/PasswordCrack.h"
#include "tools/targetBox.h"
#include "ui/controlTable.h"
#include "ui/palette.h"
#include "ui/pictureButton.h"
#include "ui/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Controls;

namespace {

constexpr QRgb UnknownLetter = 0xff3e6aee;   // red 62, green 106, blue 238
const QColor Traced(255, 0, 0);
const QColor Cracked(0, 192, 0);
const QColor CancelledColour(80, 136, 239);
const Font Data{"Verdana", 8.25, true};
const Font Letter{"Verdana", 14.25, true};

const Control<PasswordCrackerWindow> Layout[] = {
    // name         member               kind                 left   top  width height  font
    {"txtTarget", &PasswordCrackerWindow::txtTarget, Kind::TextBox,        360,  600, 3015,  285, Data, PaleGreen, Black,
     Qt::AlignCenter, nullptr, "Enter Target"},
    {"lo",        &PasswordCrackerWindow::lo,        Kind::PictureButton,  180,  600,  165,  285},
    {"ko",        &PasswordCrackerWindow::ko,        Kind::PictureButton, 3360,  600,  165,  285},
    {"Image7",    &PasswordCrackerWindow::Image7,    Kind::PictureButton, 2160,  960, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-crack.imz"},
    {"Label1",    &PasswordCrackerWindow::Label1,    Kind::PictureButton, 2040,  960, 1455,  375, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, NoSink},
    {"Image9",    &PasswordCrackerWindow::Image9,    Kind::PictureButton,  240,  960, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-cancel.imz", nullptr, false},
    {"Box",       &PasswordCrackerWindow::Box,       Kind::Panel,          360, 1440, 3135,  615, {}, NoColour, Black, {},
     nullptr, nullptr, false},
    {"Status",    &PasswordCrackerWindow::Status,    Kind::Label,          240, 2460, 3255,  255, Data, PaleGreen, NoColour,
     Qt::AlignCenter, nullptr, "Idle", true, PlainText},
    // the activity bar, 180 twips from shape to shape
    {"Shape1(%1)", {&PasswordCrackerWindow::Shape1, 0}, Kind::Panel,       180, 2760,  135,  255, {}, NoColour, Black, {},
     nullptr, nullptr, true, None, {19, 180, 0}},
};

const Control<PasswordCrackerWindow> BoxLayout[] = {
    // name       member                kind          left  top width height  font
    // the eight letter slots, 360 twips apart
    {"Pass(%1)", {&PasswordCrackerWindow::Pass, 1}, Kind::Label,   120,  60, 375, 495, Letter, UnknownLetter, NoColour,
     Qt::AlignCenter, nullptr, "?", true, PlainText, {8, 360, 0}},
};

void setFill(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void showMessage(const char* subject, const QString& text)
{
    desktop().showMessage(QLatin1String(subject), text, 0);
}

} // namespace

PasswordCrackerWindow::PasswordCrackerWindow(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{
    buildControls(this, this, Layout);
    buildControls(this, Box, BoxLayout);
    // Label1 lies over the CRACK picture and takes its clicks; the picture shows the press.
    Label1->raise();
    Label1->setAccessibleName(Image7->accessibleName());
    wireDataListArrows(lo, ko, txtTarget, &ListPos);
    clearPromptOnFocus(txtTarget);
    closeOnEscapeIn(txtTarget);
    txtTarget->installEventFilter(this);
    connect(Label1, &PictureButton::pressed, Image7,
            [this] { Image7->move(Image7->restPosition() + QPoint(tw(20), tw(20))); });
    connect(Label1, &PictureButton::released, Image7, [this] { Image7->returnToRest(); });
    connect(Label1, &PictureButton::clicked, this, &PasswordCrackerWindow::startCrack);
    connect(Image9, &PictureButton::clicked, this, &PasswordCrackerWindow::Cancel);

    tmrCrack.setInterval(Durations::CrackFirstTickMs);
    tmrDown.setInterval(Durations::FinestTickMs);
    tmrUp.setInterval(Durations::FinestTickMs);
    connect(&tmrCrack, &PaceTimer::timeout, this, &PasswordCrackerWindow::crackTick);
    connect(&tmrDown, &QTimer::timeout, this, &PasswordCrackerWindow::activityBarShrinkTick);
    connect(&tmrUp, &QTimer::timeout, this, &PasswordCrackerWindow::activityBarGrowTick);
}

void PasswordCrackerWindow::openingSteps()
{
    showUnknownLetters();
    TraceKey = roundHalfToEven(randomFraction() * 9 + 1);
    fillActivityBar();
    BarPos = 18;
    ListPos = 0;
}

void PasswordCrackerWindow::windowActivated()
{
    txtTarget->setFocus();
    txtTarget->selectAll();
    colourActivityBar();
}

void PasswordCrackerWindow::closingSteps()
{
    tmrCrack.stop();
    tmrUp.stop();
    tmrDown.stop();
    Trace::stopTrace(TraceKey);
}

bool PasswordCrackerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtTarget && event->type() == QEvent::KeyPress
        && isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        startCrack();
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

void PasswordCrackerWindow::showUnknownLetters()
{
    engine.clearSlots();
    for (int slot = 1; slot <= CrackEngine::Slots; ++slot)
        showSlot(slot);
}

void PasswordCrackerWindow::showSlot(int slot)
{
    Pass[slot]->setText(QString(engine.letter(slot)));
    setTextColour(Pass[slot], engine.matched(slot) ? QColor(Qt::white) : QColor(UnknownLetter));
}

void PasswordCrackerWindow::fillActivityBar()
{
    for (int i = 1; i <= 18; ++i)
        Shape1[i]->show();
    colourActivityBar();
}

void PasswordCrackerWindow::colourActivityBar()
{
    for (int i = 0; i <= 18; ++i)
        setFill(Shape1[i], QColor(4 * i + 8, 4 * i + 8, 10 * i + 20));
}

void PasswordCrackerWindow::startCrack()
{
    if (gameState().traceState.traceActive) {
        showMessage("Already Connected",
                    QStringLiteral("You are already connected to a computer. Please wait until that operation is "
                                   "complete."));
        return;
    }
    showUnknownLetters();
    txtTarget->setText(txtTarget->text().trimmed().toLower());
    const QString cannot = QStringLiteral("Check you are using the correct IP Address or hostname");
    if (txtTarget->text().isEmpty()) {
        showMessage("Unable to Connect", cannot);
        return;
    }
    const std::optional<ServerRecord> found = Targets::findTarget(txtTarget->text());
    if (!found) {
        showMessage("Unable to Connect", cannot);
        return;
    }
    CurrentServer = *found;
    if (CurrentServer.password.trimmed().isEmpty()) {
        showMessage("No Password",
                    QStringLiteral("This server ") + QStringLiteral("(") + CurrentServer.ip
                        + QStringLiteral(") is not password protected."));
        return;
    }
    fillActivityBar();
    colourActivityBar();
    tmrDown.start();
    Image9->show();
    engine.Start(CurrentServer.password);
    startCrackTrace();
    Box->show();
    tmrCrack.start();
}

void PasswordCrackerWindow::startCrackTrace()
{
    Trace::startTrace(CurrentServer, TraceKey, TraceOwner::Cracker);
}

void PasswordCrackerWindow::crackTick()
{
    // The pace of the next tick; a processor speed of 0 or less leaves it as it stands.
    if (const std::optional<int> interval = CrackEngine::tickIntervalMs(gameState().agentProfile.cpuspeed))
        tmrCrack.setInterval(*interval);
    const CrackEngine::Tick tick = engine.tick();
    if (tick.slot != 0)
        showSlot(tick.slot);
    const TraceStateRecord& trace = gameState().traceState;
    if (trace.traceOwner == TraceOwner::Cracker) {
        setTextColour(Status, Traced);
        Status->setText(QStringLiteral("You are being traced... (") + QString::number(trace.traceRemaining)
                        + QStringLiteral(")"));
    }
    if (tick.complete)
        completeCrack();
}

void PasswordCrackerWindow::completeCrack()
{
    tmrCrack.stop();
    tmrUp.stop();
    tmrDown.stop();
    PasswordCrack::finishCrack(TraceKey, CurrentServer.ip, engine.foundPassword());
    setTextColour(Status, Cracked);
    fillActivityBar();
    Status->setText(QStringLiteral("Password Cracked"));
    Image9->hide();
}

// The window keeps its slot while it stays open, so no later tool is placed over it.
void PasswordCrackerWindow::Cancel()
{
    tmrCrack.stop();
    Image9->hide();
    setTextColour(Status, CancelledColour);
    Status->setText(QStringLiteral("Crack Cancelled"));
    tmrUp.stop();
    tmrDown.stop();
    Trace::stopTrace(TraceKey);
    fillActivityBar();
}

void PasswordCrackerWindow::activityBarShrinkTick()
{
    if (BarPos >= 0 && BarPos <= 18 && Shape1[BarPos])
        Shape1[BarPos]->hide();
    if (BarPos <= 5) {
        tmrDown.stop();
        tmrUp.start();
    } else {
        --BarPos;
    }
}

void PasswordCrackerWindow::activityBarGrowTick()
{
    if (BarPos >= 0 && BarPos <= 18 && Shape1[BarPos])
        Shape1[BarPos]->show();
    if (BarPos >= 18) {
        tmrUp.stop();
        tmrDown.start();
    } else {
        ++BarPos;
    }
}

void PasswordCrackerWindow::closeAllWatchTick()
{
    ToolWindow::closeAllWatchTick();
    txtTarget->setEnabled(gameState().traceState.traceOwner != TraceOwner::Cracker);
}
