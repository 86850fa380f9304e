// The two repair tools on small fixtures: cards for examined persons without one, and the
// visit-index rebuild.

#include "WindowKitTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "data/VisitIndex.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/data/DataFiles.h"
#include "windowkit/frmtamir.h"
#include "windowkit/tamirfrm.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace datatest;
using namespace windowkittest;

namespace {

// The name is a dao::Value and not a string, so that a test can also store a null name.
void addExamination(int count, const dao::Value& name, const QDate& date = QDate(2024, 1, 1))
{
    dbCorvane.Execute(QStringLiteral("INSERT INTO \"Physical Exam\" (Count, Name, Date) VALUES (?, ?, ?)"),
                      {count, name, date});
}

void addGrowthRecord(int count, const QString& name, const QDate& date)
{
    dbCorvane.Execute(QStringLiteral("INSERT INTO Persantil (Count, Name, Date) VALUES (?, ?, ?)"),
                      {count, name, date});
}

// The defaults describe a missing row, so a failed lookup reads as count 0 and no numbers. The
// date stays a dao::Value because the column may be null.
struct VisitRowRead {
    bool found = false;
    qint64 count = 0;
    QString numbers;
    dao::Value lastDate;
};

// Looks up one index row by its full key: the section, a mark for the kind of record, a backslash
// and the person's name, as in "PediatricsPer\Can Er". Examinations have no mark between section
// and backslash.
VisitRowRead visitRow(const QString& key)
{
    VisitRowRead row;
    dao::Recordset rs = dbCorvane.OpenRecordset(
        QStringLiteral(
            "SELECT \"Visit Count\", \"Visit Numbers\", \"Last Visit Date\" FROM Visit WHERE spname = ?"),
        {key});
    if (rs.AtEOF())
        return row;
    row.found = true;
    row.count = rs.Fields(0).toLongLong();
    row.numbers = rs.Fields(1).toString();
    row.lastDate = rs.Fields(2);
    return row;
}

// Counts the rows of all sections and kinds together, which reveals an extra row written under a
// key the test does not look up.
qint64 visitRows()
{
    return dbCorvane.OpenRecordset(QStringLiteral("SELECT count(*) FROM Visit"), {}).Fields(0).toLongLong();
}

} // namespace

// Examinations of A, B and A again, where only B has a card: A gets one card.
TEST(PersonRepairTool, AddsOneCardPerExaminedNameWithoutOne)
{
    ASSERT_TRUE(veritabanlariniac());
    dbPersonal.Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES (?)"), {QStringLiteral("Berk Öz")});
    dbPersonal.Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES (?)"), {QStringLiteral("IŞIL ÇAĞ")});
    addExamination(1, QStringLiteral("Ayşe Kara"));
    addExamination(2, QStringLiteral("Berk Öz"));
    addExamination(3, QStringLiteral("Ayşe Kara"));
    addExamination(4, QStringLiteral("ışıl çağ")); // has a card in other letter case
    addExamination(5, dao::Value());               // no name: cannot be a card
    addExamination(6, QStringLiteral(""));

    frmtamir& window = ui::Windows::get<frmtamir>();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("TAMIR"));
    EXPECT_EQ(window.Command1->text(), QStringLiteral("Corvane-->Personal"));
    QTest::mouseClick(window.Command1, Qt::LeftButton);

    // Has to be ASSERT: with an empty list item(0) is null and the next line would crash.
    ASSERT_EQ(window.List1->count(), 1);
    EXPECT_EQ(window.List1->item(0)->text(), QStringLiteral("Ayşe Kara"));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("1"));

    dao::Recordset card = dbPersonal.OpenRecordset(QStringLiteral("SELECT * FROM IDCard WHERE Name = ?"),
                                                   {QStringLiteral("Ayşe Kara")});
    ASSERT_FALSE(card.AtEOF());
    // The examination supplies just the name. The year, the sex and the note are fixed values that
    // the tool gives to every card it adds.
    EXPECT_EQ(card.Fields(QStringLiteral("Year of Birth")), dao::Value(QStringLiteral("1980")));
    EXPECT_EQ(card.Fields(QStringLiteral("Sex")), dao::Value(QStringLiteral("2")));
    EXPECT_EQ(card.Fields(QStringLiteral("Notes")), dao::Value(QStringLiteral("Yeni")));
    // Text fields are filled with an empty string while the date of birth and Option1 stay null.
    // The checks keep the two apart, so a change from one to the other is noticed.
    EXPECT_EQ(card.Fields(QStringLiteral("Key")), dao::Value(QStringLiteral("")));
    EXPECT_EQ(card.Fields(QStringLiteral("Option3")), dao::Value(QStringLiteral("")));
    EXPECT_EQ(card.Fields(QStringLiteral("Address4")), dao::Value(QStringLiteral("")));
    EXPECT_TRUE(card.Fields(QStringLiteral("Date of Birth")).isNull());
    EXPECT_TRUE(card.Fields(QStringLiteral("Option1")).isNull());

    // A second click adds nothing and leaves the list and the count.
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    EXPECT_EQ(window.List1->count(), 1);
    EXPECT_EQ(window.Label1->text(), QStringLiteral("1"));
    // The two cards stored at the start plus the one added for Ayşe Kara make 3.
    EXPECT_EQ(
        dbPersonal.OpenRecordset(QStringLiteral("SELECT count(*) FROM IDCard"), {}).Fields(0).toLongLong(),
        3);
}

