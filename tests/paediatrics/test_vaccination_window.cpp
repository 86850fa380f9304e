// The vaccination window: doses saved, listed by date with the age, changed and deleted, the
// person's vaccination row of the visit index following each; the schedule and due-date tabs;
// and the three grids printed.

#include "PaediatricsFixture.h"
#include "core/DatabaseHandles.h"
#include "exam/FrmExam.h"
#include "paediatrics/PaediatricsOpening.h"
#include "paediatrics/VaccinationSchedule.h"
#include "paediatrics/frmvaccin.h"
#include "paediatrics/frmvacstan.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/VisitIndexRows.h"
#include "support/windows/CaptionCoverage.h"
#include "support/windows/PdfText.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace paediatricstest;

namespace {

const QString child = u"Ela Su**"_s;
const QDate today(2021, 6, 15);
const QString key = u"PediatricsVac\\"_s + child;

frmvaccin& openFor(const QString& birth = u"01.01.2021"_s)
{
    basic::setClockForTest(QDateTime(today, QTime(10, 0)));
    loadMain(child, birth);
    vaccination::storeSchedule(vaccination::defaultSchedule());
    return ui::Windows::get<frmvaccin>();
}

void enter(frmvaccin& window, QDate day, const QString& vaccine, const QString& firm = QString())
{
    window.txttarih->setDate(day);
    window.txtaşı->setText(vaccine);
    window.txtfirma->setText(firm);
}

QString column(const frmvaccin& window, int column)
{
    QStringList cells;
    for (int row = 1; row < window.msgrid1->Rows(); ++row)
        cells << window.msgrid1->TextMatrix(row, column);
    return cells.join(u'|');
}

TEST(VaccinationWindow, WithoutAStoredScheduleTheEditorComesFirst)
{
    loadMain(child);
    QStringList shown;
    ui::testing::answerModal([&shown](QWidget& window) {
        shown << QString::fromLatin1(window.metaObject()->className());
        window.close();
    });
    ui::testing::answerModal([&shown](QWidget& window) {
        shown << QString::fromLatin1(window.metaObject()->className());
        window.close();
    });
    openVaccination(nullptr);
    EXPECT_EQ(shown, QStringList({u"frmvacstan"_s, u"frmvaccin"_s}));
}

TEST(VaccinationWindow, OpensEmptyForAChildWithoutDoses)
{
    frmvaccin& window = openFor();
    EXPECT_EQ(window.lblisim->text(), child);
    EXPECT_EQ(window.msgrid1->Rows(), 1);
    EXPECT_EQ(window.msgrid1->TextMatrix(0, 2), u"Aşı"_s);
    EXPECT_EQ(window.txttarih->date(), today);
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(u"Save"_s));
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(u"New"_s));
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(u"Delete"_s));
    EXPECT_EQ(window.Lblyaş->text(), u"5 Ay 14 Gün"_s);
    EXPECT_TRUE(window.lbldtcins->text().contains(u"01.01.2021"_s));
    EXPECT_EQ(windowtest::uncaptionedControls(window, {u"lblisim"_s, u"lbldtcins"_s, u"Lblyaş"_s, u"lblsablonno"_s}),
              QStringList());
    ui::unload(&window);
}

TEST(VaccinationWindow, DosesAreSavedUnderReservedNumbersAndListedByDateWithTheAge)
{
    frmvaccin& window = openFor();
    enter(window, QDate(2021, 5, 1), u"DBT"_s, u"Pasteur"_s);
    EXPECT_TRUE(window.tbToolBar->ButtonEnabled(u"Save"_s));
    ASSERT_TRUE(window.Kaydet());
    EXPECT_EQ(window.txtnumara->text(), u"1"_s);
    window.Yeni();
    enter(window, QDate(2021, 4, 1), u"DBT"_s);
    ASSERT_TRUE(window.Kaydet());
    EXPECT_EQ(window.txtnumara->text(), u"2"_s);
    EXPECT_EQ(column(window, 2), u"DBT|DBT"_s);
    EXPECT_EQ(column(window, 0), u"01.04.2021|01.05.2021"_s);
    EXPECT_EQ(column(window, 1), u"3 Ay 0 Gün|4 Ay 0 Gün"_s);
    EXPECT_EQ(column(window, 3), u"|Pasteur"_s);
    EXPECT_EQ(servicestest::visitNumbers(key), u"2;1;"_s);

    // Opened again, the list comes from the index row.
    ui::unload(&window);
    frmvaccin& again = ui::Windows::get<frmvaccin>();
    EXPECT_EQ(column(again, 0), u"01.04.2021|01.05.2021"_s);
    ui::unload(&again);
}

