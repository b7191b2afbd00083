#pragma once
// The connection window: the agent connects to a target by address or host name, gives its
// password (which sets off the trace), then sees the server's balance and files; the balance can
// be transferred to the agent's cash with the agency's bank code.

#include "core/GameState.h"
#include "ui/toolWindow.h"

#include <QTimer>

class PictureButton;
class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

class ConnectionWindow : public ToolWindow {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "sConnect";
    explicit ConnectionWindow(QWidget* parent = nullptr);

    // Finds the target and opens the password step.
    void connectToTarget();
    // Checks the password; the first attempt starts the trace.
    void checkPassword();
    // The refusal: password box emptied, the error caption blinking.
    void refusePassword();
    // Back to not connected; the trace is lost and the files window closes.
    void disconnectFromTarget();
    // Starts the transfer's wait and has the balance carried to the agent's cash
    // (MoneyTransfer::transferBalance).
    void transferBalance();

    // Clicks of the connected box and the money box.
    void openMoneyPanel();
    void openServerFiles();
    void showBankCodeEntry();
    void closeMoneyPanel();
    void submitBankCode();

    // Timer ticks.
    void finishTransfer();
    void blinkRefusal();
    void showNotConnected();
    void showTraceStatus();

    ServerRecord CurrentServer;
    const int TraceKey = 0;
    int ListPos = 0;
    int ErrorBlinks = 0;

    QLineEdit* txtTarget = nullptr;
    PictureButton* lo = nullptr;
    PictureButton* ko = nullptr;
    PictureButton* Image7 = nullptr;
    PictureButton* Image9 = nullptr;
    QLabel* Status = nullptr;
    QWidget* PassBox = nullptr;
    QLineEdit* tpass = nullptr;
    PictureButton* Image8 = nullptr;
    PictureButton* lo2 = nullptr;
    PictureButton* ko2 = nullptr;
    QLabel* Label2 = nullptr;
    QWidget* Box = nullptr;
    QLabel* l1 = nullptr;
    PictureButton* f1 = nullptr;
    QLabel* l2 = nullptr;
    PictureButton* f2 = nullptr;
    QFrame* MoneyBox = nullptr;
    QLabel* lblIP = nullptr;
    QLabel* lblMoney = nullptr;
    PictureButton* i10 = nullptr;
    QLabel* i11 = nullptr;
    QLineEdit* tAcc = nullptr;
    PictureButton* i12 = nullptr;
    PictureButton* i8 = nullptr;
    QTimer tmrOK;
    QTimer tmrError;
    QTimer tmrx;
    QTimer tmrTrace;

protected:
    void openingSteps() override;
    void closingSteps() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setStatus(const QColor& colour, const QString& text);
    void showBankCodeRow(bool shown);
};