// Names are added in the order of their lowest examination numbers, whatever order the
// examinations were stored in; of two spellings of one name, the one of the lower number gets
// the card.
TEST(PersonRepairTool, AddsCardsInTheOrderOfTheExaminationNumbers)
{
    ASSERT_TRUE(veritabanlariniac());
    // Lowest numbers: Cem min(40, 3) = 3, Deniz min(7, 9) = 7, Ela min(30, 20) = 20. That gives
    // the order Cem, Deniz, Ela, with the spelling "ELA SU" taken from number 20.
    addExamination(40, QStringLiteral("Cem Tan"));
    addExamination(7, QStringLiteral("Deniz Ak"));
    addExamination(30, QStringLiteral("Ela Su"));
    addExamination(3, QStringLiteral("Cem Tan")); // Cem's lowest number: before Deniz
    addExamination(20, QStringLiteral("ELA SU")); // the lower number of the two spellings
    addExamination(9, QStringLiteral("Deniz Ak"));

    frmtamir& window = ui::Windows::get<frmtamir>();
    QTest::mouseClick(window.Command1, Qt::LeftButton);

    ASSERT_EQ(window.List1->count(), 3);
    EXPECT_EQ(window.List1->item(0)->text(), QStringLiteral("Cem Tan"));
    EXPECT_EQ(window.List1->item(1)->text(), QStringLiteral("Deniz Ak"));
    EXPECT_EQ(window.List1->item(2)->text(), QStringLiteral("ELA SU"));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("3"));
}

TEST(PersonRepairTool, EmptyExaminationTableShowsZero)
{
    ASSERT_TRUE(veritabanlariniac());
    frmtamir& window = ui::Windows::get<frmtamir>();
    // The label must be blank before the first run, so that the "0" checked below can only come
    // from the run itself.
    EXPECT_EQ(window.Label1->text(), QString()) << "no design name before a run";
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    EXPECT_EQ(window.Label1->text(), QStringLiteral("0"));
    EXPECT_EQ(window.List1->count(), 0);
}

