#include "SchemaTestSupport.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using schema::FieldType;
using schematest::str;

TEST(MainSchema, FileAndCollatingOrder)
{
    const schema::DatabaseLayout& db = schema::mainSchema();
    EXPECT_EQ(db.fileName, u"Corvane.mdb");
    EXPECT_EQ(db.collatingOrder, u";LANGID=0x0409;CP=1252;COUNTRY=0");
}

TEST(MainSchema, TablesInCreationOrderWithTheirKeyAndFieldCount)
{
    const struct {
        const char16_t* table;
        const char16_t* key;
        int fields;
    } cases[] = {
        {u"Physical Exam", u"Count", 64},
        {u"Doctors", u"Doctor", 2},
        {u"drug", u"Drog", 4},
        {u"Tests", u"Test", 5},
        {u"Visit", u"spname", 4},
        {u"Operation", u"Count", 29},
        {u"Persantil", u"Count", 11},
        {u"Vaccine", u"Count", 7},
        {u"Gravid", u"Count", 24},
        {u"Gravid Control", u"Count", 10},
        {u"Lens", u"Count", 15},
        {u"Lens Stock", u"Count", 9},
        {u"Hospitals", u"Hospital", 1},
        {u"Motor", u"Name", 2},
        {u"Echo", u"Count", 55},
        {u"Angio", u"Count", 43},
        {u"Efor", u"Count", 31},
        {u"Analyze", u"Count", 11},
        {u"Pathology", u"Count", 23},
        {u"Referance", u"Referance", 1},
        {u"Corvane Center", u"Corvane Center", 1},
        {u"tblWarn", u"name", 2},
        {u"tblRem", u"id", 6},
        {u"Given Numbers", u"Table Name", 2},
    };
    const auto tables = schema::mainSchema().tables;
    ASSERT_EQ(tables.size(), std::size(cases));
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const schema::TableLayout& table = tables[i];
        SCOPED_TRACE(str(cases[i].table));
        EXPECT_EQ(table.name, QStringView(cases[i].table));
        // The fields of the original format; those added since are counted apart below.
        EXPECT_EQ(std::count_if(table.fields.begin(), table.fields.end(),
                                [](const schema::FieldLayout& field) { return !field.addedLater; }),
                  cases[i].fields);
        // Every table's first index is "PrimaryKey", primary and unique, on the key; only the
        // examinations have more, on the date, on the name and on the speciality with the
        // diagnosis (the one index that leaves out the records without a value), the laboratory results two, on
        // the name and on the test (with the fields the search reads), and the angiography,
        // echocardiography, operation, pathology, pregnancy, control-visit and growth records one
        // on the name, the lens sales one on the speciality and the date (with the number, the
        // order the sale search lists them in), the reminders to call two, on the day and on the
        // name, neither primary nor unique.
        std::vector<const char16_t*> more;
        if (table.name == u"Physical Exam")
            more = {u"Date", u"Name", u"Speciality;Diagnosis"};
        else if (table.name == u"Analyze")
            more = {u"Name", u"Test;Speciality;Date;result;Count;Name"};
        else if (table.name == u"Echo" || table.name == u"Angio" || table.name == u"Gravid" ||
                 table.name == u"Gravid Control" || table.name == u"Operation" || table.name == u"Pathology" ||
                 table.name == u"Persantil")
            more = {u"Name"};
        else if (table.name == u"tblRem")
            more = {u"rem_date", u"name"};
        else if (table.name == u"Lens")
            more = {u"Speciality;Date;Count"};
        ASSERT_EQ(table.indexes.size(), 1u + more.size());
        for (std::size_t position = 0; position < more.size(); ++position) {
            const schema::IndexLayout& further = table.indexes[position + 1];
            EXPECT_EQ(further.field, QStringView(more[position]));
            EXPECT_FALSE(further.primary);
            EXPECT_FALSE(further.unique);
            EXPECT_EQ(further.ignoreNulls, further.field == u"Speciality;Diagnosis");
        }
        const schema::IndexLayout& index = table.indexes[0];
        EXPECT_EQ(index.name, u"PrimaryKey");
        EXPECT_EQ(index.field, QStringView(cases[i].key));
        EXPECT_TRUE(index.primary);
        EXPECT_TRUE(index.unique);
        EXPECT_FALSE(index.ignoreNulls);
    }
}

