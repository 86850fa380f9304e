/*
 * Makes, checks and damages database files for tests, in the Data folder below the current test's
 * program folder. The schema layouts serve both ways: buildDatabase() creates a file from one, and
 * expectMatchesSchema() compares an open database with one. The damaging helper fills the main
 * database through the program's own handles, closes them and then overwrites part of the file
 * with repeatable noise.
 */
#include "support/data/DataFiles.h"

#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "data/SchemaBuilder.h"
#include "platform/dao/Transaction.h"
#include "support/TestEnvironment.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace datatest {

// Creates the Data folder if needed, but not the file. Call it inside a test: elsewhere
// programFolder() is empty and the path would fall in the working directory.
QString dataFile(const QString& name)
{
    QDir(testsupport::programFolder()).mkpath(QStringLiteral("Data"));
    return QDir(testsupport::programFolder()).filePath(QStringLiteral("Data/") + name);
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// `without` leaves out one table, matched without regard to case; a name that matches no table
// leaves the layout whole.
void buildDatabase(const schema::DatabaseLayout& database, const QString& without)
{
    dao::Database db =
        dao::CreateDatabase(dataFile(database.fileName.toString()), database.collatingOrder.toString());
    for (const schema::TableLayout& table : database.tables) {
        if (table.name.compare(without, Qt::CaseInsensitive) != 0)
            db.AppendTableDef(tableDefinition(table));
    }
    db.Close();
}

// Fields and indexes are compared by position even when the order of tables is left free. A failed
// ASSERT returns from this function alone, so the calling test goes on unless it checks for fatal
// failures.
void expectMatchesSchema(const dao::Database& built, const schema::DatabaseLayout& database,
                         bool inCreationOrder)
{
    EXPECT_EQ(built.collatingOrder(), dao::collatingOrderFromLocale(database.collatingOrder.toString()));
    QStringList expectedTables;
    for (const schema::TableLayout& table : database.tables)
        expectedTables << table.name.toString();
    QStringList builtTables = built.TableNames();
    if (!inCreationOrder) {
        builtTables.sort();
        expectedTables.sort();
    }
    // Fatal, because the loop below fetches every expected table by name.
    ASSERT_EQ(builtTables.join(u'|').toStdString(), expectedTables.join(u'|').toStdString());

    for (const schema::TableLayout& table : database.tables) {
        SCOPED_TRACE(str(table.name.toString()));
        const dao::TableDef def = built.GetTableDef(table.name.toString());
        EXPECT_EQ(def.Name, table.name.toString());
        // Equal sizes are required before the loop, which uses one index for both lists; the same
        // holds for the indexes further down.
        ASSERT_EQ(def.Fields.size(), table.fields.size());
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            const schema::FieldLayout& want = table.fields[i];
            const dao::Field& got = def.Fields[i];
            SCOPED_TRACE(str(want.name.toString()));
            EXPECT_EQ(got.Name, want.name.toString());
            // Compared as numbers, since the two sides use different enums; their values have to
            // agree.
            EXPECT_EQ(int(got.Type), int(want.type));
            if (want.type == schema::FieldType::Text) {
                EXPECT_EQ(got.Size, want.size);
            }
            EXPECT_EQ(got.AllowZeroLength, want.allowZeroLength);
            EXPECT_EQ(got.Required, want.required);
            EXPECT_EQ(got.isCounter(), want.autoIncrement);
        }
        ASSERT_EQ(def.Indexes.size(), table.indexes.size());
        for (std::size_t i = 0; i < table.indexes.size(); ++i) {
            const schema::IndexLayout& want = table.indexes[i];
            const dao::Index& got = def.Indexes[i];
            SCOPED_TRACE(str(want.name.toString()));
            EXPECT_EQ(got.Name, want.name.toString());
            // The layout names an index's fields in one string, so "A;B" is expected as the list
            // A, B, in that order.
            EXPECT_EQ(got.Fields, want.field.toString().split(u';'));
            EXPECT_EQ(got.Primary, want.primary);
            // A primary index is expected to be unique even where the layout does not mark it so.
            EXPECT_EQ(got.isUnique(), want.primary || want.unique);
            EXPECT_EQ(got.IgnoreNulls, want.ignoreNulls);
        }
    }
}

void writeNoise(const QString& path, double at, int bytes, quint32 seed)
{
    QFile file(path);
    // ReadWrite keeps the present content, where WriteOnly alone would truncate the file.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QRandomGenerator noise(seed);
    QByteArray block(bytes, Qt::Uninitialized);
    for (char& byte : block)
        byte = char(noise.bounded(256));
    // `at` is a share of the file's size: 0.55 of 1000000 bytes starts at 550000. A block that
    // reaches past the end makes the file longer.
    ASSERT_TRUE(file.seek(qint64(double(file.size()) * at)));
    ASSERT_EQ(file.write(block), bytes);
}

// Returns the file's bytes as they are after the damage, so a test can tell later whether the file
// was changed. The checks are EXPECTs because gtest's ASSERT cannot be used in a function that
// returns a value.
QByteArray fillAndDamageTheMainDatabase()
{
    EXPECT_TRUE(veritabanlariniac());
    {
        // One transaction holds all rows of both tables, and the inner scope ends it before the
        // databases are closed.
        dao::Transaction work(dbCorvane);
        for (int i = 1; i <= damagedTableRows; ++i) {
            // Names repeat every 97 rows, so rows 1 and 98 are both "Hasta 1", while Count stays
            // unique. The 400 letters of History give the table bulk.
            const QString name = QStringLiteral("Hasta %1").arg(i % 97);
            dbCorvane.Execute(
                QStringLiteral(
                    "INSERT INTO \"Physical Exam\" (Count, Name, Fee, History) VALUES (?, ?, ?, ?)"),
                {i, name, QStringLiteral("150,00"), QString(400, QChar(u'a' + i % 26))});
            dbCorvane.Execute(QStringLiteral("INSERT INTO Persantil (Count, Name, Date) VALUES (?, ?, ?)"),
                              {i, name, QDate(2020, 1, 1).addDays(i)});
        }
        work.Commit();
    }
    // Closed first, so that the noise goes into a file the program no longer has open.
    closeDatabases();
    const QString corvane = dataFile(QStringLiteral("Corvane.mdb"));
    writeNoise(corvane, 0.55, 64 * 1024);
    return fileBytes(corvane);
}

} // namespace datatest
