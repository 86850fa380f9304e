// The value lists the list editors rewrite: each list is replaced as a whole in one
// transaction, the rows of other lists stay, and a refused row leaves the old list whole.

#include "DataTestSupport.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "data/ValueLists.h"
#include "platform/dao/DaoError.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reads one column of the whole table, sorted by byte value, so the result does not depend on the
// order of insertion. "#YNT" comes before "#pnc" and "#ynt", as capitals sort before small
// letters. The names are quoted because a table may have a blank in its name, as Corvane Center
// has.
QStringList rowsOf(const QString& table, const QString& field)
{
    QStringList rows;
    dao::Recordset walk =
        dbCorvane.OpenRecordset(u"SELECT \"%1\" FROM \"%2\" ORDER BY \"%1\" COLLATE BINARY"_s.arg(field, table));
    for (; !walk.AtEOF(); walk.MoveNext())
        rows << walk.Fields(0).toString();
    return rows;
}

void addRows(const QString& table, const QString& field, const QStringList& rows)
{
    // The row's text is bound as a parameter; table and field names cannot be bound in SQL and are
    // put into the statement itself.
    for (const QString& row : rows)
        dbCorvane.Execute(u"INSERT INTO \"%1\" (\"%2\") VALUES (?)"_s.arg(table, field), {dao::Value(row)});
}

valuelists::LookupList listOf(const QString& source)
{
    const auto list = valuelists::lookupListOf(source);
    EXPECT_TRUE(list.has_value()) << source.toStdString();
    // An unknown source has failed the test by now; the empty list lets it run on instead of
    // reading an optional without a value.
    return list.value_or(valuelists::LookupList{});
}

// Departments and tagged items share one table. The rows hold two tags, one tag in capitals and
// two plain departments, so a rewrite that reaches too far shows up.
const QStringList centreRows{u"#yntM mode"_s, u"#ynt2D"_s, u"#YNTupper"_s, u"#pncapical"_s, u"Cardiology"_s,
                             u"Neurology"_s};

class ValueLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test works on
        // databases that did not open.
        ASSERT_TRUE(veritabanlariniac());
        addRows(u"Corvane Center"_s, u"Corvane Center"_s, centreRows);
    }
};

struct LookupCase {
    const char* source;
    const char* table;
    const char* field;
};

const LookupCase lookupCases[] = {
    {"comdoktor", "Doctors", "Doctor"},
    {"comhastane", "Hospitals", "Hospital"},
    {"comgönderendoktor", "Referance", "Referance"},
    // blanks around the combo box's name do not matter
    {" comdoktor ", "Doctors", "Doctor"},
};

TEST_F(ValueLists, AComboBoxListIsReplacedByTheEntriesInOneStep)
{
    for (const LookupCase& c : lookupCases) {
        const QString table = QString::fromUtf8(c.table);
        const QString field = QString::fromUtf8(c.field);
        // rowsOf returns the whole table, so rows that were there before would spoil the
        // comparison.
        dbCorvane.Execute(u"DELETE FROM \"%1\""_s.arg(table));
        addRows(table, field, {u"Old One"_s, u"Old Two"_s});
        // The entries go in as B, A and are read back sorted as A, B; the test says nothing about
        // the order in which they are stored.
        valuelists::rewriteLookupList(listOf(QString::fromUtf8(c.source)), {u"New B"_s, u"New A"_s});
        EXPECT_EQ(rowsOf(table, field), (QStringList{u"New A"_s, u"New B"_s})) << c.source;
        // An empty list is a valid rewrite and clears the table.
        valuelists::rewriteLookupList(listOf(QString::fromUtf8(c.source)), {});
        EXPECT_TRUE(rowsOf(table, field).isEmpty()) << c.source;
    }
    // Blanks around the name are ignored but its case is not: comDoktor finds no list although
    // comdoktor does.
    EXPECT_FALSE(valuelists::lookupListOf(u"comDoktor"_s).has_value());
    EXPECT_FALSE(valuelists::lookupListOf(u"txtyöntem"_s).has_value());
}