// The types of the fields as the description of the main database totals them: a field given
// another type in the schema tables (a date kept as a text, say) shows here, while the built
// file, compared with the same tables, would agree with it.
TEST(MainSchema, FieldTypesAsTheDescriptionTotalsThem)
{
    std::map<FieldType, int> byType;
    for (const schema::TableLayout& table : schema::mainSchema().tables) {
        for (const schema::FieldLayout& field : table.fields)
            if (!field.addedLater)
                ++byType[field.type];
    }
    const std::map<FieldType, int> expected{
        {FieldType::Text, 282}, {FieldType::LongBinary, 34}, {FieldType::Date, 17},
        {FieldType::Long, 16},  {FieldType::Integer, 13},
    };
    EXPECT_EQ(byType, expected);
}

// The fields beyond the original format, which a file made before gains at its opening: each
// after the original fields of its table, none of them a key's.
TEST(MainSchema, TheFieldsAddedSinceTheOriginalFormatStandLastInTheirTables)
{
    QStringList added;
    for (const schema::TableLayout& table : schema::mainSchema().tables) {
        bool later = false;
        for (const schema::FieldLayout& field : table.fields) {
            SCOPED_TRACE(str(table.name) + "." + str(field.name));
            EXPECT_TRUE(field.addedLater || !later) << "an original field after an added one";
            later = later || field.addedLater;
            if (field.addedLater) {
                added << table.name.toString() + u'.' + field.name.toString();
                for (const schema::IndexLayout& index : table.indexes)
                    EXPECT_FALSE(index.field.split(u';').contains(field.name));
            }
        }
    }
    EXPECT_EQ(added, QStringList{QStringLiteral("Lens.Stock Item")});
}

TEST(MainSchema, EveryTextAcceptsTheEmptyTextAndOnlyTheReminderNumberCountsItself)
{
    for (const schema::TableLayout& table : schema::mainSchema().tables) {
        for (const schema::FieldLayout& field : table.fields) {
            SCOPED_TRACE(str(table.name) + "." + str(field.name));
            EXPECT_EQ(field.allowZeroLength, field.type == FieldType::Text);
            EXPECT_FALSE(field.required);
            const bool isReminderNumber = table.name == u"tblRem" && field.name == u"id";
            EXPECT_EQ(field.autoIncrement, isReminderNumber);
        }
    }
}

TEST(MainSchema, FieldsAtTheirPositions)
{
    // Positions count from 1.
    const struct {
        const char16_t* table;
        int position;
        const char16_t* name;
        FieldType type;
        int size;
    } cases[] = {
        {u"Physical Exam", 1, u"Complain", FieldType::LongBinary, 0},
        {u"Physical Exam", 16, u"Option1", FieldType::LongBinary, 0},
        {u"Physical Exam", 46, u"Marital status", FieldType::Integer, 0},
        {u"Physical Exam", 64, u"Tele", FieldType::Text, 250},
        {u"Visit", 2, u"spname", FieldType::Text, 64},
        {u"Visit", 4, u"Last Visit Date", FieldType::Date, 0},
        {u"Operation", 21, u"anes'thetist2", FieldType::Text, 40},
        {u"Gravid", 5, u"Date of Operation", FieldType::Date, 0},
        {u"Gravid", 23, u"Baby's name", FieldType::Text, 20},
        {u"Lens Stock", 8, u"Stock", FieldType::Text, 20},
        {u"Echo", 13, u"Left V çıkış Yolu", FieldType::Text, 10},
        {u"Echo", 22, u"Saptum basal(diastole)", FieldType::Text, 10},
        {u"Echo", 33, u"Kalp çıktısı", FieldType::Text, 10},
        {u"Angio", 17, u"Kayıt no", FieldType::Text, 20},
        {u"Angio", 42, u"Picture8", FieldType::Text, 255},
        {u"Efor", 23, u"Systol(max)", FieldType::Text, 3},
        {u"Pathology", 12, u"Alınma Şekli", FieldType::Text, 100},
        {u"Pathology", 17, u"Biopsi Date", FieldType::Date, 0},
        {u"Motor", 1, u"motortxt", FieldType::LongBinary, 0},
        {u"tblRem", 1, u"id", FieldType::Long, 0},
        {u"Analyze", 5, u"Speciality", FieldType::Integer, 0},
        {u"Corvane Center", 1, u"Corvane Center", FieldType::Text, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.table) + " #" + std::to_string(c.position));
        const schema::TableLayout* table = schema::mainSchema().table(c.table);
        ASSERT_NE(table, nullptr);
        ASSERT_LE(static_cast<std::size_t>(c.position), table->fields.size());
        const schema::FieldLayout& field = table->fields[static_cast<std::size_t>(c.position - 1)];
        EXPECT_EQ(field.name, QStringView(c.name));
        EXPECT_EQ(field.type, c.type);
        EXPECT_EQ(field.size, c.size);
    }
}

