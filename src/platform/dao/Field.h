#pragma once

#include "platform/dao/DataType.h"

#include <QString>

namespace dao {

// A field definition: what a table's column holds and which of the engine's rules apply.
struct Field {
    QString Name;
    DataType Type = DataType::Text;
    int Size = 0;       // characters of a Text field (1..255); other types ignore it
    int Attributes = 0; // dbAutoIncrField on a Long makes it the table's counter
    bool AllowZeroLength = false;
    bool Required = false;
    QString DefaultValue; // a literal: a number, True/False or a quoted text; empty for none

    bool isCounter() const { return Type == DataType::Long && (Attributes & dbAutoIncrField); }
};

} // namespace dao