TEST_F(ValueLists, TheDepartmentListLeavesTheTaggedRows)
{
    // Cardiology and Neurology give way to Surgery, while the four rows with a leading "#" stay.
    // The typed "#ynt typed with a mark" is stored as it stands.
    valuelists::rewriteLookupList(listOf(u"comgönderenbölüm"_s), {u"Surgery"_s, u"#ynt typed with a mark"_s});
    EXPECT_EQ(rowsOf(u"Corvane Center"_s, u"Corvane Center"_s),
              (QStringList{u"#YNTupper"_s, u"#pncapical"_s, u"#ynt typed with a mark"_s, u"#ynt2D"_s,
                           u"#yntM mode"_s, u"Surgery"_s}));
    // A department stored with a leading "#" is no department any more: a later rewrite keeps it.
    valuelists::rewriteLookupList(listOf(u"comgönderenbölüm"_s), {});
    EXPECT_TRUE(rowsOf(u"Corvane Center"_s, u"Corvane Center"_s).contains(u"#ynt typed with a mark"_s));
    EXPECT_FALSE(rowsOf(u"Corvane Center"_s, u"Corvane Center"_s).contains(u"Surgery"_s));
}

TEST_F(ValueLists, ATaggedListRewritesOnlyItsOwnTagInItsOwnCase)
{
    // Items are given without their tag and stored with it, so "Doppler" becomes "#yntDoppler".
    // "#yntM mode" goes because it carries the same tag and is not in the new list; "#YNTupper"
    // stays because the tag is matched with its case.
    valuelists::rewriteTaggedList(u"ynt"_s, {u"Doppler"_s, u"2D"_s});
    EXPECT_EQ(rowsOf(u"Corvane Center"_s, u"Corvane Center"_s),
              (QStringList{u"#YNTupper"_s, u"#pncapical"_s, u"#ynt2D"_s, u"#yntDoppler"_s, u"Cardiology"_s,
                           u"Neurology"_s}));
    valuelists::rewriteTaggedList(u"pnc"_s, {});
    EXPECT_FALSE(rowsOf(u"Corvane Center"_s, u"Corvane Center"_s).contains(u"#pncapical"_s));
    EXPECT_TRUE(rowsOf(u"Corvane Center"_s, u"Corvane Center"_s).contains(u"#ynt2D"_s));
}

struct RefusedCase {
    const char* what;
    // Kept as a function so that the write runs inside EXPECT_THROW and not while the table of
    // cases is built.
    std::function<void()> write;
};

// A write the database refuses part-way leaves every old row in place.
TEST_F(ValueLists, ARefusedEntryLeavesTheOldListWhole)
{
    addRows(u"Doctors"_s, u"Doctor"_s, {u"Dr Old"_s});
    // Taken once for all cases: a refused write must bring back exactly these rows, so the next
    // case starts from the same state.
    const QStringList centreBefore = rowsOf(u"Corvane Center"_s, u"Corvane Center"_s);
    // Each list begins with an entry that fits, so the refusal comes at the second one, when the
    // change is already under way. The tagged item of 97 characters would be stored with 101,
    // counting "#ynt". "#ynt2d" collides with the stored "#ynt2D" because the key ignores case.
    const RefusedCase cases[] = {
        {"a doctor longer than the field",
         [] { valuelists::rewriteLookupList(listOf(u"comdoktor"_s), {u"Dr New"_s, QString(41, u'x')}); }},
        {"the same doctor twice as the key compares",
         [] { valuelists::rewriteLookupList(listOf(u"comdoktor"_s), {u"Dr New"_s, u"DR NEW"_s}); }},
        {"a tagged item longer than 96 characters",
         [] { valuelists::rewriteTaggedList(u"ynt"_s, {u"fits"_s, QString(97, u'y')}); }},
        {"a department that is a tagged row already",
         [] { valuelists::rewriteLookupList(listOf(u"comgönderenbölüm"_s), {u"Surgery"_s, u"#ynt2d"_s}); }},
    };
    for (const RefusedCase& c : cases) {
        EXPECT_THROW(c.write(), dao::DaoError) << c.what;
        // Both tables are checked after each case, so a write to one list that disturbed the other
        // would show as well.
        EXPECT_EQ(rowsOf(u"Doctors"_s, u"Doctor"_s), QStringList{u"Dr Old"_s}) << c.what;
        EXPECT_EQ(rowsOf(u"Corvane Center"_s, u"Corvane Center"_s), centreBefore) << c.what;
    }
}

} // namespace
