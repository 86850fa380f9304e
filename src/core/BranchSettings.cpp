/*
 * Reads and writes settings in the section that `aktifbrans` names at the moment of each call, so
 * a change of speciality redirects later reads and writes.
 */
#include "core/BranchSettings.h"

#include "core/ProgramVariables.h"
#include "platform/settings/Registry.h"

namespace {
const QString application = QStringLiteral("Corvane");
} // namespace

QString branchSetting(const BranchSettingKey& setting)
{
    return registry::GetSetting(application, aktifbrans, setting.key.toString(), setting.missing.toString());
}

void saveBranchSetting(const BranchSettingKey& setting, const QString& value)
{
    registry::SaveSetting(application, aktifbrans, setting.key.toString(), value);
}
