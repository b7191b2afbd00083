#pragma once
// The control center's caption line: short notices at the top of the window, cleared by the caption
// timer, and a flash (three blinks) that leaves the line hidden.

#include <QColor>
#include <QTimer>
#include <QWidget>

class QLabel;

class CaptionBar : public QWidget {
    Q_OBJECT
public:
    explicit CaptionBar(QWidget* parent = nullptr);

    // A notice in white; the caption timer clears it.
    void showNotice(const QString& text);
    void setColour(const QColor& colour);
    // Blinks the line three times and leaves it hidden.
    void flash();
    // Both timers stop for good (the control center closed); a notice still shows and stays.
    void stop();

    QTimer clearTimer; // clears the line
    QTimer flashTimer; // one step of the flash
    void clearCaption();
    void flashTick();
    int flashStep() const { return m_flashStep; }

    QLabel* noticeLabel = nullptr;

private:
    int m_flashStep = 0;
    bool m_stopped = false;
};