TEST(VaccinationWindow, TheExaminationsButtonShowsWhetherTheChildHasDoses)
{
    frmvaccin& window = openFor();
    FrmExam& exam = ui::Windows::get<FrmExam>();
    exam.lblisim->setText(child);
    enter(window, QDate(2021, 3, 1), u"BCG"_s);
    ASSERT_TRUE(window.Kaydet());
    EXPECT_EQ(exam.tbToolBar->ButtonImage(u"asi"_s), u"asiv"_s);
    ui::testing::answerMessageBox(ui::vbYes);
    window.Sil();
    EXPECT_EQ(exam.tbToolBar->ButtonImage(u"asi"_s), u"asi"_s);
    ui::unload(&window);
    ui::unload(&exam);
}

TEST(VaccinationWindow, SaveNeedsAVaccineNameAndNewAsksForTheUnsavedEntries)
{
    frmvaccin& window = openFor();
    enter(window, QDate(2021, 5, 1), QString(), u"Pasteur"_s);
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(u"Save"_s));
    EXPECT_TRUE(window.tbToolBar->ButtonEnabled(u"New"_s));
    window.txtaşı->setText(u"BCG"_s);
    QString asked;
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
        asked = box.text;
        return int(ui::vbNo);
    });
    window.Yeni();
    EXPECT_EQ(asked, u"Kayıt yapılsın mı?"_s);
    EXPECT_TRUE(window.txtaşı->text().isEmpty());
    EXPECT_EQ(servicestest::visitNumbers(key), std::nullopt);
    ui::unload(&window);
}

TEST(VaccinationWindow, PickingADoseLoadsItAndDeletingItEmptiesTheIndexRow)
{
    frmvaccin& window = openFor();
    enter(window, QDate(2021, 3, 1), u"Polio"_s, u"Sanofi"_s);
    ASSERT_TRUE(window.Kaydet());
    window.Yeni();
    window.msgrid1->setRow(1);
    EXPECT_EQ(window.txtaşı->text(), u"Polio"_s);
    EXPECT_EQ(window.txtfirma->text(), u"Sanofi"_s);
    EXPECT_TRUE(window.tbToolBar->ButtonEnabled(u"Delete"_s));
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(u"Save"_s));

    QString asked;
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
        asked = box.text;
        return int(ui::vbYes);
    });
    window.Sil();
    EXPECT_TRUE(asked.endsWith(u"01.03.2021"_s)) << asked.toStdString();
    EXPECT_EQ(window.msgrid1->Rows(), 1);
    EXPECT_EQ(servicestest::visitNumbers(key), std::nullopt);
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(u"Prewive"_s));
    ui::unload(&window);
}

TEST(VaccinationWindow, ADoseDeletedElsewhereIsReportedAndNoOtherRowIsEdited)
{
    frmvaccin& window = openFor();
    enter(window, QDate(2021, 3, 1), u"Polio"_s);
    ASSERT_TRUE(window.Kaydet());
    window.Yeni();
    enter(window, QDate(2021, 3, 2), u"HIB"_s);
    ASSERT_TRUE(window.Kaydet());
    window.msgrid1->setRow(1);
    ASSERT_EQ(window.txtnumara->text(), u"1"_s);
    window.txtnot->setText(u"changed"_s);
    dbCorvane.Execute(u"DELETE FROM Vaccine WHERE Count = 1"_s, {});

    QString asked;
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
        asked = box.text;
        return int(ui::vbNo);
    });
    window.Kaydet();
    EXPECT_TRUE(asked.contains(u"başka"_s) || asked.contains(u"another"_s)) << asked.toStdString();
    dao::Recordset rows = dbCorvane.OpenRecordset(u"SELECT Count, Note FROM Vaccine"_s, {});
    ASSERT_FALSE(rows.AtEOF());
    EXPECT_EQ(rows.Fields(0).toLongLong(), 2);
    EXPECT_TRUE(rows.Fields(1).toString().isEmpty()) << "the other dose is untouched";

    // Picking a row whose dose is gone is told too, and loads nothing.
    window.Yeni();
    dbCorvane.Execute(u"DELETE FROM Vaccine WHERE Count = 2"_s, {});
    ui::testing::answerMessageBox(ui::vbOK);
    window.msgrid1->setRow(1);
    EXPECT_TRUE(window.txtaşı->text().isEmpty());
    EXPECT_EQ(window.msgrid1->Rows(), 1);
    ui::unload(&window);
}

