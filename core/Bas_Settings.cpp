/*
 * Reads and writes the game's per-user settings through QSettings, using the application name as
 * both organization and application and keeping every key in one section. The three switches share
 * two helpers, so each is stored as the text "1" or "0" and reads as on when missing.
 */
#include "core/Bas_Settings.h"

#include "core/LeadingNumber.h"

#include <QSettings>

namespace Bas_Settings {

namespace {
const QString App = QStringLiteral("Telvora");
const QString Section = QStringLiteral("Settings");

bool switchSetting(const char* key)
{
    // The fallback "1" turns an unset switch on; a stored text is read as a number and counts as
    // on only when that number equals 1.
    return LeadingNumber::Val(Get_Setting(App, Section, QLatin1String(key), QStringLiteral("1"))) == 1;
}

void setSwitch(const char* key, bool on)
{
    Save_Setting(App, Section, QLatin1String(key), on ? QStringLiteral("1") : QStringLiteral("0"));
}
} // namespace

QString Get_Setting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue)
{
    QSettings store(application, application);
    store.beginGroup(section);
    const QVariant value = store.value(key);
    // A missing key gives the caller's default; a stored value always comes back as text.
    return value.isValid() ? value.toString() : defaultValue;
}

void Save_Setting(const QString& application, const QString& section, const QString& key,
                  const QString& value)
{
    QSettings store(application, application);
    store.beginGroup(section);
    store.setValue(key, value);
    // sync writes the change to storage at once instead of waiting for the store to be destroyed.
    store.sync();
}

QString DisplayConf()
{
    return Get_Setting(App, Section, QStringLiteral("DisplayConf"), QStringLiteral("1"));
}

bool SaveOnExit() { return switchSetting("SaveOnExit"); }
bool PlaySound() { return switchSetting("PlaySound"); }
bool PlayMusic() { return switchSetting("PlayMusic"); }
void setSaveOnExit(bool on) { setSwitch("SaveOnExit", on); }
void setPlaySound(bool on) { setSwitch("PlaySound", on); }
void setPlayMusic(bool on) { setSwitch("PlayMusic", on); }

} // namespace Bas_Settings
