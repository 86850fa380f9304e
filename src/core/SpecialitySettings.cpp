/*
 * Reads and saves settings in the section `aktifbrans` names at the moment of the call, so
 * changing that variable redirects later reads and saves alike.
 */
#include "core/SpecialitySettings.h"

#include "core/ProgramVariables.h"
#include "platform/settings/Registry.h"

namespace {
const QString application = QStringLiteral("Corvane");
} // namespace

QString specialitySetting(const SpecialitySettingKey& setting)
{
    return registry::GetSetting(application, aktifbrans, setting.key.toString(), setting.missing.toString());
}

void saveSpecialitySetting(const SpecialitySettingKey& setting, const QString& value)
{
    registry::SaveSetting(application, aktifbrans, setting.key.toString(), value);
}
