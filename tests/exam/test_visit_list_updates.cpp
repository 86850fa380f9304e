// The visit list after a save or a delete: updated by the written row alone while it holds what
// the table holds, and always showing what reading every record of the person again shows
// (order, ties on a day, texts, day numbers, the selected entry), also after another
// workstation's change.

#include "ExamFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "exam/FrmExam.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "recordkit/VisitList.h"
#include "support/TestToday.h"

#include <QAction>
#include <QDateEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>

using namespace examtest;

namespace {

const QString person = QStringLiteral("Derya Aksoy");
const recordkit::RecordKind examKind{QStringLiteral("Physical Exam"), &rsPhysicalExam, QStringLiteral("\\")};

// What a visit list shows: each entry's text and record number, the staging list's day numbers,
// and the selected entry.
struct Shown {
    QStringList texts;
    std::vector<qint64> numbers;
    QStringList days;
    int current = -1;
    friend bool operator==(const Shown&, const Shown&) = default;
};

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << "current " << shown.current << ":";
    for (int i = 0; i < shown.texts.size(); ++i)
        *out << " " << shown.texts[i].toStdString() << "#" << shown.numbers[size_t(i)] << "("
             << (i < shown.days.size() ? shown.days[i].toStdString() : "?") << ")";
}

Shown shownIn(const QListWidget& dates, const QListWidget* staging)
{
    Shown shown;
    for (int row = 0; row < dates.count(); ++row) {
        shown.texts << dates.item(row)->text();
        shown.numbers.push_back(recordkit::entryCount(&dates, row));
    }
    if (staging)
        for (int row = 0; row < staging->count(); ++row)
            shown.days << staging->item(row)->text();
    shown.current = dates.currentRow();
    return shown;
}

// The person's list as reading every record again fills a list of its own, with the entry of
// `selected` selected (none for 0).
Shown rebuilt(const QString& name, qint64 selected = 0)
{
    QListWidget dates;
    QListWidget staging;
    recordkit::VisitList fresh(examKind, {&dates, &staging, nullptr});
    fresh.rebuild(name);
    dates.setCurrentRow(selected != 0 ? fresh.rowOf(selected) : -1);
    return shownIn(dates, &staging);
}

qint64 storeVisit(const QString& name, QDate day, int speciality = 20)
{
    return dbCorvane.AddNumbered(rsPhysicalExam, QStringLiteral("Physical Exam"), QStringLiteral("Count"),
                                 [&](dao::Recordset& row) {
                                     row.SetField(QStringLiteral("Name"), dao::Value(name));
                                     row.SetField(QStringLiteral("Date"), dao::Value(day));
                                     row.SetField(QStringLiteral("Speciality"), dao::Value::integer(speciality));
                                 });
}

void setStored(qint64 count, const char* field, const dao::Value& value)
{
    dbCorvane.Execute(QStringLiteral("UPDATE \"Physical Exam\" SET \"%1\" = ? WHERE \"Count\" = ?")
                          .arg(QString::fromUtf8(field)),
                      {value, dao::Value(count)});
}

class VisitListUpdates : public ::testing::Test {
protected:
    void SetUp() override
    {
        setToday(testclock::today);
        loadMain(person, QStringLiteral("10.05.1980"));
        // Two visits of one day (stored so by an earlier program), one before and one after
        // them; the person's visits of another speciality, under another letter case of the
        // name, and another person's of the same day do not belong in the list.
        january = storeVisit(person, QDate(2024, 1, 8));
        marchLater = storeVisit(person, QDate(2024, 3, 4));
        marchEarlier = storeVisit(person, QDate(2024, 3, 4));
        may = storeVisit(person, QDate(2024, 5, 20));
        storeVisit(person, QDate(2024, 2, 1), 10);
        storeVisit(person.toUpper(), QDate(2024, 2, 2));
        storeVisit(QStringLiteral("Başka Kişi"), QDate(2024, 3, 4));
    }

public:
    qint64 january = 0;
    qint64 marchLater = 0;
    qint64 marchEarlier = 0;
    qint64 may = 0;
};

// One write of the person's records in a write transaction, as a save or a delete makes it.
struct Write {
    const char* what;
    std::function<qint64(VisitListUpdates&)> write; // the record number written or deleted
};

void PrintTo(const Write& write, std::ostream* out)
{
    *out << write.what;
}

