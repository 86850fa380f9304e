/*
 * Merges the databases of one Data folder into another and checks what the target holds
 * afterwards: records, persons, lists, links, numbers and the visit index. The fixture builds
 * empty Personal.mdb and Corvane.mdb files in both folders before a test body runs. The usual test
 * fills them, lets its database handles go, calls mergeDataFolder with a RecordedProgress and
 * opens the target again to read the result. Failures are forced through
 * datafoldermergetesting::failAtRow, a setting that outlives the fixture object and is therefore
 * cleared in TearDown; cancels come from the progress object.
 */
#include "core/DatabaseHandles.h"
#include "data/RecordNumbers.h"
#include "data/RecordWalk.h"
#include "data/SchemaBuilder.h"
#include "data/merge/DataFolderMerge.h"
#include "data/merge/MergeSteps.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"
#include "lang/EngineErrorTexts.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/settings/Registry.h"
#include "support/data/SampleRows.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <span>

using namespace Qt::StringLiterals;

namespace {

// Records the progress and cancels at a chosen row of a chosen table.
class RecordedProgress : public MergeProgress {
public:
    // One entry for each table the merge starts on, the name followed by the announced number of
    // rows, as "Echo 2". It stays empty when the merge is refused before its first table.
    QStringList tables;
    // Left empty, it cancels nothing: current_ holds a table's name by the time that table's rows
    // are reported, and a name differs from the empty text.
    QString cancelTable;
    qint64 cancelRow = 0;

    void tableStarted(const QString& table, qint64 rows) override
    {
        tables << QStringLiteral("%1 %2").arg(table).arg(rows);
        current_ = table;
    }
    // False asks the merge to stop. The comparison is for equality, so the request comes at one
    // count only: with "Echo" and 1 it comes after Echo's first row, and a table with fewer rows
    // than cancelRow runs through.
    bool rowDone(qint64 handled) override { return !(current_ == cancelTable && handled == cancelRow); }

private:
    QString current_;
};

// Makes one database file from a layout, with the layout's collating order and all its tables but
// no rows. It is closed at the end because the tests open the files again by path.
void buildFile(const QString& folder, const schema::DatabaseLayout& layout)
{
    dao::Database database =
        dao::CreateDatabase(QDir(folder).filePath(layout.fileName.toString()), layout.collatingOrder.toString());
    addMissingTables(database, layout);
    database.Close();
}

using samplerows::addRow;

class Fixture : public ::testing::Test {
protected:
    // Holds the source folder, and the link of the link test, and is removed with the fixture. The
    // target does not lie in it.
    QTemporaryDir root;
    QString source, target;

    void SetUp() override { buildBoth(); }

    // Both installations' databases built afresh, empty.
    void buildBoth()
    {
        source = root.filePath(QStringLiteral("source"));
        // The target is the program's Data folder, where a switch of files keeps its record.
        target = QFileInfo(dataPath(QStringLiteral("Corvane.mdb"))).absolutePath();
        for (const QString& folder : {source, target}) {
            QDir().mkpath(folder);
            // The target folder does not change from test to test, and the numbering test calls
            // buildBoth again for each of its cases, so files of an earlier round have to go
            // before new ones are created. The record of given numbers is a table in Corvane.mdb
            // and goes with it.
            for (const QString& file : {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb")})
                QFile::remove(QDir(folder).filePath(file));
            buildFile(folder, schema::personalSchema());
            buildFile(folder, schema::mainSchema());
        }
    }
    void TearDown() override { datafoldermergetesting::failAtRow({}, 0); }

    dao::Database open(const QString& folder, QStringView file)
    {
        return dao::OpenDatabase(QDir(folder).filePath(file.toString()));
    }

    // Reads a whole table into memory, one vector of values per row, in the column order of SELECT
    // *. Callers index a row by fieldPosition or by a plain number, so that order has to agree
    // with the layout's. The order text goes into the SQL as it stands: Count must bring its own
    // quotes, and rowid gives the order of the rows in the table.
    static std::vector<std::vector<dao::Value>> rows(dao::Database& database, const QString& table, const QString& order)
    {
        std::vector<std::vector<dao::Value>> all;
        for (dao::Recordset r = database.OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(quotedName(table), order));
             !r.AtEOF(); r.MoveNext()) {
            std::vector<dao::Value> row;
            for (int i = 0; i < r.FieldCount(); ++i)
                row.push_back(r.Fields(i));
            all.push_back(row);
        }
        return all;
    }

    // A SHA-256 over the names and bytes of the target folder's files, taken in name order so that
    // two calls over unchanged files agree. Because the names are hashed too, a work file left
    // behind changes the result just as an altered database does.
    QByteArray fingerprint() const
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString& file : QDir(target).entryList(QDir::Files, QDir::Name)) {
            QFile f(QDir(target).filePath(file));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            hash.addData(file.toUtf8());
            hash.addData(f.readAll());
        }
        return hash.result();
    }

