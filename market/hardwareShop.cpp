#include "market/hardwareShop.h"

#include "market/ProcessorUpgrade.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"

#include <QListWidget>

using namespace Controls;

namespace {

const Control<HardwareShop> Layout[] = {
    // name      member             kind                 left   top  width height
    {"Image7", &HardwareShop::Image7, Kind::PictureButton,  240,  600, 1320,  330, {}, NoColour, NoColour, {},
     "\\id\\w-cpu.imz"},
    {"CPUBOX", &HardwareShop::CPUBOX, Kind::Panel,          240,  960, 3135, 1695, {}, NoColour, Black},
    {"imUP",   &HardwareShop::imUP,   Kind::PictureButton,  240, 2700, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-upgrade.imz", nullptr, false},
};

// On CPUBOX.
const Control<HardwareShop> BoxLayout[] = {
    {"Label1",   &HardwareShop::Label1,   Kind::Label, 240,   0, 2055,  375, {"Verdana", 9.75, true}, White,
     NoColour, {}, nullptr, "Upgrade CPU"},
    {"listcpus", &HardwareShop::listcpus, Kind::List,  240, 240, 2655, 1395, {}, PaleGreen, Black},
};

} // namespace

HardwareShop::HardwareShop(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{
    buildControls(this, this, Layout);
    buildControls(this, CPUBOX, BoxLayout);
    connect(listcpus, &QListWidget::itemClicked, imUP, &QWidget::show);
    connect(Image7, &PictureButton::clicked, this, &HardwareShop::showProcessorPanel);
    connect(imUP, &PictureButton::clicked, this, &HardwareShop::buyProcessor);
}

void HardwareShop::openingSteps()
{
    loadProcessorList();
}

void HardwareShop::loadProcessorList()
{
    listcpus->addItems(ProcessorUpgrade::loadProcessorOffer());
}

void HardwareShop::showProcessorPanel()
{
    CPUBOX->show();
    imUP->hide();
}

void HardwareShop::buyProcessor()
{
    const QListWidgetItem* item = listcpus->currentItem();
    ProcessorUpgrade::upgradeProcessor(item ? item->text() : QString(), [this] { close(); });
}