TEST(VisitRebuildTool, GrowthPassFromTheButton)
{
    ASSERT_TRUE(veritabanlariniac());
    // The current section forms the first part of each key the rebuild writes, so it must be set
    // before the run.
    aktifbrans = QStringLiteral("Pediatrics");
    // Two persons interleaved; A's dates do not follow the record numbers.
    addGrowthRecord(4, QStringLiteral("Can Er"), QDate(2024, 3, 1));
    addGrowthRecord(5, QStringLiteral("Ece Su"), QDate(2024, 3, 2));
    addGrowthRecord(9, QStringLiteral("Can Er"), QDate(2024, 6, 1));
    addGrowthRecord(15, QStringLiteral("Can Er"), QDate(2024, 5, 1));

    tamirfrm& window = ui::Windows::get<tamirfrm>();
    // The title is 31 spaces, so the window shows no visible caption.
    EXPECT_EQ(window.windowTitle(), QString(31, u' '));
    QTest::mouseClick(window.Command1, Qt::LeftButton);

    const VisitRowRead can = visitRow(QStringLiteral("Pediatrics") + QStringLiteral("Per\\Can Er"));
    ASSERT_TRUE(can.found);
    EXPECT_EQ(can.count, 3);
    // Each number is followed by a semicolon, the last one included, and the numbers are in
    // ascending order.
    EXPECT_EQ(can.numbers, QStringLiteral("4;9;15;"));
    // Record 15 is dated 1 May and record 9 is dated 1 June, so taking the latest date instead of
    // the last record would give a different result.
    EXPECT_EQ(can.lastDate.toDate(), QDate(2024, 5, 1)); // the record with the highest number
    const VisitRowRead ece = visitRow(QStringLiteral("PediatricsPer\\Ece Su"));
    EXPECT_EQ(ece.count, 1);
    EXPECT_EQ(ece.numbers, QStringLiteral("5;"));
    EXPECT_EQ(window.lblVC->text(), QStringLiteral("0"));
    EXPECT_EQ(window.lblVN->text(), QString());
    // A wait cursor left on the stack would keep the busy pointer for the whole program, so the
    // run has to remove the one it set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Run again: the rows are written afresh, never with a number twice.
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    EXPECT_EQ(visitRow(QStringLiteral("PediatricsPer\\Can Er")).numbers, QStringLiteral("4;9;15;"));
    EXPECT_EQ(visitRow(QStringLiteral("PediatricsPer\\Can Er")).count, 3);

    // Another section current: a second row per person, the first untouched.
    aktifbrans = QStringLiteral("GenMed");
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    EXPECT_EQ(visitRow(QStringLiteral("GenMedPer\\Can Er")).numbers, QStringLiteral("4;9;15;"));
    // Two persons in each of two sections make four rows. More would mean that the second run had
    // added duplicates.
    EXPECT_EQ(visitRows(), 4);
}

// A row written by the growth window before the run already lists some records.
TEST(VisitRebuildTool, ExistingRowsAreNotGivenANumberTwice)
{
    ASSERT_TRUE(veritabanlariniac());
    aktifbrans = QStringLiteral("Pediatrics");
    addGrowthRecord(4, QStringLiteral("Can Er"), QDate(2024, 3, 1));
    addGrowthRecord(9, QStringLiteral("Can Er"), QDate(2024, 6, 1));
    // The key differs from the one the rebuild makes in letter case alone. The run has to
    // recognise it and extend this row; otherwise a third row would appear and record 4 would be
    // listed twice.
    dbCorvane.Execute(
        QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\", \"Visit Numbers\") VALUES (?, ?, ?)"),
        {QStringLiteral("PEDIATRICSper\\can er"), 1, QStringLiteral("4;")});
    dbCorvane.Execute(
        QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\", \"Visit Numbers\") VALUES (?, ?, ?)"),
        {QStringLiteral("Pediatrics\\Can Er"), 2, QStringLiteral("1;2;")}); // examinations: other kind

    // Calls the growth pass directly, without the button and its error handling.
    ui::Windows::get<tamirfrm>().Persantil();

    EXPECT_EQ(visitRows(), 2);
    const VisitRowRead growth = visitRow(QStringLiteral("PEDIATRICSper\\can er"));
    // Number 4 was there already and 9 is added, so the count goes from 1 to 2. The row is still
    // found under its old spelling, so the key was not rewritten.
    EXPECT_EQ(growth.numbers, QStringLiteral("4;9;"));
    EXPECT_EQ(growth.count, 2);
    EXPECT_EQ(visitRow(QStringLiteral("Pediatrics\\Can Er")).numbers, QStringLiteral("1;2;"));
}

