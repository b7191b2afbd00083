/*
 * Runs the software shop window: a sorted list of the catalogue's tools, the name and price of the
 * selected one, and buttons to buy it or read its description. Every action turns the list's
 * current row into a 1-based index and passes that to SoftwareCatalogue. Each opening refills the
 * list and selects its first row. The details follow row changes, clicks and key presses, and a
 * successful purchase closes the window.
 */
#include "market/softwareShop.h"

#include "core/Desktop.h"
#include "market/SoftwareCatalogue.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"

#include <QEvent>
#include <QListWidget>

using namespace Controls;

namespace {

// clang-format off
const Control<SoftwareShop> Layout[] = {
    // name    member                            kind                 left   top width height  font
    {"lis",    &SoftwareShop::toolList,          Kind::List,           240,  600, 3255, 1200, {}, PaleGreen, Black},
    {"Label1", {},                               Kind::Label,          120, 1800,  495,  255, {}, White, NoColour, {}, nullptr, "Tool:"},
    {"lTool",  &SoftwareShop::toolNameLabel,     Kind::Label,          720, 1800, 6666,  255, {}, PaleGreen, NoColour, {}, nullptr,
     "Toolname", true, PlainText},
    {"Label3", {},                               Kind::Label,          120, 2040,  855,  255, {}, White, NoColour, {}, nullptr, "Cost:"},
    {"lCost",  &SoftwareShop::priceLabel,        Kind::Label,          720, 2040, 6015,  255, {}, PaleGreen, NoColour, {}, nullptr,
     "$cost", true, PlainText},
    {"Label4", {},                               Kind::Label,          120, 2400, 3495,  255, {}, White, NoColour, Qt::AlignHCenter,
     nullptr, "Click for a description..."},
    {"Image7", &SoftwareShop::buyButton,         Kind::PictureButton,  360, 2640, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-upgrade.imz"},
    {"Image8", &SoftwareShop::descriptionButton, Kind::PictureButton, 1920, 2640, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-description.imz"},
};
// clang-format on

} // namespace

SoftwareShop::SoftwareShop(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{
    buildControls(this, this, Layout);
    toolList->setSortingEnabled(true);
    toolList->installEventFilter(this);
    // Clicks refresh the details as well as row changes, so clicking the row that is already
    // current still redraws them.
    connect(toolList, &QListWidget::currentRowChanged, this, [this] { showToolDetails(selectedIndex()); });
    connect(toolList, &QListWidget::itemClicked, this, [this] { showToolDetails(selectedIndex()); });
    connect(buyButton, &PictureButton::clicked, this, [this] { purchaseTool(selectedIndex()); });
    connect(descriptionButton, &PictureButton::clicked, this, [this] { showDescription(selectedIndex()); });
}

void SoftwareShop::openingSteps()
{
    toolList->clear();
    toolList->addItems(SoftwareCatalogue::tools());
    // The explicit refresh shows the first tool's details whether or not setCurrentRow emitted
    // currentRowChanged.
    toolList->setCurrentRow(0);
    showToolDetails(selectedIndex());
}

bool SoftwareShop::eventFilter(QObject* watched, QEvent* event)
{
    // Key-down and key-up both refresh the name and price, so they follow the arrow keys.
    if (watched == toolList && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        showToolDetails(selectedIndex());
    return ToolWindow::eventFilter(watched, event);
}

qint16 SoftwareShop::selectedIndex() const
{
    // Rows count from 0 and catalogue indices from 1: the third row gives 3, and no current row
    // (-1) gives 0.
    return qint16(toolList->currentRow() + 1);
}

qint16 SoftwareShop::price(qint16 index)
{
    return SoftwareCatalogue::price(index);
}

QString SoftwareShop::description(qint16 index)
{
    return SoftwareCatalogue::description(index);
}

void SoftwareShop::showToolDetails(qint16 index)
{
    if (SoftwareCatalogue::onSale(index))
        priceLabel->setText(QString::number(price(index)));
    toolNameLabel->setText(SoftwareCatalogue::toolName(index));
}

void SoftwareShop::showDescription(qint16 index)
{
    if (!SoftwareCatalogue::onSale(index))
        return;
    desktop().openNewsView(SoftwareCatalogue::toolName(index), description(index));
}

void SoftwareShop::purchaseTool(qint16 index)
{
    // The window stays open when the catalogue reports the purchase failed.
    if (SoftwareCatalogue::purchase(index))
        close();
}
