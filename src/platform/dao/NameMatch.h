#pragma once

#include <QString>

namespace dao {

// Names of tables, fields and indexes match ignoring letter case, Turkish letters included
// (I, ı, İ and i all match), as the engine matches them.
QString foldName(const QString& name);
bool sameName(const QString& a, const QString& b);

} // namespace dao
