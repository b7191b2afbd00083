#include "tools/connectionWindow.h"

#include "core/Desktop.h"
#include "core/Durations.h"
#include "tools/Targets.h"
#include "tools/Trace.h"
#include "tools/MoneyTransfer.h"
#include "tools/targetBox.h"
#include "tools/serverFilesWindow.h"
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
const QColor StatusBlue(62, 106, 238);
const QColor Traced(255, 0, 0);
const Font Data{"Verdana", 8.25, true};
const Font Large{"Verdana", 14.25};
const Font LargeBold{"Verdana", 14.25, true};

const Control<ConnectionWindow> Layout[] = {
    // name         member                kind                 left   top  width height  font
    {"txtTarget", &ConnectionWindow::txtTarget, Kind::TextBox,         360,  600, 3015,  285, Data, PaleGreen, Black,
     Qt::AlignCenter, nullptr, "Enter Target"},
    {"lo",        &ConnectionWindow::lo,        Kind::PictureButton,   180,  600,  165,  285},
    {"ko",        &ConnectionWindow::ko,        Kind::PictureButton,  3360,  600,  165,  285},
    {"Image7",    &ConnectionWindow::Image7,    Kind::PictureButton,  2100,  960, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-connect.imz"},
    {"Image9",    &ConnectionWindow::Image9,    Kind::PictureButton,   240,  960, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-disconnect.imz", nullptr, false},
    {"Status",    &ConnectionWindow::Status,    Kind::Label,           120, 2820, 3495,  255, Data, PaleGreen, NoColour,
     Qt::AlignCenter, nullptr, "Not Connected", true, PlainText},
    {"PassBox",   &ConnectionWindow::PassBox,   Kind::Panel,           120, 1320, 3455, 1455, {}, NoColour, Black, {},
     nullptr, nullptr, false},
    {"Label2",    &ConnectionWindow::Label2,    Kind::Label,             0,  960, 3495,  375, LargeBold, ErrorRed, NoColour,
     Qt::AlignCenter, nullptr, "PASSWORD ERROR", false, PlainText | MouseTransparent},
    {"Box",       &ConnectionWindow::Box,       Kind::Panel,           120, 1320, 3455, 1455, {}, NoColour, Black, {},
     nullptr, nullptr, false},
    {"MoneyBox",  &ConnectionWindow::MoneyBox,  Kind::Panel,           120, 1320, 3455, 1455, {}, NoColour, Black, {},
     nullptr, nullptr, false},
};

const Control<ConnectionWindow> PassLayout[] = {
    // name      member             kind                 left  top  width height  font
    {"Label1", {},                Kind::Label,            0,  120, 3455,  255, Data, White, NoColour, Qt::AlignCenter,
     nullptr, "Enter Password"},
    {"tpass",  &ConnectionWindow::tpass,  Kind::TextBox,        480,  480, 2495,  285, Data, White, 0xff272727,
     Qt::AlignCenter},
    {"lo2",    &ConnectionWindow::lo2,    Kind::PictureButton,  300,  480,  165,  285},
    {"ko2",    &ConnectionWindow::ko2,    Kind::PictureButton, 2990,  480,  165,  285},
    {"Image8", &ConnectionWindow::Image8, Kind::PictureButton, 1050,  960, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-ok.imz"},
};

const Control<ConnectionWindow> BoxLayout[] = {
    // name  member         kind                 left  top  width height  font
    {"l1", &ConnectionWindow::l1, Kind::Label,          240,  240, 2400,  375, Large, Heading, NoColour,
     Qt::AlignLeft | Qt::AlignVCenter, nullptr, "Bank Balance"},
    {"f1", &ConnectionWindow::f1, Kind::PictureButton, 2760,  180,  480,  480, {}, NoColour, NoColour, {},
     "\\id\\m-15.imz"},
    {"l2", &ConnectionWindow::l2, Kind::Label,          240,  840, 2400,  375, Large, Heading, NoColour,
     Qt::AlignLeft | Qt::AlignVCenter, nullptr, "Files"},
    {"f2", &ConnectionWindow::f2, Kind::PictureButton, 2760,  780,  480,  480, {}, NoColour, NoColour, {},
     "\\id\\m-15.imz"},
};

const Control<ConnectionWindow> MoneyLayout[] = {
    // name        member               kind                 left  top  width height  font
    {"lblIP",    &ConnectionWindow::lblIP,    Kind::Label,           60,  120, 3335,  255, {"Verdana", 9, true},
     PaleGreen, NoColour, Qt::AlignLeft | Qt::AlignVCenter, nullptr, nullptr, true, PlainText},
    {"lblMoney", &ConnectionWindow::lblMoney, Kind::Label,          120,  420, 3215,  375, Large, White, NoColour,
     Qt::AlignLeft | Qt::AlignVCenter, nullptr, nullptr, true, PlainText},
    {"i10",      &ConnectionWindow::i10,      Kind::PictureButton,  120,  840, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-transfer.imz"},
    {"i11",      &ConnectionWindow::i11,      Kind::Picture,       1560,  885,  240,  285},
    {"tAcc",     &ConnectionWindow::tAcc,     Kind::TextBox,       1860,  885,  900,  285, Data, PaleGreen, Black,
     Qt::AlignCenter, nullptr, AgencyBankCode},
    {"i12",      &ConnectionWindow::i12,      Kind::PictureButton, 2820,  885,  450,  285, {}, NoColour, NoColour, {},
     "\\id\\w-confirm.imz"},
    {"i8",       &ConnectionWindow::i8,       Kind::PictureButton, 2400, 1260,  930,  150, {}, NoColour, NoColour, {},
     "\\id\\w-close.imz"},
};

void showMessage(const char* subject, const QString& text)
{
    desktop().showMessage(QLatin1String(subject), text, 0);
}

} // namespace

ConnectionWindow::ConnectionWindow(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{
    buildControls(this, this, Layout);
    buildControls(this, PassBox, PassLayout);
    buildControls(this, Box, BoxLayout);
    buildControls(this, MoneyBox, MoneyLayout);
    // A pale green frame around the money box.
    MoneyBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    MoneyBox->setLineWidth(1);
    setTextColour(MoneyBox, DataGreen);
    tpass->setMaxLength(50);
    tAcc->setMaxLength(6);
    i11->setPixmap(arrowPicture(i11->size(), Qt::RightArrow, i11));
    i11->setAccessibleName(QStringLiteral("Arrow"));
    // Both icons show the same file picture; this one opens the server's money.
    f1->setAccessibleName(QStringLiteral("Bank balance"));

    wireDataListArrows(lo, ko, txtTarget, &ListPos);
    wireDataListArrows(lo2, ko2, tpass, &ListPos);
    clearPromptOnFocus(txtTarget);
    txtTarget->installEventFilter(this);
    tpass->installEventFilter(this);
    connect(Image7, &PictureButton::clicked, this, &ConnectionWindow::connectToTarget);
    connect(Image9, &PictureButton::clicked, this, &ConnectionWindow::disconnectFromTarget);
    connect(Image8, &PictureButton::clicked, this, &ConnectionWindow::checkPassword);
    connect(f1, &PictureButton::clicked, this, &ConnectionWindow::openMoneyPanel);
    connect(f2, &PictureButton::clicked, this, &ConnectionWindow::openServerFiles);
    connect(i10, &PictureButton::clicked, this, &ConnectionWindow::showBankCodeEntry);
    connect(i8, &PictureButton::clicked, this, &ConnectionWindow::closeMoneyPanel);
    connect(i12, &PictureButton::clicked, this, &ConnectionWindow::submitBankCode);

    tmrOK.setInterval(Durations::TransferDoneMs);
    tmrError.setTimerType(Qt::PreciseTimer);
    tmrError.setInterval(Durations::PasswordBlinkMs);
    tmrx.setInterval(Durations::UnknownTargetMs);
    tmrTrace.setInterval(Durations::ConnectTraceShowMs);
    connect(&tmrOK, &QTimer::timeout, this, &ConnectionWindow::finishTransfer);
    connect(&tmrError, &QTimer::timeout, this, &ConnectionWindow::blinkRefusal);
    connect(&tmrx, &QTimer::timeout, this, &ConnectionWindow::showNotConnected);
    connect(&tmrTrace, &QTimer::timeout, this, &ConnectionWindow::showTraceStatus);
}

void ConnectionWindow::openingSteps()
{
    Image7->show();
    ListPos = 0;
    tmrTrace.start();
}

void ConnectionWindow::closingSteps()
{
    tmrOK.stop();
    tmrError.stop();
    tmrx.stop();
    tmrTrace.stop();
    Trace::stopTrace(TraceKey);
}

bool ConnectionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        if (watched == txtTarget) {
            connectToTarget();
            return true;
        }
        if (watched == tpass) {
            checkPassword();
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void ConnectionWindow::setStatus(const QColor& colour, const QString& text)
{
    setTextColour(Status, colour);
    Status->setText(text);
}

void ConnectionWindow::connectToTarget()
{
    if (gameState().traceState.traceActive) {
        showMessage("Already Connected",
                    QStringLiteral("You are already connected to a computer on the password cracker. Please wait "
                                   "until that operation is complete."));
        return;
    }
    if (txtTarget->text().trimmed().isEmpty()) {
        showMessage("Unable to Connect", QStringLiteral("Check you are using the correct IP Address or hostname"));
        return;
    }
    txtTarget->setText(txtTarget->text().trimmed().toLower());
    const std::optional<ServerRecord> found = Targets::findTarget(txtTarget->text());
    if (!found) {
        setStatus(StatusBlue, QStringLiteral("Unable to Connect - Unknown Target"));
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
    CurrentServer = *found;
    lblMoney->setText(QStringLiteral("$") + QString::number(CurrentServer.money));
    setFittedText(lblIP, QStringLiteral("Account Balance: ") + CurrentServer.ip);
    setStatus(StatusBlue, QStringLiteral("Connected to ") + CurrentServer.ip);
    Image7->hide();
    tmrError.stop();
    Image9->show();
    Label2->hide();
    PassBox->show();
    MoneyBox->hide();
    tpass->setFocus();
}

void ConnectionWindow::showNotConnected()
{
    tmrx.stop();
    setStatus(StatusBlue, QStringLiteral("Not Connected"));
}

void ConnectionWindow::checkPassword()
{
    if (gameState().traceState.traceOwner != TraceOwner::Connection)
        Trace::startTrace(CurrentServer, TraceKey, TraceOwner::Connection);
    if (tpass->text().trimmed().toLower() == CurrentServer.password.trimmed().toLower()) {
        const bool files = CurrentServer.filecount != 0;
        l2->setVisible(files);
        f2->setVisible(files);
        PassBox->hide();
        Box->show();
        return;
    }
    Label2->show();
    refusePassword();
}

void ConnectionWindow::refusePassword()
{
    tpass->clear();
    tpass->setFocus();
    tmrError.start();
    ErrorBlinks = 1;
}

void ConnectionWindow::blinkRefusal()
{
    ++ErrorBlinks;
    if (ErrorBlinks > 5)
        tmrError.stop();
    Label2->setVisible(!Label2->isVisible());
}

void ConnectionWindow::showTraceStatus()
{
    const TraceStateRecord& trace = gameState().traceState;
    if (trace.traceOwner == TraceOwner::Connection)
        setStatus(Traced, QStringLiteral("You are being traced... (") + QString::number(trace.traceRemaining)
                              + QStringLiteral(")"));
}

void ConnectionWindow::showBankCodeRow(bool shown)
{
    i11->setVisible(shown);
    i12->setVisible(shown);
    tAcc->setVisible(shown);
}

void ConnectionWindow::openMoneyPanel()
{
    MoneyBox->show();
    MoneyBox->raise();
    showBankCodeRow(false);
}

void ConnectionWindow::showBankCodeEntry()
{
    showBankCodeRow(true);
}

void ConnectionWindow::closeMoneyPanel()
{
    showBankCodeRow(false);
    MoneyBox->hide();
}

void ConnectionWindow::openServerFiles()
{
    gameState().viewedServer = CurrentServer;
    showTool<ServerFilesWindow>();
}

void ConnectionWindow::submitBankCode()
{
    if (!MoneyTransfer::mayTransfer(CurrentServer, tAcc->text()))
        return;
    lblMoney->setText(QStringLiteral("Transferring..."));
    transferBalance();
}

void ConnectionWindow::transferBalance()
{
    tmrOK.start();
    MoneyTransfer::transferBalance(CurrentServer);
}

void ConnectionWindow::finishTransfer()
{
    setStatus(StatusBlue, QStringLiteral("Transfer Complete"));
    tmrOK.stop();
    lblMoney->setText(QStringLiteral("$") + QString::number(CurrentServer.money));
    MoneyBox->hide();
}

void ConnectionWindow::disconnectFromTarget()
{
    PassBox->hide();
    tpass->clear();
    MoneyBox->hide();
    Image9->hide();
    Trace::stopTrace(TraceKey);
    Image7->show();
    desktop().serverFiles().closeServerFiles();
    Box->hide();
    setStatus(StatusBlue, QStringLiteral("Not Connected"));
}