    // One person in both installations, one only in the source; a record of every kind in
    // both, the source's first a duplicate of the target's.
    void fillBoth()
    {
        dao::Database sourcePersons = open(source, u"Personal.mdb");
        dao::Database targetPersons = open(target, u"Personal.mdb");
        const schema::TableLayout& card = *schema::personalSchema().table(u"IDCard");
        addRow(targetPersons, card, 1, {{QStringLiteral("Name"), QStringLiteral("Ali")}});
        addRow(sourcePersons, card, 2, {{QStringLiteral("Name"), QStringLiteral("Ali")}});
        addRow(sourcePersons, card, 3, {{QStringLiteral("Name"), QStringLiteral("Veli")}});
        dao::Database sourceMain = open(source, u"Corvane.mdb");
        dao::Database targetMain = open(target, u"Corvane.mdb");
        // The kinds of record are found by their fields, not by a list of names, so a kind added
        // to the schema is filled and checked without a change here. Only the expected number of
        // kinds in the test that counts them has to follow.
        for (const schema::TableLayout& table : schema::mainSchema().tables) {
            if (!table.field(u"Count") || !table.field(u"Speciality"))
                continue;
            // Person, speciality and day are what make the source's first record the double of the
            // target's, although their numbers differ, 1 against 57. The high 57 also shows up a
            // merged record that kept its own number: it would be 2 instead of 58.
            const QHash<QString, dao::Value> same{{QStringLiteral("Name"), QStringLiteral("Ali")},
                                                 {QStringLiteral("Speciality"), dao::Value::integer(2)},
                                                 {QStringLiteral("Date"), QDateTime(QDate(2024, 5, 1), QTime(0, 0))}};
            QHash<QString, dao::Value> targetRow = same;
            targetRow.insert(QStringLiteral("Count"), dao::Value(qint64(57)));
            addRow(targetMain, table, 10, targetRow);
            QHash<QString, dao::Value> duplicate = same;
            duplicate.insert(QStringLiteral("Count"), dao::Value(qint64(1)));
            addRow(sourceMain, table, 20, duplicate);
            // Nothing in the target matches Veli in speciality 3, so each kind has exactly one
            // record to add.
            addRow(sourceMain, table, 21,
                   {{QStringLiteral("Count"), dao::Value(qint64(2))}, {QStringLiteral("Name"), QStringLiteral("Veli")},
                    {QStringLiteral("Speciality"), dao::Value::integer(3)}});
        }
    }
};

using DataFolderMerge = Fixture;

// Walks the same tables as fillBoth and compares each added record with its source record field by
// field, then looks the new numbers up in the visit index.
TEST_F(DataFolderMerge, RecordsOfEveryKindAreAddedWholeAfterTheTargetsNumbers)
{
    fillBoth();
    RecordedProgress progress;
    const MergeOutcome outcome = mergeDataFolder(source, target, progress);
    ASSERT_EQ(outcome.result, MergeOutcome::Result::Merged) << outcome.failure.toStdString();
    // Ali has a card in both installations and Veli in the source alone, so only Ali is reported.
    EXPECT_EQ(outcome.sameNamePersons, QStringList{QStringLiteral("Ali")});

    dao::Database sourceMain = open(source, u"Corvane.mdb");
    dao::Database targetMain = open(target, u"Corvane.mdb");
    int kinds = 0;
    for (const schema::TableLayout& table : schema::mainSchema().tables) {
        if (!table.field(u"Count") || !table.field(u"Speciality"))
            continue;
        ++kinds;
        const QString name = table.name.toString();
        // Both lists are in number order, which puts Veli's record at position 1 in each: number
        // 58 in the target, number 2 in the source.
        const auto merged = rows(targetMain, name, QStringLiteral("\"Count\""));
        const auto from = rows(sourceMain, name, QStringLiteral("\"Count\""));
        ASSERT_EQ(merged.size(), 2u) << name.toStdString(); // the duplicate is passed over
        const int count = table.fieldPosition(u"Count");
        EXPECT_EQ(merged[0][std::size_t(count)].toLongLong(), 57) << name.toStdString();
        EXPECT_EQ(merged[1][std::size_t(count)].toLongLong(), 58) << name.toStdString();
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            // A sale's stock item is a number of the source's own stock: a merged sale names none.
            if (name == u"Lens" && table.fields[i].name == u"Stock Item") {
                // The source's own value is checked first, so that the null in the merged row is
                // known to come from the merge and not from an empty sample.
                EXPECT_FALSE(from[1][i].isNull());
                EXPECT_TRUE(merged[1][i].isNull());
            } else if (int(i) != count) {
                // Count is left out since it is expected to change from 2 to 58; the other fields
                // must arrive unaltered.
                EXPECT_EQ(merged[1][i], from[1][i]) << name.toStdString() << " " << table.fields[i].name.toString().toStdString();
            }
        }
    }
    // Guards the loop itself: if the field names in the layout changed, tables would be skipped,
    // and the checks above could pass with little or nothing compared.
    EXPECT_EQ(kinds, 12);

    // Every record is in the visit index under its own speciality and kind.
    QStringList keys;
    for (dao::Recordset visit = targetMain.OpenRecordset(QStringLiteral("SELECT spname, \"Visit Numbers\" FROM Visit"));
         !visit.AtEOF(); visit.MoveNext())
        keys << visit.Fields(0).toString() + u'=' + visit.Fields(1).toString();
    // 57 stands twice because examinations and pathology reports share the row "Surgery\Ali" and
    // each has a record 57. Other kinds have rows of their own, told apart by an ending such as
    // cont, Per or Test after the speciality.
    EXPECT_TRUE(keys.contains(QStringLiteral("Surgery\\Ali=57;57;"))) << keys.join(u' ').toStdString();
    EXPECT_TRUE(keys.contains(QStringLiteral("Pediatrics\\Veli=58;58;"))) << keys.join(u' ').toStdString();
    EXPECT_TRUE(keys.contains(QStringLiteral("Pediatricscont\\Veli=58;")));
    EXPECT_TRUE(keys.contains(QStringLiteral("PediatricsPer\\Veli=58;")));
    EXPECT_TRUE(keys.contains(QStringLiteral("SurgeryTest\\Ali=57;")));
}

