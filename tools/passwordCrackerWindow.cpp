/*
 * Runs the password cracker. startCrack refuses while any trace is running, then resolves the
 * target and requires that it has a password. It then starts the CrackEngine on that password, a
 * trace under this window's traceKey, and the crack timer. Each crackTick sets the next tick's
 * pace from the processor speed, advances the engine and redraws the changed letter slot. It also
 * shows the trace countdown while the trace belongs to the cracker, and on completion passes the
 * found password to PasswordCrack::finishCrack. Meanwhile two timers swing the activity bar back
 * and forth; completion, cancel and closing stop all timers, and cancel and closing also stop the
 * trace.
 */
#include "tools/passwordCrackerWindow.h"

#include "core/Desktop.h"
#include "core/Durations.h"
#include "core/Random.h"
#include "tools/PasswordCrack.h"
#include "tools/Targets.h"
#include "tools/Trace.h"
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

constexpr QRgb UnknownLetter = 0xff3e6aee; // red 62, green 106, blue 238
const QColor Traced(255, 0, 0);
const QColor Cracked(0, 192, 0);
const QColor CancelledColour(80, 136, 239);
const Font Data{"Verdana", 8.25, true};
const Font Letter{"Verdana", 14.25, true};

// clang-format off
const Control<PasswordCrackerWindow> Layout[] = {
    // name        member                                            kind                 left   top width height  font
    {"txtTarget",  &PasswordCrackerWindow::targetBox,                Kind::TextBox,        360,  600, 3015, 285, Data, PaleGreen, Black,
     Qt::AlignCenter, nullptr, "Enter Target"},
    {"lo",         &PasswordCrackerWindow::previousTargetButton,     Kind::PictureButton,  180,  600,  165, 285},
    {"ko",         &PasswordCrackerWindow::nextTargetButton,         Kind::PictureButton, 3360,  600,  165, 285},
    {"Image7",     &PasswordCrackerWindow::crackPicture,             Kind::PictureButton, 2160,  960, 1350, 375, {}, NoColour, NoColour, {},
     "\\id\\w-crack.imz"},
    {"Label1",     &PasswordCrackerWindow::crackButton,              Kind::PictureButton, 2040,  960, 1455, 375, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, NoSink},
    {"Image9",     &PasswordCrackerWindow::cancelButton,             Kind::PictureButton,  240,  960, 1350, 375, {}, NoColour, NoColour, {},
     "\\id\\w-cancel.imz", nullptr, false},
    {"Box",        &PasswordCrackerWindow::letterPanel,              Kind::Panel,          360, 1440, 3135, 615, {}, NoColour, Black, {},
     nullptr, nullptr, false},
    {"Status",     &PasswordCrackerWindow::statusLabel,              Kind::Label,          240, 2460, 3255, 255, Data, PaleGreen, NoColour,
     Qt::AlignCenter, nullptr, "Idle", true, PlainText},
    // the activity bar, 180 twips from shape to shape
    {"Shape1(%1)", {&PasswordCrackerWindow::activityBarSegments, 0}, Kind::Panel,          180, 2760,  135, 255, {}, NoColour, Black, {},
     nullptr, nullptr, true, None, {19, 180, 0}},
};
// clang-format on

// clang-format off
const Control<PasswordCrackerWindow> BoxLayout[] = {
    // name      member                                    kind        left top width height  font
    // the eight letter slots, 360 twips apart
    {"Pass(%1)", {&PasswordCrackerWindow::letterSlots, 1}, Kind::Label, 120, 60, 375, 495, Letter, UnknownLetter, NoColour,
     Qt::AlignCenter, nullptr, "?", true, PlainText, {8, 360, 0}},
};
// clang-format on

