#pragma once
// The Mask File window: the agent's summary and the cracked servers, newest first, in a text box
// scrolled by two held arrows.

#include "ui/toolWindow.h"

class PictureButton;
class QPlainTextEdit;
class QTimer;
class QWidget;

class MaskViewer : public ToolWindow {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "xMask";
    explicit MaskViewer(QWidget* parent = nullptr);

    // Puts the mask view's text into the text box.
    void loadMaskText();
    // Stops the scrolling.
    void stopScrolling();

    // Scroll ticks: the coarse timer moves the caret 20 characters, the fine one by 12, 8, 4 and 1.
    void scrollStepTick();
    void scrollFineTick();

    bool scrollingUp() const { return m_up; }
    bool scrollingDown() const { return m_down; }

    QPlainTextEdit* textBox = nullptr;
    PictureButton* scrollUpButton = nullptr;
    PictureButton* scrollDownButton = nullptr;
    QWidget* arrowBar = nullptr;
    PictureButton* helpButton = nullptr;
    QTimer* coarseScrollTimer = nullptr;
    QTimer* fineScrollTimer = nullptr;

protected:
    void openingSteps() override;
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setScroll(bool up, bool down);
    void step(int characters);

    bool m_up = false;
    bool m_down = false;
};

// Opens the Mask File window afresh, closing one that is open.
void openMaskView();