// Whether a record is already held does not depend on how the target is read: a large target is
// read person by person through the name's index (the tables that have one), a small one whole.
// Either way names compare exactly, an unnamed record matches an unnamed one, and a record
// the source holds twice is added once.
TEST_F(DataFolderMerge, ARecordHeldIsPassedOverWhetherTheTargetIsReadWholeOrPersonByPerson)
{
    dao::Database sourceMain = open(source, u"Corvane.mdb");
    dao::Database targetMain = open(target, u"Corvane.mdb");
    const auto day = [](int d) { return dao::Value(QDateTime(QDate(2024, 5, d), QTime(0, 0))); };
    struct Row {
        const char* name; // nullptr: no name
        int speciality;
        int day;
    };
    const Row held[] = {{"Ali", 2, 1}, {"Ali", 2, 2}, {"Veli", 3, 1}, {nullptr, 2, 1}, {"Zeki", 1, 1}, {"Zeki", 1, 2}};
    // Measured against the held rows: the first is held, "ali" is new because the spelling
    // differs, the unnamed one is held, Veli on day 3 is new, and its repeat is passed over. Two
    // of the five remain.
    const Row offered[] = {{"Ali", 2, 1}, {"ali", 2, 1}, {nullptr, 2, 1}, {"Veli", 3, 3}, {"Veli", 3, 3}};
    std::vector<const schema::TableLayout*> tables;
    for (const schema::TableLayout& table : schema::mainSchema().tables) {
        // The rows differ by person, so a table without a Name field cannot show what is tested
        // here.
        if (!table.field(u"Count") || !table.field(u"Speciality") || !table.field(u"Name") || table.name == u"Visit")
            continue;
        tables.push_back(&table);
        int number = 0;
        for (const auto& [rows, into] : {std::pair{std::span<const Row>(held), &targetMain}, std::pair{std::span<const Row>(offered), &sourceMain}})
            for (const auto& row : rows) {
                // The counter runs on from the held rows to the offered ones: 1 to 6 go into the
                // target, 7 to 11 into the source.
                ++number;
                addRow(*into, table, number,
                       {{QStringLiteral("Count"), dao::Value(qint64(number))},
                        {QStringLiteral("Name"), row.name ? dao::Value(QString::fromUtf8(row.name)) : dao::Value()},
                        {QStringLiteral("Speciality"), dao::Value::integer(row.speciality)},
                        {QStringLiteral("Date"), day(row.day)}});
            }
    }
    // The merge is given folders and opens the files itself, so these handles are closed first.
    // The other tests get the same by leaving a block or fillBoth.
    sourceMain.Close();
    targetMain.Close();

    RecordedProgress progress;
    const MergeOutcome outcome = mergeDataFolder(source, target, progress);
    ASSERT_EQ(outcome.result, MergeOutcome::Result::Merged) << outcome.failure.toStdString();
    dao::Database merged = open(target, u"Corvane.mdb");
    for (const schema::TableLayout* table : tables) {
        const QString name = table->name.toString();
        QStringList added;
        // The target's own records have the numbers 1 to 6, so a number above 6 picks out what the
        // merge added: ali as 7 and Veli as 8, in the order the source holds them.
        for (dao::Recordset r = merged.OpenRecordset(
                 QStringLiteral("SELECT Name, Speciality FROM %1 WHERE \"Count\" > 6 ORDER BY \"Count\"").arg(quotedName(name)));
             !r.AtEOF(); r.MoveNext())
            added << r.Fields(0).toString() + u'/' + r.Fields(1).toString();
        EXPECT_EQ(added, (QStringList{QStringLiteral("ali/2"), QStringLiteral("Veli/3")})) << name.toStdString();
    }
    // Keeps the test from passing on an empty or nearly empty list of tables, for which the loop
    // above would check next to nothing.
    EXPECT_GE(tables.size(), 10u);
}

// Spellings of one name that differ in letter case make one row of the visit index, keyed as
// the first record spells it; examinations come before pathology reports, each in number order,
// and the date is the last record's in that order, not the latest.
TEST_F(DataFolderMerge, TheVisitIndexJoinsSpellingsAndKeepsTheKindsInOrder)
{
    {
        dao::Database sourceMain = open(source, u"Corvane.mdb");
        // Examination 5 is stored before 3 on purpose: in stored order the first spelling would be
        // "ali", in number order it is "Ali". The days are mixed as well, so that the last record
        // in order, report 6, has the earliest day.
        const struct {
            QStringView table;
            qint64 count;
            const char* name;
            int day;
        } records[] = {{u"Physical Exam", 5, "ali", 9}, {u"Physical Exam", 3, "Ali", 8}, {u"Pathology", 1, "ALI", 2},
                       {u"Pathology", 4, "Ali", 7}, {u"Pathology", 6, "ali", 1}};
        for (const auto& record : records)
            addRow(sourceMain, *schema::mainSchema().table(record.table), int(record.count),
                   {{QStringLiteral("Count"), dao::Value(record.count)},
                    {QStringLiteral("Name"), QString::fromUtf8(record.name)},
                    {QStringLiteral("Speciality"), dao::Value::integer(2)},
                    {QStringLiteral("Date"), QDateTime(QDate(2024, 6, record.day), QTime(0, 0))}});
    }
    RecordedProgress progress;
    ASSERT_EQ(mergeDataFolder(source, target, progress).result, MergeOutcome::Result::Merged);
    dao::Database merged = open(target, u"Corvane.mdb");
    dao::Recordset row = merged.OpenRecordset(
        QStringLiteral("SELECT spname, \"Visit Count\", \"Visit Numbers\", \"Last Visit Date\" FROM Visit"));
    ASSERT_FALSE(row.AtEOF());
    // Examination 3 comes first in number order and gives the key its spelling; the "ali" and
    // "ALI" of the others join it.
    EXPECT_EQ(row.Fields(0).toString(), QStringLiteral("Surgery\\Ali"));
    EXPECT_EQ(row.Fields(1).toLongLong(), 5);
    // Renumbered after the target's highest (none): the examinations 1 and 2, the reports 1 to 3.
    EXPECT_EQ(row.Fields(2).toString(), QStringLiteral("1;2;1;2;3;"));
    // Report 6 comes last and is of 1 June; a date chosen as the latest would be 9 June, from
    // examination 5.
    EXPECT_EQ(row.Fields(3), dao::Value(QDateTime(QDate(2024, 6, 1), QTime(0, 0))));
    // No second row may follow: three spellings of the name, yet one person in the index.
    row.MoveNext();
    EXPECT_TRUE(row.AtEOF());
}

// A record of a fixture: its table, number, person, speciality and day.
struct SampleRecord {
    QStringView table;
    // Serves both as the sample number, cast to int, and as the stored Count, so it has to fit an
    // int.
    qint64 count;
    const char* name;
    int speciality;
    // A day of June 2024, so 1 to 30.
    int day;
};

