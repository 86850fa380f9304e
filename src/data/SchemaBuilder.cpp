#include "data/SchemaBuilder.h"

#include "core/DatabaseHandles.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Transaction.h"
#include "platform/files/FileError.h"
#include "platform/files/TemporaryFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <optional>

dao::TableDef tableDefinition(const schema::TableLayout& table)
{
    dao::TableDef def(table.name.toString());
    for (const schema::FieldLayout& layout : table.fields) {
        dao::Field& field =
            def.CreateField(layout.name.toString(), static_cast<dao::DataType>(layout.type), layout.size);
        field.AllowZeroLength = layout.allowZeroLength;
        field.Required = layout.required;
        if (layout.autoIncrement)
            field.Attributes |= dao::dbAutoIncrField;
    }
    for (const schema::IndexLayout& layout : table.indexes) {
        dao::Index& index =
            def.CreateIndex(layout.name.toString(), layout.field.toString().split(u';'), layout.primary, layout.unique);
        index.IgnoreNulls = layout.ignoreNulls;
    }
    return def;
}

namespace {

// Adds the indexes of the schema that a stored table lacks, known by their names.
void addTableIndexes(dao::Database& target, const schema::TableLayout& table)
{
    const dao::TableDef stored = target.GetTableDef(table.name.toString());
    const dao::TableDef wanted = tableDefinition(table);
    for (const dao::Index& index : wanted.Indexes) {
        if (stored.indexPosition(index.Name) >= 0)
            continue;
        try {
            target.AppendIndex(stored.Name, index);
        } catch (const dao::DaoError&) {
            // A field it needs is missing, or the rows break a unique index: the table is
            // used without it, as before.
        }
    }
}

} // namespace

void makeWholeDatabase(const QString& path, const schema::DatabaseLayout& database)
{
    const QString temporary = files::temporaryPathBeside(path);
    // The made copy goes with the journal SQLite may have left beside it.
    const auto removeMade = [&temporary] {
        QFile::remove(temporary);
        QFile::remove(temporary + QStringLiteral("-journal"));
    };
    try {
        dao::Database made = dao::CreateDatabase(temporary, database.collatingOrder.toString());
        addMissingTables(made, database);
        made.Close();
        if (!files::placeFileWhereNone(temporary, path))
            removeMade(); // another workstation's file is there first: it stays
    } catch (const dao::DaoError& error) {
        qWarning("%s could not be made: %s", qPrintable(path), error.what());
        removeMade();
    } catch (const files::FileError& error) {
        qWarning("%s could not be put in place: %s", qPrintable(path), error.what());
        removeMade();
    }
}

namespace {

int storedTriggers(dao::Database& target, const schema::DatabaseLayout& database)
{
    if (database.triggers.empty())
        return 0;
    QStringList marks;
    std::vector<dao::Value> names;
    for (const schema::TriggerLayout& trigger : database.triggers) {
        marks.append(QStringLiteral("?"));
        names.emplace_back(QString::fromLatin1(trigger.name));
    }
    return target
        .OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name IN (%1)")
                           .arg(marks.join(u',')),
                       names)
        .Fields(0)
        .toInt();
}

} // namespace

bool hasEveryTrigger(dao::Database& target, const schema::DatabaseLayout& database)
{
    return storedTriggers(target, database) == int(database.triggers.size());
}

namespace {

// Makes the triggers anew, with the statement that follows their making; a trigger of a table
// that is missing is not made (it would refuse every write of the file).
void makeTriggers(dao::Database& target, const schema::DatabaseLayout& database)
{
    for (const schema::TableLayout& table : database.tables)
        if (target.storedKind(table.name.toString()) != dao::StoredKind::Table)
            throw dao::DaoError(dao::errTableNotFound, table.name.toString());
    for (const schema::TriggerLayout& trigger : database.triggers) {
        const QString name = QString::fromLatin1(trigger.name);
        target.Execute(QStringLiteral("DROP TRIGGER IF EXISTS \"%1\"").arg(name));
        target.Execute(QStringLiteral("CREATE TRIGGER \"%1\" %2").arg(name, QString::fromLatin1(trigger.sql)));
    }
    for (const char* statement : database.triggersMade)
        target.Execute(QString::fromLatin1(statement));
}

} // namespace

