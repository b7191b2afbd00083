#pragma once
// The caught screen: one picture that ends the career. Shown modally by the caught sequence; one
// click closes it, minimises the main menu and closes the control center. Keys do nothing.

#include <QDialog>
#include <QPoint>

class QLabel;

class CaughtScreen : public QDialog {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "xDie";
    explicit CaughtScreen(QWidget* parent = nullptr);

    // The click: the screen closes, the main menu is minimised, the control center closes.
    void closeAction();

    // The click target below the 120-twip drag strip.
    QLabel* clickTarget = nullptr;

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Hands the move to the window system; false where it refuses (the window then follows the mouse).
    virtual bool startSystemMove();

private:
    bool m_ending = false;
    bool m_pressed = false;
    bool m_dragged = false;
    bool m_systemMove = false;
    bool m_labelPressed = false;
    QPoint m_grab;
};