TEST(MainSchema, VisitKeyHoldsTheLongestKeyTheProgramWrites)
{
    // A key is the speciality's settings key, the record kind's prefix and a person's name
    // of up to 40 characters, joined.
    const QStringView specialityKeys[] = {
        u"GenMed",     u"Internal Medicine",
        u"Surgery",    u"Pediatrics",
        u"Gynecology", u"Ophthalmology",
        u"ENT",        u"Orthopedics",
        u"Polyclinic", u"Pathology",
        u"Cardiology", u"Neurology",
        u"Urology",    u"Smoke",
        u"Radiology",
    };
    const QStringView kindPrefixes[] = {u"\\",     u"Op\\",    u"Per\\",  u"Vac\\",  u"Grv\\", u"Cont\\",
                                        u"Lens\\", u"Angio\\", u"Echo\\", u"Efor\\", u"Test\\"};
    const auto longest = [](const auto& texts) {
        qsizetype most = 0;
        for (QStringView text : texts)
            most = std::max(most, text.size());
        return most;
    };
    const schema::TableLayout* people = schema::personalSchema().table(u"IDCard");
    ASSERT_NE(people, nullptr);
    const int nameSize = people->field(u"Name")->size;
    const schema::FieldLayout* key = schema::mainSchema().table(u"Visit")->field(u"spname");
    ASSERT_NE(key, nullptr);
    EXPECT_GE(key->size, longest(specialityKeys) + longest(kindPrefixes) + nameSize);
    EXPECT_LE(key->size, 255);
}

TEST(MainSchema, TablesAndFieldsAreFoundWhateverTheirLetterCase)
{
    const schema::DatabaseLayout& db = schema::mainSchema();
    const struct {
        const char16_t* askedTable;
        const char16_t* table;
        const char16_t* askedField;
        const char16_t* field;
    } cases[] = {
        {u"physical exam", u"Physical Exam", u"mov", u"Mov"},
        {u"VISIT", u"Visit", u"visit Count", u"Visit Count"},
        {u"Visit", u"Visit", u"Spname", u"spname"},
        {u"pathology", u"Pathology", u"Klinik tanı", u"klinik tanı"},
        {u"Angio", u"Angio", u"Giriş yeri", u"Giriş Yeri"},
        {u"gravid", u"Gravid", u"alchol", u"Alchol"},
        {u"Lens", u"Lens", u"eye", u"Eye"},
        {u"analyze", u"Analyze", u"max", u"Max"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(str(c.askedTable) + "." + str(c.askedField));
        const schema::TableLayout* table = db.table(c.askedTable);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->name, QStringView(c.table));
        const schema::FieldLayout* field = table->field(c.askedField);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->name, QStringView(c.field));
        EXPECT_EQ(&table->fields[static_cast<std::size_t>(table->fieldPosition(c.askedField))], field);
    }
}

TEST(MainSchema, UnknownNamesAreNotFound)
{
    const schema::DatabaseLayout& db = schema::mainSchema();
    EXPECT_EQ(db.table(u"IDCard"), nullptr); // a table of the person database
    EXPECT_EQ(db.table(u"Physical"), nullptr);
    EXPECT_EQ(db.table(u""), nullptr);
    const schema::TableLayout* exam = db.table(u"Physical Exam");
    ASSERT_NE(exam, nullptr);
    EXPECT_EQ(exam->field(u"Physical Exam"), nullptr); // a field of Persantil and Gravid Control
    EXPECT_EQ(exam->fieldPosition(u"Picture"), -1);
    // Persantil does have a field of that name.
    EXPECT_EQ(db.table(u"Persantil")->fieldPosition(u"PHYSICAL EXAM"), 0);
}
