/*
 * Checks the layout that personalSchema() returns against expected values written out by hand:
 * file name, collating order, tables, indexes and chosen fields. Tables and indexes are compared
 * in their stored order, so one inserted or moved shows up as a mismatch from that point on. Other
 * tests apply one rule to the fields of the whole database and name the exceptions to it. The
 * tests only read the layout, so they can run in any order.
 */
#include "SchemaTestSupport.h"
#include "data/schema/PersonalSchema.h"

#include <gtest/gtest.h>

using schema::FieldType;
using schematest::str;

TEST(PersonalSchema, FileAndCollatingOrder)
{
    const schema::DatabaseLayout& db = schema::personalSchema();
    EXPECT_EQ(db.fileName, u"Personal.mdb");
    EXPECT_EQ(db.collatingOrder, u";LANGID=0x0409;CP=1252;COUNTRY=0");
}

TEST(PersonalSchema, TablesInCreationOrderWithTheirFieldCount)
{
    // The counts catch an added or dropped field that FieldsAtTheirPositions, which samples only
    // some of the fields, would miss.
    const struct {
        const char16_t* table;
        int fields;
    } cases[] = {
        {u"IDCard", 34},     {u"Place Of Birth", 1}, {u"Profession", 1}, {u"Company", 1},
        {u"Job", 1},         {u"Relationship", 1},   {u"Adressing", 1},  {u"Referance", 1},
        {u"Appointment", 6}, {u"Account", 10},       {u"Financier", 7},  {u"Invoice", 5},
    };
    const auto tables = schema::personalSchema().tables;
    // This has to be the fatal form: with a 13th table the loop below would read past the 12
    // expected rows.
    ASSERT_EQ(tables.size(), std::size(cases));
    for (std::size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(tables[i].name, QStringView(cases[i].table)) << i;
        EXPECT_EQ(static_cast<int>(tables[i].fields.size()), cases[i].fields) << str(cases[i].table);
    }
}

TEST(PersonalSchema, IndexesOfEveryTable)
{
    const struct {
        const char16_t* table;
        const char16_t* index;
        const char16_t* field;
        bool primaryAndUnique;
    } cases[] = {
        {u"IDCard", u"PrimaryKey", u"Name", true},
        {u"IDCard", u"NameKey", u"Name;Key", false},
        {u"IDCard", u"Key", u"Key", false},
        {u"Place Of Birth", u"PrimaryKey", u"Place Of Birth", true},
        {u"Profession", u"PrimaryKey", u"Profession", true},
        {u"Company", u"PrimaryKey", u"Company", true},
        {u"Job", u"PrimaryKey", u"Job", true},
        {u"Relationship", u"PrimaryKey", u"Relationship", true},
        {u"Adressing", u"PrimaryKey", u"Adressing", true},
        {u"Referance", u"PrimaryKey", u"Referance", true},
        {u"Appointment", u"Date", u"Date", false},
        {u"Account", u"PrimaryKey", u"ac_num", true},
        {u"Account", u"finance_num", u"finance_num", false},
        {u"Financier", u"PrimaryKey", u"finance_num", true},
        {u"Financier", u"PrimaryKey1", u"financier", false},
        {u"Invoice", u"PrimaryKey", u"invoice_num", true},
        {u"Invoice", u"finance_num", u"finance_num", false},
    };
    // Runs on across the tables instead of restarting, so one flat list serves both loops: IDCard
    // takes rows 0 to 2, Place Of Birth row 3. The list must therefore follow the order of the
    // tables, and within a table the order of its indexes.
    std::size_t seen = 0;
    for (const schema::TableLayout& table : schema::personalSchema().tables) {
        for (const schema::IndexLayout& index : table.indexes) {
            SCOPED_TRACE(str(table.name) + " " + str(index.name));
            // Ends the test before an 18th index could read beyond the 17 expected rows.
            ASSERT_LT(seen, std::size(cases));
            const auto& expected = cases[seen++];
            EXPECT_EQ(table.name, QStringView(expected.table));
            EXPECT_EQ(index.name, QStringView(expected.index));
            EXPECT_EQ(index.field, QStringView(expected.field));
            // One expected flag serves both checks: in this database an index is unique exactly
            // when it is the primary one.
            EXPECT_EQ(index.primary, expected.primaryAndUnique);
            EXPECT_EQ(index.unique, expected.primaryAndUnique);
            EXPECT_FALSE(index.ignoreNulls);
        }
    }
    // An index missing from the end of the walk causes no mismatch inside the loops; only this
    // count reveals it.
    EXPECT_EQ(seen, std::size(cases));
}