// Stores the records in the order given. The table must be one of mainSchema's, since the layout
// found for it is used at once.
void addRecords(dao::Database& database, std::span<const SampleRecord> records)
{
    for (const SampleRecord& record : records)
        addRow(database, *schema::mainSchema().table(record.table), int(record.count),
               {{QStringLiteral("Count"), dao::Value(record.count)},
                {QStringLiteral("Name"), QString::fromUtf8(record.name)},
                {QStringLiteral("Speciality"), dao::Value::integer(record.speciality)},
                {QStringLiteral("Date"), QDateTime(QDate(2024, 6, record.day), QTime(0, 0))}});
}

// Puts each row of the visit index into one text, "key|count|numbers|date", so that whole indexes
// can be compared and a failed comparison can be read.
QStringList visitRows(dao::Database& database)
{
    QStringList rows;
    for (dao::Recordset row = database.OpenRecordset(QStringLiteral(
             "SELECT spname, \"Visit Count\", \"Visit Numbers\", \"Last Visit Date\" FROM Visit"));
         !row.AtEOF(); row.MoveNext())
        rows << QStringLiteral("%1|%2|%3|%4").arg(row.Fields(0).toString(), row.Fields(1).toString(),
                                                  row.Fields(2).toString(), row.Fields(3).toString());
    // Sorted because joining rows and rebuilding the index may leave them in a different order in
    // the table, which is not what the comparison is about.
    rows.sort();
    return rows;
}

// A target whose visit index lists its records as the program keeps it gets only the rows the
// merged records fall into changed, and ends with the index the whole rebuild gives: each kind's
// held numbers before its new ones (an examination number between the held examinations and
// reports, also where a report has the number of an examination), the key spelled by the first
// record and the date of the last, spellings joined as the index compares them.
TEST_F(DataFolderMerge, TheVisitIndexOfAnIndexedTargetIsJoinedAsTheWholeRebuildWritesIt)
{
    {
        dao::Database targetMain = open(target, u"Corvane.mdb");
        // The highest numbers held are examination 10, report 6, operation 7 and vaccine 2, so
        // merged records go on from 11, 7, 8 and 3. Examination 3 and report 3 are both Ali's,
        // which is the case of one number in two kinds.
        const SampleRecord held[] = {
            {u"Physical Exam", 1, "Ali", 2, 1},   {u"Physical Exam", 3, "ali", 2, 2},   {u"Physical Exam", 5, "ALI", 2, 3},
            {u"Pathology", 2, "Ali", 2, 4},       {u"Pathology", 3, "ali", 2, 5},       {u"Pathology", 4, "Ali", 2, 6},
            {u"Pathology", 6, "mehmet", 2, 7},    {u"Operation", 7, "Işık", 1, 8},     {u"Vaccine", 2, "Veli", 3, 9},
            {u"Physical Exam", 8, "Ayşe", 20, 10}, {u"Physical Exam", 9, "Can", 14, 11}, {u"Physical Exam", 10, "", 2, 12},
        };
        addRecords(targetMain, held);
        // The index has to be there and committed before the merge: joining into existing rows can
        // only be tested on a target that already lists its records.
        dao::Transaction work(targetMain);
        rebuildMergedVisitIndex(targetMain);
        work.Commit();
        // The row of a person the merge does not touch is marked by its place in the table.
        targetMain.Execute(QStringLiteral("UPDATE Visit SET _rowid_ = 1000 WHERE spname = ?"), {QStringLiteral("GenMed\\Ayşe")});
        dao::Database sourceMain = open(source, u"Corvane.mdb");
        // In the target the examinations 1 to 4 become 11 to 14, report 1 becomes 7, the operation
        // 8 and the vaccine 3; the Gravid Control record stays 1, as the target has none. Their
        // days, 19 to 26, do not occur among the held records, so none is passed over as a double.
        const SampleRecord added[] = {
            {u"Physical Exam", 1, "ali", 2, 20}, {u"Physical Exam", 2, "Mehmet", 2, 21}, {u"Pathology", 1, "ALI", 2, 19},
            {u"Operation", 1, "IŞIK", 1, 22},    {u"Gravid Control", 1, "Zeynep", 4, 23}, {u"Physical Exam", 3, "Veli", 3, 24},
            {u"Physical Exam", 4, "Can", 14, 25}, {u"Vaccine", 1, "veli", 3, 26},
        };
        addRecords(sourceMain, added);
    }
    RecordedProgress progress;
    ASSERT_EQ(mergeDataFolder(source, target, progress).result, MergeOutcome::Result::Merged);
    dao::Database merged = open(target, u"Corvane.mdb");
    // Taken before the rebuild further down; read after it, both sides of the last comparison
    // would show the rebuilt index.
    const QStringList joined = visitRows(merged);
    // Gives the one row with this key. With no such row it gives an empty text, and with several
    // it gives them all, so a missing or split row fails the comparison and shows what was found.
    // The "|" after the key keeps a longer name with the same beginning from matching.
    const auto rowOf = [&joined](const QString& key) {
        QStringList found;
        for (const QString& row : joined)
            if (row.startsWith(key + u'|'))
                found << row;
        return found.size() == 1 ? found.front() : found.join(u' ');
    };
    // Examinations 1, 3, 5 and the new 11 come first, then reports 2, 3, 4 and the new 7: eight in
    // all. The date is that of report 7, the 19th, although examination 11 is of the 20th.
    EXPECT_EQ(rowOf(QStringLiteral("Surgery\\Ali")),
              QStringLiteral("Surgery\\Ali|8|1;3;5;11;2;3;4;7;|") +
                  dao::Value(QDateTime(QDate(2024, 6, 19), QTime(0, 0))).toString());
    // The target held only report 6, spelled "mehmet". The merged examination 12 goes before it
    // and so becomes the first record: the key changes to "Mehmet", while the date stays with
    // report 6, the 7th.
    EXPECT_EQ(rowOf(QStringLiteral("Surgery\\Mehmet")),
              QStringLiteral("Surgery\\Mehmet|2|12;6;|") + dao::Value(QDateTime(QDate(2024, 6, 7), QTime(0, 0))).toString());
    // Had the merge emptied the index and written it again, this row would have a new place;
    // finding it at 1000 shows that it was left alone. It has to be looked up before the rebuild
    // below.
    EXPECT_EQ(merged.OpenRecordset(QStringLiteral("SELECT spname FROM Visit WHERE _rowid_ = 1000")).Fields(0).toString(),
              QStringLiteral("GenMed\\Ayşe"));
    {
        dao::Transaction work(merged);
        rebuildMergedVisitIndex(merged);
        work.Commit();
    }
    // The joined index must equal the one rebuilt from the merged records, row for row, including
    // persons not checked singly above, such as Işık, Can and Zeynep.
    EXPECT_EQ(joined, visitRows(merged));
}

