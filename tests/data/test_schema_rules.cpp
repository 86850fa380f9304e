/*
 * Runs one set of consistency rules over the main, personal and smoke layouts. The suite's
 * parameter is a function returning a layout, which database() calls, so each rule is written once
 * and reported separately for each database. The rules compare parts of a layout with each other,
 * such as an index with the fields it names, and hold no expected values of a particular table.
 */
#include "SchemaTestSupport.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"
#include "data/schema/SmokeSchema.h"

#include <QSet>
#include <gtest/gtest.h>

using schema::FieldType;
using schematest::str;

// Rules every table of every database keeps, so that a builder can create it as it stands.
class SchemaRules : public testing::TestWithParam<const schema::DatabaseLayout* (*)()> {
protected:
    const schema::DatabaseLayout& database() const { return *GetParam()(); }
};

TEST_P(SchemaRules, EveryIndexNamesAFieldOfItsTable)
{
    for (const schema::TableLayout& table : database().tables) {
        for (const schema::IndexLayout& index : table.indexes) {
            SCOPED_TRACE(str(table.name) + " " + str(index.name));
            // An index of several fields names them separated by ";".
            for (const QStringView field : index.field.split(u';')) {
                const int position = table.fieldPosition(field);
                // Must be fatal: a negative position cast to std::size_t would become a huge
                // subscript below. For the index field "Name;Key" the loop checks Name first, then
                // Key.
                ASSERT_GE(position, 0) << str(field);
                // Spelled as the field itself is, letter case included.
                EXPECT_EQ(table.fields[static_cast<std::size_t>(position)].name, field);
            }
        }
    }
}

TEST_P(SchemaRules, TextSizesLieBetweenOneAnd255AndOtherTypesHaveNone)
{
    for (const schema::TableLayout& table : database().tables) {
        for (const schema::FieldLayout& field : table.fields) {
            SCOPED_TRACE(str(table.name) + "." + str(field.name));
            if (field.type == FieldType::Text) {
                EXPECT_GE(field.size, 1);
                EXPECT_LE(field.size, 255);
            } else {
                EXPECT_EQ(field.size, 0);
                // Only Text can accept the empty text, so a Date or Long field that claims to is
                // an error in the layout.
                EXPECT_FALSE(field.allowZeroLength);
            }
            if (field.autoIncrement) {
                EXPECT_EQ(field.type, FieldType::Long);
            }
            EXPECT_FALSE(field.required); // every field of the three databases accepts Null
        }
    }
}

TEST_P(SchemaRules, NamesAreUniqueWhateverTheirLetterCase)
{
    QSet<QString> tableNames;
    for (const schema::TableLayout& table : database().tables) {
        EXPECT_FALSE(table.name.isEmpty());
        // Folding makes names that differ only in letter case equal, so a table "Job" beside "JOB"
        // would be caught.
        const QString tableName = table.name.toString().toCaseFolded();
        EXPECT_FALSE(tableNames.contains(tableName)) << str(table.name);
        tableNames.insert(tableName);
        // Starts empty for each table, as the index names below do: several tables may have a
        // PrimaryKey, but one table may not have two.
        QSet<QString> fieldNames;
        for (const schema::FieldLayout& field : table.fields) {
            EXPECT_FALSE(field.name.isEmpty());
            const QString folded = field.name.toString().toCaseFolded();
            EXPECT_FALSE(fieldNames.contains(folded)) << str(table.name) << "." << str(field.name);
            fieldNames.insert(folded);
        }
        QSet<QString> indexNames;
        for (const schema::IndexLayout& index : table.indexes) {
            const QString folded = index.name.toString().toCaseFolded();
            EXPECT_FALSE(indexNames.contains(folded)) << str(table.name) << " " << str(index.name);
            indexNames.insert(folded);
        }
    }
}

TEST_P(SchemaRules, EachTableIsFoundByItsNameInAnyLetterCase)
{
    for (const schema::TableLayout& table : database().tables) {
        // Compares addresses, not contents: the lookup must return the very element the loop
        // stands on, so neither a copy nor another table with equal contents would pass.
        EXPECT_EQ(database().table(table.name.toString().toUpper()), &table) << str(table.name);
        EXPECT_EQ(database().table(table.name.toString().toLower()), &table) << str(table.name);
    }
}

// The plus sign turns each lambda into a plain function pointer, giving the three values the one
// type the fixture takes. The last argument names the runs; it cuts at the first dot because
// GoogleTest accepts only letters, digits and underscores there, so Personal.mdb becomes Personal.
INSTANTIATE_TEST_SUITE_P(Databases, SchemaRules,
                         testing::Values(
                             +[] { return &schema::mainSchema(); }, +[] { return &schema::personalSchema(); },
                             +[] { return &schema::smokeSchema(); }),
                         [](const auto& info) {
                             // The file's name without its extension: Corvane, Personal, Smoke.
                             return info.param()->fileName.toString().section(u'.', 0, 0).toStdString();
                         });
