#pragma once
// The four settings the game keeps per user, application "Telvora", section "Settings".

#include <QString>

namespace Settings {

QString readSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue);
void writeSetting(const QString& application, const QString& section, const QString& key, const QString& value);

// "1" keeps the large windows at their design size; anything else fills the screen.
QString displaySetting();
// The three switches, each on when missing; a stored text counts as on when it starts with 1.
bool saveOnExit();
bool soundOn();
bool musicOn();
void setSaveOnExit(bool on);
void setSoundOn(bool on);
void setMusicOn(bool on);

} // namespace Settings
