// The examination window's own behaviour beside its records: resizing, the template, font and
// help commands, the Edit menu, a moved visit's history, the old-currency question, and a save
// that the database refuses.

#include "ExamFixture.h"
#include "core/ProgramVariables.h"
#include "core/DatabaseHandles.h"
#include "exam/FrmExam.h"
#include "platform/controls/ProportionalLayout.h"
#include "platform/controls/Twips.h"
#include "platform/dao/Database.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "print/frmpattern.h"
#include "support/TestEnvironment.h"
#include "support/TestToday.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace examtest;
using namespace Qt::StringLiterals;

namespace {

const QString windowPerson = QStringLiteral("Jale Koç");
using testclock::today;

class ExamWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        setToday(today);
        loadMain(windowPerson, QStringLiteral("1966"));
    }
};

TEST_F(ExamWindow, ASmallWindowGrowsToItsSmallestSizeWithTheControlsAtTheirPlaces)
{
    FrmExam& exam = openExam(windowPerson);
    exam.show();
    const QSize frame = exam.frameGeometry().size() - exam.size();
    const auto resizeOuter = [&](int widthTwips, int heightTwips) {
        exam.resize(controls::twipsToPixels(QSize(widthTwips, heightTwips)) - frame);
    };
    // The complaint box stands at 1320, 60 on the general page, 3080 x 600 twips.
    resizeOuter(8000, 5000);
    EXPECT_EQ(controls::ProportionalLayout::outerSizeInTwips(&exam), QSize(9720, 6900));
    EXPECT_EQ(exam.txtşikayet->geometry(), controls::twipsToPixels(1320, 60, 3080, 600));
    // Twice the width: every control twice as wide and twice as far from the left.
    const QRect designed = exam.txtşikayet->geometry();
    resizeOuter(19440, 6900);
    EXPECT_NEAR(exam.txtşikayet->x(), 2 * designed.x(), 1);
    EXPECT_NEAR(exam.txtşikayet->width(), 2 * designed.width(), 1);
    EXPECT_EQ(exam.txtşikayet->height(), designed.height());
}

TEST_F(ExamWindow, TheFeeButtonStandsBesideTheShownFeeAfterAResize)
{
    FrmExam& exam = openExam(windowPerson);
    exam.show();
    exam.lucret_Click();
    exam.resize(controls::twipsToPixels(QSize(14580, 10350)));
    EXPECT_EQ(exam.lucret->x() + exam.lucret->width() + controls::twipsToPixels(50), exam.txtücret->x());
}

TEST_F(ExamWindow, TheTemplateChosenInTheChooserIsTheWindowsTemplate)
{
    FrmExam& exam = openExam(windowPerson);
    ui::testing::answerModal<frmpattern>([](frmpattern& chooser) {
        chooser.List1->setCurrentRow(4);
        chooser.ButTamam->click();
    });
    exam.menuItem(QStringLiteral("mnuşablon"))->trigger();
    EXPECT_EQ(exam.lblsablonno->text(), QStringLiteral("4"));
}

TEST_F(ExamWindow, TheFontDialogChangesTheReportFontNotTheControlsNorTheRecord)
{
    FrmExam& exam = openExam(windowPerson);
    ui::testing::answerFontDialog([](const ui::FontDialogRequest&) {
        ui::FontDialogAnswer answer;
        answer.font = QFont(QStringLiteral("Arial"), 14);
        answer.font.setItalic(true);
        answer.color = QColor(0, 0, 255);
        return answer;
    });
    exam.menuItem(QStringLiteral("mnuyazıtipi"))->trigger();
    EXPECT_EQ(exam.reportFont().name, QStringLiteral("Arial"));
    EXPECT_EQ(exam.reportFont().size, 14);
    EXPECT_TRUE(exam.reportFont().italic);
    EXPECT_FALSE(exam.txtşikayet->font().italic());
    EXPECT_FALSE(exam.menuItem(QStringLiteral("mnukaydet"))->isEnabled());

    ui::testing::cancelFontDialog();
    exam.menuItem(QStringLiteral("mnuyazıtipi"))->trigger();
    EXPECT_EQ(exam.reportFont().name, QStringLiteral("Arial"));
}

