#pragma once

#include <QString>

namespace dao {
class Recordset;
}

// The lookup lists the record windows add typed names to (`Doctors`, `Hospitals`).
namespace recordkit {

// A typed name not yet in the list joins it under its first `size` characters; an empty
// name, or one the list holds, adds nothing. The list is sought on its key.
void addToLookupList(dao::Recordset& list, const QString& field, const QString& name, int size);

} // namespace recordkit
