#pragma once
// The hardware shop: the processor offer of the data folder in a list, and the upgrade of the
// selected processor.

#include "ui/toolWindow.h"

class PictureButton;
class QLabel;
class QListWidget;

class uHardware : public ToolWindow {
    Q_OBJECT
public:
    explicit uHardware(QWidget* parent = nullptr);

    // Fills listcpus from the offer file.
    void Load_CPU_List();
    void showProcessorBox();
    void buyProcessor();

    PictureButton* Image7 = nullptr;
    QWidget* CPUBOX = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* listcpus = nullptr;
    PictureButton* imUP = nullptr;

protected:
    void openingSteps() override;
};