// File > Font offers the program's own fonts and opens on the stored report font: a font of the
// program as it was stored, a Windows name on the font it prints in (OK untouched keeps the name),
// and a font stored on another workstation whose desktop had it, which this one lacks, on the
// font the printouts use, with a note naming both. The stored name never carries Qt's foundry.
TEST_F(ExamWindow, TheFontDialogOpensOnTheStoredFontAmongTheProgramsFonts)
{
    struct Stored {
        QString name;
        QString opensOn;
        bool noted;
    };
    const Stored cases[] = {
        {QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Serif"), false},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), false},
        {QStringLiteral("Corvane Olmayan Yazı"), QStringLiteral("Liberation Sans"), true},
        {QStringLiteral("C059 [UKWN]"), QStringLiteral("Liberation Sans"), true},
    };
    for (const Stored& stored : cases) {
        // The font stored by an earlier choice, when the window closed.
        FrmExam& first = openExam(windowPerson);
        ui::testing::answerFontDialog([&stored](const ui::FontDialogRequest&) {
            ui::FontDialogAnswer answer;
            answer.font = QFont(stored.name, 11);
            answer.font.setBold(true);
            answer.color = QColor(0, 0, 128);
            return answer;
        });
        first.menuItem(QStringLiteral("mnuyazıtipi"))->trigger();
        ASSERT_TRUE(ui::unload(&first));

        FrmExam& exam = openExam(windowPerson);
        ASSERT_EQ(exam.reportFont().name, stored.name);
        ui::FontDialogRequest shown;
        ui::testing::answerFontDialog([&shown](const ui::FontDialogRequest& request) {
            shown = request;
            return ui::FontDialogAnswer{request.font, request.color};
        });
        exam.menuItem(QStringLiteral("mnuyazıtipi"))->trigger();
        EXPECT_EQ(shown.families, QStringList({QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Sans Narrow"),
                                               QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Mono")}));
        EXPECT_EQ(shown.font.family(), stored.opensOn) << stored.name.toStdString();
        EXPECT_EQ(shown.font.pointSizeF(), 11);
        EXPECT_TRUE(shown.font.bold());
        EXPECT_EQ(shown.color, QColor(0, 0, 128));
        EXPECT_EQ(!shown.note.isEmpty(), stored.noted) << shown.note.toStdString();
        if (stored.noted) {
            EXPECT_TRUE(shown.note.contains(stored.name.section(u" ["_s, 0, 0))) << shown.note.toStdString();
            EXPECT_FALSE(shown.note.contains(u'['));
            EXPECT_TRUE(shown.note.contains(QStringLiteral("Liberation Sans")));
            // OK on the font it opened on stores that font, without any foundry.
            EXPECT_EQ(exam.reportFont().name, QStringLiteral("Liberation Sans"));
        } else {
            // OK untouched keeps the name the font was stored under.
            EXPECT_EQ(exam.reportFont().name, stored.name);
        }
        ASSERT_TRUE(ui::unload(&exam));
    }
}

TEST_F(ExamWindow, HelpOpensTheHelpFileAtTheExaminationKeyword)
{
    // The help pages of the program folder.
    QDir(testsupport::programFolder()).mkpath(QStringLiteral("Help"));
    for (const char* page : {"index.html", "Muayene.html"}) {
        QFile file(
            QDir(testsupport::programFolder()).filePath(QStringLiteral("Help/") + QString::fromUtf8(page)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    FrmExam& exam = openExam(windowPerson);
    shell::testing::takeCalls();
    exam.tbToolBar_ButtonClick(QStringLiteral("Help"));
    const QList<shell::testing::ShellCall> calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls.first().url.toString().endsWith(QStringLiteral("Help/Muayene.html")))
        << calls.first().url.toString().toStdString();
}

TEST_F(ExamWindow, TheEditMenuOffersCutAndCopyForASelectionAndPasteForClipboardText)
{
    FrmExam& exam = openExam(windowPerson);
    QApplication::clipboard()->clear();
    QMenu* edit = exam.menuItem(QStringLiteral("mnudüzen"))->menu();
    emit edit->aboutToShow();
    EXPECT_FALSE(exam.menuItem(QStringLiteral("mnukes"))->isEnabled());
    EXPECT_FALSE(exam.menuItem(QStringLiteral("mnuyapıştır"))->isEnabled());

    typeInto(exam.txtnabız, QStringLiteral("72"));
    exam.txtnabız->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    emit edit->aboutToShow();
    EXPECT_TRUE(exam.menuItem(QStringLiteral("mnukes"))->isEnabled());
    EXPECT_TRUE(exam.menuItem(QStringLiteral("mnukopyala"))->isEnabled());
    EXPECT_TRUE(exam.menuItem(QStringLiteral("mnuyapıştır"))->isEnabled());
    // The doctor list's editor is offered only while the doctor box has the focus.
    EXPECT_FALSE(exam.menuItem(QStringLiteral("mnulistedüzenle"))->isEnabled());
}

TEST_F(ExamWindow, AStoredVisitMovedToAFreeDayKeepsItsOwnHistory)
{
    const qint64 older = addExamination(windowPerson, QDate(2024, 1, 10), 20,
                                        {{"Complain", dao::Value(QStringLiteral("back pain"))},
                                         {"Past Illness", dao::Value(QStringLiteral("none then"))},
                                         {"Height", dao::Value(QStringLiteral("168"))}});
    addExamination(windowPerson, QDate(2024, 5, 1), 20,
                   {{"Past Illness", dao::Value(QStringLiteral("diabetes now"))},
                    {"Height", dao::Value(QStringLiteral("167"))}});
    FrmExam& exam = openExam(windowPerson);
    exam.Lstmuayeneler->setCurrentRow(0);
    ASSERT_EQ(exam.recordNumber(), older);
    enter(exam.txttarih);
    exam.txttarih->setDate(QDate(2024, 1, 12));
    leave(exam.txttarih);
    EXPECT_EQ(exam.txtözgeçmiş->toPlainText(), QStringLiteral("none then"));
    EXPECT_EQ(exam.txtboy->text(), QStringLiteral("168"));
    ASSERT_TRUE(exam.saveCommand());
    const auto row = storedRow(older);
    EXPECT_EQ(row.value(QStringLiteral("Date")).toDate(), QDate(2024, 1, 12));
    EXPECT_EQ(row.value(QStringLiteral("Past Illness")).toString(), QStringLiteral("none then"));
}

TEST_F(ExamWindow, AFeeOfTheOldCurrencyIsOfferedForConversionWhenLoaded)
{
    addExamination(windowPerson, QDate(2024, 1, 10), 20, {{"Fee", dao::Value(QStringLiteral("15000000"))}});
    FrmExam& exam = openExam(windowPerson);
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Eski Kayıtlarınız arasında TL formatında")));
        return ui::vbNo;
    });
    exam.Lstmuayeneler->setCurrentRow(0);
    EXPECT_EQ(exam.txtücret->text(), QStringLiteral("15000000"));
    ui::testing::answerMessageBox(ui::vbYes);
    exam.newCommand();
    exam.Lstmuayeneler->setCurrentRow(0);
    EXPECT_EQ(exam.txtücret->text(), QStringLiteral("15,00"));
    EXPECT_FALSE(exam.menuItem(QStringLiteral("mnukaydet"))->isEnabled());
}

// A visit of a doctor of a 40-letter name, loaded by picking it in the visit list, shows the
// doctor's name from its first letter in the doctor's box, where the keyboard is not: the box
// the program fills shows the start of its text, not its end.
TEST_F(ExamWindow, ALoadedDoctorOfALongNameShowsFromItsFirstLetter)
{
    const QString doctor = u"Dr. Abdurrahman Karaosmanoğlu Çağlayangi"_s;
    ASSERT_EQ(doctor.size(), 40);
    addExamination(windowPerson, QDate(2024, 1, 10), 20, {{"Doctor", dao::Value(doctor)}});
    FrmExam& exam = openExam(windowPerson);
    exam.show();
    QApplication::processEvents();
    exam.Lstmuayeneler->setFocus();
    exam.Lstmuayeneler->setCurrentRow(0);
    QLineEdit* box = exam.comdoktor->lineEdit();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), doctor);
    EXPECT_GT(box->fontMetrics().horizontalAdvance(doctor), box->width())
        << "the name is longer than the box";
    EXPECT_EQ(box->cursorPosition(), 0) << "the box shows the name's end";
}

// A six-figure fee typed into the narrow fee box and left by Tab, Shift+Tab or a click
// elsewhere shows from its first digit: "125000,75" is never read as "25000,75".
TEST_F(ExamWindow, ASixFigureFeeLeftShowsItsFirstDigit)
{
    FrmExam& exam = openExam(windowPerson);
    exam.lucret_Click(); // the fee box is shown on request
    exam.show();
    QApplication::setActiveWindow(&exam);
    QApplication::processEvents();
    QLineEdit* fee = exam.txtücret;
    for (const char* way : {"Tab", "Shift+Tab", "a click"}) {
        fee->setFocus(Qt::MouseFocusReason);
        fee->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), u"125000,75"_s);
        ASSERT_EQ(fee->text(), u"125000,75"_s);
        ASSERT_GT(fee->fontMetrics().horizontalAdvance(fee->text()), fee->contentsRect().width())
            << "the fee is wider than its box";
        if (QLatin1String(way) == "Tab"_L1)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else if (QLatin1String(way) == "Shift+Tab"_L1)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        else
            QTest::mouseClick(exam.txtşikayet->viewport(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(fee->hasFocus()) << way;
        EXPECT_EQ(fee->text(), u"125000,75"_s) << way;
        EXPECT_EQ(fee->cursorPosition(), 0) << "left by " << way << ", the box hides the fee's first digits";
    }
}

// While the conversion is asked the fee box shows no fee, not the fee of the visit before.
TEST_F(ExamWindow, AnOldFeeIsAskedAboutWithTheFeeBoxEmpty)
{
    addExamination(windowPerson, QDate(2024, 1, 10), 20, {{"Fee", dao::Value(QStringLiteral("15000000"))}});
    addExamination(windowPerson, QDate(2024, 2, 10), 20, {{"Fee", dao::Value(QStringLiteral("150,00"))}});
    FrmExam& exam = openExam(windowPerson);
    exam.Lstmuayeneler->setCurrentRow(1);
    ASSERT_EQ(exam.txtücret->text(), QStringLiteral("150,00"));
    QString shownWhileAsked = QStringLiteral("not asked");
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest&) {
        shownWhileAsked = exam.txtücret->text();
        return ui::vbNo;
    });
    exam.Lstmuayeneler->setCurrentRow(0);
    EXPECT_EQ(shownWhileAsked, QString());
    EXPECT_EQ(exam.txtücret->text(), QStringLiteral("15000000"));
}

