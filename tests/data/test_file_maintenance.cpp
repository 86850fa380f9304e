// File maintenance: each database is repaired and compacted in place, replaced only by a
// complete and checked copy, and every handle is open again afterwards.

#include "DataTestSupport.h"
#include "app/ProgramVariables.h"
#include "data/AyarDosyasi.h"
#include "data/DatabaseHandles.h"
#include "data/DosyaBakimi.h"
#include "data/VeritabanlariniAc.h"
#include "data/frmpbar.h"
#include "lang/Dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/dao/DamageCheck.h"
#include "platform/dao/Transaction.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

using namespace datatest;

namespace {

qint64 countRows(dao::Database& db, const QString& table)
{
    return db.OpenRecordset(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table), {})
        .Fields(0)
        .toLongLong();
}

// Fills the person and main databases with rows, then deletes most of them, so that the
// files hold free pages that compaction gives back.
void fillAndThin()
{
    ASSERT_TRUE(veritabanlariniac());
    {
        dao::Transaction work(dbCorvane);
        for (int i = 1; i <= 3000; ++i)
            dbCorvane.Execute(
                QStringLiteral("INSERT INTO \"Physical Exam\" (Count, Name, History) VALUES (?, ?, ?)"),
                {i, QStringLiteral("Hasta %1").arg(i % 97), QString(400, QChar(u'a' + i % 26))});
        work.Commit();
    }
    {
        dao::Transaction work(dbPersonal);
        for (int i = 1; i <= 500; ++i)
            dbPersonal.Execute(QStringLiteral("INSERT INTO IDCard (Name, Notes) VALUES (?, ?)"),
                               {QStringLiteral("Kişi %1").arg(i), QString(200, u'ş')});
        work.Commit();
    }
    dbCorvane.Execute(QStringLiteral("DELETE FROM \"Physical Exam\" WHERE Count > 1000"));
    veritabanlarinikapat();
}

} // namespace

TEST(FileMaintenance, CompactsRealFilesAndTheirRowsSurvive)
{
    fillAndThin();
    const QString corvane = dataFile(QStringLiteral("Corvane.mdb"));
    const qint64 sizeBefore = QFileInfo(corvane).size();
    ASSERT_TRUE(veritabanlariniac());
    ayartamponu = ayarkaydi();
    ayartamponu.formadi = QStringLiteral("FrmMain");
    ayarkaydiniyaz(1);

    ASSERT_TRUE(dosyabakimiyap());

    EXPECT_LT(QFileInfo(corvane).size(), sizeBefore);
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("NewFile.mdb"))));
    // Every handle is open again, the rows are all there and still found by their keys.
    EXPECT_TRUE(rsIDCard.isOpen());
    EXPECT_TRUE(rsPhysicalExam.isOpen());
    EXPECT_TRUE(ayardosyasi.isOpen());
    EXPECT_EQ(countRows(dbCorvane, QStringLiteral("Physical Exam")), 1000);
    EXPECT_EQ(countRows(dbPersonal, QStringLiteral("IDCard")), 500);
    rsPhysicalExam.Seek(QStringLiteral("="), 777);
    ASSERT_FALSE(rsPhysicalExam.NoMatch());
    EXPECT_EQ(rsPhysicalExam.Fields(QStringLiteral("History")).toString(),
              QString(400, QChar(u'a' + 777 % 26)));
    rsIDCard.Seek(QStringLiteral("="), QStringLiteral("KİŞİ 250"));
    EXPECT_FALSE(rsIDCard.NoMatch());
    ayarkaydinioku(1);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), QStringLiteral("FrmMain"));
    EXPECT_EQ(rsAppointment.Index(), QString());
    EXPECT_FALSE(ui::Windows::isLoaded<frmpbar>());
}

TEST(FileMaintenance, SmokingClinicDatabaseIsCompactedWhenPresentAndSkippedSilentlyWhenNot)
{
    ASSERT_TRUE(veritabanlariniac());
    ASSERT_TRUE(dosyabakimiyap()); // no Smoke.mdb: nothing to say
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("Smoke.mdb"))));

    ASSERT_TRUE(sigaraveritabaniniac());
    for (int i = 0; i < 50; ++i)
        dbSmoke.Execute(QStringLiteral("INSERT INTO Smoke (name) VALUES (?)"),
                        {QStringLiteral("Şule %1").arg(i)});
    sigaraveritabaninikapat();
    ASSERT_TRUE(dosyabakimiyap());
    ASSERT_TRUE(sigaraveritabaniniac());
    EXPECT_EQ(countRows(dbSmoke, QStringLiteral("Smoke")), 50);
    EXPECT_EQ(rsSmoke.Index(), QString());
}