TEST(VisitRebuildTool, EmptyTableChangesNothing)
{
    ASSERT_TRUE(veritabanlariniac());
    aktifbrans = QStringLiteral("Pediatrics");
    // Belongs to a person without any growth record. The pass works from the records, so a row
    // that no record leads to is neither changed nor deleted.
    dbCorvane.Execute(
        QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\", \"Visit Numbers\") VALUES (?, ?, ?)"),
        {QStringLiteral("PediatricsPer\\Can Er"), 1, QStringLiteral("4;")});
    ui::Windows::get<tamirfrm>().Persantil();
    EXPECT_EQ(visitRow(QStringLiteral("PediatricsPer\\Can Er")).numbers, QStringLiteral("4;"));
    EXPECT_EQ(visitRows(), 1);
}

// The vaccination and examination passes, and the longest key the program writes.
TEST(VisitRebuildTool, VaccinationAndExaminationPasses)
{
    ASSERT_TRUE(veritabanlariniac());
    aktifbrans = QStringLiteral("Internal Medicine");
    // Forty characters, each two bytes long in UTF-8, so a width limit counted in bytes would be
    // reached much sooner than one counted in characters.
    const QString longName = QString(40, u'Ş');
    dbCorvane.Execute(QStringLiteral("INSERT INTO Vaccine (Count, Name) VALUES (?, ?)"), {3, longName});
    dbCorvane.Execute(QStringLiteral("INSERT INTO Vaccine (Count, Name) VALUES (?, ?)"), {8, longName});
    // The stored count of 5 is wrong on purpose and the numbers are missing. The pass has to set
    // them to 2 and "3;8;" from the two records and leave the date alone.
    dbCorvane.Execute(
        QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\", \"Last Visit Date\") VALUES (?, ?, ?)"),
        {QStringLiteral("Internal MedicineVac\\") + longName, 5, QDate(2020, 2, 2)});
    addExamination(2, QStringLiteral("Deniz Ak"), QDate(2023, 1, 5));
    addExamination(7, QStringLiteral("Deniz Ak"), QDate(2023, 2, 5));

    tamirfrm& window = ui::Windows::get<tamirfrm>();
    // Puts a visible text into the label first, so that finding it empty afterwards proves that
    // the passes cleared it.
    window.lblLVD->setText(QStringLiteral("x"));
    window.asi();
    window.muayene();

    const VisitRowRead vaccines = visitRow(QStringLiteral("Internal MedicineVac\\") + longName);
    EXPECT_EQ(vaccines.count, 2);
    EXPECT_EQ(vaccines.numbers, QStringLiteral("3;8;"));
    EXPECT_EQ(vaccines.lastDate.toDate(), QDate(2020, 2, 2)); // the vaccination pass writes no date
    EXPECT_EQ(window.lblLVD->text(), QString());
    const VisitRowRead exams = visitRow(QStringLiteral("Internal Medicine\\Deniz Ak"));
    EXPECT_EQ(exams.numbers, QStringLiteral("2;7;"));
    // The examination pass does write a date: that of number 7, the highest.
    EXPECT_EQ(exams.lastDate.toDate(), QDate(2023, 2, 5));

    // 17 + 6 + 40 characters: the widest key fits the index.
    aktifbrans = QStringLiteral("Internal Medicine");
    dbCorvane.Execute(QStringLiteral("INSERT INTO Angio (Count, Name) VALUES (?, ?)"), {1, longName});
    // One person with one record gives the result 1. The key made here is 63 characters long, and
    // the lookup below shows that it was stored uncut.
    EXPECT_EQ(rebuildVisitIndex(QStringLiteral("Angio"), QStringLiteral("Angio\\"), true), 1);
    EXPECT_TRUE(visitRow(QStringLiteral("Internal MedicineAngio\\") + longName).found);
}

