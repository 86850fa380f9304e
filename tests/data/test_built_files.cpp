// Each database file as the program's own builder leaves it, read back through SQLite alone:
// its tables, each column with its type and its rules, and its indexes must be those the schema
// tables describe. The data layer keeps its own catalogue of the definitions beside them
// (compared with the schema in the opening tests); this test reads what SQLite itself holds,
// which is what refuses or accepts a value, whichever statement writes it.

#include "DataTestSupport.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseBuilders.h"
#include "data/DatabaseOpening.h"
#include "data/SchemaBuilder.h"
#include "data/klasorleriolustur.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"
#include "data/schema/SmokeSchema.h"
#include "platform/dao/Database.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace datatest;
using schema::FieldType;

namespace {

// A database file opened read-only through SQLite, without the data layer.
class RawFile {
public:
    explicit RawFile(const QString& path)
    {
        opened_ =
            sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    }
    ~RawFile() { sqlite3_close_v2(db_); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    bool isOpen() const { return opened_; }

    // Lets statements on the text columns be prepared: their collation, comparing bytes (the
    // order does not matter to what is asked of the plan).
    void compareTextsByBytes()
    {
        sqlite3_create_collation(db_, "JET", SQLITE_UTF8, nullptr,
                                 [](void*, int n1, const void* a, int n2, const void* b) {
                                     const int common = std::memcmp(a, b, std::size_t(std::min(n1, n2)));
                                     return common != 0 ? common : n1 - n2;
                                 });
    }

    // The rows of `sql` with `parameter` bound to its one parameter (when not null), each row
    // its columns as texts; a Null column is a null QString.
    QList<QStringList> rows(const char* sql, const QString& parameter = QString()) const
    {
        QList<QStringList> result;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return result;
        }
        const QByteArray bound = parameter.toUtf8();
        if (!parameter.isNull())
            sqlite3_bind_text(statement, 1, bound.constData(), int(bound.size()), SQLITE_STATIC);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                row << (text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column)) : QString());
            }
            result << row;
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
    bool opened_ = false;
};

struct BuiltFile {
    const char* name;
    const schema::DatabaseLayout& (*layout)();
    void (*build)();
};

void PrintTo(const BuiltFile& file, std::ostream* os)
{
    *os << file.name;
}

// A column's declared type in the file for each field type: it gives SQLite the column's
// affinity, and a reader of the file tells the field's type from it.
QString declaredType(const schema::FieldLayout& field)
{
    switch (field.type) {
    case FieldType::Boolean:
        return u"BOOLEAN"_s;
    case FieldType::Byte:
        return u"TINYINT"_s;
    case FieldType::Integer:
        return u"SMALLINT"_s;
    case FieldType::Long:
        return u"INTEGER"_s;
    case FieldType::Date:
        return u"DATETIME"_s;
    case FieldType::Text:
        return u"VARCHAR(%1)"_s.arg(field.size);
    case FieldType::LongBinary:
        return u"BINARYTEXT"_s;
    }
    return QString();
}

QString quoted(QStringView name)
{
    return u'"' + name.toString().replace(u'"', u"\"\""_s) + u'"';
}

// Whether the table's CREATE statement carries the rule of that kind on the field.
bool hasRule(const QString& createSql, const char* kind, const schema::FieldLayout& field)
{
    return createSql.contains(u"CONSTRAINT "_s +
                              quoted(QString::fromLatin1(kind) + u':' + field.name.toString()));
}