// The database refuses the new row: the user is told, nothing is numbered, and what was
// typed stays to be saved again.
TEST_F(ExamWindow, ASaveTheDatabaseRefusesKeepsTheTypedExamination)
{
    addExamination(windowPerson, QDate(2024, 1, 10), 20);
    FrmExam& exam = openExam(windowPerson);
    dao::Database other = dao::OpenDatabase(dbCorvane.Name());
    other.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"Physical Exam\" "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    typeInto(exam.txtşikayet, QStringLiteral("must not be lost"));
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Kayıt yapılamadı; yazdıklarınız ekranda duruyor.")));
        return ui::vbOK;
    });

    EXPECT_FALSE(exam.saveCommand());

    EXPECT_TRUE(exam.txtnumara->text().isEmpty());
    EXPECT_EQ(exam.txtşikayet->toPlainText(), QStringLiteral("must not be lost"));
    EXPECT_TRUE(exam.menuItem(QStringLiteral("mnukaydet"))->isEnabled());
    EXPECT_EQ(storedNumbers(windowPerson).size(), 1u);
    EXPECT_EQ(listedDates(exam), QStringList{QStringLiteral("10.01.2024")});

    other.Execute(QStringLiteral("DROP TRIGGER refuse"));
    EXPECT_TRUE(exam.saveCommand());
    EXPECT_EQ(storedNumbers(windowPerson).size(), 2u);
}

