// A damaged database met in the middle of the work: on every main path the user is told which
// file and why and is offered file maintenance, and nothing crashes; on Yes maintenance runs
// once the action has ended.

#include "WindowKitTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "data/DamagedFile.h"
#include "data/DatabaseOpening.h"
#include "data/FeeConversion.h"
#include "data/FileMaintenance.h"
#include "data/FirstRecord.h"
#include "lang/FailureCauseTexts.h"
#include "lang/dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/data/DataFiles.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/frmpbar.h"
#include "windowkit/frmtamir.h"
#include "windowkit/tamirfrm.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace datatest;
using namespace windowkittest;

namespace {

// Expects the report of the damaged main database with the offer of maintenance: damaged
// pages, or (`cause` ForeignFile) a file whose first bytes are no database's.
void expectDamageReported(const QString& text, const QString& heading,
                          FailureCause cause = FailureCause::DamagedFile)
{
    EXPECT_TRUE(text.startsWith(dilmetni(heading))) << str(text);
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(dataFile(QStringLiteral("Corvane.mdb")))))
        << str(text);
    EXPECT_TRUE(text.contains(
        failureCauseSentence(cause, QDir::toNativeSeparators(dataFile(QStringLiteral("Corvane.mdb"))))))
        << str(text);
    EXPECT_TRUE(text.endsWith(dilmetni(QStringLiteral("msgdosyabakimisor")))) << str(text);
}

struct DamagedPath {
    const char* name;
    std::function<void()> act; // what the user does that reads or writes the damaged tables
};

class DamageMetOnAMainPath : public testing::TestWithParam<DamagedPath> {};

TEST_P(DamageMetOnAMainPath, NamesTheFileAndTheReasonAndOffersMaintenance)
{
    fillAndDamageTheMainDatabase();
    ASSERT_TRUE(veritabanlariniac());
    aktifbrans = QStringLiteral("Pediatrics");

    QString text;
    int style = 0;
    int asked = 0;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        text = box.text;
        style = box.style;
        ++asked;
        return int(ui::vbNo);
    });
    GetParam().act();

    EXPECT_EQ(asked, 1);
    expectDamageReported(text, QStringLiteral("msgdosyahasarli"));
    EXPECT_EQ(style & 0x0f, int(ui::vbYesNo));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QCoreApplication::processEvents(); // No: nothing runs afterwards
    EXPECT_FALSE(ui::Windows::isLoaded<frmpbar>());
}

const DamagedPath damagedPaths[] = {
    {"FeeConversion",
     [] {
         ucretmetni = QStringLiteral("150,00");
         EXPECT_FALSE(ucretleridonustur());
         EXPECT_EQ(ucretmetni, QStringLiteral("150,00"));
     }},
    {"VisitIndexRebuild", [] { QTest::mouseClick(ui::Windows::get<tamirfrm>().Command1, Qt::LeftButton); }},
    {"PersonRepair", [] { QTest::mouseClick(ui::Windows::get<frmtamir>().Command1, Qt::LeftButton); }},
    {"BestEffortStep",
     [] {
         // A filler or list that walks the examinations as one best-effort step.
         ignoringFailure([] {
             if (moveToFirstRecord(rsPhysicalExam))
                 for (; !rsPhysicalExam.AtEOF(); rsPhysicalExam.MoveNext())
                     rsPhysicalExam.Fields(QStringLiteral("History"));
         });
     }},
};

INSTANTIATE_TEST_SUITE_P(DamagedFile, DamageMetOnAMainPath, testing::ValuesIn(damagedPaths),
                         [](const testing::TestParamInfo<DamagedPath>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

// Yes: once the action has ended, maintenance repairs the file, keeps the damaged original and
// says what it found; afterwards the work that met the damage goes through.
TEST(DamagedFile, YesRunsMaintenanceOnceTheActionHasEnded)
{
    fillAndDamageTheMainDatabase();
    ASSERT_TRUE(veritabanlariniac());
    QWidget mainWindow;
    connectMainWindow(&mainWindow);

    QString question;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        question = box.text;
        return int(ui::vbYes);
    });
    ucretmetni = QStringLiteral("150,00");
    EXPECT_FALSE(ucretleridonustur());
    expectDamageReported(question, QStringLiteral("msgdosyahasarli"));
    EXPECT_FALSE(isFileMaintenanceRunning()); // nothing in the middle of the conversion

    QString report, title;
    int style = 0;
    captureMessageBox(report, style, title);
    QCoreApplication::processEvents();

    EXPECT_TRUE(report.startsWith(dilmetni(QStringLiteral("msgbakimhasarbuldu")))) << str(report);
    EXPECT_TRUE(QDir(dataFile(QString())).entryList({QStringLiteral("Corvane-damaged-*.mdb")}).size() == 1);
    EXPECT_TRUE(rsPhysicalExam.isOpen());
    EXPECT_TRUE(ucretleridonustur()); // the repaired file is read to its end
}

// The same file met twice in one action is reported once.
TEST(DamagedFile, OneReportPerFileAndAction)
{
    fillAndDamageTheMainDatabase();
    ASSERT_TRUE(veritabanlariniac());
    ui::testing::answerMessageBox(ui::vbNo);
    const dao::DaoError error(dao::errCannotOpen, QStringLiteral("damaged"),
                              dataFile(QStringLiteral("Corvane.mdb")));
    EXPECT_TRUE(handleDamagedFile(error));
    EXPECT_TRUE(handleDamagedFile(error)); // no second box: an unanswered one would fail the test
    EXPECT_FALSE(handleDamagedFile(dao::DaoError(dao::errLocked, QStringLiteral("locked"))));
    QCoreApplication::processEvents();
    ui::testing::answerMessageBox(ui::vbNo);
    EXPECT_TRUE(handleDamagedFile(error)); // a later action reports it again
}

// A file too damaged to be opened at start: the opening offers maintenance at once; the damaged
// original is kept, and when even the repair cannot read it the user is told and the opening
// fails without having changed the file.
TEST(DamagedFile, OpeningOffersMaintenanceForAFileItCannotOpen)
{
    ASSERT_TRUE(veritabanlariniac());
    closeDatabases();
    const QString corvane = dataFile(QStringLiteral("Corvane.mdb"));
    writeNoise(corvane, 0.0, 8192); // the file's header and schema
    const QByteArray damaged = fileBytes(corvane);

    QString question, reopening, report;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        question = box.text;
        return int(ui::vbYes);
    });
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        reopening = box.text;
        return int(ui::vbOK);
    });
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        report = box.text;
        return int(ui::vbOK);
    });
    EXPECT_FALSE(veritabanlariniac());

    expectDamageReported(question, QStringLiteral("msgacilistahasar"), FailureCause::ForeignFile);
    EXPECT_TRUE(reopening.startsWith(dilmetni(QStringLiteral("msgveritabaniacilamadi")))) << str(reopening);
    EXPECT_TRUE(report.startsWith(dilmetni(QStringLiteral("msgbakimhasarbuldu")))) << str(report);
    EXPECT_TRUE(report.contains(dilmetni(QStringLiteral("msgbakimbirakildi")))) << str(report);
    EXPECT_EQ(fileBytes(corvane), damaged);
    const QStringList kept = QDir(dataFile(QString())).entryList({QStringLiteral("Corvane-damaged-*.mdb")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(fileBytes(dataFile(kept.front())), damaged);
    EXPECT_FALSE(dbCorvane.isOpen());
    EXPECT_FALSE(dbPersonal.isOpen());
}
