#pragma once

#include <QString>

class QComboBox;

namespace dao {
class Recordset;
}

// The lookup lists the record windows add typed names to (`Doctors`, `Hospitals`).
namespace recordkit {

// A typed name not yet in the list joins it under its first `size` characters; an empty
// name, or one the list holds, adds nothing. The list is sought on its key.
void addToLookupList(dao::Recordset& list, const QString& field, const QString& name, int size);

// Leaving an editable list box (the doctor, the hospital): a typed text that no item equals
// exactly joins the items at their end and stays chosen.
void addTypedItem(QComboBox* box);

} // namespace recordkit
