/*
 * Reads and writes the settings of section "Main", which are all stored as text. Numbers pass
 * through `settingWholeNumber` when read, and the save functions all end in
 * `saveMainSettingByKeyText`.
 */
#include "core/MainSettings.h"

#include "platform/settings/Registry.h"

namespace {
const QString application = QStringLiteral("Corvane");
const QString section = QStringLiteral("Main");
// What the store answers for a missing key in storedMainSetting: no stored setting is ever
// this text.
const QString notStored = QStringLiteral("\x01");
} // namespace

QString mainSetting(const MainSettingKey& setting)
{
    return registry::GetSetting(application, section, setting.key.toString(), setting.missing.toString());
}

std::optional<QString> storedMainSetting(const MainSettingKey& setting)
{
    // Asking with `notStored` as the default tells a missing key from a stored empty text, which
    // `mainSetting` cannot do for a key whose missing value is empty.
    QString value = registry::GetSetting(application, section, setting.key.toString(), notStored);
    if (value == notStored)
        return std::nullopt;
    return value;
}

int mainSettingNumber(const MainSettingKey& setting)
{
    // For `appointmentInterval`, a stored "abc" falls back to 30; for `windowWidth`, whose missing
    // value is empty, it gives 0.
    if (const std::optional<int> stored = settingWholeNumber(mainSetting(setting)))
        return *stored;
    return settingWholeNumber(setting.missing).value_or(0);
}

void saveMainSetting(const MainSettingKey& setting, const QString& value)
{
    saveMainSettingByKeyText(setting.key.toString(), value);
}

void saveMainSetting(const MainSettingKey& setting, int value)
{
    saveMainSetting(setting, QString::number(value));
}

bool saveMainSettingByKeyText(const QString& keyText, const QString& value)
{
    return registry::SaveSetting(application, section, keyText, value);
}

std::optional<int> settingWholeNumber(QStringView text)
{
    bool whole = false;
    // " 30 " gives 30, while "", "12:00" and "2147483648" leave `whole` false.
    const int value = text.trimmed().toInt(&whole);
    if (!whole)
        return std::nullopt;
    return value;
}
