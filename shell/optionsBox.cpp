/*
 * Builds the options panel from a layout table of three check-box rows, gives each box its caption
 * and colours, and wires each box's click to its setting. A click on the music box also starts or
 * stops the menu music. readSettings copies the stored settings into the boxes and writeSettings
 * copies the boxes back, so a caller can sync in either direction.
 */
#include "shell/optionsBox.h"

#include "core/Settings.h"
#include "sound/Sound.h"
#include "ui/controlTable.h"
#include "ui/pictures.h"

#include <QCheckBox>

using namespace Controls;

namespace {

const Font Text = {"Verdana", 8.25};
constexpr QRgb LightGreen = 0xff90ee90;

// Check boxes are panels of the QCheckBox class; their captions are set from the rows' texts.
// clang-format off
const Control<OptionsBox> Layout[] = {
    // name      member                           kind         left   top width height  font  text colour  fill
    {"chkMusic", &OptionsBox::musicCheckBox,      Kind::Panel, 1440, 3240, 3600, 255, Text, LightGreen, Black, {}, nullptr,
     "Background Music"},
    {"chkSound", &OptionsBox::soundCheckBox,      Kind::Panel, 1440, 3600, 3600, 255, Text, LightGreen, Black, {}, nullptr,
     "Background Sounds"},
    {"chkSave",  &OptionsBox::saveOnExitCheckBox, Kind::Panel, 1440, 4800, 3600, 255, Text, LightGreen, Black, {}, nullptr,
     "Automatically Save on Exit"},
};
// clang-format on

void setupCheckBox(QCheckBox* box, const Control<OptionsBox>& row)
{
    // The row's text is a plain char string, so the caption is made from it as Latin-1.
    box->setText(QString::fromLatin1(row.text));
    QPalette palette = box->palette();
    // The row's single text colour serves both the caption here and the tick set below.
    palette.setColor(QPalette::WindowText, QColor::fromRgba(row.fore));
    // The box itself dark grey with a light green tick, on the black of the options box.
    palette.setColor(QPalette::Base, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::Text, QColor::fromRgba(row.fore));
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Button, Qt::black);
    box->setPalette(palette);
}

} // namespace

OptionsBox::OptionsBox(QWidget* parent)
    : QWidget(parent)
{
    // buildControls creates the widgets and fills the member pointers, so every setup call and
    // connection below must come after it.
    buildControls(this, this, Layout);
    setupCheckBox(musicCheckBox, controlRow(Layout, "chkMusic"));
    setupCheckBox(soundCheckBox, controlRow(Layout, "chkSound"));
    setupCheckBox(saveOnExitCheckBox, controlRow(Layout, "chkSave"));

    // clicked comes only from the user, not from setChecked, so readSettings can fill the boxes
    // without starting or stopping music or writing the settings back.
    connect(musicCheckBox, &QCheckBox::clicked, this, [](bool checked) {
        if (checked)
            Sound::playMenuMusic();
        else
            Sound::stopMusic();
        Settings::setMusicOn(checked);
    });
    connect(soundCheckBox, &QCheckBox::clicked, this, [](bool checked) { Settings::setSoundOn(checked); });
    connect(saveOnExitCheckBox, &QCheckBox::clicked, this, [](bool checked) { Settings::setSaveOnExit(checked); });
}

void OptionsBox::loadPictures()
{
    loadBackgroundWhileShown(this, QStringLiteral("\\id\\a-03.imz"));
}

void OptionsBox::readSettings()
{
    saveOnExitCheckBox->setChecked(Settings::saveOnExit());
    soundCheckBox->setChecked(Settings::soundOn());
    musicCheckBox->setChecked(Settings::musicOn());
}

void OptionsBox::writeSettings()
{
    Settings::setSaveOnExit(saveOnExitCheckBox->isChecked());
    Settings::setSoundOn(soundCheckBox->isChecked());
    Settings::setMusicOn(musicCheckBox->isChecked());
}
