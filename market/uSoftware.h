#pragma once
// The software shop: the five tools a new career does not own, in a sorted list; the selected
// tool's name and price, its description in a news viewer, and its purchase.

#include "ui/toolWindow.h"

class PictureButton;
class QLabel;
class QListWidget;

class uSoftware : public ToolWindow {
    Q_OBJECT
public:
    explicit uSoftware(QWidget* parent = nullptr);

    // Each takes the tool's 1-based place in the sorted list.
    static qint16 GetCost(qint16 index);
    // The tool's description, "%" marking its line breaks; empty for any other index.
    static QString description(qint16 index);
    void DispInfo(qint16 index);
    void showDescription(qint16 index);
    void PurchaseSoftware(qint16 index);

    // The selected position + 1, as the list's events pass it.
    qint16 selectedIndex() const;

    QListWidget* lis = nullptr;
    QLabel* lTool = nullptr;
    QLabel* lCost = nullptr;
    PictureButton* Image7 = nullptr;
    PictureButton* Image8 = nullptr;

protected:
    void openingSteps() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
