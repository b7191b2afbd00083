#pragma once
// The message box: a subject, a text and a way to close it. Closing any box starts the control
// center's clock again, which is how the pause ends.

#include <QDialog>
#include <QPointer>

class PictureButton;
class QLabel;
class WindowDrag;

class MessageBox : public QDialog {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "xSay";
    explicit MessageBox(QWidget* parent = nullptr);

    void setMessage(const QString& subject, const QString& text);
    // Closes the box (the continue label, the close image, ESCAPE, ENTER, SPACE).
    void closeBox();

    QLabel* subjectLabel = nullptr;
    QLabel* textLabel = nullptr;
    PictureButton* continueButton = nullptr;
    PictureButton* closeButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    WindowDrag* m_drag = nullptr;
    bool m_closed = false;
    // The window that had the keyboard when the box opened; it has it again when the box closes.
    QPointer<QWidget> m_previous;
};

// Shows a new message box. Mode 92 waits (modal) until the player closes it and returns nullptr;
// any other mode returns the open box at once.
MessageBox* openMessageBox(const QString& subject, const QString& text, int mode);
