// Two workstations on one Data folder at the same moment: this test's process and a child
// process of the same test executable. A record saved at one must never land under a name
// that has no card any more, nor make a second record of a day the other has just written.

#include "ExamFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "data/PersonRecords.h"
#include "exam/FrmExam.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "support/ChildProcess.h"
#include "support/services/ServicesFixture.h"
#include "support/TestToday.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QThread>
#include <gtest/gtest.h>

using namespace examtest;

namespace {

const QString worker = QStringLiteral("DISABLED_ExamWorkstationWorker.Works");
const QString first = QStringLiteral("Deniz Akın");
using testclock::today;
constexpr int renames = 25;
constexpr int sameDayPersons = 42;
constexpr int stepMs = 160;

QString nameAfter(int renamesDone)
{
    return renamesDone == 0 ? first : first + QStringLiteral(" %1").arg(renamesDone);
}

QString sameDayPerson(int i)
{
    return QStringLiteral("Gün Kişisi %1").arg(i);
}

qint64 examinationsWhere(const QString& condition, const std::vector<dao::Value>& values)
{
    return dbCorvane.OpenRecordset(QStringLiteral("SELECT count(*) FROM \"Physical Exam\" WHERE ") + condition, values)
        .Fields(0)
        .toLongLong();
}

// A new examination of the day `day` typed into the window for the person it holds.
void typeNewExamination(FrmExam& exam, QDate day)
{
    exam.alanlaribosalt();
    exam.txttarih->setDate(day);
    typeInto(exam.txtşikayet, QStringLiteral("baş ağrısı"));
}

// The same, saved; whether it was.
bool saveNewExamination(FrmExam& exam, QDate day)
{
    typeNewExamination(exam, day);
    return exam.Kaydet();
}

// Today's examination of the same-day person `i`, typed in its window, then saved at the
// moment `at`: only the save itself falls at that moment. Whether it was saved.
bool saveSameDayAt(int i, qint64 at)
{
    FrmExam& exam = openExam(sameDayPerson(i));
    typeNewExamination(exam, today);
    testsupport::waitUntil(at);
    const bool saved = exam.Kaydet();
    exam.Eskialan(); // a refused save is not asked about again on closing
    ui::unload(&exam);
    return saved;
}

// The boxes nobody answered (each took its closing button), read as the texts they showed.
QStringList unansweredBoxes()
{
    return ui::testing::takeUnansweredFailures();
}

} // namespace

// The child workstation: its work named by the parent, on the parent's folders.
TEST(DISABLED_ExamWorkstationWorker, Works)
{
    const QString work = testsupport::childWork();
    ASSERT_FALSE(work.isEmpty());
    testsupport::useParentFolders();
    setToday(today);
    if (work == QLatin1String("renames")) {
        ASSERT_TRUE(veritabanlariniac());
        testsupport::tellParent("ready");
        for (int i = 1; i <= renames; ++i) {
            QThread::msleep(15);
            EXPECT_TRUE(renamePerson(nameAfter(i - 1), nameAfter(i)));
        }
    } else if (work == QLatin1String("same day")) {
        loadMain(sameDayPerson(0), QStringLiteral("10.05.1980"));
        testsupport::tellParent("ready");
        const qint64 start = testsupport::awaitCommonStart();
        int saved = 0;
        for (int i = 0; i < sameDayPersons; ++i) {
            // Its save's moment swept from 4 ms before the parent's to 4 ms after, so that most
            // saves begin while the other workstation's save of the same person is under way.
            saved += saveSameDayAt(i, start + i * stepMs + (i % 9 - 4));
        }
        unansweredBoxes();
        testsupport::tellParent("saved " + QByteArray::number(saved));
    }
    testsupport::tellParent("done");
}

// While another workstation renames the person again and again, this one keeps saving new
// examinations from the window it opened under the first name. A save that finds the card
// gone writes nothing and says so; every examination ends under the person's last name.
TEST(ExamWorkstations, NoSaveLandsUnderANameWhoseCardWasRenamedAway)
{
    setToday(today);
    loadMain(first, QStringLiteral("10.05.1980"));
    servicestest::addPerson(first);
    FrmExam& exam = openExam(first);
    testsupport::ChildProcess child(worker, QStringLiteral("renames"));
    ASSERT_TRUE(child.waitForLine("ready", 60000));
    int saves = 0;
    for (int day = 0; day < 600 && !child.lines().contains("done"); ++day, ++saves)
        saveNewExamination(exam, today.addDays(-day));
    ASSERT_TRUE(child.waitForEnd(60000));
    const QStringList boxes = unansweredBoxes();

    const QString last = nameAfter(renames);
    ASSERT_TRUE(personCardStoredAs(last));
    const qint64 misfiled = examinationsWhere(QStringLiteral("\"Name\" <> ? COLLATE BINARY"), {last});
    const qint64 kept = examinationsWhere(QStringLiteral("\"Name\" = ? COLLATE BINARY"), {last});
    std::printf("saves during renames: %d, kept under the last name: %lld, misfiled: %lld, refused and told: %lld\n",
                saves, kept, misfiled, qint64(boxes.size()));
    EXPECT_EQ(misfiled, 0);
    EXPECT_GT(kept, 0);
    for (const QString& box : boxes)
        EXPECT_TRUE(box.contains(dilmetni(QStringLiteral("msgkartartikyok")))) << box.toStdString();
}

// Both workstations save today's examination of the same persons, one after the other, each
// save started within a few milliseconds of the other's: each person keeps one examination of
// the day.
TEST(ExamWorkstations, TwoWorkstationsSavingTheSameDayKeepOneExaminationOfTheDay)
{
    setToday(today);
    loadMain(sameDayPerson(0), QStringLiteral("10.05.1980"));
    for (int i = 0; i < sameDayPersons; ++i)
        servicestest::addPerson(sameDayPerson(i));
    testsupport::ChildProcess child(worker, QStringLiteral("same day"));
    ASSERT_TRUE(child.waitForLine("ready", 60000));
    const qint64 start = testsupport::fixCommonStart(300);
    int savedHere = 0;
    for (int i = 0; i < sameDayPersons; ++i)
        savedHere += saveSameDayAt(i, start + i * stepMs);
    ASSERT_TRUE(child.waitForEnd(60000));
    const QStringList boxes = unansweredBoxes();

    int pairs = 0;
    int kept = 0;
    for (int i = 0; i < sameDayPersons; ++i) {
        const qint64 ofTheDay = examinationsWhere(QStringLiteral("\"Name\" = ? AND \"Date\" = ?"),
                                                  {sameDayPerson(i), dao::Value(today)});
        pairs += ofTheDay > 1;
        kept += ofTheDay == 1;
    }
    QByteArray savedThere = "?";
    for (const QByteArray& line : child.lines())
        if (line.startsWith("saved "))
            savedThere = line.mid(6);
    std::printf("persons: %d, saves told saved here: %d, there: %s; one examination of the day: %d, two: %d\n",
                sameDayPersons, savedHere, savedThere.constData(), kept, pairs);
    EXPECT_EQ(pairs, 0);
    EXPECT_EQ(kept, sameDayPersons);
    for (const QString& box : boxes)
        EXPECT_TRUE(box.contains(dilmetni(QStringLiteral("msgaynigunkayit")))) << box.toStdString();
}