bool inPrimaryIndex(const schema::TableLayout& table, const schema::FieldLayout& field)
{
    for (const schema::IndexLayout& index : table.indexes) {
        if (!index.primary)
            continue;
        for (QStringView name : index.field.split(u';'))
            if (name.compare(field.name, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

bool isWholeNumber(FieldType type)
{
    return type == FieldType::Byte || type == FieldType::Integer || type == FieldType::Long;
}

// The file's own tables (the data layer's catalogue and SQLite's left out), in creation order.
void expectTables(const RawFile& file, const schema::DatabaseLayout& database)
{
    QStringList expected;
    for (const schema::TableLayout& table : database.tables)
        expected << table.name.toString();
    QStringList built;
    for (const QStringList& row : file.rows(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE '\\_dao\\_%' ESCAPE '\\' "
             "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"))
        built << row[0];
    EXPECT_EQ(str(built.join(u'|')), str(expected.join(u'|')));
}

// Every column in its place with its declared type, no default, no NOT NULL of SQLite's own
// (Null is refused by the named rules), and the rules its field's definition asks for: the
// type, the range of a whole number, the size and the empty text of a text, Null in a
// required field or a field of the primary key. A counter is SQLite's own row number.
void expectColumns(const RawFile& file, const schema::DatabaseLayout& database)
{
    for (const schema::TableLayout& table : database.tables) {
        SCOPED_TRACE(str(table.name.toString()));
        const QList<QStringList> created = file.rows(
            "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", table.name.toString());
        ASSERT_EQ(created.size(), 1);
        const QString createSql = created[0][0];
        // cid, name, type, notnull, dflt_value, pk
        const QList<QStringList> columns =
            file.rows("SELECT cid, name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)",
                      table.name.toString());
        ASSERT_EQ(columns.size(), qsizetype(table.fields.size()));
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            const schema::FieldLayout& field = table.fields[i];
            const QStringList& column = columns[qsizetype(i)];
            SCOPED_TRACE(str(field.name.toString()));
            EXPECT_EQ(column[1], field.name.toString());
            EXPECT_EQ(column[2], declaredType(field));
            EXPECT_EQ(column[3], u"0"_s);
            EXPECT_TRUE(column[4].isNull()) << str(column[4]);
            EXPECT_EQ(column[5], field.autoIncrement ? u"1"_s : u"0"_s);
            if (field.autoIncrement) {
                EXPECT_TRUE(createSql.contains(quoted(field.name) + u" INTEGER PRIMARY KEY AUTOINCREMENT"_s));
                continue;
            }
            const bool isText = field.type == FieldType::Text;
            EXPECT_EQ(hasRule(createSql, "type", field), !isText && field.type != FieldType::LongBinary);
            EXPECT_EQ(hasRule(createSql, "range", field), isWholeNumber(field.type));
            EXPECT_EQ(hasRule(createSql, "size", field), isText);
            if (isText) {
                const QString sizeRule = quoted(u"size:"_s + field.name.toString()) + u" CHECK (length("_s +
                                         quoted(field.name) + u") <= %1)"_s.arg(field.size);
                EXPECT_TRUE(createSql.contains(sizeRule)) << str(sizeRule);
            }
            // A Long binary field holds a value of any length, the empty text included.
            EXPECT_EQ(hasRule(createSql, "zero", field), isText && !field.allowZeroLength);
            EXPECT_EQ(hasRule(createSql, "required", field), field.required);
            EXPECT_EQ(hasRule(createSql, "primary", field), inPrimaryIndex(table, field));
        }
    }
}

// Every index of the schema is an index of SQLite on its fields in order, unique when the
// schema's index is primary or unique, leaving out Null keys only when it ignores Nulls; the
// file holds no other index.
void expectIndexes(const RawFile& file, const schema::DatabaseLayout& database)
{
    for (const schema::TableLayout& table : database.tables) {
        SCOPED_TRACE(str(table.name.toString()));
        QStringList expected;
        for (const schema::IndexLayout& index : table.indexes) {
            const QString fields = index.field.toString().split(u';').join(u',');
            expected << table.name.toString() + QChar(0x1F) + index.name.toString() + u'|' + fields + u'|' +
                            ((index.primary || index.unique) ? u"unique"_s : u"plain"_s) + u'|' +
                            (index.ignoreNulls ? u"partial"_s : u"whole"_s);
        }
        QStringList built;
        for (const QStringList& index :
             file.rows("SELECT name, \"unique\", partial FROM pragma_index_list(?)", table.name.toString())) {
            QStringList fields;
            for (const QStringList& column :
                 file.rows("SELECT name FROM pragma_index_info(?) ORDER BY seqno", index[0]))
                fields << column[0];
            built << index[0] + u'|' + fields.join(u',') + u'|' +
                         (index[1] == u"1"_s ? u"unique"_s : u"plain"_s) + u'|' +
                         (index[2] == u"1"_s ? u"partial"_s : u"whole"_s);
        }
        expected.sort();
        built.sort();
        EXPECT_EQ(str(built.join(u'\n')), str(expected.join(u'\n')));
    }
}

class BuiltFiles : public testing::TestWithParam<BuiltFile> {
protected:
    void SetUp() override
    {
        klasorleriolustur();
        const schema::DatabaseLayout& database = GetParam().layout();
        path_ = dataPath(database.fileName.toString());
        QFile::remove(path_);
        GetParam().build();
        // The builders of the person and main databases leave their handles open on the file.
        closeDatabases();
        ASSERT_TRUE(QFile::exists(path_));
    }

    QString path_;
};

// One build per database: the file is read for its tables, its columns and its indexes.
TEST_P(BuiltFiles, FileHoldsTheSchemasTablesColumnsAndIndexes)
{
    const schema::DatabaseLayout& database = GetParam().layout();
    RawFile file(path_);
    ASSERT_TRUE(file.isOpen());
    expectTables(file, database);
    expectColumns(file, database);
    expectIndexes(file, database);
}

// A file made before some of its tables' indexes were added to the schema: each table holds
// its primary key alone. Building it again adds every other index,
// once; a third build finds nothing to add.
TEST_P(BuiltFiles, AnOlderFileGainsTheIndexesItsTablesLack)
{
    const schema::DatabaseLayout& database = GetParam().layout();
    ASSERT_TRUE(QFile::remove(path_));
    int plainIndexes = 0;
    {
        dao::Database old = dao::CreateDatabase(path_, database.collatingOrder.toString());
        for (const schema::TableLayout& table : database.tables) {
            dao::TableDef def = tableDefinition(table);
            const auto plain = std::remove_if(def.Indexes.begin(), def.Indexes.end(),
                                              [](const dao::Index& index) { return !index.Primary; });
            plainIndexes += int(def.Indexes.end() - plain);
            def.Indexes.erase(plain, def.Indexes.end());
            old.AppendTableDef(def);
        }
        old.Close();
    }
    ASSERT_GT(plainIndexes, 0) << "every table holds its primary key alone";
    GetParam().build();
    GetParam().build();
    closeDatabases();
    RawFile file(path_);
    ASSERT_TRUE(file.isOpen());
    expectIndexes(file, database);

    // The data layer's own catalogue names each index once.
    dao::Database opened = dao::OpenDatabase(path_);
    for (const schema::TableLayout& table : database.tables) {
        const dao::TableDef def = opened.GetTableDef(table.name.toString());
        EXPECT_EQ(def.Indexes.size(), table.indexes.size()) << str(table.name.toString());
    }
    opened.Close();
}

INSTANTIATE_TEST_SUITE_P(
    Databases, BuiltFiles,
    testing::Values(BuiltFile{"Personal", &schema::personalSchema, &kisiselveritabaniolustur},
                    BuiltFile{"Corvane", &schema::mainSchema, &anaveritabaniolustur},
                    BuiltFile{"Smoke", &schema::smokeSchema, &sigaraveritabaniolustur}),
    [](const testing::TestParamInfo<BuiltFile>& info) { return std::string(info.param.name); });

// The hidden cards are asked for by the mark alone (the examination search of many names, the
// smoking clinic's lists): the person file answers through an index, never by reading every card.
TEST(BuiltPersonFile, TheHiddenCardsAreFoundThroughTheIndexOnTheMark)
{
    klasorleriolustur();
    kisiselveritabaniolustur();
    closeDatabases();
    RawFile file(dataPath(QStringLiteral("Personal.mdb")));
    ASSERT_TRUE(file.isOpen());
    file.compareTextsByBytes();
    const QList<QStringList> plan =
        file.rows("EXPLAIN QUERY PLAN SELECT \"Name\" FROM \"IDCard\" WHERE \"Key\" = ?", QStringLiteral("x"));
    ASSERT_EQ(plan.size(), 1);
    EXPECT_TRUE(plan.first().last().startsWith(QStringLiteral("SEARCH IDCard USING INDEX")))
        << plan.first().last().toStdString();
}

// The lens sale search reads a speciality's sales of a date range in date order: the main file
// answers through an index that gives them in that order, neither reading every sale nor
// sorting those it found.
TEST(BuiltMainFile, ASpecialitysLensSalesAreReadByDateThroughAnIndex)
{
    klasorleriolustur();
    anaveritabaniolustur();
    closeDatabases();
    RawFile file(dataPath(QStringLiteral("Corvane.mdb")));
    ASSERT_TRUE(file.isOpen());
    file.compareTextsByBytes();
    const QList<QStringList> plan = file.rows(
        "EXPLAIN QUERY PLAN SELECT \"Count\", \"Date\", \"Name\" FROM \"Lens\" WHERE \"Speciality\" = 20 "
        "AND \"Date\" >= '2024-01-01 00:00:00' AND \"Date\" < '2024-02-01 00:00:00' ORDER BY \"Date\", \"Count\"");
    ASSERT_EQ(plan.size(), 1) << "one step, no sorting after it";
    EXPECT_TRUE(plan.first().last().startsWith(QStringLiteral("SEARCH Lens USING INDEX")))
        << plan.first().last().toStdString();
}

} // namespace
