/*
 * Drives the connection tool. A typed target is resolved to a server, a password is checked
 * against it while a trace owned by this window runs, and a correct password opens panels for the
 * server's files and money. Three panels share one rectangle and are shown and hidden to move
 * between those stages. currentServer holds the copy of the connected server that every later step
 * reads and the transfer zeroes. Four timers pace the status reset, the refusal blink, the
 * transfer result and the trace counter, and closing the window stops them all along with its
 * trace.
 */
#include "tools/connectionWindow.h"

#include "core/Desktop.h"
#include "core/Durations.h"
#include "tools/MoneyTransfer.h"
#include "tools/Targets.h"
#include "tools/Trace.h"
#include "tools/serverFilesWindow.h"
#include "tools/targetBox.h"
#include "ui/controlTable.h"
#include "ui/palette.h"
#include "ui/pictureButton.h"
#include "ui/pictures.h"
#include "ui/windowLook.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Controls;

namespace {

constexpr QRgb Heading = 0xff387acb; // red 56, green 122, blue 203
// The colour of the PASSWORD ERROR label.
constexpr QRgb ErrorRed = 0xffff0000;
// Used for every status line except the trace countdown.
const QColor StatusBlue(62, 106, 238);
// The colour of the trace countdown in the status line.
const QColor Traced(255, 0, 0);
const Font Data{"Verdana", 8.25, true};
const Font Large{"Verdana", 14.25};
const Font LargeBold{"Verdana", 14.25, true};

// clang-format off
const Control<ConnectionWindow> Layout[] = {
    // name       member                                   kind                 left   top width height  font
    {"txtTarget", &ConnectionWindow::targetBox,            Kind::TextBox,        360,  600, 3015,  285, Data, PaleGreen, Black,
     Qt::AlignCenter, nullptr, "Enter Target"},
    {"lo",        &ConnectionWindow::previousTargetButton, Kind::PictureButton,  180,  600,  165,  285},
    {"ko",        &ConnectionWindow::nextTargetButton,     Kind::PictureButton, 3360,  600,  165,  285},
    {"Image7",    &ConnectionWindow::connectButton,        Kind::PictureButton, 2100,  960, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-connect.imz"},
    {"Image9",    &ConnectionWindow::disconnectButton,     Kind::PictureButton,  240,  960, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-disconnect.imz", nullptr, false},
    {"Status",    &ConnectionWindow::statusLabel,          Kind::Label,          120, 2820, 3495,  255, Data, PaleGreen, NoColour,
     Qt::AlignCenter, nullptr, "Not Connected", true, PlainText},
    {"PassBox",   &ConnectionWindow::passwordPanel,        Kind::Panel,          120, 1320, 3455, 1455, {}, NoColour, Black, {},
     nullptr, nullptr, false},
    {"Label2",    &ConnectionWindow::passwordErrorLabel,   Kind::Label,            0,  960, 3495,  375, LargeBold, ErrorRed, NoColour,
     Qt::AlignCenter, nullptr, "PASSWORD ERROR", false, PlainText | MouseTransparent},
    {"Box",       &ConnectionWindow::connectedPanel,       Kind::Panel,          120, 1320, 3455, 1455, {}, NoColour, Black, {},
     nullptr, nullptr, false},
    {"MoneyBox",  &ConnectionWindow::moneyPanel,           Kind::Panel,          120, 1320, 3455, 1455, {}, NoColour, Black, {},
     nullptr, nullptr, false},
};
// clang-format on

// clang-format off
const Control<ConnectionWindow> PassLayout[] = {
    // name    member                                     kind                 left  top width height  font
    {"Label1", {},                                        Kind::Label,            0, 120, 3455, 255, Data, White, NoColour, Qt::AlignCenter,
     nullptr, "Enter Password"},
    {"tpass",  &ConnectionWindow::passwordBox,            Kind::TextBox,        480, 480, 2495, 285, Data, White, 0xff272727,
     Qt::AlignCenter},
    {"lo2",    &ConnectionWindow::previousPasswordButton, Kind::PictureButton,  300, 480,  165, 285},
    {"ko2",    &ConnectionWindow::nextPasswordButton,     Kind::PictureButton, 2990, 480,  165, 285},
    {"Image8", &ConnectionWindow::passwordOkButton,       Kind::PictureButton, 1050, 960, 1350, 375, {}, NoColour, NoColour, {},
     "\\id\\w-ok.imz"},
};
// clang-format on

// clang-format off
const Control<ConnectionWindow> BoxLayout[] = {
    // name member                                kind                 left  top width height  font
    {"l1", &ConnectionWindow::bankBalanceCaption, Kind::Label,          240, 240, 2400, 375, Large, Heading, NoColour,
     Qt::AlignLeft | Qt::AlignVCenter, nullptr, "Bank Balance"},
    {"f1", &ConnectionWindow::bankBalanceIcon,    Kind::PictureButton, 2760, 180,  480, 480, {}, NoColour, NoColour, {},
     "\\id\\m-15.imz"},
    {"l2", &ConnectionWindow::filesCaption,       Kind::Label,          240, 840, 2400, 375, Large, Heading, NoColour,
     Qt::AlignLeft | Qt::AlignVCenter, nullptr, "Files"},
    {"f2", &ConnectionWindow::filesIcon,          Kind::PictureButton, 2760, 780,  480, 480, {}, NoColour, NoColour, {},
     "\\id\\m-15.imz"},
};
// clang-format on

// clang-format off
const Control<ConnectionWindow> MoneyLayout[] = {
    // name      member                                    kind                 left   top width height  font
    {"lblIP",    &ConnectionWindow::balanceHeading,        Kind::Label,           60,  120, 3335, 255, {"Verdana", 9, true},
     PaleGreen, NoColour, Qt::AlignLeft | Qt::AlignVCenter, nullptr, nullptr, true, PlainText},
    {"lblMoney", &ConnectionWindow::balanceLabel,          Kind::Label,          120,  420, 3215, 375, Large, White, NoColour,
     Qt::AlignLeft | Qt::AlignVCenter, nullptr, nullptr, true, PlainText},
    {"i10",      &ConnectionWindow::transferButton,        Kind::PictureButton,  120,  840, 1350, 375, {}, NoColour, NoColour, {},
     "\\id\\w-transfer.imz"},
    {"i11",      &ConnectionWindow::bankCodeArrow,         Kind::Picture,       1560,  885,  240, 285},
    {"tAcc",     &ConnectionWindow::bankCodeBox,           Kind::TextBox,       1860,  885,  900, 285, Data, PaleGreen, Black,
     Qt::AlignCenter, nullptr, AgencyBankCode},
    {"i12",      &ConnectionWindow::confirmTransferButton, Kind::PictureButton, 2820,  885,  450, 285, {}, NoColour, NoColour, {},
     "\\id\\w-confirm.imz"},
    {"i8",       &ConnectionWindow::closeMoneyPanelButton, Kind::PictureButton, 2400, 1260,  930, 150, {}, NoColour, NoColour, {},
     "\\id\\w-close.imz"},
};
// clang-format on

void showMessage(const char* subject, const QString& text)
{
    // Every message box in this window goes through this, with 0 as the last argument.
    desktop().showMessage(QLatin1String(subject), text, 0);
}

} // namespace

ConnectionWindow::ConnectionWindow(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{
    // The main layout creates the three panels, so it must be built before the layouts placed
    // inside them.
    buildControls(this, this, Layout);
    buildControls(this, passwordPanel, PassLayout);
    buildControls(this, connectedPanel, BoxLayout);
    buildControls(this, moneyPanel, MoneyLayout);
    // A pale green frame around the money box.
    moneyPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    moneyPanel->setLineWidth(1);
    setTextColour(moneyPanel, DataGreen);
    // Caps typed input at 50 characters for a password and 6 for a bank code.
    passwordBox->setMaxLength(50);
    bankCodeBox->setMaxLength(6);
    bankCodeArrow->setPixmap(arrowPicture(bankCodeArrow->size(), Qt::RightArrow, bankCodeArrow));
    bankCodeArrow->setAccessibleName(QStringLiteral("Arrow"));
    // Both icons show the same file picture; this one opens the server's money.
    bankBalanceIcon->setAccessibleName(QStringLiteral("Bank balance"));

    // Both pairs of arrows step the same dataListPosition, so the password arrows carry on from
    // where the target arrows stopped.
    wireDataListArrows(previousTargetButton, nextTargetButton, targetBox, &dataListPosition);
    wireDataListArrows(previousPasswordButton, nextPasswordButton, passwordBox, &dataListPosition);
    clearPromptOnFocus(targetBox);
    // The filters let Enter in either box act like its button; see eventFilter.
    targetBox->installEventFilter(this);
    passwordBox->installEventFilter(this);
    connect(connectButton, &PictureButton::clicked, this, &ConnectionWindow::connectToTarget);
    connect(disconnectButton, &PictureButton::clicked, this, &ConnectionWindow::disconnectFromTarget);
    connect(passwordOkButton, &PictureButton::clicked, this, &ConnectionWindow::checkPassword);
    connect(bankBalanceIcon, &PictureButton::clicked, this, &ConnectionWindow::openMoneyPanel);
    connect(filesIcon, &PictureButton::clicked, this, &ConnectionWindow::openServerFiles);
    // Transfer only reveals the bank code row; the confirm button starts the transfer.
    connect(transferButton, &PictureButton::clicked, this, &ConnectionWindow::showBankCodeEntry);
    connect(closeMoneyPanelButton, &PictureButton::clicked, this, &ConnectionWindow::closeMoneyPanel);
    connect(confirmTransferButton, &PictureButton::clicked, this, &ConnectionWindow::submitBankCode);

    transferDoneTimer.setInterval(Durations::TransferDoneMs);
    // A precise timer keeps the blink intervals even.
    refusalBlinkTimer.setTimerType(Qt::PreciseTimer);
    refusalBlinkTimer.setInterval(Durations::PasswordBlinkMs);
    statusResetTimer.setInterval(Durations::UnknownTargetMs);
    traceStatusTimer.setInterval(Durations::ConnectTraceShowMs);
    // None of these timers is single-shot, so each handler meant to run once stops its own timer,
    // while showTraceStatus keeps repeating.
    connect(&transferDoneTimer, &QTimer::timeout, this, &ConnectionWindow::finishTransfer);
    connect(&refusalBlinkTimer, &QTimer::timeout, this, &ConnectionWindow::blinkRefusal);
    connect(&statusResetTimer, &QTimer::timeout, this, &ConnectionWindow::showNotConnected);
    connect(&traceStatusTimer, &QTimer::timeout, this, &ConnectionWindow::showTraceStatus);
}

void ConnectionWindow::openingSteps()
{
    connectButton->show();
    // Each opening starts the data list arrows from the first entry.
    dataListPosition = 0;
    // Repeats for as long as the window is open, refreshing the trace counter in the status line.
    traceStatusTimer.start();
}

void ConnectionWindow::closingSteps()
{
    transferDoneTimer.stop();
    refusalBlinkTimer.stop();
    statusResetTimer.stop();
    traceStatusTimer.stop();
    // stopTrace ignores the call when another tool's key owns the trace.
    Trace::stopTrace(traceKey);
}

bool ConnectionWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in either box is consumed so the box gets nothing more from it; every other event goes
    // to the base filter.
    if (event->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        if (watched == targetBox) {
            connectToTarget();
            return true;
        }
        if (watched == passwordBox) {
            checkPassword();
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void ConnectionWindow::setStatus(const QColor& colour, const QString& text)
{
    setTextColour(statusLabel, colour);
    statusLabel->setText(text);
}

void ConnectionWindow::connectToTarget()
{
    // Refused while any trace runs, whichever tool owns it, this window's own trace included.
    if (gameState().traceState.running) {
        showMessage("Already Connected",
                    QStringLiteral("You are already connected to a computer on the password cracker. Please wait "
                                   "until that operation is complete."));
        return;
    }
    if (targetBox->text().trimmed().isEmpty()) {
        showMessage("Unable to Connect", QStringLiteral("Check you are using the correct IP Address or hostname"));
        return;
    }
    // The box is rewritten trimmed and lower-cased, the form findTarget expects.
    targetBox->setText(targetBox->text().trimmed().toLower());
    const std::optional<ServerRecord> found = Targets::findTarget(targetBox->text());
    if (!found) {
        setStatus(StatusBlue, QStringLiteral("Unable to Connect - Unknown Target"));
        // The status goes back to Not Connected when statusResetTimer fires.
        statusResetTimer.start();
        return;
    }
    // A server without a password has nothing to break: say so rather than stand still, and leave
    // nothing of an earlier target on screen (its password box would let an empty password in and
    // show that target's balance). The connection stays with the server it was with.
    if (found->password.trimmed().isEmpty()) {
        refusalBlinkTimer.stop();
        passwordErrorLabel->hide();
        passwordPanel->hide();
        passwordBox->clear();
        connectedPanel->hide();
        moneyPanel->hide();
        disconnectButton->hide();
        connectButton->show();
        setStatus(StatusBlue, QStringLiteral("No Password Required"));
        statusResetTimer.start();
        return;
    }
    // Stored as a copy: the password check, the money panel and the files window all read this
    // copy.
    currentServer = *found;
    // The balance is written now, while the money panel is still hidden.
    balanceLabel->setText(QStringLiteral("$") + QString::number(currentServer.balance));
    setFittedText(balanceHeading, QStringLiteral("Account Balance: ") + currentServer.address);
    setStatus(StatusBlue, QStringLiteral("Connected to ") + currentServer.address);
    // Connect gives way to Disconnect, and any blink left from an earlier refusal is stopped with
    // its label hidden.
    connectButton->hide();
    refusalBlinkTimer.stop();
    disconnectButton->show();
    passwordErrorLabel->hide();
    passwordPanel->show();
    moneyPanel->hide();
    passwordBox->setFocus();
}

void ConnectionWindow::showNotConnected()
{
    statusResetTimer.stop();
    setStatus(StatusBlue, QStringLiteral("Not Connected"));
}

void ConnectionWindow::checkPassword()
{
    // The trace starts on the first attempt, right or wrong, and later attempts leave its
    // countdown running rather than restarting it.
    if (gameState().traceState.owner != TraceOwner::Connection)
        Trace::startTrace(currentServer, traceKey, TraceOwner::Connection);
    // Both sides are trimmed and lower-cased, so case and outer spaces never matter.
    if (passwordBox->text().trimmed().toLower() == currentServer.password.trimmed().toLower()) {
        // The files caption and icon appear only for a server with files; the money row is left as
        // built.
        const bool files = currentServer.fileCount != 0;
        filesCaption->setVisible(files);
        filesIcon->setVisible(files);
        passwordPanel->hide();
        connectedPanel->show();
        return;
    }
    // The label is shown before the blink starts, so the first blink tick hides it.
    passwordErrorLabel->show();
    refusePassword();
}

void ConnectionWindow::refusePassword()
{
    passwordBox->clear();
    passwordBox->setFocus();
    refusalBlinkTimer.start();
    // The five ticks raise the count from 2 to 6 and toggle the label each time: hidden, shown,
    // hidden, shown, hidden. The tick that reaches 6 also stops the timer.
    refusalBlinks = 1;
}

void ConnectionWindow::blinkRefusal()
{
    ++refusalBlinks;
    if (refusalBlinks > 5)
        refusalBlinkTimer.stop();
    passwordErrorLabel->setVisible(!passwordErrorLabel->isVisible());
}

void ConnectionWindow::showTraceStatus()
{
    const TraceStateRecord& trace = gameState().traceState;
    // Only this window's own trace is shown, as in "You are being traced... (12)"; otherwise the
    // status is left as it is.
    if (trace.owner == TraceOwner::Connection)
        setStatus(Traced, QStringLiteral("You are being traced... (") + QString::number(trace.secondsLeft)
                              + QStringLiteral(")"));
}

void ConnectionWindow::showBankCodeRow(bool shown)
{
    // The arrow, box and confirm button are shown and hidden together.
    bankCodeArrow->setVisible(shown);
    confirmTransferButton->setVisible(shown);
    bankCodeBox->setVisible(shown);
}

void ConnectionWindow::openMoneyPanel()
{
    moneyPanel->show();
    // The panels share one rectangle, so raise puts the money panel above the connected panel.
    moneyPanel->raise();
    // The bank code row stays hidden until Transfer is clicked.
    showBankCodeRow(false);
}

void ConnectionWindow::showBankCodeEntry()
{
    showBankCodeRow(true);
}

void ConnectionWindow::closeMoneyPanel()
{
    showBankCodeRow(false);
    moneyPanel->hide();
}

void ConnectionWindow::openServerFiles()
{
    // The server is handed to the game state before the files window is shown.
    gameState().viewedServer = currentServer;
    showTool<ServerFilesWindow>();
}

void ConnectionWindow::submitBankCode()
{
    // mayTransfer shows its own message box on a refusal, and the balance text is left unchanged
    // then.
    if (!MoneyTransfer::mayTransfer(currentServer, bankCodeBox->text()))
        return;
    balanceLabel->setText(QStringLiteral("Transferring..."));
    transferBalance();
}

void ConnectionWindow::transferBalance()
{
    // The money moves at once; the timer only delays the result on screen.
    transferDoneTimer.start();
    MoneyTransfer::transferBalance(currentServer);
}

void ConnectionWindow::finishTransfer()
{
    setStatus(StatusBlue, QStringLiteral("Transfer Complete"));
    // Stopped here because the timer would otherwise repeat.
    transferDoneTimer.stop();
    // The transfer zeroed currentServer, so this shows $0.
    balanceLabel->setText(QStringLiteral("$") + QString::number(currentServer.balance));
    moneyPanel->hide();
}

void ConnectionWindow::disconnectFromTarget()
{
    passwordPanel->hide();
    // The typed password is cleared so a later connection starts with an empty box.
    passwordBox->clear();
    moneyPanel->hide();
    disconnectButton->hide();
    // Only this window's trace key is stopped, so a trace owned by another tool carries on.
    Trace::stopTrace(traceKey);
    connectButton->show();
    // Any open server files are closed as well.
    desktop().serverFiles().closeServerFiles();
    connectedPanel->hide();
    setStatus(StatusBlue, QStringLiteral("Not Connected"));
}
