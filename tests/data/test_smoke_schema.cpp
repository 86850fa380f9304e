/*
 * Holds the layout returned by schema::smokeSchema() against literal expectations: file name,
 * collating order, tables, fields and indexes. The tests read the layout and open no database
 * file. Tables and indexes are compared by position, so a changed order fails just as a changed
 * name does; the last test finds a table by name and then a field by its position. Expected names
 * are UTF-16 literals, wrapped in QStringView for the comparison, while str() makes the text for
 * failure messages.
 */
#include "SchemaTestSupport.h"
#include "data/schema/SmokeSchema.h"

#include <gtest/gtest.h>

using schema::FieldType;
using schematest::str;

TEST(SmokeSchema, FileAndTurkishCollatingOrder)
{
    const schema::DatabaseLayout& db = schema::smokeSchema();
    EXPECT_EQ(db.fileName, u"Smoke.mdb");
    // LANGID 0x041F is Turkish and 1254 is the Windows code page for it. The string is compared
    // whole, so the leading semicolon and the order of its parts count too.
    EXPECT_EQ(db.collatingOrder, u";LANGID=0x041F;CP=1254;COUNTRY=0");
}

TEST(SmokeSchema, TablesInCreationOrderWithTheirFieldCount)
{
    const struct {
        const char16_t* table;
        int fields;
    } cases[] = {
        {u"Smoke", 23},       {u"Smoke_Control", 16}, {u"Test", 6}, {u"Resuld", 8},   {u"Drug", 5},
        {u"prescription", 6}, {u"Side_Effect", 4},    {u"sec", 5},  {u"interval", 3},   {u"Smoke_Tally", 5},
    };
    const auto tables = schema::smokeSchema().tables;
    // Stops the test on a different count, because the loop uses one index for both lists and
    // would otherwise read past the end of cases.
    ASSERT_EQ(tables.size(), std::size(cases));
    for (std::size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(tables[i].name, QStringView(cases[i].table)) << i;
        // A field added or dropped shows here even if the position test does not name it. Smoke
        // has 23 fields, which makes position 23, finaldate, its last one.
        EXPECT_EQ(static_cast<int>(tables[i].fields.size()), cases[i].fields) << str(cases[i].table);
    }
}

TEST(SmokeSchema, FirstFieldOfEveryTableIsItsOwnNumber)
{
    for (const schema::TableLayout& table : schema::smokeSchema().tables) {
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            const schema::FieldLayout& field = table.fields[i];
            SCOPED_TRACE(str(table.name) + "." + str(field.name));
            // Checks both directions: field 0 must be auto-increment and a later field must not
            // be, so a second counter in a table fails as well.
            EXPECT_EQ(field.autoIncrement, i == 0);
            if (i == 0) {
                EXPECT_EQ(field.type, FieldType::Long);
            }
        }
    }
}

TEST(SmokeSchema, OnlyTheCardNameRefusesTheEmptyText)
{
    for (const schema::TableLayout& table : schema::smokeSchema().tables) {
        for (const schema::FieldLayout& field : table.fields) {
            if (field.type != FieldType::Text)
                continue;
            // Both parts must match: Smoke.name is expected to refuse the empty text, while
            // Smoke.FTTnum or Test.Test must allow it.
            const bool refuses = table.name == u"Smoke" && field.name == u"name";
            EXPECT_EQ(field.allowZeroLength, !refuses) << str(table.name) << "." << str(field.name);
        }
    }
}