void addMissingTables(dao::Database& target, const schema::DatabaseLayout& database)
{
    if (!target.isOpen())
        return;
    QSet<QString> stored;
    try {
        for (const QString& name : target.TableNames())
            stored.insert(name.toCaseFolded());
    } catch (const dao::DaoError& error) {
        qWarning("The tables of %s could not be listed: %s", qPrintable(target.Name()), error.what());
    }
    const auto isStored = [&stored](const schema::TableLayout& table) {
        return stored.contains(table.name.toString().toCaseFolded());
    };
    // The missing tables are made in one transaction: a first start makes every table of the
    // file, and each committed alone would wait for the disk once more. When the write lock
    // cannot be had at once, each table is made on its own as far as it can be.
    bool triggersMissing = false;
    try {
        triggersMissing = !hasEveryTrigger(target, database);
    } catch (const dao::DaoError& error) {
        qWarning("The triggers of %s could not be listed: %s", qPrintable(target.Name()), error.what());
    }
    std::optional<dao::Transaction> work;
    if (!std::ranges::all_of(database.tables, isStored) || triggersMissing) {
        try {
            work.emplace(target);
        } catch (const dao::DaoError& error) {
            qWarning("The tables of %s are made one by one: %s", qPrintable(target.Name()), error.what());
        }
    }
    for (const schema::TableLayout& table : database.tables) {
        if (!isStored(table)) {
            try {
                target.AppendTableDef(tableDefinition(table));
            } catch (const dao::DaoError&) {
                // Another workstation made it meanwhile, or the file refuses the change.
            }
        }
        try {
            addTableIndexes(target, table);
        } catch (const dao::DaoError&) {
            // The table could not be made: there is nothing to index.
        }
    }
    // The triggers with the tables, in the same transaction; without it (another workstation
    // writes) they wait for the next opening.
    if (triggersMissing && work) {
        try {
            dao::Transaction triggers(target);
            makeTriggers(target, database);
            triggers.Commit();
        } catch (const dao::DaoError& error) {
            qWarning("The triggers of %s could not be made: %s", qPrintable(target.Name()), error.what());
        }
    }
    if (work) {
        try {
            work->Commit();
        } catch (const dao::DaoError& error) {
            // Nothing of the transaction stays; the next opening finds the tables missing again.
            qWarning("The tables of %s could not be made: %s", qPrintable(target.Name()), error.what());
        }
    }
}

void addMissingIndexes(dao::Database& target, const schema::DatabaseLayout& database)
{
    if (!target.isOpen())
        return;
    for (const schema::TableLayout& table : database.tables) {
        try {
            addTableIndexes(target, table);
        } catch (const dao::DaoError&) {
            // The table is missing: the opening has found that out already.
        }
    }
}

void addMissingFields(dao::Database& target, const schema::DatabaseLayout& database)
{
    if (!target.isOpen())
        return;
    for (const schema::TableLayout& table : database.tables) {
        const auto added = std::ranges::find_if(table.fields, &schema::FieldLayout::addedLater);
        if (added == table.fields.end())
            continue;
        try {
            const dao::TableDef stored = target.GetTableDef(table.name.toString());
            const dao::TableDef wanted = tableDefinition(table);
            for (std::size_t i = 0; i < table.fields.size(); ++i)
                if (table.fields[i].addedLater && stored.fieldPosition(wanted.Fields[i].Name) < 0)
                    target.AppendField(stored.Name, wanted.Fields[i]);
        } catch (const dao::DaoError&) {
            // The table is missing (the opening builds it whole) or the file refuses the change.
        }
    }
}

void completeDatabase(dao::Database& handle, const schema::DatabaseLayout& database)
{
    const QString path = dataPath(database.fileName.toString());
    // Already open on this file (a table or its index could not be opened): the missing
    // tables are added through the same connection. A second connection would leave the
    // recordsets opened before on the first one, and a write through them inside the
    // second one's transaction would wait for its own lock until it fails.
    const QString file = QFileInfo(path).canonicalFilePath(); // empty when there is no file
    if (handle.isOpen() && !file.isEmpty() && QFileInfo(handle.Name()).canonicalFilePath() == file) {
        addMissingTables(handle, database);
        return;
    }
    // A file of no bytes holds nothing (a sudden stop while an earlier version made it): it is
    // built again as a missing one is. A journal beside it means it is being made right now.
    const QFileInfo info(path);
    if (info.isFile() && info.size() == 0 && !QFileInfo::exists(path + QStringLiteral("-journal")))
        QFile::remove(path);
    if (!QFileInfo::exists(path))
        makeWholeDatabase(path, database);
    try {
        handle = dao::OpenDatabase(path);
    } catch (const dao::DaoError&) {
        // Damaged, foreign or held by another program: the handle keeps what it held.
    }
    addMissingTables(handle, database);
}