// Fills the source with numbers that mean something else in the target, then follows each link:
// account to payer, account to invoice, invoice to payer.
TEST_F(DataFolderMerge, PersonsListsAppointmentsAndAccountsKeepTheirLinks)
{
    {
        dao::Database s = open(source, u"Personal.mdb");
        dao::Database t = open(target, u"Personal.mdb");
        t.Execute(QStringLiteral("INSERT INTO IDCard (Name, Sex, Option2) VALUES ('Ali', 'M', 'F-7')"));
        s.Execute(QStringLiteral("INSERT INTO IDCard (Name, Sex, Option2) VALUES ('Ali', '', 'X-1')"));
        s.Execute(QStringLiteral("INSERT INTO IDCard (Name, Key) VALUES ('Veli', '¬')"));
        t.Execute(QStringLiteral("INSERT INTO Job (Job) VALUES ('Nurse')"));
        s.Execute(QStringLiteral("INSERT INTO Job (Job) VALUES ('NURSE')"));
        s.Execute(QStringLiteral("INSERT INTO Job (Job) VALUES ('Driver')"));
        const dao::Value day(QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
        t.Execute(QStringLiteral("INSERT INTO Appointment (Name, Date, Time) VALUES ('Ali', ?, '09:00')"), {day});
        s.Execute(QStringLiteral("INSERT INTO Appointment (Name, Date, Time) VALUES ('Ali', ?, '10:00')"), {day});
        s.Execute(QStringLiteral("INSERT INTO Appointment (Name, Date, Time) VALUES ('Ali', ?, '11:00')"), {day});
        t.Execute(QStringLiteral("INSERT INTO Financier (finance_num, financier) VALUES (4, 'Fund')"));
        // The source's payers 1 and 2 mean something only within the source. Fund is found in the
        // target by its name and takes the number 4; Bank is new there.
        s.Execute(QStringLiteral("INSERT INTO Financier (finance_num, financier) VALUES (1, 'Fund')"));
        s.Execute(QStringLiteral("INSERT INTO Financier (finance_num, financier) VALUES (2, 'Bank')"));
        s.Execute(QStringLiteral("INSERT INTO Invoice (invoice_num, finance_num, document) VALUES (1, 2, 'A1')"));
        t.Execute(QStringLiteral("INSERT INTO Invoice (invoice_num, finance_num, document) VALUES (9, 4, 'T9')"));
        // Invoice number 0 has no invoice behind it and must come through as 0, not be renumbered
        // like a real link.
        s.Execute(QStringLiteral("INSERT INTO Account (ac_num, name, finance_num, invoice_num) VALUES (1, 'Ali', 1, 0)"));
        s.Execute(QStringLiteral("INSERT INTO Account (ac_num, name, finance_num, invoice_num) VALUES (2, 'Veli', 2, 1)"));
    }
    RecordedProgress progress;
    ASSERT_EQ(mergeDataFolder(source, target, progress).result, MergeOutcome::Result::Merged);
    dao::Database t = open(target, u"Personal.mdb");
    const auto cards = rows(t, QStringLiteral("IDCard"), QStringLiteral("Name"));
    ASSERT_EQ(cards.size(), 2u);
    const schema::TableLayout& card = *schema::personalSchema().table(u"IDCard");
    EXPECT_EQ(cards[0][std::size_t(card.fieldPosition(u"Sex"))].toString(), QString());         // the source's value
    EXPECT_EQ(cards[0][std::size_t(card.fieldPosition(u"Option2"))].toString(), u"F-7");       // the target's own
    EXPECT_EQ(cards[1][std::size_t(card.fieldPosition(u"Key"))].toString(), u"¬");
    // Nurse and NURSE are one entry of the list, so only Driver is added.
    EXPECT_EQ(rows(t, QStringLiteral("Job"), QStringLiteral("Job")).size(), 2u);
    const auto appointments = rows(t, QStringLiteral("Appointment"), QStringLiteral("rowid"));
    // Both source appointments are of the day Ali already has in the target: 10:00 replaces 09:00,
    // then 11:00 replaces 10:00, and a single row remains.
    ASSERT_EQ(appointments.size(), 1u);
    EXPECT_EQ(appointments[0][2].toString(), u"11:00");
    // Fund keeps 4, Bank becomes 5; the source invoice 1 becomes 10.
    const auto payers = rows(t, QStringLiteral("Financier"), QStringLiteral("finance_num"));
    ASSERT_EQ(payers.size(), 2u);
    EXPECT_EQ(payers[1][0].toLongLong(), 5);
    const auto invoices = rows(t, QStringLiteral("Invoice"), QStringLiteral("invoice_num"));
    ASSERT_EQ(invoices.size(), 2u);
    EXPECT_EQ(invoices[1][0].toLongLong(), 10);
    // The invoice's payer moved from 2 to 5 and the link has to follow it; a 2 here would name no
    // payer of the target.
    EXPECT_EQ(invoices[1][1].toLongLong(), 5);
    dao::Recordset accounts =
        t.OpenRecordset(QStringLiteral("SELECT ac_num, finance_num, invoice_num FROM Account ORDER BY ac_num"));
    std::vector<std::array<qint64, 3>> links;
    for (; !accounts.AtEOF(); accounts.MoveNext())
        links.push_back({accounts.Fields(0).toLongLong(), accounts.Fields(1).toLongLong(), accounts.Fields(2).toLongLong()});
    // Account 1 goes from payer 1 to 4 and keeps invoice 0; account 2 goes from payer 2 to 5 and
    // from invoice 1 to 10. Links copied unchanged would read {1, 1, 0} and {2, 2, 1}.
    EXPECT_EQ(links, (std::vector<std::array<qint64, 3>>{{1, 4, 0}, {2, 5, 10}}));
}

TEST_F(DataFolderMerge, CataloguesGainWhatTheyLackAndKeepWhatTheSourceLeavesEmpty)
{
    {
        dao::Database s = open(source, u"Corvane.mdb");
        dao::Database t = open(target, u"Corvane.mdb");
        open(source, u"Personal.mdb").Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES ('Ali')"));
        t.Execute(QStringLiteral("INSERT INTO drug (Drog, Dosage, number) VALUES ('Aspirin', '1x1', '20')"));
        // The same drug in another spelling, with one empty value and one that differs, so a
        // single row shows both rules: what is empty is not taken, what is filled is.
        s.Execute(QStringLiteral("INSERT INTO drug (Drog, Dosage, number) VALUES ('aspirin', '', '30')"));
        s.Execute(QStringLiteral("INSERT INTO drug (Drog, Dosage) VALUES ('Novalgin', '2x1')"));
        t.Execute(QStringLiteral("INSERT INTO \"Corvane Center\" (\"Corvane Center\") VALUES ('#ECOnormal')"));
        s.Execute(QStringLiteral("INSERT INTO \"Corvane Center\" (\"Corvane Center\") VALUES ('#ECOnormal')"));
        s.Execute(QStringLiteral("INSERT INTO \"Corvane Center\" (\"Corvane Center\") VALUES ('#ECOmild')"));
        t.Execute(QStringLiteral("INSERT INTO \"Lens Stock\" (Firm, Lens, Stock, \"Count\") VALUES ('A', 'B', '5', 3)"));
        s.Execute(QStringLiteral("INSERT INTO \"Lens Stock\" (Firm, Lens, Stock, \"Count\") VALUES ('A', 'B', '9', 1)"));
        s.Execute(QStringLiteral("INSERT INTO \"Lens Stock\" (Firm, Lens, Stock, \"Count\") VALUES ('A', 'C', '2', 2)"));
        s.Execute(QStringLiteral("INSERT INTO Motor (Name, motortxt) VALUES ('Ali', 'grid')"));
    }
    RecordedProgress progress;
    ASSERT_EQ(mergeDataFolder(source, target, progress).result, MergeOutcome::Result::Merged);
    dao::Database t = open(target, u"Corvane.mdb");
    const auto drugs = rows(t, QStringLiteral("drug"), QStringLiteral("Drog"));
    ASSERT_EQ(drugs.size(), 2u);
    EXPECT_EQ(drugs[0][2].toString(), u"1x1"); // an empty source value leaves the target's
    // The source's 30 replaces the target's 20, unlike the amount in the lens stock below.
    EXPECT_EQ(drugs[0][3].toString(), u"30");
    // The entry found in both files is kept once, and the one only the source has is added.
    EXPECT_EQ(rows(t, QStringLiteral("Corvane Center"), QStringLiteral("\"Corvane Center\"")).size(), 2u);
    const auto stock = rows(t, QStringLiteral("Lens Stock"), QStringLiteral("\"Count\""));
    ASSERT_EQ(stock.size(), 2u);
    EXPECT_EQ(stock[0][7].toString(), u"5");     // the target keeps its own amount
    // The new lens A/C had the number 2 in the source and gets the one after the target's highest,
    // 3.
    EXPECT_EQ(stock[1][8].toLongLong(), 4);
    EXPECT_EQ(rows(t, QStringLiteral("Motor"), QStringLiteral("Name")).size(), 1u);
}

TEST_F(DataFolderMerge, MatchKeysKeepTheirFieldsApart)
{
    {
        open(source, u"Personal.mdb").Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES ('Ali')"));
        dao::Database s = open(source, u"Corvane.mdb");
        dao::Database t = open(target, u"Corvane.mdb");
        const dao::Value day(QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
        // Speciality 1 with "2Ali" and speciality 12 with "Ali" both read "12Ali" when written
        // without a separator. A key built that way would take the first source record for the
        // held one and drop it.
        t.Execute(QStringLiteral("INSERT INTO Vaccine (\"Count\", Speciality, Name, Date) VALUES (1, 1, '2Ali', ?)"), {day});
        s.Execute(QStringLiteral("INSERT INTO Vaccine (\"Count\", Speciality, Name, Date) VALUES (1, 12, 'Ali', ?)"), {day});
        s.Execute(QStringLiteral("INSERT INTO Vaccine (\"Count\", Speciality, Name, Date) VALUES (2, 1, '2Ali', ?)"), {day});
    }
    RecordedProgress progress;
    ASSERT_EQ(mergeDataFolder(source, target, progress).result, MergeOutcome::Result::Merged);
    dao::Database t = open(target, u"Corvane.mdb");
    // The held record and the one of speciality 12. The source's second record is a true double of
    // the held one, so three rows would mean that doubles are no longer recognised.
    EXPECT_EQ(rows(t, QStringLiteral("Vaccine"), QStringLiteral("\"Count\"")).size(), 2u);
}

TEST_F(DataFolderMerge, AFailureOrACancelInTheMiddleLeavesTheTargetAsItWas)
{
    fillBoth();
    const QByteArray before = fingerprint();
    struct Case {
        QString failTable;
        QString cancelTable;
    };
    // The target is not built again between the rounds: the second one starts from what the failed
    // merge left, and both are measured against the same fingerprint.
    for (const Case& stop : {Case{QStringLiteral("Operation"), {}}, Case{{}, QStringLiteral("Echo")}}) {
        // Row 2 is the record to be added, the first being a double. In the second round the table
        // name is empty, so nothing is made to fail and the cancel alone ends the merge.
        datafoldermergetesting::failAtRow(stop.failTable, 2);
        RecordedProgress progress;
        progress.cancelTable = stop.cancelTable;
        progress.cancelRow = 1;
        const MergeOutcome outcome = mergeDataFolder(source, target, progress);
        if (stop.failTable.isEmpty()) {
            EXPECT_EQ(outcome.result, MergeOutcome::Result::Cancelled);
        } else {
            EXPECT_EQ(outcome.result, MergeOutcome::Result::Failed);
            EXPECT_EQ(outcome.failedTable, stop.failTable);
            EXPECT_EQ(outcome.failedRow, 2);
        }
        // Names and bytes must both agree, so neither a changed database nor an extra file may
        // remain.
        EXPECT_EQ(fingerprint(), before);
    }
}

// A merge that fails tells why in the user's language: in Turkish the engine's refusal is put
// in Turkish words, never left in the engine's English.
TEST_F(DataFolderMerge, AFailureIsToldInTheUsersLanguage)
{
    fillBoth();
    // Set before the merge, as the failure text is put together in the language stored here.
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), QStringLiteral("Language"),
                          QStringLiteral("tr"));
    datafoldermergetesting::failAtRow(QStringLiteral("Operation"), 2);
    RecordedProgress progress;
    const MergeOutcome outcome = mergeDataFolder(source, target, progress);
    datafoldermergetesting::failAtRow(QString(), 0);
    ASSERT_EQ(outcome.result, MergeOutcome::Result::Failed);
    // These have to be the very words of the forced refusal; with others, the check that the
    // message does not contain them would pass for any message.
    const QString english = QStringLiteral("The row was refused.");
    EXPECT_EQ(outcome.failure, engineErrorMessage(dao::DaoError(dao::errGeneric, english)));
    EXPECT_FALSE(outcome.failure.isEmpty());
    EXPECT_FALSE(outcome.failure.contains(english)) << outcome.failure.toStdString();
    // The Turkish text may have a place "%1" for details, which is filled in the message. Only the
    // part before it is looked for, without the blanks at its ends.
    EXPECT_TRUE(outcome.failure.contains(turkishEngineText(dao::errGeneric).section(QStringLiteral("%1"), 0, 0).trimmed()))
        << outcome.failure.toStdString();
}