// A leftover temporary file makes the person database's compaction fail: the database stays
// as it was, the leftover goes, the other databases are compacted, and the user is told.
TEST(FileMaintenance, FailedCompactionLeavesTheOriginalAndSaysSo)
{
    fillAndThin();
    const QString personal = dataFile(QStringLiteral("Personal.mdb"));
    const QString corvane = dataFile(QStringLiteral("Corvane.mdb"));
    const QByteArray personalBefore = fileBytes(personal);
    const qint64 corvaneBefore = QFileInfo(corvane).size();
    {
        QFile leftover(dataFile(QStringLiteral("NewFile.mdb")));
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.write("half a database");
    }
    ASSERT_TRUE(veritabanlariniac());

    QString text, title;
    int style = 0;
    captureMessageBox(text, style, title);
    ASSERT_TRUE(dosyabakimiyap());

    EXPECT_TRUE(text.contains(dilmetni(QStringLiteral("msgbakimyapilamadi")))) << str(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Personal.mdb"))) << str(text);
    EXPECT_FALSE(text.contains(QStringLiteral("Corvane.mdb"))) << str(text);
    EXPECT_EQ(fileBytes(personal), personalBefore);
    EXPECT_LT(QFileInfo(corvane).size(), corvaneBefore);
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("NewFile.mdb"))));
    EXPECT_EQ(countRows(dbPersonal, QStringLiteral("IDCard")), 500);
}

TEST(FileMaintenance, OneDatabaseInPlaceKeepsItsTablesAndRows)
{
    fillAndThin();
    const QString corvane = dataFile(QStringLiteral("Corvane.mdb"));
    QStringList tablesBefore = dao::OpenDatabase(corvane).TableNames();
    int steps = 0;
    const DatabaseMaintenance done = veritabaninibakimdangecir(corvane, [&steps] { ++steps; });
    EXPECT_EQ(done.failure, QString());
    EXPECT_TRUE(done.problems.isEmpty());
    EXPECT_EQ(done.keptCopy, QString());
    EXPECT_EQ(steps, 3);
    dao::Database after = dao::OpenDatabase(corvane);
    EXPECT_EQ(after.TableNames(), tablesBefore);
    EXPECT_EQ(countRows(after, QStringLiteral("Physical Exam")), 1000);
    EXPECT_EQ(veritabaninibakimdangecir(dataFile(QStringLiteral("Missing.mdb"))).failure, QString());
}

namespace {

// Watches the progress window while maintenance runs: its caption and text when it appears,
// and the value of its bar each time the bar is painted while the work goes on.
class ProgressWatcher : public QObject {
public:
    QString caption;
    QString labelText = QStringLiteral("not shown");
    bool modeless = false;
    QList<int> paintedDuringTheWork;
    bool paintedWhileTheDatabasesWereClosed = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* bar = qobject_cast<frmpbar*>(watched);
        if (bar && event->type() == QEvent::Show && caption.isEmpty()) {
            caption = bar->windowTitle();
            modeless = !bar->isModal();
        }
        auto* progress = qobject_cast<QProgressBar*>(watched);
        if (progress && event->type() == QEvent::Paint && dosyabakimisuruyor()) {
            if (paintedDuringTheWork.isEmpty())
                labelText = qobject_cast<frmpbar*>(progress->window())->Label1->text();
            paintedDuringTheWork << progress->value();
            paintedWhileTheDatabasesWereClosed = paintedWhileTheDatabasesWereClosed || !dbCorvane.isOpen();
        }
        return false;
    }
};

} // namespace

