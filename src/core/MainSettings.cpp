#include "core/MainSettings.h"

#include "platform/settings/Registry.h"

namespace {
const QString application = QStringLiteral("Corvane");
const QString section = QStringLiteral("Main");
} // namespace

QString mainSetting(const QString& key, const QString& defaultValue)
{
    return registry::GetSetting(application, section, key, defaultValue);
}

void saveMainSetting(const QString& key, const QString& value)
{
    registry::SaveSetting(application, section, key, value);
}
