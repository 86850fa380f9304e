#pragma once

#include <QDate>

// The day the record windows' tests set the program's clock to, in every folder: the dates their
// cases write and expect are counted back from it.
namespace testclock {

inline const QDate today(2024, 6, 15);

} // namespace testclock
