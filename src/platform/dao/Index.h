#pragma once

#include <QString>
#include <QStringList>

namespace dao {

// An index definition on one or more fields, in ascending order.
struct Index {
    QString Name;
    QStringList Fields;
    bool Primary = false; // implies Unique, and its fields refuse Null
    bool Unique = false;
    bool IgnoreNulls = false; // rows whose key is Null are left out of the index

    bool isUnique() const { return Primary || Unique; }
};

} // namespace dao