const Write writes[] = {
    {"a new visit between two", [](VisitListUpdates&) { return storeVisit(person, QDate(2024, 4, 1)); }},
    {"a new visit before all", [](VisitListUpdates&) { return storeVisit(person, QDate(2023, 1, 1)); }},
    {"a new visit after all", [](VisitListUpdates&) { return storeVisit(person, QDate(2025, 1, 1)); }},
    {"a new visit on a day that has two", [](VisitListUpdates&) { return storeVisit(person, QDate(2024, 3, 4)); }},
    {"the date moved later, past others",
     [](VisitListUpdates& t) {
         setStored(t.january, "Date", dao::Value(QDate(2024, 4, 30)));
         return t.january;
     }},
    {"the date moved earlier, before all",
     [](VisitListUpdates& t) {
         setStored(t.may, "Date", dao::Value(QDate(2023, 6, 1)));
         return t.may;
     }},
    {"the date moved onto a day that has two",
     [](VisitListUpdates& t) {
         setStored(t.may, "Date", dao::Value(QDate(2024, 3, 4)));
         return t.may;
     }},
    {"the later of a day's two moved a day earlier",
     [](VisitListUpdates& t) {
         setStored(t.marchEarlier, "Date", dao::Value(QDate(2024, 3, 3)));
         return t.marchEarlier;
     }},
    {"one of a day's two changed but its date",
     [](VisitListUpdates& t) {
         setStored(t.marchLater, "Complain", dao::Value(QStringLiteral("cough")));
         return t.marchLater;
     }},
    {"one of a day's two deleted",
     [](VisitListUpdates& t) {
         deleteStored(t.marchEarlier);
         return t.marchEarlier;
     }},
    {"the newest deleted",
     [](VisitListUpdates& t) {
         deleteStored(t.may);
         return t.may;
     }},
    {"a visit moved to another speciality",
     [](VisitListUpdates& t) {
         setStored(t.january, "Speciality", dao::Value::integer(10));
         return t.january;
     }},
    {"a visit given to another person",
     [](VisitListUpdates& t) {
         setStored(t.january, "Name", dao::Value(QStringLiteral("Başka Kişi")));
         return t.january;
     }},
    {"a visit renamed to another letter case",
     [](VisitListUpdates& t) {
         setStored(t.may, "Name", dao::Value(person.toLower()));
         return t.may;
     }},
};

class WrittenRow : public VisitListUpdates, public ::testing::WithParamInterface<Write> {};

TEST_P(WrittenRow, AloneGivesTheListThatReadingEveryRecordAgainGives)
{
    QListWidget dates;
    QListWidget staging;
    recordkit::VisitList list(examKind, {&dates, &staging, nullptr});
    list.rebuild(person);
    {
        dao::Transaction transaction(dbCorvane);
        const bool inStep = list.inStepWithTable(person);
        ASSERT_TRUE(inStep) << "the list just read is not known to be in step";
        const qint64 changed = GetParam().write(*this);
        list.recordChanged(person, changed, inStep);
        transaction.Commit();
    }
    list.committed();
    EXPECT_EQ(shownIn(dates, &staging), rebuilt(person));
    EXPECT_TRUE(list.inStepWithTable(person));
}

INSTANTIATE_TEST_SUITE_P(VisitListUpdates, WrittenRow, ::testing::ValuesIn(writes));

TEST_F(VisitListUpdates, AListIsInStepOnlyForItsPersonAndSpecialityWhileNothingChangedTheFile)
{
    QListWidget dates;
    recordkit::VisitList list(examKind, {&dates, nullptr, nullptr});
    EXPECT_FALSE(list.inStepWithTable(person)) << "never read";
    list.rebuild(person);
    EXPECT_TRUE(list.inStepWithTable(person));
    EXPECT_TRUE(list.inStepWithTable(QStringLiteral(" ") + person + QStringLiteral(" ")));
    EXPECT_FALSE(list.inStepWithTable(QStringLiteral("Başka Kişi")));
    {
        const qint16 kept = bransturu;
        bransturu = 10;
        EXPECT_FALSE(list.inStepWithTable(person)) << "another speciality";
        bransturu = kept;
    }
    // Any row written since, of any table.
    storeVisit(QStringLiteral("Başka Kişi"), QDate(2024, 6, 1));
    EXPECT_FALSE(list.inStepWithTable(person));
    list.rebuild(person);
    EXPECT_TRUE(list.inStepWithTable(person));
    // Read inside a transaction that is then rolled back: what it read may not be stored.
    {
        dao::Transaction transaction(dbCorvane);
        storeVisit(person, QDate(2024, 6, 2));
        list.rebuild(person);
        list.committed(); // still inside: nothing is known yet
        EXPECT_FALSE(list.inStepWithTable(person));
    }
    EXPECT_FALSE(list.inStepWithTable(person));
    // Read from the index row, which may not list every record.
    list.rebuild(person);
    servicestest::listInVisitIndex(aktifbrans + QStringLiteral("\\") + person, january, QDate(2024, 1, 8));
    list.rebuild(person);
    ASSERT_TRUE(list.inStepWithTable(person));
    ASSERT_TRUE(list.fromIndex(person));
    EXPECT_FALSE(list.inStepWithTable(person));
}

