#pragma once

#include <QString>

namespace pathologytest {

// The person whose card the pathology windows' tests load.
inline const QString person = QStringLiteral("Deniz Yıldırım");

} // namespace pathologytest
