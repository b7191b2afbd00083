/*
 * Connects the agent to a server by address and takes it through the break-in. The target box
 * looks the server up, the password box checks the guess, and a correct password opens the menu
 * panel with the bank balance and, when the server holds files, its files. PassBox, Box and
 * MoneyBox are built at one rectangle and shown, hidden or raised to mark the step on screen. The
 * first password check starts a trace owned by the connection, which tmrTrace reports in the
 * status line; closing or disconnecting stops it.
 */
#include "tools/sConnect.h"

#include "core/Desktop.h"
#include "core/Durations.h"
#include "tools/Bas_Targets.h"
#include "tools/Bas_Trace.h"
#include "tools/MoneyTransfer.h"
#include "tools/targetBox.h"
#include "tools/xFiles.h"
#include "ui/controlTable.h"
#include "ui/windowLook.h"
#include "ui/palette.h"
#include "ui/pictureButton.h"
#include "ui/pictures.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace Controls;

namespace {

constexpr QRgb Heading = 0xff387acb;   // red 56, green 122, blue 203
constexpr QRgb ErrorRed = 0xffff0000;
// The status line's colour for every ordinary message; Traced takes its place only while the
// connection's own trace is reported.
const QColor StatusBlue(62, 106, 238);
const QColor Traced(255, 0, 0);
const Font Data{"Verdana", 8.25, true};
const Font Large{"Verdana", 14.25};
const Font LargeBold{"Verdana", 14.25, true};

// The window's top-level controls. PassBox, Box and MoneyBox share the rectangle at 120,1320, 3455
// by 1455, so the one shown or raised last is the one seen. Label2 lies across the connect and
// disconnect buttons at top 960 and is mouse-transparent, so clicks still reach them while the
// refusal banner blinks.
const Control<sConnect> Layout[] = {
    // name         member                kind                 left   top  width height  font
    {"txtTarget", &sConnect::txtTarget, Kind::TextBox,         360,  600, 3015,  285, Data, PaleGreen, Black,
     Qt::AlignCenter, nullptr, "Enter Target"},
    {"lo",        &sConnect::lo,        Kind::PictureButton,   180,  600,  165,  285},
    {"ko",        &sConnect::ko,        Kind::PictureButton,  3360,  600,  165,  285},
    {"Image7",    &sConnect::Image7,    Kind::PictureButton,  2100,  960, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-connect.imz"},
    {"Image9",    &sConnect::Image9,    Kind::PictureButton,   240,  960, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-disconnect.imz", nullptr, false},
    {"Status",    &sConnect::Status,    Kind::Label,           120, 2820, 3495,  255, Data, PaleGreen, NoColour,
     Qt::AlignCenter, nullptr, "Not Connected", true, PlainText},
    {"PassBox",   &sConnect::PassBox,   Kind::Panel,           120, 1320, 3455, 1455, {}, NoColour, Black, {},
     nullptr, nullptr, false},
    {"Label2",    &sConnect::Label2,    Kind::Label,             0,  960, 3495,  375, LargeBold, ErrorRed, NoColour,
     Qt::AlignCenter, nullptr, "PASSWORD ERROR", false, PlainText | MouseTransparent},
    {"Box",       &sConnect::Box,       Kind::Panel,           120, 1320, 3455, 1455, {}, NoColour, Black, {},
     nullptr, nullptr, false},
    {"MoneyBox",  &sConnect::MoneyBox,  Kind::Panel,           120, 1320, 3455, 1455, {}, NoColour, Black, {},
     nullptr, nullptr, false},
};

// Children of PassBox, placed inside it: the password box between its own pair of data-list
// arrows, and the OK button below.
const Control<sConnect> PassLayout[] = {
    // name      member             kind                 left  top  width height  font
    {"Label1", {},                Kind::Label,            0,  120, 3455,  255, Data, White, NoColour, Qt::AlignCenter,
     nullptr, "Enter Password"},
    {"tpass",  &sConnect::tpass,  Kind::TextBox,        480,  480, 2495,  285, Data, White, 0xff272727,
     Qt::AlignCenter},
    {"lo2",    &sConnect::lo2,    Kind::PictureButton,  300,  480,  165,  285},
    {"ko2",    &sConnect::ko2,    Kind::PictureButton, 2990,  480,  165,  285},
    {"Image8", &sConnect::Image8, Kind::PictureButton, 1050,  960, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-ok.imz"},
};

// Children of Box: two menu rows, each a heading beside the same icon; CheckPass shows or hides
// the Files row for each server.
const Control<sConnect> BoxLayout[] = {
    // name  member         kind                 left  top  width height  font
    {"l1", &sConnect::l1, Kind::Label,          240,  240, 2400,  375, Large, Heading, NoColour,
     Qt::AlignLeft | Qt::AlignVCenter, nullptr, "Bank Balance"},
    {"f1", &sConnect::f1, Kind::PictureButton, 2760,  180,  480,  480, {}, NoColour, NoColour, {},
     "\\id\\m-15.imz"},
    {"l2", &sConnect::l2, Kind::Label,          240,  840, 2400,  375, Large, Heading, NoColour,
     Qt::AlignLeft | Qt::AlignVCenter, nullptr, "Files"},
    {"f2", &sConnect::f2, Kind::PictureButton, 2760,  780,  480,  480, {}, NoColour, NoColour, {},
     "\\id\\m-15.imz"},
};

// Children of MoneyBox: the address and balance lines, the Transfer button, the bank-code row
// (arrow, code box, confirm) and the close button.
const Control<sConnect> MoneyLayout[] = {
    // name        member               kind                 left  top  width height  font
    {"lblIP",    &sConnect::lblIP,    Kind::Label,           60,  120, 3335,  255, {"Verdana", 9, true},
     PaleGreen, NoColour, Qt::AlignLeft | Qt::AlignVCenter, nullptr, nullptr, true, PlainText},
    {"lblMoney", &sConnect::lblMoney, Kind::Label,          120,  420, 3215,  375, Large, White, NoColour,
     Qt::AlignLeft | Qt::AlignVCenter, nullptr, nullptr, true, PlainText},
    {"i10",      &sConnect::i10,      Kind::PictureButton,  120,  840, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-transfer.imz"},
    {"i11",      &sConnect::i11,      Kind::Picture,       1560,  885,  240,  285},
    {"tAcc",     &sConnect::tAcc,     Kind::TextBox,       1860,  885,  900,  285, Data, PaleGreen, Black,
     Qt::AlignCenter, nullptr, AgencyBankCode},
    {"i12",      &sConnect::i12,      Kind::PictureButton, 2820,  885,  450,  285, {}, NoColour, NoColour, {},
     "\\id\\w-confirm.imz"},
    {"i8",       &sConnect::i8,       Kind::PictureButton, 2400, 1260,  930,  150, {}, NoColour, NoColour, {},
     "\\id\\w-close.imz"},
};

// Routes a message with its subject to the desktop's message window.
void showMessage(const char* subject, const QString& text)
{
    desktop().Show_Message(QLatin1String(subject), text, 0);
}

} // namespace

sConnect::sConnect(QWidget* parent)
    : ToolWindow(QStringLiteral("sConnect"), parent)
{
    // Layout goes first because it creates PassBox, Box and MoneyBox, which the three tables that
    // follow use as parents.
    buildControls(this, this, Layout);
    buildControls(this, PassBox, PassLayout);
    buildControls(this, Box, BoxLayout);
    buildControls(this, MoneyBox, MoneyLayout);
    // A pale green frame around the money box.
    MoneyBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    MoneyBox->setLineWidth(1);
    setTextColour(MoneyBox, DataGreen);
    // The password may be up to 50 characters long and the bank code up to 6.
    tpass->setMaxLength(50);
    tAcc->setMaxLength(6);
    i11->setPixmap(arrowPicture(i11->size(), Qt::RightArrow, i11));
    i11->setAccessibleName(QStringLiteral("Arrow"));
    // Both icons show the same file picture; this one opens the server's money.
    f1->setAccessibleName(QStringLiteral("Bank balance"));

    // Both arrow pairs step the same ListPos, so a step taken from the password box goes on from
    // where the target box left off; openingSteps sets it back to 0.
    wireDataListArrows(lo, ko, txtTarget, &ListPos);
    wireDataListArrows(lo2, ko2, tpass, &ListPos);
    clearPromptOnFocus(txtTarget);
    // The window filters both boxes for ENTER; see eventFilter.
    txtTarget->installEventFilter(this);
    tpass->installEventFilter(this);
    connect(Image7, &PictureButton::clicked, this, &sConnect::Connect_Now);
    connect(Image9, &PictureButton::clicked, this, &sConnect::Disconnect);
    connect(Image8, &PictureButton::clicked, this, &sConnect::CheckPass);
    connect(f1, &PictureButton::clicked, this, &sConnect::openMoneyBox);
    connect(f2, &PictureButton::clicked, this, &sConnect::openServerFiles);
    connect(i10, &PictureButton::clicked, this, &sConnect::showBankCodeEntry);
    connect(i8, &PictureButton::clicked, this, &sConnect::closeMoneyBox);
    connect(i12, &PictureButton::clicked, this, &sConnect::submitBankCode);

    tmrOK.setInterval(Durations::TransferDoneMs);
    // A precise timer keeps the refusal blink even.
    tmrError.setTimerType(Qt::PreciseTimer);
    tmrError.setInterval(Durations::PasswordBlinkMs);
    tmrx.setInterval(Durations::UnknownTargetMs);
    tmrTrace.setInterval(Durations::ConnectTraceShowMs);
    // The timers are only armed here. Connect_Now, refusePassword, transferBalance and
    // openingSteps start them.
    connect(&tmrOK, &QTimer::timeout, this, &sConnect::finishTransfer);
    connect(&tmrError, &QTimer::timeout, this, &sConnect::blinkRefusal);
    connect(&tmrx, &QTimer::timeout, this, &sConnect::showNotConnected);
    connect(&tmrTrace, &QTimer::timeout, this, &sConnect::showTraceStatus);
}

void sConnect::openingSteps()
{
    Image7->show();
    ListPos = 0;
    // Polls the trace state for the status line for as long as the window is open.
    tmrTrace.start();
}

void sConnect::closingSteps()
{
    tmrOK.stop();
    tmrError.stop();
    tmrx.stop();
    tmrTrace.stop();
    // Ends the trace held under TraceKey along with the timers.
    Bas_Trace::Stop_Trace(TraceKey);
}

bool sConnect::eventFilter(QObject* watched, QEvent* event)
{
    // ENTER in the target box connects and ENTER in the password box checks the guess, and
    // returning true swallows the key there. Every other event goes on to ToolWindow.
    if (event->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        if (watched == txtTarget) {
            Connect_Now();
            return true;
        }
        if (watched == tpass) {
            CheckPass();
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void sConnect::setStatus(const QColor& colour, const QString& text)
{
    setTextColour(Status, colour);
    Status->setText(text);
}

void sConnect::Connect_Now()
{
    // Any active trace blocks a new connection, whatever tool owns it.
    if (Game().TraceState.traceActive) {
        showMessage("Already Connected",
                    QStringLiteral("You are already connected to a computer on the password cracker. Please wait "
                                   "until that operation is complete."));
        return;
    }
    if (txtTarget->text().trimmed().isEmpty()) {
        showMessage("Unable to Connect", QStringLiteral("Check you are using the correct IP Address or hostname"));
        return;
    }
    // The box is rewritten trimmed and lower-cased before the lookup, so it shows the exact form
    // that was searched for.
    txtTarget->setText(txtTarget->text().trimmed().toLower());
    const std::optional<ServerRecord> found = Bas_Targets::Find_Target(txtTarget->text());
    if (!found) {
        setStatus(StatusBlue, QStringLiteral("Unable to Connect - Unknown Target"));
        // tmrx brings back "Not Connected" after UnknownTargetMs.
        tmrx.start();
        return;
    }
    // A server without a password has nothing to break: say so rather than stand still, and leave
    // nothing of an earlier target on screen (its password box would let an empty password in and
    // show that target's balance). The connection stays with the server it was with.
    if (found->password.trimmed().isEmpty()) {
        tmrError.stop();
        Label2->hide();
        PassBox->hide();
        tpass->clear();
        Box->hide();
        MoneyBox->hide();
        Image9->hide();
        Image7->show();
        setStatus(StatusBlue, QStringLiteral("No Password Required"));
        tmrx.start();
        return;
    }
    // From here CurrentServer is the new target. The money and address labels are filled now,
    // though MoneyBox stays hidden until its icon is clicked.
    CurrentServer = *found;
    lblMoney->setText(QStringLiteral("$") + QString::number(CurrentServer.money));
    setFittedText(lblIP, QStringLiteral("Account Balance: ") + CurrentServer.ip);
    setStatus(StatusBlue, QStringLiteral("Connected to ") + CurrentServer.ip);
    Image7->hide();
    // A blink left running by an earlier refusal is stopped before Label2 is hidden; otherwise its
    // next tick would show the banner again.
    tmrError.stop();
    Image9->show();
    Label2->hide();
    PassBox->show();
    MoneyBox->hide();
    tpass->setFocus();
}

void sConnect::showNotConnected()
{
    // tmrx fires only once, because it stops itself.
    tmrx.stop();
    setStatus(StatusBlue, QStringLiteral("Not Connected"));
}

void sConnect::CheckPass()
{
    // The first check starts the trace. Later checks find the connection already owning it and
    // leave its count running, so it does not restart.
    if (Game().TraceState.traceOwner != TraceOwner::Connection)
        Bas_Trace::Start_Trace(CurrentServer, TraceKey, TraceOwner::Connection);
    // Both sides are trimmed and compared without regard to case, so a guess of " abc " matches a
    // stored "ABC".
    if (tpass->text().trimmed().toLower() == CurrentServer.password.trimmed().toLower()) {
        // The Files row appears only for a server whose filecount is not zero.
        const bool files = CurrentServer.filecount != 0;
        l2->setVisible(files);
        f2->setVisible(files);
        PassBox->hide();
        Box->show();
        return;
    }
    // The banner is shown before the blink starts, so the first tick hides it.
    Label2->show();
    refusePassword();
}

void sConnect::refusePassword()
{
    tpass->clear();
    tpass->setFocus();
    tmrError.start();
    // Ticks count from 1, and blinkRefusal stops the timer on the tick that reaches 6.
    ErrorBlinks = 1;
}

void sConnect::blinkRefusal()
{
    ++ErrorBlinks;
    if (ErrorBlinks > 5)
        tmrError.stop();
    // Traced through: the banner is shown at 1, then ticks give 2 hidden, 3 shown, 4 hidden and 5
    // shown. At 6 the timer stops but the toggle still runs, so the banner ends hidden after five
    // toggles.
    Label2->setVisible(!Label2->isVisible());
}

void sConnect::showTraceStatus()
{
    const TraceStateRecord& trace = Game().TraceState;
    // Only the connection's own trace is reported; under any other owner the status line keeps its
    // last text. For example, traceRemaining 12 reads "You are being traced... (12)".
    if (trace.traceOwner == TraceOwner::Connection)
        setStatus(Traced, QStringLiteral("You are being traced... (") + QString::number(trace.traceRemaining)
                              + QStringLiteral(")"));
}

void sConnect::showBankCodeRow(bool shown)
{
    // The arrow, the code box and the confirm button always show or hide together.
    i11->setVisible(shown);
    i12->setVisible(shown);
    tAcc->setVisible(shown);
}

void sConnect::openMoneyBox()
{
    MoneyBox->show();
    // Raised over Box, which sits at the same rectangle. The code row stays hidden until Transfer
    // is pressed.
    MoneyBox->raise();
    showBankCodeRow(false);
}

void sConnect::showBankCodeEntry()
{
    showBankCodeRow(true);
}

void sConnect::closeMoneyBox()
{
    showBankCodeRow(false);
    MoneyBox->hide();
}

void sConnect::openServerFiles()
{
    // The current server goes into the game state's viewed server before the files tool is shown.
    Game().ViewedServer = CurrentServer;
    showTool<xFiles>();
}

void sConnect::submitBankCode()
{
    // When mayTransfer refuses, nothing on screen changes.
    if (!MoneyTransfer::mayTransfer(CurrentServer, tAcc->text()))
        return;
    lblMoney->setText(QStringLiteral("Transferring..."));
    transferBalance();
}

void sConnect::transferBalance()
{
    // The timer starts before the transfer, and finishTransfer runs once after TransferDoneMs.
    tmrOK.start();
    MoneyTransfer::transferBalance(CurrentServer);
}

void sConnect::finishTransfer()
{
    setStatus(StatusBlue, QStringLiteral("Transfer Complete"));
    tmrOK.stop();
    // Shows CurrentServer.money as it stands when the timer fires.
    lblMoney->setText(QStringLiteral("$") + QString::number(CurrentServer.money));
    MoneyBox->hide();
}

void sConnect::Disconnect()
{
    PassBox->hide();
    tpass->clear();
    MoneyBox->hide();
    Image9->hide();
    // Stops the connection's trace and closes the server files window, then returns the window to
    // its Connect button.
    Bas_Trace::Stop_Trace(TraceKey);
    Image7->show();
    desktop().serverFiles().closeServerFiles();
    Box->hide();
    setStatus(StatusBlue, QStringLiteral("Not Connected"));
}
