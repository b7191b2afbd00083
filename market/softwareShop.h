#pragma once
// The software shop: the five tools a new career does not own, in a sorted list; the selected
// tool's name and price, its description in a news viewer, and its purchase.

#include "ui/toolWindow.h"

class PictureButton;
class QLabel;
class QListWidget;

class SoftwareShop : public ToolWindow {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "uSoftware";
    explicit SoftwareShop(QWidget* parent = nullptr);

    // Each takes the tool's 1-based place in the sorted list.
    static qint16 price(qint16 index);
    // The tool's description, "%" marking its line breaks; empty for any other index.
    static QString description(qint16 index);
    void showToolDetails(qint16 index);
    void showDescription(qint16 index);
    void purchaseTool(qint16 index);

    // The selected position + 1, as the list's events pass it.
    qint16 selectedIndex() const;

    QListWidget* toolList = nullptr;
    QLabel* toolNameLabel = nullptr;
    QLabel* priceLabel = nullptr;
    PictureButton* buyButton = nullptr;
    PictureButton* descriptionButton = nullptr;

protected:
    void openingSteps() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
