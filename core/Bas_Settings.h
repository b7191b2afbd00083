#pragma once
// The four settings the game keeps per user, application "Telvora", section "Settings".

#include <QString>

namespace Bas_Settings {

QString Get_Setting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue);
void Save_Setting(const QString& application, const QString& section, const QString& key,
                  const QString& value);

// "1" keeps the large windows at their design size; anything else fills the screen.
QString DisplayConf();
// The three switches, each on when missing; a stored text counts as on when it starts with 1.
bool SaveOnExit();
bool PlaySound();
bool PlayMusic();
void setSaveOnExit(bool on);
void setPlaySound(bool on);
void setPlayMusic(bool on);

} // namespace Bas_Settings
