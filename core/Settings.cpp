/*
 * Keeps the game's per-user settings in QSettings, opening a new store for the application on
 * every call and flushing it after each write. Each of the three switches is written as "1" or
 * "0". On reading, a switch is on only when LeadingNumber::valueOf of the stored text equals 1.
 */
#include "core/Settings.h"

#include "core/LeadingNumber.h"

#include <QSettings>

namespace Settings {

namespace {
const QString App = QStringLiteral("Telvora");
const QString Section = QStringLiteral("Settings");

bool switchSetting(const char* key)
{
    // A key that was never written reads as "1", so a switch nobody has set counts as on.
    return LeadingNumber::valueOf(readSetting(App, Section, QLatin1String(key), QStringLiteral("1"))) == 1;
}

void setSwitch(const char* key, bool on)
{
    writeSetting(App, Section, QLatin1String(key), on ? QStringLiteral("1") : QStringLiteral("0"));
}
} // namespace

QString readSetting(const QString& application, const QString& section, const QString& key, const QString& defaultValue)
{
    // The application name serves as both the organization and the application of the store.
    QSettings store(application, application);
    store.beginGroup(section);
    const QVariant value = store.value(key);
    // Only a missing key gives the default; a stored empty text comes back as it is.
    return value.isValid() ? value.toString() : defaultValue;
}

void writeSetting(const QString& application, const QString& section, const QString& key, const QString& value)
{
    QSettings store(application, application);
    store.beginGroup(section);
    store.setValue(key, value);
    // Writes the value to permanent storage before this store goes out of scope.
    store.sync();
}

QString displaySetting()
{
    return readSetting(App, Section, QStringLiteral("DisplayConf"), QStringLiteral("1"));
}

bool saveOnExit()
{
    return switchSetting("SaveOnExit");
}
bool soundOn()
{
    return switchSetting("PlaySound");
}
bool musicOn()
{
    return switchSetting("PlayMusic");
}
void setSaveOnExit(bool on)
{
    setSwitch("SaveOnExit", on);
}
void setSoundOn(bool on)
{
    setSwitch("PlaySound", on);
}
void setMusicOn(bool on)
{
    setSwitch("PlayMusic", on);
}

} // namespace Settings
