#pragma once
// The hardware shop: the processor offer of the data folder in a list, and the upgrade of the
// selected processor.

#include "ui/toolWindow.h"

class PictureButton;
class QLabel;
class QListWidget;

class HardwareShop : public ToolWindow {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "uHardware";
    explicit HardwareShop(QWidget* parent = nullptr);

    // Fills listcpus from the offer file.
    void loadProcessorList();
    void showProcessorPanel();
    void buyProcessor();

    PictureButton* Image7 = nullptr;
    QWidget* CPUBOX = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* listcpus = nullptr;
    PictureButton* imUP = nullptr;

protected:
    void openingSteps() override;
};
