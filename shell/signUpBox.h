#pragma once
// The main menu's sign-up box: codename, location and e-mail, SUBMIT, and a status line that
// counts through three timed steps before the new career starts. ENTER moves to the next field;
// in the last one it submits. A field that takes the focus has its whole text selected, so typing
// replaces it.

#include <QTimer>
#include <QWidget>

class PictureButton;
class QLabel;
class QLineEdit;

class SignUpBox : public QWidget {
    Q_OBJECT
public:
    explicit SignUpBox(QWidget* parent = nullptr);

    // The box's picture, held only while the box shows, and SUBMIT's pictures.
    void loadPictures();
    // Where SUBMIT comes back to after a press.
    void rememberRestPositions();
    // The codename takes the focus, its text selected.
    void focusCodename();
    // The window moved the focus (TAB): a field of this box that took it has its text selected.
    void focusMoved(QWidget* focused);

    void submit();
    // The checks and, when they pass, the new career; nothing while the box is not shown.
    void signUpAgent();

    QTimer connectingTimer; // "connecting"
    QTimer sendingTimer;    // "sending"
    QTimer receivingTimer;  // "receiving", then the checks
    void connectedTick();
    void sentTick();
    void receivedTick();

    QLineEdit* codenameField = nullptr;
    QLineEdit* locationField = nullptr;
    QLineEdit* emailField = nullptr;
    PictureButton* submitButton = nullptr;
    QLabel* statusLabel = nullptr;

signals:
    // The new career started and its control center opened.
    void careerStarted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives a field the focus with its whole text selected.
    void focusField(QLineEdit* field);
    void selectField(QLineEdit* field);

    // The field whose text was last selected as it took the focus.
    QLineEdit* m_focusedField = nullptr;
};
