#pragma once

#include "platform/settings/Registry.h"

#include <QString>

namespace servicestest {

// Chooses the language of the texts: "tr" or "en".
inline void useLanguage(const QString& language)
{
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("Language"),
                          language);
}

} // namespace servicestest