TEST(PersonalSchema, OnlyTheCardNameAndThePayerNameRefuseTheEmptyText)
{
    for (const schema::TableLayout& table : schema::personalSchema().tables) {
        for (const schema::FieldLayout& field : table.fields) {
            if (field.type != FieldType::Text)
                continue;
            // Table and field must both match, so a field with the same name elsewhere is no
            // exception. Financier.telephone gives false here and must accept the empty text.
            const bool refuses = (table.name == u"IDCard" && field.name == u"Name") ||
                                 (table.name == u"Financier" && field.name == u"financier");
            EXPECT_EQ(field.allowZeroLength, !refuses) << str(table.name) << "." << str(field.name);
        }
    }
}

TEST(PersonalSchema, TheAccountsNumberTheirOwnKeys)
{
    for (const schema::TableLayout& table : schema::personalSchema().tables) {
        const bool numbered =
            table.name == u"Account" || table.name == u"Financier" || table.name == u"Invoice";
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            const schema::FieldLayout& field = table.fields[i];
            // Works in both directions: ac_num, the first field of Account, must number itself,
            // while name, at i = 1, and the first field of an unnumbered table such as IDCard must
            // not.
            EXPECT_EQ(field.autoIncrement, numbered && i == 0) << str(table.name) << "." << str(field.name);
        }
        if (numbered) {
            EXPECT_EQ(table.fields[0].type, FieldType::Long);
            // The number must also be what the first index is built on: for Account that is
            // PrimaryKey on ac_num. Moving another index to the front fails here.
            EXPECT_EQ(table.indexes[0].field, table.fields[0].name);
        }
    }
}

TEST(PersonalSchema, FieldsAtTheirPositions)
{
    const struct {
        const char16_t* table;
        int position; // from 1
        const char16_t* name;
        FieldType type;
        int size;
    } cases[] = {
        {u"IDCard", 1, u"Key", FieldType::Text, 2},
        {u"IDCard", 3, u"Date of Birth", FieldType::Date, 0},
        {u"IDCard", 7, u"Place of Birth", FieldType::Text, 40},
        {u"IDCard", 20, u"Company", FieldType::Text, 75},
        {u"IDCard", 29, u"Option1", FieldType::Date, 0},
        {u"IDCard", 34, u"Photo", FieldType::Text, 255},
        // Two value lists differ in size from the card fields they serve.
        {u"Company", 1, u"Company", FieldType::Text, 30},
        {u"Relationship", 1, u"Relationship", FieldType::Text, 30},
        {u"Appointment", 6, u"OK", FieldType::Byte, 0},
        {u"Account", 2, u"name", FieldType::Text, 25},
        {u"Account", 10, u"invoice_num", FieldType::Long, 0},
        {u"Financier", 4, u"telephone", FieldType::Text, 15},
        {u"Invoice", 5, u"document", FieldType::Text, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.table) + " #" + std::to_string(c.position));
        const schema::TableLayout* table = schema::personalSchema().table(c.table);
        ASSERT_NE(table, nullptr);
        // Position 34 of IDCard's 34 fields passes and reads element 33; position 35 would stop
        // here instead of reading past the end.
        ASSERT_LE(static_cast<std::size_t>(c.position), table->fields.size());
        const schema::FieldLayout& field = table->fields[static_cast<std::size_t>(c.position - 1)];
        EXPECT_EQ(field.name, QStringView(c.name));
        EXPECT_EQ(field.type, c.type);
        EXPECT_EQ(field.size, c.size);
    }
}

TEST(PersonalSchema, CardFieldIsFoundUnderTheNameTheCardUses)
{
    // The card reads and writes `Place of Birth` as "Place Of Birth".
    const schema::TableLayout* card = schema::personalSchema().table(u"idcard");
    ASSERT_NE(card, nullptr);
    // The table was asked for as idcard, so both lookups have to ignore letter case. The result
    // counts from 0: 6 is the field that FieldsAtTheirPositions lists at position 7.
    EXPECT_EQ(card->fieldPosition(u"Place Of Birth"), 6);
}