void setFill(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto-fill the Window colour set in the palette would not be painted behind the
    // widget.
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
    buildControls(this, letterPanel, BoxLayout);
    // The crack button lies over the CRACK picture and takes its clicks; the picture shows the press.
    crackButton->raise();
    crackButton->setAccessibleName(crackPicture->accessibleName());
    wireDataListArrows(previousTargetButton, nextTargetButton, targetBox, &dataListPosition);
    clearPromptOnFocus(targetBox);
    closeOnEscapeIn(targetBox);
    targetBox->installEventFilter(this);
    // Pressing shifts the CRACK picture 20 twips right and down from its rest position, and
    // releasing puts it back, so it looks pressed although the button above takes the click.
    connect(crackButton, &PictureButton::pressed, crackPicture,
            [this] { crackPicture->move(crackPicture->restPosition() + QPoint(tw(20), tw(20))); });
    connect(crackButton, &PictureButton::released, crackPicture, [this] { crackPicture->returnToRest(); });
    connect(crackButton, &PictureButton::clicked, this, &PasswordCrackerWindow::startCrack);
    connect(cancelButton, &PictureButton::clicked, this, &PasswordCrackerWindow::cancelCrack);

    // Only the first tick uses this interval; crackTick may replace it with a pace taken from the
    // processor speed.
    crackTimer.setInterval(Durations::CrackFirstTickMs);
    activityShrinkTimer.setInterval(Durations::FinestTickMs);
    activityGrowTimer.setInterval(Durations::FinestTickMs);
    connect(&crackTimer, &PaceTimer::timeout, this, &PasswordCrackerWindow::crackTick);
    connect(&activityShrinkTimer, &QTimer::timeout, this, &PasswordCrackerWindow::activityBarShrinkTick);
    connect(&activityGrowTimer, &QTimer::timeout, this, &PasswordCrackerWindow::activityBarGrowTick);
}

void PasswordCrackerWindow::openingSteps()
{
    showUnknownLetters();
    // A new key is drawn on each opening: fraction × 9 + 1 rounded half to even, so a fraction of
    // 0.5 gives 5.5, which rounds to 6.
    traceKey = roundHalfToEven(randomFraction() * 9 + 1);
    fillActivityBar();
    // The bar's swing starts from its top segment, 18.
    activityBarPosition = 18;
    dataListPosition = 0;
}

void PasswordCrackerWindow::windowActivated()
{
    targetBox->setFocus();
    // Selecting the whole entry lets the next typing replace the previous target.
    targetBox->selectAll();
    colourActivityBar();
}

void PasswordCrackerWindow::closingSteps()
{
    crackTimer.stop();
    activityGrowTimer.stop();
    activityShrinkTimer.stop();
    // Closing stops the trace filed under this window's key, so a crack in progress does not leave
    // its trace running.
    Trace::stopTrace(traceKey);
}