TEST_F(VisitListUpdates, AnotherWorkstationsCommitMakesTheNextSaveReadEveryRecordAgain)
{
    QListWidget dates;
    recordkit::VisitList list(examKind, {&dates, nullptr, nullptr});
    list.rebuild(person);
    ASSERT_TRUE(list.inStepWithTable(person));
    // Another workstation stores a visit of the person on its own connection to the file.
    dao::Database other = dao::OpenDatabase(dbCorvane.Name());
    other.Execute(QStringLiteral("INSERT INTO \"Physical Exam\" (\"Count\", \"Name\", \"Date\", \"Speciality\") "
                                 "SELECT max(\"Count\") + 1, ?, ?, 20 FROM \"Physical Exam\""),
                  {dao::Value(person), dao::Value(QDate(2024, 2, 14))});
    other.Close();

    dao::Transaction transaction(dbCorvane);
    EXPECT_FALSE(list.inStepWithTable(person));
    const qint64 saved = storeVisit(person, QDate(2024, 4, 1));
    list.recordChanged(person, saved, list.inStepWithTable(person));
    transaction.Commit();
    list.committed();
    EXPECT_EQ(shownIn(dates, nullptr).numbers, rebuilt(person).numbers);
    EXPECT_EQ(list.entries().size(), 6u) << "the other workstation's visit is listed";
    EXPECT_TRUE(list.inStepWithTable(person));
}

// The window at work: after each save and delete by its commands the list shows what reading
// every record again shows, with the saved visit selected, and the index row lists it so.
TEST_F(VisitListUpdates, TheExaminationWindowsSavesAndDeletesListWhatIsStored)
{
    FrmExam& exam = openExam(person);
    const auto listEqualsRebuild = [&exam](qint64 selected, const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(shownIn(*exam.Lstmuayeneler, exam.Lstönlist), rebuilt(person, selected));
        QString numbers;
        for (const qint64 number : rebuilt(person).numbers)
            numbers += QString::number(number) + u';';
        EXPECT_EQ(visitNumbers(aktifbrans + QStringLiteral("\\") + person), numbers);
    };
    const auto save = [&exam] { exam.menuItem(QStringLiteral("mnukaydet"))->trigger(); };
    const auto pickAndRedate = [&exam](qint64 count, QDate day) {
        exam.Lstmuayeneler->setCurrentRow(exam.visits().rowOf(count));
        ASSERT_EQ(exam.txtnumara->text(), QString::number(count));
        exam.txttarih->setDate(day);
        typeInto(exam.txtşikayet, QStringLiteral("moved"));
    };

    // The first save after the take-up reads every record (the index row may not list all).
    typeInto(exam.txtşikayet, QStringLiteral("today"));
    save();
    const qint64 todays = exam.txtnumara->text().toLongLong();
    listEqualsRebuild(todays, "the first save");
    ASSERT_TRUE(exam.visits().inStepWithTable(person));

    pickAndRedate(january, QDate(2024, 4, 15));
    save();
    listEqualsRebuild(january, "a date moved past others");

    pickAndRedate(may, QDate(2023, 12, 1));
    save();
    listEqualsRebuild(may, "a date moved before all");

    exam.menuItem(QStringLiteral("mnuyeni"))->trigger();
    exam.txttarih->setDate(QDate(2024, 2, 29));
    typeInto(exam.txtşikayet, QStringLiteral("new"));
    save();
    const qint64 added = exam.txtnumara->text().toLongLong();
    listEqualsRebuild(added, "a new visit in its place");

    exam.Lstmuayeneler->setCurrentRow(exam.visits().rowOf(marchLater));
    ui::testing::answerMessageBox(ui::vbYes);
    exam.menuItem(QStringLiteral("mnusil"))->trigger();
    listEqualsRebuild(0, "one of a day's two deleted");
    EXPECT_EQ(exam.visits().rowOf(marchLater), -1);
}

// A person's first visit, in a list that the delete of the only one left empty.
TEST_F(VisitListUpdates, AFirstVisitIsListedAfterTheOnlyOneWasDeleted)
{
    const QString single = QStringLiteral("Tek Ziyaret");
    loadMain(single, QStringLiteral("01.02.1990"));
    const qint64 only = addExamination(single, QDate(2024, 2, 2), 20);
    FrmExam& exam = openExam(single);
    exam.Lstmuayeneler->setCurrentRow(0);
    ASSERT_EQ(exam.txtnumara->text(), QString::number(only));
    ui::testing::answerMessageBox(ui::vbYes);
    exam.menuItem(QStringLiteral("mnusil"))->trigger();
    ASSERT_EQ(exam.Lstmuayeneler->count(), 0);
    ASSERT_TRUE(exam.visits().inStepWithTable(single));

    typeInto(exam.txtşikayet, QStringLiteral("first"));
    exam.menuItem(QStringLiteral("mnukaydet"))->trigger();
    const qint64 first = exam.txtnumara->text().toLongLong();
    EXPECT_EQ(shownIn(*exam.Lstmuayeneler, exam.Lstönlist), rebuilt(single, first));
    EXPECT_EQ(exam.Lstmuayeneler->count(), 1);
    EXPECT_EQ(visitNumbers(aktifbrans + QStringLiteral("\\") + single), QString::number(first) + u';');
}

} // namespace
