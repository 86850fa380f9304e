/*
 * Converts a Qt string view to a UTF-8 std::string through QString.
 */
#pragma once

#include "data/schema/SchemaTypes.h"

#include <string>

namespace schematest {

inline std::string str(QStringView text)
{
    return text.toString().toStdString();
}

} // namespace schematest