// Merged records are numbered after every number the target ever gave in their table, not only
// after its highest stored one, and the target's highest given numbers are its own: the source's
// are never taken over. The numbers the merge gives count as given, so a biopsy number given
// by the merge and then deleted is not given again.
TEST_F(DataFolderMerge, MergedRecordsAreNumberedPastEveryNumberEverGiven)
{
    struct Case {
        const char* what;
        std::vector<qint64> heldReports;
        // The highest number ever given, as recorded in the database; nullopt writes no such row
        // at all.
        std::optional<qint64> heldMark, sourceMark;
        std::vector<qint64> merged; // the numbers the two source reports get
        qint64 nextGiven;           // by the pathology window once the highest merged one is deleted
    };
    // Numbering starts after the larger of the highest stored number and the target's mark. In the
    // first case 2 is stored and 9 is marked, so the reports get 10 and 11; in the second the
    // target's 3 counts and the source's 40 does not, which gives 4 and 5.
    const Case cases[] = {
        {"a report given and deleted", {1, 2}, 9, 2, {10, 11}, 12},
        {"a source that gave more", {1, 2}, 3, 40, {4, 5}, 6},
        {"no report and no mark held", {}, std::nullopt, 30, {1, 2}, 3},
        {"a mark beside no report", {}, 7, std::nullopt, {8, 9}, 10},
    };
    const QString pathology = QStringLiteral("Pathology");
    const auto setMark = [](dao::Database& database, qint64 highest) {
        database.Execute(QStringLiteral("INSERT INTO \"Given Numbers\" (\"Table Name\", \"Highest\") VALUES ('Pathology', ?)"),
                         {dao::Value(highest)});
    };
    for (const Case& c : cases) {
        // Each case needs files without the reports and marks of the case before.
        buildBoth();
        {
            dao::Database s = open(source, u"Corvane.mdb");
            dao::Database t = open(target, u"Corvane.mdb");
            for (const qint64 number : c.heldReports)
                t.Execute(QStringLiteral("INSERT INTO Pathology (\"Count\", Name, Speciality) VALUES (?, 'Ali', 9)"),
                          {dao::Value(number)});
            if (c.heldMark)
                setMark(t, *c.heldMark);
            if (c.sourceMark)
                setMark(s, *c.sourceMark);
            s.Execute(QStringLiteral("INSERT INTO Pathology (\"Count\", Name, Speciality) VALUES (1, 'Veli', 9)"));
            s.Execute(QStringLiteral("INSERT INTO Pathology (\"Count\", Name, Speciality) VALUES (2, 'Can', 9)"));
        }
        RecordedProgress progress;
        ASSERT_EQ(mergeDataFolder(source, target, progress).result, MergeOutcome::Result::Merged) << c.what;
        dao::Database t = open(target, u"Corvane.mdb");
        std::vector<qint64> merged;
        // The held reports are all Ali's and the source's are Veli's and Can's, so the name
        // separates the merged ones without relying on their numbers.
        for (dao::Recordset r = t.OpenRecordset(
                 QStringLiteral("SELECT \"Count\" FROM Pathology WHERE Name <> 'Ali' ORDER BY \"Count\""));
             !r.AtEOF(); r.MoveNext())
            merged.push_back(r.Fields(0).toLongLong());
        EXPECT_EQ(merged, c.merged) << c.what;
        EXPECT_EQ(highestGivenNumber(t, pathology), c.merged.back()) << c.what;

        // In the first case this leaves 10 as the highest stored report, and counting on from the
        // stored rows would give 11 a second time. The mark, left at 11 by the merge, makes the
        // next number 12.
        t.Execute(QStringLiteral("DELETE FROM Pathology WHERE \"Count\" = ?"), {dao::Value(c.merged.back())});
        dao::Recordset reports = t.OpenRecordset(pathology);
        EXPECT_EQ(addRecordUnderNewNumber(t, reports, pathology,
                                          [](dao::Recordset& row) { row.SetField(QStringLiteral("Name"), dao::Value(QStringLiteral("Zeki"))); }),
                  c.nextGiven)
            << c.what;
    }
}

