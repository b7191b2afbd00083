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

    ServerRecord currentServer;
    const int traceKey = 0;
    int dataListPosition = 0;
    int refusalBlinks = 0;

    QLineEdit* targetBox = nullptr;
    PictureButton* previousTargetButton = nullptr;
    PictureButton* nextTargetButton = nullptr;
    PictureButton* connectButton = nullptr;
    PictureButton* disconnectButton = nullptr;
    QLabel* statusLabel = nullptr;
    QWidget* passwordPanel = nullptr;
    QLineEdit* passwordBox = nullptr;
    PictureButton* passwordOkButton = nullptr;
    PictureButton* previousPasswordButton = nullptr;
    PictureButton* nextPasswordButton = nullptr;
    QLabel* passwordErrorLabel = nullptr;
    QWidget* connectedPanel = nullptr;
    QLabel* bankBalanceCaption = nullptr;
    PictureButton* bankBalanceIcon = nullptr;
    QLabel* filesCaption = nullptr;
    PictureButton* filesIcon = nullptr;
    QFrame* moneyPanel = nullptr;
    QLabel* balanceHeading = nullptr;
    QLabel* balanceLabel = nullptr;
    PictureButton* transferButton = nullptr;
    QLabel* bankCodeArrow = nullptr;
    QLineEdit* bankCodeBox = nullptr;
    PictureButton* confirmTransferButton = nullptr;
    PictureButton* closeMoneyPanelButton = nullptr;
    QTimer transferDoneTimer;
    QTimer refusalBlinkTimer;
    QTimer statusResetTimer;
    QTimer traceStatusTimer;

protected:
    void openingSteps() override;
    void closingSteps() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setStatus(const QColor& colour, const QString& text);
    void showBankCodeRow(bool shown);
};
