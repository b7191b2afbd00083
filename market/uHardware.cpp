/*
 * Lays out the hardware shop, fills the processor list when the window opens, and hands the chosen
 * processor's name to Bas_Upgrade. The upgrade button starts hidden. Opening the box hides it
 * again, and a click on a list item shows it, so a purchase normally follows a selection.
 */
#include "market/uHardware.h"

#include "market/Bas_Upgrade.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"

#include <QListWidget>

using namespace Controls;

namespace {

const Control<uHardware> Layout[] = {
    // name      member             kind                 left   top  width height
    {"Image7", &uHardware::Image7, Kind::PictureButton,  240,  600, 1320,  330, {}, NoColour, NoColour, {},
     "\\id\\w-cpu.imz"},
    {"CPUBOX", &uHardware::CPUBOX, Kind::Panel,          240,  960, 3135, 1695, {}, NoColour, Black},
    {"imUP",   &uHardware::imUP,   Kind::PictureButton,  240, 2700, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-upgrade.imz", nullptr, false},
};

// On CPUBOX.
const Control<uHardware> BoxLayout[] = {
    {"Label1",   &uHardware::Label1,   Kind::Label, 240,   0, 2055,  375, {"Verdana", 9.75, true}, White,
     NoColour, {}, nullptr, "Upgrade CPU"},
    {"listcpus", &uHardware::listcpus, Kind::List,  240, 240, 2655, 1395, {}, PaleGreen, Black},
};

} // namespace

uHardware::uHardware(QWidget* parent)
    : ToolWindow(QStringLiteral("uHardware"), parent)
{
    buildControls(this, this, Layout);
    // CPUBOX is one of the controls the first call creates, so the box's own controls can only be
    // built after it.
    buildControls(this, CPUBOX, BoxLayout);
    connect(listcpus, &QListWidget::itemClicked, imUP, &QWidget::show);
    connect(Image7, &PictureButton::clicked, this, &uHardware::showProcessorBox);
    connect(imUP, &PictureButton::clicked, this, &uHardware::buyProcessor);
}

void uHardware::openingSteps()
{
    Load_CPU_List();
}

void uHardware::Load_CPU_List()
{
    listcpus->addItems(Bas_Upgrade::Load_CPU_List());
}

void uHardware::showProcessorBox()
{
    CPUBOX->show();
    imUP->hide();
}

void uHardware::buyProcessor()
{
    const QListWidgetItem* item = listcpus->currentItem();
    // With no current item an empty name is passed on; the window closes only if Upgrade_CPU runs
    // the callback.
    Bas_Upgrade::Upgrade_CPU(item ? item->text() : QString(), [this] { close(); });
}