// The window is painted before the work starts and after every step, its bar moving on, so it
// never stands black while the databases are worked on.
TEST(FileMaintenance, ProgressWindowIsPaintedAndMovesOnWhileItWorks)
{
    fillAndThin();
    ASSERT_TRUE(veritabanlariniac());
    ProgressWatcher watcher;
    qApp->installEventFilter(&watcher);
    ASSERT_TRUE(dosyabakimiyap());
    qApp->removeEventFilter(&watcher);

    EXPECT_EQ(watcher.caption, dilmetni(QStringLiteral("dosyabakimi")));
    EXPECT_EQ(watcher.labelText, QString());
    EXPECT_TRUE(watcher.modeless);
    ASSERT_FALSE(watcher.paintedDuringTheWork.isEmpty());
    EXPECT_EQ(watcher.paintedDuringTheWork.front(), 0); // painted before the first step
    EXPECT_TRUE(std::is_sorted(watcher.paintedDuringTheWork.begin(), watcher.paintedDuringTheWork.end()));
    QList<int> between;
    for (int value : watcher.paintedDuringTheWork) {
        if (value > 0 && value < 1000 && !between.contains(value))
            between << value;
    }
    EXPECT_GE(between.size(), 5) << "the bar moved on only " << between.size() << " times";
    EXPECT_TRUE(watcher.paintedWhileTheDatabasesWereClosed);
    EXPECT_FALSE(ui::Windows::isLoaded<frmpbar>());
}

// A damaged main database: the integrity check finds it, the damaged original is kept under a
// dated name, the repair saves what can be read, and the user is told how many rows of which
// table could not be saved.
TEST(FileMaintenance, DamagedDatabaseIsKeptRepairedAndTheLostRowsNamed)
{
    const QByteArray damaged = fillAndDamageTheMainDatabase();
    const QString corvane = dataFile(QStringLiteral("Corvane.mdb"));
    ASSERT_FALSE(dao::CheckIntegrity(corvane).isEmpty());
    basic::setClockForTest(QDateTime(QDate(2024, 5, 1), QTime(10, 30, 15)));

    QString text, title;
    int style = 0;
    captureMessageBox(text, style, title);
    ASSERT_TRUE(dosyabakimiyap());

    const QString kept = dataFile(QStringLiteral("Corvane-damaged-20240501-103015.mdb"));
    EXPECT_EQ(fileBytes(kept), damaged);
    EXPECT_TRUE(dao::CheckIntegrity(corvane).isEmpty());

    EXPECT_TRUE(text.startsWith(dilmetni(QStringLiteral("msgbakimhasarbuldu")))) << str(text);
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(corvane))) << str(text);
    EXPECT_TRUE(text.contains(dilmetni(QStringLiteral("msgbakimbutunluk")))) << str(text);
    EXPECT_TRUE(text.contains(dilmetni(QStringLiteral("msgbakimkopya")) + QDir::toNativeSeparators(kept)))
        << str(text);
    // Each table that lost rows is named with the rows lost and the rows it had.
    qint64 lost = 0;
    for (const QString& table : {QStringLiteral("Physical Exam"), QStringLiteral("Persantil")}) {
        const qint64 saved = countRows(dbCorvane, table);
        if (saved < damagedTableRows) {
            EXPECT_TRUE(text.contains(
                QStringLiteral("%1: %2 / %3").arg(table).arg(damagedTableRows - saved).arg(damagedTableRows)))
                << str(text);
            lost += damagedTableRows - saved;
        } else {
            EXPECT_FALSE(text.contains(table + QStringLiteral(": "))) << str(text);
        }
    }
    EXPECT_GT(lost, 0);
    EXPECT_LT(lost, 2 * damagedTableRows);
    EXPECT_FALSE(text.contains(QStringLiteral("Personal.mdb"))) << str(text);
    EXPECT_EQ(style & 0xf0, int(ui::vbExclamation));
}

// A smoking-clinic database left open is closed before its file is replaced, so no row is
// written into the old file afterwards.
TEST(FileMaintenance, SmokingClinicDatabaseLeftOpenIsClosedFirst)
{
    ASSERT_TRUE(veritabanlariniac());
    ASSERT_TRUE(sigaraveritabaniniac());
    dbSmoke.Execute(QStringLiteral("INSERT INTO Smoke (name) VALUES (?)"), {QStringLiteral("Şule")});

    ASSERT_TRUE(dosyabakimiyap());

    EXPECT_FALSE(dbSmoke.isOpen());
    EXPECT_FALSE(rsSmoke.isOpen());
    ASSERT_TRUE(sigaraveritabaniniac());
    EXPECT_EQ(countRows(dbSmoke, QStringLiteral("Smoke")), 1);
}
