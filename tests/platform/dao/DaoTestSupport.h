#pragma once

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace daotest {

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

} // namespace daotest
