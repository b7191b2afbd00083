#include "shell/optionsBox.h"

#include "core/Bas_Settings.h"
#include "sound/Bas_Sound.h"
#include "ui/controlTable.h"
#include "ui/pictures.h"

#include <QCheckBox>

using namespace Controls;

namespace {

const Font Text = {"Verdana", 8.25};
constexpr QRgb LightGreen = 0xff90ee90;

// Check boxes are panels of the QCheckBox class; their captions are set from the rows' texts.
const Control<OptionsBox> Layout[] = {
    // name       member                 kind         left   top  width height  font  text colour  fill
    {"chkMusic", &OptionsBox::chkMusic, Kind::Panel, 1440, 3240, 3600,  255, Text, LightGreen, Black, {}, nullptr,
     "Background Music"},
    {"chkSound", &OptionsBox::chkSound, Kind::Panel, 1440, 3600, 3600,  255, Text, LightGreen, Black, {}, nullptr,
     "Background Sounds"},
    {"chkSave",  &OptionsBox::chkSave,  Kind::Panel, 1440, 4800, 3600,  255, Text, LightGreen, Black, {}, nullptr,
     "Automatically Save on Exit"},
};

void setupCheckBox(QCheckBox* box, const Control<OptionsBox>& row)
{
    box->setText(QString::fromLatin1(row.text));
    QPalette palette = box->palette();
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
    buildControls(this, this, Layout);
    setupCheckBox(chkMusic, controlRow(Layout, "chkMusic"));
    setupCheckBox(chkSound, controlRow(Layout, "chkSound"));
    setupCheckBox(chkSave, controlRow(Layout, "chkSave"));

    connect(chkMusic, &QCheckBox::clicked, this, [](bool checked) {
        if (checked)
            Bas_Sound::Play_Menu_Music();
        else
            Bas_Sound::Stop_Music();
        Bas_Settings::setPlayMusic(checked);
    });
    connect(chkSound, &QCheckBox::clicked, this, [](bool checked) { Bas_Settings::setPlaySound(checked); });
    connect(chkSave, &QCheckBox::clicked, this, [](bool checked) { Bas_Settings::setSaveOnExit(checked); });
}

void OptionsBox::loadPictures()
{
    loadBackgroundWhileShown(this, QStringLiteral("\\id\\a-03.imz"));
}

void OptionsBox::readSettings()
{
    chkSave->setChecked(Bas_Settings::SaveOnExit());
    chkSound->setChecked(Bas_Settings::PlaySound());
    chkMusic->setChecked(Bas_Settings::PlayMusic());
}

void OptionsBox::writeSettings()
{
    Bas_Settings::setSaveOnExit(chkSave->isChecked());
    Bas_Settings::setPlaySound(chkSound->isChecked());
    Bas_Settings::setPlayMusic(chkMusic->isChecked());
}
