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
const Control<Options> Layout[] = {
    // name       member                 kind         left   top  width height  font  text colour  fill
    {"chkMusic", &Options::chkMusic, Kind::Panel, 1440, 3240, 3600,  255, Text, LightGreen, Black, {}, nullptr,
     "Background Music"},
    {"chkSound", &Options::chkSound, Kind::Panel, 1440, 3600, 3600,  255, Text, LightGreen, Black, {}, nullptr,
     "Background Sounds"},
    {"chkSave",  &Options::chkSave,  Kind::Panel, 1440, 4800, 3600,  255, Text, LightGreen, Black, {}, nullptr,
     "Automatically Save on Exit"},
};

void setupCheckBox(QCheckBox* box, const Control<Options>& row)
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

Options::Options(QWidget* parent)
    : QWidget(parent)
{
    buildControls(this, this, Layout);
    setupCheckBox(chkMusic, controlRow(Layout, "chkMusic"));
    setupCheckBox(chkSound, controlRow(Layout, "chkSound"));
    setupCheckBox(chkSave, controlRow(Layout, "chkSave"));

    connect(chkMusic, &QCheckBox::clicked, this, [](bool checked) {
        if (checked)
            Sound::playMenuMusic();
        else
            Sound::stopMusic();
        Settings::setMusicOn(checked);
    });
    connect(chkSound, &QCheckBox::clicked, this, [](bool checked) { Settings::setSoundOn(checked); });
    connect(chkSave, &QCheckBox::clicked, this, [](bool checked) { Settings::setSaveOnExit(checked); });
}

void Options::loadPictures()
{
    loadBackgroundWhileShown(this, QStringLiteral("\\id\\a-03.imz"));
}

void Options::readSettings()
{
    chkSave->setChecked(Settings::saveOnExit());
    chkSound->setChecked(Settings::soundOn());
    chkMusic->setChecked(Settings::musicOn());
}

void Options::writeSettings()
{
    Settings::setSaveOnExit(chkSave->isChecked());
    Settings::setSoundOn(chkSound->isChecked());
    Settings::setMusicOn(chkMusic->isChecked());
}
