/*
 * Reads and writes the preview window's settings under a separate application name, so a key text
 * also used under "Corvane" cannot collide with one here.
 */
#include "core/PreviewSettings.h"

#include "platform/settings/Registry.h"

using namespace Qt::StringLiterals;

namespace {
const QString application = u"Corvane4"_s;
const QString section = u"frmpreview1"_s;
} // namespace

QString previewSetting(const PreviewSettingKey& setting)
{
    return registry::GetSetting(application, section, setting.key.toString(), setting.missing.toString());
}

void savePreviewSetting(const PreviewSettingKey& setting, const QString& value)
{
    registry::SaveSetting(application, section, setting.key.toString(), value);
}
