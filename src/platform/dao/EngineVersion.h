#pragma once

#include <QString>

namespace dao {

// The version of the database engine beneath this layer ("3.40.1").
QString engineVersion();

} // namespace dao
