#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// Looking into a database file that may be damaged, before and after its repair.
namespace dao {

// The engine's integrity check of the file: the problems it lists, at most `limit` of them,
// or one line saying why the file could not be checked at all. Empty when the file is sound.
// Throws 3024 when the file is missing.
QStringList CheckIntegrity(const QString& path, int limit = 10);

// The rows of each table of the file, as far as they can be counted: the most that any of the
// table's stores (its rows, or one of its indexes) yields, so a table whose rows are partly
// unreadable is still counted through an index that is whole. A table none of whose stores
// can be counted has no number. Empty when the file cannot be opened.
QHash<QString, std::optional<qint64>> CountRows(const QString& path);

} // namespace dao