bool PasswordCrackerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the target box starts a crack and is consumed so the box does not also handle it;
    // every other event goes to the base filter.
    if (watched == targetBox && event->type() == QEvent::KeyPress
        && isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        startCrack();
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

void PasswordCrackerWindow::showUnknownLetters()
{
    // The engine's slots are cleared first, so each redrawn slot shows the engine's own unknown
    // letter.
    engine.clearSlots();
    for (int slot = 1; slot <= CrackEngine::Slots; ++slot)
        showSlot(slot);
}

void PasswordCrackerWindow::showSlot(int slot)
{
    letterSlots[slot]->setText(QString(engine.letter(slot)));
    // A matched letter turns white; any other letter keeps the unknown-letter blue.
    setTextColour(letterSlots[slot], engine.matched(slot) ? QColor(Qt::white) : QColor(UnknownLetter));
}

void PasswordCrackerWindow::fillActivityBar()
{
    // Segment 0 is not shown here and is never hidden, since the shrink stops at segment 5;
    // segments 0 to 4 stay visible throughout.
    for (int i = 1; i <= 18; ++i)
        activityBarSegments[i]->show();
    colourActivityBar();
}

void PasswordCrackerWindow::colourActivityBar()
{
    // A gradient from dark to light: segment 0 gets (8, 8, 20) and segment 18 gets (80, 80, 200).
    for (int i = 0; i <= 18; ++i)
        setFill(activityBarSegments[i], QColor(4 * i + 8, 4 * i + 8, 10 * i + 20));
}

void PasswordCrackerWindow::startCrack()
{
    // Only one trace may run at a time, whoever owns it, so no crack starts while another
    // connection is being traced.
    if (gameState().traceState.running) {
        showMessage("Already Connected",
                    QStringLiteral("You are already connected to a computer. Please wait until that operation is "
                                   "complete."));
        return;
    }
    // The letters are reset before the checks, so even a refused crack leaves every slot showing
    // as unknown.
    showUnknownLetters();
    targetBox->setText(targetBox->text().trimmed().toLower());
    const QString cannot = QStringLiteral("Check you are using the correct IP Address or hostname");
    if (targetBox->text().isEmpty()) {
        showMessage("Unable to Connect", cannot);
        return;
    }
    const std::optional<ServerRecord> found = Targets::findTarget(targetBox->text());
    if (!found) {
        showMessage("Unable to Connect", cannot);
        return;
    }
    currentServer = *found;
    // A password that is blank after trimming counts as none, and the crack ends here before any
    // timer or trace is started.
    if (currentServer.password.trimmed().isEmpty()) {
        showMessage("No Password", QStringLiteral("This server ") + QStringLiteral("(") + currentServer.address
                                       + QStringLiteral(") is not password protected."));
        return;
    }
    fillActivityBar();
    colourActivityBar();
    activityShrinkTimer.start();
    cancelButton->show();
    // The engine is given the password before the trace and the timer start, so the first tick
    // already has something to crack.
    engine.start(currentServer.password);
    startCrackTrace();
    letterPanel->show();
    crackTimer.start();
}

void PasswordCrackerWindow::startCrackTrace()
{
    Trace::startTrace(currentServer, traceKey, TraceOwner::Cracker);
}

void PasswordCrackerWindow::crackTick()
{
    // The pace of the next tick; a processor speed of 0 or less leaves it as it stands.
    if (const std::optional<int> interval = CrackEngine::tickIntervalMs(gameState().agentProfile.processorSpeed))
        crackTimer.setInterval(*interval);
    const CrackEngine::Tick tick = engine.tick();
    // A slot of 0 means this tick changed no letter.
    if (tick.slot != 0)
        showSlot(tick.slot);
    const TraceStateRecord& trace = gameState().traceState;
    // The countdown is written only while the cracker owns the trace; once the trace passes to
    // another owner or ends, the status keeps its last text.
    if (trace.owner == TraceOwner::Cracker) {
        setTextColour(statusLabel, Traced);
        statusLabel->setText(QStringLiteral("You are being traced... (") + QString::number(trace.secondsLeft)
                             + QStringLiteral(")"));
    }
    if (tick.complete)
        completeCrack();
}

void PasswordCrackerWindow::completeCrack()
{
    crackTimer.stop();
    activityGrowTimer.stop();
    activityShrinkTimer.stop();
    // The finished crack is handed on with this window's trace key, the server's address and the
    // password the engine found.
    PasswordCrack::finishCrack(traceKey, currentServer.address, engine.foundPassword());
    setTextColour(statusLabel, Cracked);
    // The bar is refilled after its timers stop, so it stays full rather than frozen partway
    // through its swing.
    fillActivityBar();
    statusLabel->setText(QStringLiteral("Password Cracked"));
    cancelButton->hide();
}

// The window keeps its slot while it stays open, so no later tool is placed over it.
void PasswordCrackerWindow::cancelCrack()
{
    crackTimer.stop();
    cancelButton->hide();
    setTextColour(statusLabel, CancelledColour);
    statusLabel->setText(QStringLiteral("Crack Cancelled"));
    activityGrowTimer.stop();
    activityShrinkTimer.stop();
    // The trace under this window's key stops with the crack, though the letters found so far stay
    // on show.
    Trace::stopTrace(traceKey);
    fillActivityBar();
}

void PasswordCrackerWindow::activityBarShrinkTick()
{
    // The guard skips any position outside 0 to 18 and any segment that was not built.
    if (activityBarPosition >= 0 && activityBarPosition <= 18 && activityBarSegments[activityBarPosition])
        activityBarSegments[activityBarPosition]->hide();
    // Segment 5 is hidden as well before the turn, so a shrink from 18 hides segments 18 down to
    // 5.
    if (activityBarPosition <= 5) {
        activityShrinkTimer.stop();
        activityGrowTimer.start();
    } else {
        --activityBarPosition;
    }
}

void PasswordCrackerWindow::activityBarGrowTick()
{
    if (activityBarPosition >= 0 && activityBarPosition <= 18 && activityBarSegments[activityBarPosition])
        activityBarSegments[activityBarPosition]->show();
    // The grow shows segments 5 up to 18 and turns at 18, and the next shrink tick hides 18 again.
    if (activityBarPosition >= 18) {
        activityGrowTimer.stop();
        activityShrinkTimer.start();
    } else {
        ++activityBarPosition;
    }
}

void PasswordCrackerWindow::closeAllWatchTick()
{
    ToolWindow::closeAllWatchTick();
    // While the cracker owns the trace the target box is disabled, so the target cannot be changed
    // mid-crack; the check runs on every watch tick.
    targetBox->setEnabled(gameState().traceState.owner != TraceOwner::Cracker);
}