// The index cannot be written: the button says so, the pointer comes back and the index keeps
// its rows.
TEST(VisitRebuildTool, FailureIsReportedAndLeavesTheIndex)
{
    ASSERT_TRUE(veritabanlariniac());
    aktifbrans = QStringLiteral("Pediatrics");
    addGrowthRecord(4, QStringLiteral("Can Er"), QDate(2024, 3, 1));
    // The count and the numbers already fit record 4, but the date is missing. The row therefore
    // needs an update, which is what sets off the trigger below; an unchanged row would be skipped
    // and nothing would fail.
    dbCorvane.Execute(
        QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\", \"Visit Numbers\") VALUES (?, ?, ?)"),
        {QStringLiteral("PediatricsPer\\Can Er"), 1, QStringLiteral("4;")});
    // The disk gives out as soon as the index is written.
    dbCorvane.Execute(QStringLiteral("CREATE TRIGGER failingVisit BEFORE UPDATE ON Visit "
                                     "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));

    QString text, title;
    int style = 0;
    // Must be set up before the click, because the box opens during it. The three variables are
    // filled when the message is shown.
    captureMessageBox(text, style, title);
    QTest::mouseClick(ui::Windows::get<tamirfrm>().Command1, Qt::LeftButton);

    EXPECT_TRUE(text.contains(QStringLiteral("Corvane.mdb"))) << str(text);
    // The style combines the buttons in the low four bits with the icon in the next four. The mask
    // keeps the icon, so the check does not depend on the buttons.
    EXPECT_EQ(style & 0xf0, int(ui::vbCritical));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(visitRow(QStringLiteral("PediatricsPer\\Can Er")).numbers, QStringLiteral("4;"));
    EXPECT_EQ(visitRows(), 1);
}

// A row that already lists what the records make is left as it is; one that differs in its
// count, its numbers or its date is written again.
TEST(VisitRebuildTool, RowsThatDifferFromTheRecordsAreWrittenAgain)
{
    ASSERT_TRUE(veritabanlariniac());
    aktifbrans = QStringLiteral("Pediatrics");
    addGrowthRecord(4, QStringLiteral("Can Er"), QDate(2024, 3, 1));
    addGrowthRecord(9, QStringLiteral("Can Er"), QDate(2024, 6, 1));
    const QString key = QStringLiteral("PediatricsPer\\Can Er");
    tamirfrm& window = ui::Windows::get<tamirfrm>();
    // The first run creates the correct row: count 2, numbers "4;9;" and the date of record 9, 1
    // June 2024.
    window.Persantil();
    // Each entry spoils one column and leaves the others right, so a comparison that forgot that
    // column would skip the row and fail here. The last entry checks that a null date counts as
    // different too.
    const struct {
        const char* change;
        dao::Value value;
    } changes[] = {{"\"Visit Count\"", dao::Value(qint64(5))},
                   {"\"Visit Numbers\"", dao::Value(QStringLiteral("4;"))},
                   {"\"Last Visit Date\"", dao::Value(QDate(2024, 3, 1))},
                   {"\"Last Visit Date\"", dao::Value()}};
    for (const auto& change : changes) {
        // A column name cannot be bound as a parameter, so it is put into the text, while the
        // value and the key are bound.
        dbCorvane.Execute(QStringLiteral("UPDATE Visit SET %1 = ? WHERE spname = ?").arg(QLatin1String(change.change)),
                          {change.value, key});
        // Repairs the row, which also gives the next change a correct row to start from.
        window.Persantil();
        const VisitRowRead row = visitRow(key);
        EXPECT_EQ(row.count, 2) << change.change;
        EXPECT_EQ(row.numbers, QStringLiteral("4;9;")) << change.change;
        EXPECT_EQ(row.lastDate.toDate(), QDate(2024, 6, 1)) << change.change;
    }
    // The row was corrected in place each time; a repair that inserted a new row would leave more
    // than one.
    EXPECT_EQ(visitRows(), 1);
}