TEST(VaccinationWindow, ADateAfterTodayOrBeforeTheBirthIsRefused)
{
    frmvaccin& window = openFor(u"2020"_s);
    struct Case {
        QDate day;
        bool refused;
    };
    const Case cases[] = {{today.addDays(1), true}, {today, false}, {QDate(2019, 12, 31), true},
                          {QDate(2020, 1, 1), false}};
    for (const Case& row : cases) {
        window.txttarih->setDate(row.day);
        if (row.refused)
            ui::testing::answerMessageBox(ui::vbOK);
        EXPECT_EQ(window.hatalitarih(), row.refused) << row.day.toString().toStdString();
    }
    ui::unload(&window);
}

TEST(VaccinationWindow, TheScheduleAndDueDateTabsShowTheGivenDoses)
{
    frmvaccin& window = openFor();
    enter(window, QDate(2021, 4, 11), u"DBT"_s);
    ASSERT_TRUE(window.Kaydet());
    window.selectTab(u"TSaşıtakvimi"_s);
    EXPECT_FALSE(window.paşıtakvimi->isHidden());
    EXPECT_TRUE(window.paşı->isHidden());
    EXPECT_EQ(window.msgrid2->TextMatrix(2, 1), u"3 m"_s);
    EXPECT_EQ(window.msgrid2->gridModel()->cell(2, 1).backColor, vaccination::givenDoseMark);
    EXPECT_EQ(window.msgrid2->gridModel()->cell(2, 2).backColor, 0);

    window.selectTab(u"TSaşıtarihleri"_s);
    EXPECT_EQ(window.msgrid3->TextMatrix(2, 1), u"11.04.2021"_s);
    EXPECT_EQ(window.msgrid3->TextMatrix(2, 2), u"11.05.2021"_s);
    EXPECT_EQ(window.msgrid3->TextMatrix(2, 3), u"11.04.2022"_s);
    EXPECT_EQ(window.msgrid3->TextMatrix(1, 1), u"01.01.2021"_s);
    EXPECT_EQ(window.msgrid2->TextMatrix(2, 1), QString()) << "the other grid is cleared";

    // A double-click starts a new dose of the row's vaccine on the first tab.
    window.msgrid3->setRow(3);
    window.scheduleGridDoubleClicked(*window.msgrid3);
    EXPECT_FALSE(window.paşı->isHidden());
    EXPECT_EQ(window.txtaşı->text(), u"Polio"_s);
    EXPECT_EQ(window.txttarih->date(), today);
    EXPECT_TRUE(window.tbToolBar->ButtonEnabled(u"Save"_s));
    ui::unload(&window);
}

TEST(VaccinationWindow, EachGridPrintsOnThePageTemplateWithTheName)
{
    frmvaccin& window = openFor();
    enter(window, QDate(2021, 4, 11), u"DBT"_s, u"Pasteur"_s);
    ASSERT_TRUE(window.Kaydet());
    window.lblsablonno->setText(u"2"_s);
    struct Printout {
        frmvaccin::PrintedGrid grid;
        const char* tab;
        QStringList texts;
    };
    const Printout printouts[] = {
        {frmvaccin::PrintedGrid::Doses, "TSaşı", {u"Tarih"_s, u"Firma"_s, u"11.04.2021"_s, u"Pasteur"_s}},
        {frmvaccin::PrintedGrid::Schedule, "TSaşıtakvimi", {u"Doz"_s, u"HepatitB"_s, u"17 m"_s}},
        {frmvaccin::PrintedGrid::DueDates, "TSaşıtarihleri", {u"Doz"_s, u"11.05.2021"_s, u"01.06.2022"_s}},
    };
    int page = 0;
    for (const Printout& printout : printouts) {
        const QString file = printToPdf(u"vaccination%1.pdf"_s.arg(++page));
        window.selectTab(QString::fromUtf8(printout.tab));
        window.printGrid(printout.grid);
        ASSERT_TRUE(QFile::exists(file));
        const QString text = windowtest::pdfText(file);
        EXPECT_TRUE(text.contains(u"Ela Su"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"Su*"_s));
        for (const QString& expected : printout.texts)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in\n" << text.toStdString();
    }
    ui::unload(&window);
}

} // namespace
