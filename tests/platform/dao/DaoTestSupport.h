#pragma once

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace daotest {

// The sign of a comparison's result: -1, 0 or 1.
inline int sign(int n)
{
    return (n > 0) - (n < 0);
}

// A path for a database file in the test's own program folder.
inline QString databasePath(const QString& name = QStringLiteral("Test.mdb"))
{
    return QDir(testsupport::programFolder()).filePath(name);
}

// The engine error number that `action` raised, or 0 when it raised none.
inline int errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const dao::DaoError& error) {
        return error.number();
    }
    return 0;
}

// A table with one text key under a unique "PrimaryKey" index, as the program's list tables are.
inline dao::TableDef keyedTextTable(const QString& name, int size = 40)
{
    dao::TableDef def(name);
    def.CreateField(QStringLiteral("Name"), dao::DataType::Text, size);
    def.CreateField(QStringLiteral("Note"), dao::DataType::Text, 50).AllowZeroLength = true;
    def.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Name")}, true, true);
    return def;
}

inline void addRow(dao::Recordset& rs, const QString& field, const dao::Value& value)
{
    rs.AddNew();
    rs.SetField(field, value);
    rs.Update();
}

// The values of one field along a walk from the first row to the last.
inline QStringList walk(dao::Recordset& rs, const QString& field)
{
    QStringList values;
    if (rs.RecordCount() == 0)
        return values;
    for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext())
        values += rs.Fields(field).toString();
    return values;
}

// The name of a row of a table of cases (TEST_P), from its `name` member.
template <typename Case> std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Text compared byte by byte: the text collation as another program might register it, or as
// a file written under other rules has its indexes ordered.
inline int compareBytes(void*, int aLength, const void* a, int bLength, const void* b)
{
    const int common = std::memcmp(a, b, size_t(std::min(aLength, bLength)));
    return common ? common : aLength - bLength;
}

} // namespace daotest
