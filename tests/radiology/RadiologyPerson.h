#pragma once

#include <QString>

namespace radiologytest {

// The person whose card the radiology windows' tests load.
inline const QString person = QStringLiteral("Deniz Yıldırım");

} // namespace radiologytest
