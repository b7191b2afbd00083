#include "market/uSoftware.h"

#include "core/Desktop.h"
#include "market/SoftwareShop.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"

#include <QEvent>
#include <QListWidget>

using namespace Controls;

namespace {

const Control<uSoftware> Layout[] = {
    // name      member             kind                 left   top  width height  font
    {"lis",    &uSoftware::lis,    Kind::List,           240,  600, 3255, 1200, {}, PaleGreen, Black},
    {"Label1", {},                 Kind::Label,          120, 1800,  495,  255, {}, White, NoColour, {}, nullptr, "Tool:"},
    {"lTool",  &uSoftware::lTool,  Kind::Label,          720, 1800, 6666,  255, {}, PaleGreen, NoColour, {}, nullptr,
     "Toolname", true, PlainText},
    {"Label3", {},                 Kind::Label,          120, 2040,  855,  255, {}, White, NoColour, {}, nullptr, "Cost:"},
    {"lCost",  &uSoftware::lCost,  Kind::Label,          720, 2040, 6015,  255, {}, PaleGreen, NoColour, {}, nullptr,
     "$cost", true, PlainText},
    {"Label4", {},                 Kind::Label,          120, 2400, 3495,  255, {}, White, NoColour, Qt::AlignHCenter,
     nullptr, "Click for a description..."},
    {"Image7", &uSoftware::Image7, Kind::PictureButton,  360, 2640, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-upgrade.imz"},
    {"Image8", &uSoftware::Image8, Kind::PictureButton, 1920, 2640, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-description.imz"},
};

} // namespace

uSoftware::uSoftware(QWidget* parent)
    : ToolWindow(QStringLiteral("uSoftware"), parent)
{
    buildControls(this, this, Layout);
    lis->setSortingEnabled(true);
    lis->installEventFilter(this);
    connect(lis, &QListWidget::currentRowChanged, this, [this] { DispInfo(selectedIndex()); });
    connect(lis, &QListWidget::itemClicked, this, [this] { DispInfo(selectedIndex()); });
    connect(Image7, &PictureButton::clicked, this, [this] { PurchaseSoftware(selectedIndex()); });
    connect(Image8, &PictureButton::clicked, this, [this] { showDescription(selectedIndex()); });
}

void uSoftware::openingSteps()
{
    lis->clear();
    lis->addItems(SoftwareShop::tools());
    lis->setCurrentRow(0);
    DispInfo(selectedIndex());
}

bool uSoftware::eventFilter(QObject* watched, QEvent* event)
{
    // Key-down and key-up both refresh the name and price, so they follow the arrow keys.
    if (watched == lis && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        DispInfo(selectedIndex());
    return ToolWindow::eventFilter(watched, event);
}

qint16 uSoftware::selectedIndex() const
{
    return qint16(lis->currentRow() + 1);
}

qint16 uSoftware::GetCost(qint16 index)
{
    return SoftwareShop::price(index);
}

QString uSoftware::description(qint16 index)
{
    return SoftwareShop::description(index);
}

void uSoftware::DispInfo(qint16 index)
{
    if (SoftwareShop::onSale(index))
        lCost->setText(QString::number(GetCost(index)));
    const QListWidgetItem* item = lis->currentItem();
    lTool->setText(item ? item->text() : QString());
}

void uSoftware::showDescription(qint16 index)
{
    if (!SoftwareShop::onSale(index))
        return;
    desktop().openNewsView(lis->currentItem()->text(), description(index));
}

void uSoftware::PurchaseSoftware(qint16 index)
{
    if (SoftwareShop::purchase(index))
        close();
}