TEST_F(ExamWindow, TheClockShowsTodayAndTheTime)
{
    FrmExam& exam = openExam(windowPerson);
    EXPECT_EQ(exam.lbltarih->text(), QStringLiteral("15.06.2024   10:30:00"));
}

} // namespace

// A complaint typed into a new examination and New pressed: the save question is Yes and No,
// and every answer but No saves it, Esc among them, as the record windows' question counts.
class ExamWindowNew : public ExamWindow, public ::testing::WithParamInterface<int> {};

TEST_P(ExamWindowNew, SavesTheTypedExaminationOnEveryAnswerButNo)
{
    const int answer = GetParam();
    FrmExam& exam = openExam(windowPerson);
    exam.txtşikayet->setPlainText(QStringLiteral("typed complaint"));
    ASSERT_TRUE(exam.menuItem(QStringLiteral("mnukaydet"))->isEnabled());
    ui::testing::answerMessageBox([answer](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.buttons(), ui::vbYesNo);
        EXPECT_EQ(box.escape, ui::vbYes);
        return answer;
    });
    exam.newCommand();
    dao::Recordset stored = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM \"Physical Exam\" WHERE Complain = ?"), {QStringLiteral("typed complaint")});
    EXPECT_EQ(stored.Fields(0).toInt(), answer == ui::vbNo ? 0 : 1);
    EXPECT_TRUE(exam.txtşikayet->toPlainText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Answers, ExamWindowNew,
                         ::testing::Values(int(ui::vbYes), int(ui::testing::escapeKey), int(ui::vbNo)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == ui::vbYes  ? "Yes"
                                                : info.param == ui::vbNo ? "No"
                                                                         : "Esc");
                         });
