#pragma once
// The password cracker: eight letter slots run through the alphabet, each stopping on its letter
// in turn, at a pace set by the processor speed, while the target server traces the agent. On
// success the address and the found password go into the data list.

#include "core/GameState.h"
#include "core/PaceTimer.h"
#include "tools/CrackEngine.h"
#include "ui/toolWindow.h"

#include <QTimer>
#include <array>

class PictureButton;
class QLabel;
class QLineEdit;
class QWidget;

class PasswordCrackerWindow : public ToolWindow {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "xCracker";
    explicit PasswordCrackerWindow(QWidget* parent = nullptr);

    // Every letter slot back to "?" in the unknown colour.
    void showUnknownLetters();
    // The letter slots as the engine holds them.
    void showSlot(int slot);
    // The activity bar whole again: all 19 shapes shown and coloured.
    void fillActivityBar();
    void colourActivityBar();
    // Checks the target and starts the crack and its trace.
    void startCrack();
    void startCrackTrace();
    // Stops the crack; the letters stay as they stand.
    void cancelCrack();

    // Timer ticks.
    void crackTick();
    void activityBarShrinkTick();
    void activityBarGrowTick();
    // The close-all watch, which also locks the target box while this window's trace runs.
    void closeAllWatchTick() override;

    ServerRecord currentServer;
    int traceKey = 0;
    CrackEngine::Engine engine; // the slots, slotPosition and letterNumber
    int activityBarPosition = 18;
    int dataListPosition = 0;

    QLineEdit* targetBox = nullptr;
    PictureButton* previousTargetButton = nullptr;
    PictureButton* nextTargetButton = nullptr;
    PictureButton* crackPicture = nullptr;
    PictureButton* crackButton = nullptr; // the transparent click target over crackPicture
    PictureButton* cancelButton = nullptr;
    QWidget* letterPanel = nullptr;
    std::array<QLabel*, 9> letterSlots{}; // 1..8
    QLabel* statusLabel = nullptr;
    std::array<QWidget*, 19> activityBarSegments{}; // 0..18
    PaceTimer crackTimer;                           // the engine's tick: its pace is the race against the trace
    QTimer activityShrinkTimer;
    QTimer activityGrowTimer;

protected:
    void openingSteps() override;
    void closingSteps() override;
    void windowActivated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void completeCrack();
};
