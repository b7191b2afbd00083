#pragma once
// The control center: the window of a running career. Its timers run the game clock, the trace
// and the autosave; its menu images and tools lists (toolsMenu.h) open every tool window; it shows
// the data list (dataListPanel.h), the trace display (the bar, traceBar.h), a caption line for
// notices (captionBar.h) and the agent's figures.

#include "core/PaceTimer.h"
#include "core/WindowViews.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>

class CaptionBar;
class DataListPanel;
class PictureButton;
class QLabel;
class ToolsMenu;
class TraceBar;

class ControlCenter : public QWidget, public ControlCenterView, public TraceDisplayView {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "aControl";
    explicit ControlCenter(QWidget* parent = nullptr);
    ~ControlCenter() override;

    // The control center of the running career: built and not yet closed; none otherwise.
    static ControlCenter* current();

    // --- Operations the other windows and the rules use ---
    // Refreshes the status bar and the cash display, then moves the clock on one minute.
    void refreshStatusAndAdvanceClock() override;
    // Redraws the status bar and the cash display from the agent's figures; the clock stays.
    void refreshStatus();
    // A short notice in the caption line, cleared by the caption timer.
    void showNotice(const QString& text) override;
    // Blinks the caption line three times and leaves it hidden.
    void flashCaption() override;
    void showBlueLight() override;
    void showOrangeLight() override;
    void showRedLight() override;
    // Makes sure the 36 trace bar segments exist, placed and coloured.
    void fillTraceBar() override;
    // dataList as the list box sees it: the change, then the list shown again.
    void addToDataList(const QString& text);
    void removeDataListDuplicates();
    // Shows dataList again after another window changed it.
    void refreshDataList() override;
    void hideToolsLists() override;
    void showDataList() override;
    // The two tools lists, built from the owned tools.
    void showFirstToolsList();
    void showSecondToolsList();
    // Leaves the career: saves when "SaveOnExit" is on, closes every tool window and this window.
    void leaveCareer();

    // --- Requests the rules make through the desktop ---
    void setTimeField(const QString& text) override;
    void setDayField(const QString& text) override;
    void setCaptionColor(const QColor& colour);
    void setCaptionColor(int red, int green, int blue) override { setCaptionColor(QColor(red, green, blue)); }
    void setTraceCount(const QString& text) override;
    void removeTraceSegments(int upTo) override;
    void stopClock() override;
    void startClock() override;
    void stopCareerTimers() override;
    bool toolsListOpen() const override;
    // The design area's top-left corner on the screen, in twips.
    QPoint playAreaOrigin() const override;
    void closeControlCenter() override { close(); }
    bool isClosed() const { return m_closed; }

    // --- Timers and their ticks ---
    // The clock and the trace keep the game's pace: each tick falls on its due time.
    PaceTimer clockTimer; // one game minute: 1000 ms, 500 ms fast, stopped while paused
    PaceTimer traceTimer; // the trace's second, or a step of the idle bar animation
    QTimer autosaveTimer; // autosave every minute
    void clockTick();
    void traceTick();
    void autosaveTick();

    // --- Window state that tests and screenshots look at ---
    int highlightedMenu() const { return m_highlighted; }

    // --- Controls, named as the game names them ---
    QWidget* designArea = nullptr; // the 1024 x 768 design area
    QWidget* workArea = nullptr;   // where tool windows sit
    PictureButton* exitButton = nullptr;
    CaptionBar* captionBar = nullptr; // the caption line
    QLabel* cashDisplay = nullptr;
    std::array<PictureButton*, 6> menuButtons{}; // 1..5
    ToolsMenu* toolsMenu = nullptr;              // the tools lists and their markers
    DataListPanel* dataListPanel = nullptr;      // the data list, its bar, delete, add and new entry
    QLabel* traceLight = nullptr;
    QLabel* traceCountLabel = nullptr;
    TraceBar* traceBar = nullptr; // the trace bar's segments
    PictureButton* normalSpeedButton = nullptr;
    PictureButton* pauseButton = nullptr;
    PictureButton* fastSpeedButton = nullptr;
    QLabel* agentLabel = nullptr;
    QLabel* emailLabel = nullptr;
    QLabel* dayLabel = nullptr;
    QLabel* locationLabel = nullptr;
    QLabel* processorSpeedLabel = nullptr;
    QLabel* ownedServersLabel = nullptr;
    QLabel* timeLabel = nullptr;
    QLabel* rankLabel = nullptr;
    QLabel* cashLabel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Busy;
    enum class Light { None, Blue, Orange, Red };

    void buildLayout();
    void openSteps();
    // Highlights menu image index (0: none), the others take their normal pictures.
    void highlightMenuButton(int index);
    void menuHovered(int index);
    void menuReleased();
    void menuClicked(int index);
    void entryClicked(const QString& entry);
    void openTool(const QString& entry);
    void showToolsList(bool first);
    // DELETE in the data list: the entry at row leaves dataList.
    void deleteDataListEntry(int row);
    void pauseClicked();
    void traceCountClicked();
    void setLight(Light light);

    // Closing from inside one of this window's own handlers waits until that handler has ended.
    int m_busy = 0;
    bool m_deletePending = false;
    bool m_closed = false;
    bool m_leaving = false;
    // The clock was stopped to wait for a message box (a pause); only then does a closing box start it.
    bool m_clockHeld = false;

    int m_highlighted = 0;
    Light m_light = Light::None;
};

// Closes every tool window at once: closingAllTools, then each tool window in a fixed order.
void closeAllToolWindows();
