#pragma once
// The hardware shop: the processor offer of the data folder in a list, and the upgrade of the
// selected processor.

#include "ui/toolWindow.h"

#include <QStringList>

class PictureButton;
class QLabel;
class QListWidget;

class HardwareShop : public ToolWindow {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "uHardware";
    explicit HardwareShop(QWidget* parent = nullptr);

    // Fills the processor list from the offer file.
    void loadProcessorList();
    void showProcessorPanel();
    void buyProcessor();

    PictureButton* processorButton = nullptr;
    QWidget* processorPanel = nullptr;
    QLabel* processorListCaption = nullptr;
    QListWidget* processorList = nullptr;
    PictureButton* buyButton = nullptr;

protected:
    void openingSteps() override;

private:
    // The offer as read, row by row as the list shows it: the purchase takes the chosen row's
    // entry from here, not back from the list.
    QStringList m_offer;
};
