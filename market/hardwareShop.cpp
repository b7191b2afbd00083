/*
 * Runs the hardware shop window. On opening it reads the processor offer through ProcessorUpgrade
 * into m_offer and the list. The processor button shows the list's panel with the upgrade button
 * hidden. Clicking a row shows that button, and pressing it passes the chosen row's entry to
 * upgradeProcessor, along with a callback that closes the window.
 */
#include "market/hardwareShop.h"

#include "market/ProcessorUpgrade.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"

#include <QListWidget>

using namespace Controls;

namespace {

// clang-format off
const Control<HardwareShop> Layout[] = {
    // name    member                          kind                left   top width height
    {"Image7", &HardwareShop::processorButton, Kind::PictureButton, 240,  600, 1320,  330, {}, NoColour, NoColour, {},
     "\\id\\w-cpu.imz"},
    {"CPUBOX", &HardwareShop::processorPanel,  Kind::Panel,         240,  960, 3135, 1695, {}, NoColour, Black},
    {"imUP",   &HardwareShop::buyButton,       Kind::PictureButton, 240, 2700, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-upgrade.imz", nullptr, false},
};
// clang-format on

// On the processor panel.
// clang-format off
const Control<HardwareShop> BoxLayout[] = {
    {"Label1",   &HardwareShop::processorListCaption, Kind::Label, 240,   0, 2055,  375, {"Verdana", 9.75, true}, White,
     NoColour, {}, nullptr, "Upgrade CPU"},
    {"listcpus", &HardwareShop::processorList,        Kind::List,  240, 240, 2655, 1395, {}, PaleGreen, Black},
};
// clang-format on

} // namespace

HardwareShop::HardwareShop(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{
    buildControls(this, this, Layout);
    buildControls(this, processorPanel, BoxLayout);
    // The upgrade button stays hidden until a row is clicked, and showProcessorPanel hides it
    // again.
    connect(processorList, &QListWidget::itemClicked, buyButton, &QWidget::show);
    connect(processorButton, &PictureButton::clicked, this, &HardwareShop::showProcessorPanel);
    connect(buyButton, &PictureButton::clicked, this, &HardwareShop::buyProcessor);
}

void HardwareShop::openingSteps()
{
    loadProcessorList();
}

void HardwareShop::loadProcessorList()
{
    m_offer = ProcessorUpgrade::loadProcessorOffer();
    processorList->addItems(m_offer);
}

void HardwareShop::showProcessorPanel()
{
    processorPanel->show();
    buyButton->hide();
}

void HardwareShop::buyProcessor()
{
    const int row = processorList->currentRow();
    // currentRow is -1 when no row is chosen. That row, or any row past the end of m_offer, passes
    // an empty string instead of indexing out of range.
    ProcessorUpgrade::upgradeProcessor(row >= 0 && row < m_offer.size() ? m_offer[row] : QString(),
                                       [this] { close(); });
}
