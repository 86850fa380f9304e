#pragma once

#include <QString>
#include <functional>

namespace dao {

// A test the program runs before every commit of a write to a database, on any connection:
// an empty text lets the commit go on; any other refuses it, the transaction is undone, and
// the refusal reaches the caller as a DaoError of number 0 with that text (the program's own
// words). The gate may wait before it answers. One gate for the program; an empty function
// removes it.
void setCommitGate(std::function<QString()> gate);

namespace detail {
// The gate's answer, empty while no gate is set.
QString commitGateRefusal();
} // namespace detail

} // namespace dao