TEST(SmokeSchema, IndexesInTheirOrderNoneUnique)
{
    // Users select an index by its name, so names and order are part of the format.
    const struct {
        const char16_t* table;
        const char16_t* index;
        // Several fields of one index stand in a single string joined by semicolons, in index
        // order: "final;date1" names two fields.
        const char16_t* field;
    } cases[] = {
        {u"Smoke", u"PrimaryKey", u"sm_num"},
        {u"Smoke", u"PrimaryKey1", u"name"},
        {u"Smoke", u"final", u"final;date1"},
        {u"Smoke_Control", u"PrimaryKey", u"smc_num"},
        {u"Smoke_Control", u"sm_num", u"sm_num;date"},
        {u"Smoke_Control", u"firstco", u"sm_num;date;smc_num;CO"},
        {u"Test", u"PrimaryKey", u"test_num"},
        {u"Test", u"PrimaryKey1", u"Test"},
        {u"Test", u"PrimaryKey2", u"number"},
        {u"Resuld", u"PrimaryKey", u"res_num"},
        {u"Resuld", u"PrimaryKey1", u"test_num"},
        {u"Resuld", u"smc_num", u"smc_num"},
        {u"Drug", u"PrimaryKey", u"drug"},
        {u"Drug", u"PrimaryKey1", u"drug_num"},
        {u"prescription", u"PrimaryKey", u"presc_num"},
        {u"prescription", u"PrimaryKey1", u"drug_num"},
        {u"prescription", u"smc_num", u"smc_num"},
        {u"Side_Effect", u"PrimaryKey", u"se"},
        {u"Side_Effect", u"PrimaryKey1", u"se_num"},
        {u"sec", u"PrimaryKey", u"sec_num"},
        {u"sec", u"PrimaryKey1", u"se_num"},
        {u"sec", u"smc_num", u"smc_num"},
        {u"interval", u"PrimaryKey", u"inter_num"},
        {u"Smoke_Tally", u"PrimaryKey", u"sm_num"},
        {u"Smoke_Tally", u"change_num", u"change_num"},
    };
    // Runs on across the tables without a reset, since cases is one flat list. The first index of
    // Smoke_Control is therefore compared with entry 3, after the three of Smoke.
    std::size_t seen = 0;
    for (const schema::TableLayout& table : schema::smokeSchema().tables) {
        for (const schema::IndexLayout& index : table.indexes) {
            SCOPED_TRACE(str(table.name) + " " + str(index.name));
            // An index too many must end the test here, before the next line reads beyond the
            // list.
            ASSERT_LT(seen, std::size(cases));
            const auto& expected = cases[seen++];
            EXPECT_EQ(table.name, QStringView(expected.table));
            EXPECT_EQ(index.name, QStringView(expected.index));
            EXPECT_EQ(index.field, QStringView(expected.field));
            // Holds for the indexes named PrimaryKey too: the name alone does not make the layout
            // mark them as primary or unique.
            EXPECT_FALSE(index.primary);
            EXPECT_FALSE(index.unique);
            EXPECT_FALSE(index.ignoreNulls);
        }
    }
    // The loop can notice an extra or a different index but not a missing one at the end; with the
    // last of the 25 gone, seen would stop at 24.
    EXPECT_EQ(seen, std::size(cases));
}

TEST(SmokeSchema, FieldsAtTheirPositions)
{
    const struct {
        const char16_t* table;
        int position; // from 1
        const char16_t* name;
        FieldType type;
        // Text fields carry their length here; the other types in this list expect 0.
        int size;
    } cases[] = {
        {u"Smoke", 2, u"relapse", FieldType::Integer, 0},
        {u"Smoke", 3, u"name", FieldType::Text, 40},
        {u"Smoke", 10, u"FTTnum", FieldType::Text, 20},
        {u"Smoke", 11, u"Gravid", FieldType::Boolean, 0},
        {u"Smoke", 19, u"MAO", FieldType::Boolean, 0},
        {u"Smoke", 23, u"finaldate", FieldType::Date, 0},
        {u"Smoke_Control", 10, u"complain", FieldType::Text, 250},
        {u"Smoke_Control", 16, u"note", FieldType::Text, 200},
        {u"Test", 6, u"number", FieldType::Integer, 0},
        {u"Resuld", 5, u"Resuld", FieldType::Text, 30},
        {u"interval", 2, u"count", FieldType::Integer, 0},
        {u"interval", 3, u"day", FieldType::Long, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.table) + " #" + std::to_string(c.position));
        const schema::TableLayout* table = schema::smokeSchema().table(c.table);
        ASSERT_NE(table, nullptr);
        // Keeps the subtraction below within the fields: position 23 of Smoke's 23 fields passes
        // and reads index 22.
        ASSERT_LE(static_cast<std::size_t>(c.position), table->fields.size());
        const schema::FieldLayout& field = table->fields[static_cast<std::size_t>(c.position - 1)];
        EXPECT_EQ(field.name, QStringView(c.name));
        EXPECT_EQ(field.type, c.type);
        EXPECT_EQ(field.size, c.size);
    }
}