// Source and target are the same folder under two different paths, so comparing the paths as text
// would not show it. With "/." at the end the path does not stop at the link itself, and the link
// has to be followed inside the path.
TEST_F(DataFolderMerge, TheTargetThroughALinkIsRefused)
{
    const QString link = root.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));
    RecordedProgress progress;
    EXPECT_EQ(mergeDataFolder(link + QStringLiteral("/."), target, progress).result, MergeOutcome::Result::SameFolder);
    // The refusal comes before the first table is started.
    EXPECT_TRUE(progress.tables.isEmpty());
}

} // namespace

namespace {

// A merge killed while it wrote its work copies leaves them behind and the working files as
// they were; the next merge starts afresh and leaves no work copy.
TEST_F(DataFolderMerge, AMergeKilledHalfWayLeavesTheWorkingFilesAndIsDoneAgainWhole)
{
    fillBoth();
    const QByteArray before = fingerprint();
    for (const char* file : {"Personal.mdb.merging", "Corvane.mdb.merging"}) {
        // The content is no database, so a merge that tried to go on from it would have nothing to
        // open. Each file object ends with its pass of the loop, which puts the text on disk
        // before the merge runs.
        QFile stale(QDir(target).filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("half written");
    }
    RecordedProgress progress;
    ASSERT_EQ(mergeDataFolder(source, target, progress).result, MergeOutcome::Result::Merged);
    // The counterpart of the checks for failure and cancel: here the working files must have
    // changed.
    EXPECT_NE(fingerprint(), before);
    // The star at the end also finds files whose names go on after ".merging".
    EXPECT_EQ(QDir(target).entryList({QStringLiteral("*.merging*")}, QDir::Files), QStringList());
    dao::Database t = open(target, u"Corvane.mdb");
    // Ali's record from the target and Veli's from the source, as after a merge without leftovers.
    EXPECT_EQ(rows(t, QStringLiteral("Operation"), QStringLiteral("\"Count\"")).size(), 2u);
}

} // namespace

// The same person on the same day in two specialities has two records: a source record of the
// other speciality is added, one of the target's own speciality passed over, whatever the
// size of the target (read whole or person by person).
TEST_F(DataFolderMerge, RecordsOfOnePersonAndDayInTwoSpecialitiesAreBothKept)
{
    const dao::Value day(QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
    {
        open(source, u"Personal.mdb").Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES ('Ali')"));
        dao::Database s = open(source, u"Corvane.mdb");
        dao::Database t = open(target, u"Corvane.mdb");
        // The source holds this same record and a second one that differs only in number and
        // speciality, 5 instead of 2.
        t.Execute(
            QStringLiteral(
                "INSERT INTO \"Physical Exam\" (\"Count\", Speciality, Name, Date) VALUES (1, 2, 'Ali', ?)"),
            {day});
        s.Execute(
            QStringLiteral(
                "INSERT INTO \"Physical Exam\" (\"Count\", Speciality, Name, Date) VALUES (1, 2, 'Ali', ?)"),
            {day});
        s.Execute(
            QStringLiteral(
                "INSERT INTO \"Physical Exam\" (\"Count\", Speciality, Name, Date) VALUES (2, 5, 'Ali', ?)"),
            {day});
    }
    RecordedProgress progress;
    ASSERT_EQ(mergeDataFolder(source, target, progress).result, MergeOutcome::Result::Merged);
    dao::Database t = open(target, u"Corvane.mdb");
    QList<qint64> specialities;
    for (dao::Recordset r =
             t.OpenRecordset(QStringLiteral("SELECT Speciality FROM \"Physical Exam\" ORDER BY \"Count\""));
         !r.AtEOF(); r.MoveNext())
        specialities << r.Fields(0).toLongLong();
    // {2} alone would mean that the speciality is not compared, {2, 2, 5} that the double was
    // added.
    EXPECT_EQ(specialities, (QList<qint64>{2, 5}));
}

// A source appointment takes the place of the person's first appointment of that day in the
// target; the person's later one that day, the one of another day and another person's stay.
TEST_F(DataFolderMerge, AnAppointmentReplacesThePersonsFirstOfThatDay)
{
    const dao::Value day(QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
    const dao::Value dayBefore(QDateTime(QDate(2025, 2, 28), QTime(0, 0)));
    {
        dao::Database s = open(source, u"Personal.mdb");
        dao::Database t = open(target, u"Personal.mdb");
        s.Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES ('Ali')"));
        const char* insert = "INSERT INTO Appointment (Name, Date, Time) VALUES (?, ?, ?)";
        // The rows are stored in the order in which the result is read back, with another person
        // and another day placed before Ali's first appointment of 1 March. Replacing simply the
        // first row, or Ali's first row of any day, would therefore show.
        t.Execute(QString::fromLatin1(insert), {QStringLiteral("Veli"), day, QStringLiteral("08:00")});
        t.Execute(QString::fromLatin1(insert), {QStringLiteral("Ali"), dayBefore, QStringLiteral("08:30")});
        t.Execute(QString::fromLatin1(insert), {QStringLiteral("Ali"), day, QStringLiteral("09:00")});
        t.Execute(QString::fromLatin1(insert), {QStringLiteral("Ali"), day, QStringLiteral("15:00")});
        s.Execute(QString::fromLatin1(insert), {QStringLiteral("Ali"), day, QStringLiteral("10:00")});
    }
    RecordedProgress progress;
    ASSERT_EQ(mergeDataFolder(source, target, progress).result, MergeOutcome::Result::Merged);
    dao::Database t = open(target, u"Personal.mdb");
    QStringList stored;
    for (dao::Recordset r =
             t.OpenRecordset(QStringLiteral("SELECT Name, Time FROM Appointment ORDER BY rowid"));
         !r.AtEOF(); r.MoveNext())
        stored << r.Fields(0).toString() + u' ' + r.Fields(1).toString();
    // Read by rowid, 10:00 stands where 09:00 stood, between 08:30 and 15:00: the appointment is
    // replaced in its place, not deleted and added at the end.
    EXPECT_EQ(stored, (QStringList{u"Veli 08:00"_s, u"Ali 08:30"_s, u"Ali 10:00"_s, u"Ali 15:00"_s}));
}
