// The vaccination window: doses saved, listed by date with the age, changed and deleted, the
// person's vaccination row of the visit index following each; the schedule and due-date tabs;
// and the three grids printed.

#include "PaediatricsFixture.h"
#include "core/DatabaseHandles.h"
#include "exam/FrmExam.h"
#include "lang/dilmetni.h"
#include "paediatrics/PaediatricsOpening.h"
#include "paediatrics/VaccinationSchedule.h"
#include "paediatrics/frmvaccin.h"
#include "paediatrics/frmvacstan.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/dao/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/print/TextMeasure.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/VisitIndexRows.h"
#include "support/windows/CaptionCoverage.h"
#include "support/windows/KeyboardWalk.h"
#include "support/windows/LeavingAnEntry.h"
#include "support/windows/Overprint.h"
#include "support/windows/PdfText.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace paediatricstest;

namespace {

// The two asterisks belong to the stored name and so to the index key below; the printing test
// expects the page to show the name without them.
const QString vaccinatedChild = u"Ela Su**"_s;
const QString vaccinationVisitsKey = u"PediatricsVac\\"_s + vaccinatedChild;

// Pins the clock first, because ages and the check for future dates depend on the current day. The
// child is loaded before the window is fetched, since the window shows that child's name, and the
// schedule is stored so that the schedule and due-date tabs have rows to show. The caller unloads
// the window.
frmvaccin& openVaccinationFor(const QString& birth = u"01.01.2021"_s)
{
    basic::setClockForTest(QDateTime(today, QTime(10, 0)));
    loadMain(vaccinatedChild, birth);
    vaccination::storeSchedule(vaccination::defaultSchedule());
    return ui::Windows::get<frmvaccin>();
}

// Only fills the fields, as a user would before saving; a call without a firm also empties
// whatever firm stood there.
void enter(frmvaccin& window, QDate day, const QString& vaccine, const QString& firm = QString())
{
    window.txttarih->setDate(day);
    window.txtaşı->setText(vaccine);
    window.txtfirma->setText(firm);
}

// Skips the title row and joins the rest with bars, so an empty cell stays visible: "|Pasteur"
// means a first dose without a firm and a second with one. A list without doses gives an empty
// text.
QString column(const frmvaccin& window, int column)
{
    QStringList cells;
    for (int row = 1; row < window.msgrid1->Rows(); ++row)
        cells << window.msgrid1->TextMatrix(row, column);
    return cells.join(u'|');
}

TEST(VaccinationWindow, WithoutAStoredScheduleTheEditorComesFirst)
{
    loadMain(vaccinatedChild);
    QStringList shown;
    // The two answers are queued before the call because both windows are modal and hold it until
    // closed. They are used in order, so the recorded class names show which window came first.
    // Closing the editor without storing anything still lets the vaccination window follow.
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
    frmvaccin& window = openVaccinationFor();
    EXPECT_EQ(window.lblisim->text(), vaccinatedChild);
    EXPECT_EQ(window.msgrid1->Rows(), 1);
    EXPECT_EQ(window.msgrid1->TextMatrix(0, 2), u"Aşı"_s);
    EXPECT_EQ(window.txttarih->date(), today);
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(u"Save"_s));
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(u"New"_s));
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(u"Delete"_s));
    // From 01.01.2021 five full months reach 01.06.2021, and 14 more days the pinned day,
    // 15.06.2021.
    EXPECT_EQ(window.Lblyaş->text(), u"5 Ay 14 Gün"_s);
    EXPECT_TRUE(window.lbldtcins->text().contains(u"01.01.2021"_s));
    EXPECT_EQ(windowtest::uncaptionedControls(window,
                                              {u"lblisim"_s, u"lbldtcins"_s, u"Lblyaş"_s, u"lblsablonno"_s}),
              QStringList());
    ui::unload(&window);
}

TEST(VaccinationWindow, DosesAreSavedUnderReservedNumbersAndListedByDateWithTheAge)
{
    frmvaccin& window = openVaccinationFor();
    enter(window, QDate(2021, 5, 1), u"DBT"_s, u"Pasteur"_s);
    EXPECT_TRUE(window.tbToolBar->ButtonEnabled(u"Save"_s));
    ASSERT_TRUE(window.Kaydet());
    EXPECT_EQ(window.txtnumara->text(), u"1"_s);
    // Leaves the dose just saved, so that the next save takes a number of its own instead of
    // changing dose 1.
    window.Yeni();
    enter(window, QDate(2021, 4, 1), u"DBT"_s);
    ASSERT_TRUE(window.Kaydet());
    EXPECT_EQ(window.txtnumara->text(), u"2"_s);
    EXPECT_EQ(column(window, 2), u"DBT|DBT"_s);
    EXPECT_EQ(column(window, 0), u"01.04.2021|01.05.2021"_s);
    EXPECT_EQ(column(window, 1), u"3 Ay 0 Gün|4 Ay 0 Gün"_s);
    EXPECT_EQ(column(window, 3), u"|Pasteur"_s);
    // The numbers follow the dates of the doses, not the order of saving: dose 2 of April stands
    // before dose 1 of May.
    EXPECT_EQ(servicestest::visitNumbers(vaccinationVisitsKey), u"2;1;"_s);

    // Opened again, the list comes from the index row.
    ui::unload(&window);
    frmvaccin& again = ui::Windows::get<frmvaccin>();
    EXPECT_EQ(column(again, 0), u"01.04.2021|01.05.2021"_s);
    ui::unload(&again);
}

TEST(VaccinationWindow, TheExaminationsButtonShowsWhetherTheChildHasDoses)
{
    frmvaccin& window = openVaccinationFor();
    FrmExam& exam = ui::Windows::get<FrmExam>();
    // The examination window is given the same child by hand, as this test opens no examination
    // for it.
    exam.lblisim->setText(vaccinatedChild);
    enter(window, QDate(2021, 3, 1), u"BCG"_s);
    ASSERT_TRUE(window.Kaydet());
    EXPECT_EQ(exam.tbToolBar->ButtonImage(u"asi"_s), u"asiv"_s);
    // Deleting asks for confirmation, so the answer has to be waiting before Sil is called. As
    // this was the child's only dose, the button goes back to its first picture.
    ui::testing::answerMessageBox(ui::vbYes);
    window.Sil();
    EXPECT_EQ(exam.tbToolBar->ButtonImage(u"asi"_s), u"asi"_s);
    ui::unload(&window);
    ui::unload(&exam);
}

TEST(VaccinationWindow, SaveNeedsAVaccineNameAndNewAsksForTheUnsavedEntries)
{
    frmvaccin& window = openVaccinationFor();
    // A firm alone is not enough to save, yet it is something typed, so New is available to clear
    // it.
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
    // Answering No clears the fields and writes nothing: the child has no index row at all, rather
    // than an empty list.
    EXPECT_EQ(servicestest::visitNumbers(vaccinationVisitsKey), std::nullopt);
    ui::unload(&window);
}

TEST(VaccinationWindow, PickingADoseLoadsItAndDeletingItEmptiesTheIndexRow)
{
    frmvaccin& window = openVaccinationFor();
    enter(window, QDate(2021, 3, 1), u"Polio"_s, u"Sanofi"_s);
    ASSERT_TRUE(window.Kaydet());
    // Empties the fields, so the values checked below can only come from picking the row.
    window.Yeni();
    window.msgrid1->setRow(1);
    EXPECT_EQ(window.txtaşı->text(), u"Polio"_s);
    EXPECT_EQ(window.txtfirma->text(), u"Sanofi"_s);
    EXPECT_TRUE(window.tbToolBar->ButtonEnabled(u"Delete"_s));
    // Loading a dose must not count as editing it; otherwise merely looking at one would raise the
    // save question.
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(u"Save"_s));

    QString asked;
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
        asked = box.text;
        return int(ui::vbYes);
    });
    window.Sil();
    // The question names the dose by its date, which lets the user see which one is about to go.
    EXPECT_TRUE(asked.endsWith(u"01.03.2021"_s)) << asked.toStdString();
    EXPECT_EQ(window.msgrid1->Rows(), 1);
    EXPECT_EQ(servicestest::visitNumbers(vaccinationVisitsKey), std::nullopt);
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(u"Prewive"_s));
    ui::unload(&window);
}

TEST(VaccinationWindow, ADoseDeletedElsewhereIsReportedAndNoOtherRowIsEdited)
{
    frmvaccin& window = openVaccinationFor();
    enter(window, QDate(2021, 3, 1), u"Polio"_s);
    ASSERT_TRUE(window.Kaydet());
    window.Yeni();
    enter(window, QDate(2021, 3, 2), u"HIB"_s);
    ASSERT_TRUE(window.Kaydet());
    window.msgrid1->setRow(1);
    ASSERT_EQ(window.txtnumara->text(), u"1"_s);
    // The edit makes dose 1 unsaved work, so that the save below has something to write when its
    // row has vanished.
    window.txtnot->setText(u"changed"_s);
    // Deletes the row past the window, as another workstation would; the window still holds number
    // 1 and its list still shows the dose.
    dbCorvane.Execute(u"DELETE FROM Vaccine WHERE Count = 1"_s, {});

    QString asked;
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
        asked = box.text;
        return int(ui::vbNo);
    });
    window.Kaydet();
    // Either language's wording is accepted, so this check does not depend on the language in use.
    EXPECT_TRUE(asked.contains(u"başka"_s) || asked.contains(u"another"_s)) << asked.toStdString();
    dao::Recordset rows = dbCorvane.OpenRecordset(u"SELECT Count, Note FROM Vaccine"_s, {});
    ASSERT_FALSE(rows.AtEOF());
    // The first row left is dose 2 with an empty note: the changed note was not written to the
    // neighbouring dose.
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
    // The birth date is only a year here, and it counts from its first day: 31.12.2019 is refused
    // and 01.01.2020 accepted. At the other end today itself is still allowed and tomorrow is not.
    frmvaccin& window = openVaccinationFor(u"2020"_s);
    struct Case {
        QDate day;
        bool refused;
    };
    const Case cases[] = {
        {today.addDays(1), true}, {today, false}, {QDate(2019, 12, 31), true}, {QDate(2020, 1, 1), false}};
    for (const Case& row : cases) {
        // The date is set on the field first because hatalitarih takes no argument and judges what
        // the field holds. An answer is queued only for the refused dates, the ones expected to
        // show a message.
        window.txttarih->setDate(row.day);
        if (row.refused)
            ui::testing::answerMessageBox(ui::vbOK);
        EXPECT_EQ(window.hatalitarih(), row.refused) << row.day.toString().toStdString();
    }
    // The date typed without a vaccine is no dose to save: it goes once the user agrees.
    ui::testing::answerMessageBox(ui::vbYes);
    EXPECT_TRUE(ui::unload(&window));
}

TEST(VaccinationWindow, TheScheduleAndDueDateTabsShowTheGivenDoses)
{
    frmvaccin& window = openVaccinationFor();
    enter(window, QDate(2021, 4, 11), u"DBT"_s);
    ASSERT_TRUE(window.Kaydet());
    window.selectTab(u"TSaşıtakvimi"_s);
    EXPECT_FALSE(window.paşıtakvimi->isHidden());
    EXPECT_TRUE(window.paşı->isHidden());
    EXPECT_EQ(window.msgrid2->TextMatrix(2, 1), u"3 m"_s);
    // Row 2 is DBT, and its one stored dose marks the first dose cell only; the second keeps the
    // colour 0, meaning no mark.
    EXPECT_EQ(window.msgrid2->gridModel()->cell(2, 1).backColor, vaccination::givenDoseMark);
    EXPECT_EQ(window.msgrid2->gridModel()->cell(2, 2).backColor, 0);

    window.selectTab(u"TSaşıtarihleri"_s);
    EXPECT_EQ(window.msgrid3->TextMatrix(2, 1), u"11.04.2021"_s);
    // Once a dose is given, the later ones are counted from its real date: the step from 3 m to 4
    // m puts the second on 11.04.2021 plus one month, not on 01.05.2021 as counting from birth
    // would. The first cell shows the date the dose was given.
    EXPECT_EQ(window.msgrid3->TextMatrix(2, 2), u"11.05.2021"_s);
    EXPECT_EQ(window.msgrid3->TextMatrix(2, 3), u"11.04.2022"_s);
    // BCG has no dose yet, so its 0 m is counted from birth and falls on the birth date itself.
    EXPECT_EQ(window.msgrid3->TextMatrix(1, 1), u"01.01.2021"_s);
    // Only the grid of the selected tab is filled, so code that reads or prints one of these two
    // grids must select its tab first.
    EXPECT_EQ(window.msgrid2->TextMatrix(2, 1), QString()) << "the other grid is cleared";

    // A double-click starts a new dose of the row's vaccine on the first tab.
    window.msgrid3->setRow(3);
    window.scheduleGridDoubleClicked(*window.msgrid3);
    EXPECT_FALSE(window.paşı->isHidden());
    EXPECT_EQ(window.txtaşı->text(), u"Polio"_s);
    EXPECT_EQ(window.txttarih->date(), today);
    EXPECT_TRUE(window.tbToolBar->ButtonEnabled(u"Save"_s));
    // Closing asks about the new dose; No gives it up.
    ui::testing::answerMessageBox(ui::vbNo);
    EXPECT_TRUE(ui::unload(&window));
}

TEST(VaccinationWindow, EachGridPrintsOnThePageTemplateWithTheName)
{
    frmvaccin& window = openVaccinationFor();
    enter(window, QDate(2021, 4, 11), u"DBT"_s, u"Pasteur"_s);
    ASSERT_TRUE(window.Kaydet());
    window.lblsablonno->setText(u"2"_s);
    struct Printout {
        frmvaccin::PrintedGrid grid;
        const char* tab;
        QStringList texts;
    };
    // Each list mixes titles with cells that prove the right grid was printed. On the due dates
    // 11.05.2021 is the given DBT dose plus one month, and 01.06.2022 is the birth date plus the
    // 17 m of the schedule.
    const Printout printouts[] = {
        {frmvaccin::PrintedGrid::Doses, "TSaşı", {u"Tarih"_s, u"Firma"_s, u"11.04.2021"_s, u"Pasteur"_s}},
        {frmvaccin::PrintedGrid::Schedule, "TSaşıtakvimi", {u"Doz"_s, u"HepatitB"_s, u"17 m"_s}},
        {frmvaccin::PrintedGrid::DueDates, "TSaşıtarihleri", {u"Doz"_s, u"11.05.2021"_s, u"01.06.2022"_s}},
    };
    int page = 0;
    for (const Printout& printout : printouts) {
        // Each grid goes to its own numbered file, so text left by an earlier printout cannot
        // satisfy a later check.
        const QString file = printToPdf(u"vaccination%1.pdf"_s.arg(++page));
        // The tab names contain letters outside ASCII, hence fromUtf8. Selecting comes before
        // printing because it fills the schedule and due-date grids.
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

// The program's printer replaced by a recording for one test.
printing::RecordingSurface& recordingPrinter()
{
    auto recording = std::make_unique<printing::RecordingSurface>();
    // The reference is taken before ownership moves to the installed printer, since the local
    // pointer can no longer be used afterwards. Tests read the recording through it and must
    // finish doing so before they install another printer or none.
    printing::RecordingSurface& printer = *recording;
    printing::InstallPrinter(std::move(recording));
    return printer;
}

using Operation = printing::RecordingSurface::Operation;

// Keeps the texts in the order they were printed and drops blank ones, so the result can be
// matched one to one with the non-empty cells of a grid.
QList<Operation> textsOf(const printing::RecordingSurface& printer)
{
    QList<Operation> texts;
    for (const Operation& operation : printer.operations())
        if (operation.kind == printing::RecordingSurface::Kind::Text && !operation.text.trimmed().isEmpty())
            texts << operation;
    return texts;
}

// Each given dose prints in red (the colour 255 of the windows, red in its low byte) on the
// schedule and on the due dates, every other cell in the window's text colour (not red).
TEST(VaccinationWindow, GivenDosesPrintInRedOnBothMarkedGrids)
{
    frmvaccin& window = openVaccinationFor();
    // Both doses are given ahead of the schedule's 3 m and 4 m, yet each still has to mark a cell:
    // a dose given early counts as given.
    enter(window, QDate(2021, 1, 20), u"HepatitB"_s);
    ASSERT_TRUE(window.Kaydet());
    window.Yeni();
    enter(window, QDate(2021, 2, 20), u"HepatitB"_s);
    ASSERT_TRUE(window.Kaydet());
    window.lblsablonno->setText(u"0"_s); // the grid alone on the page
    const struct {
        frmvaccin::PrintedGrid grid;
        const char* tab;
        const controls::Grid* shown;
    } printouts[] = {{frmvaccin::PrintedGrid::Schedule, "TSaşıtakvimi", window.msgrid2},
                     {frmvaccin::PrintedGrid::DueDates, "TSaşıtarihleri", window.msgrid3}};
    for (const auto& printout : printouts) {
        SCOPED_TRACE(printout.tab);
        window.selectTab(QString::fromUtf8(printout.tab));
        // A fresh recording for each grid keeps the texts of the first printout out of the
        // comparison for the second.
        printing::RecordingSurface& printer = recordingPrinter();
        window.printGrid(printout.grid);
        const QList<Operation> texts = textsOf(printer);
        // Walks the printed texts in step with the cells, row by row and left to right. This only
        // works while the grid is alone on the page and blanks are skipped on both sides; one
        // extra text would shift every later comparison.
        qsizetype next = 0;
        int marked = 0;
        for (int row = 0; row < printout.shown->Rows(); ++row) {
            for (int column = 0; column < printout.shown->Cols(); ++column) {
                const QString text = printout.shown->TextMatrix(row, column);
                if (text.trimmed().isEmpty())
                    continue;
                // Stops the test before reading past the end when fewer texts were printed than
                // the grid has filled cells.
                ASSERT_LT(next, texts.size());
                const Operation& printed = texts.at(next++);
                EXPECT_EQ(printed.text, text);
                // The mark on screen is a background colour while on paper it is the text colour,
                // so the expected red is derived from the cell's background.
                const bool given =
                    printout.shown->gridModel()->cell(row, column).backColor == vaccination::givenDoseMark;
                marked += given;
                // The header's first cell is never marked: it is in the window's colour.
                EXPECT_EQ(printed.color, given ? QColor(255, 0, 0) : texts.first().color)
                    << "row " << row << ", column " << column << ": " << printed.color.name().toStdString();
            }
        }
        EXPECT_EQ(marked, 2) << "both doses of hepatitis B";
        EXPECT_NE(texts.first().color, QColor(255, 0, 0));
        EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList());
    }
    // Takes the recording out again so that later tests do not print into it. It comes last
    // because the checks above still read from the recording.
    printing::InstallPrinter(nullptr);
    ui::unload(&window);
}

// The given doses with a long firm name and a long note: the firm is cut with "…" before the
// note's column, the note at the paper's printable width; the doses that do not fit the first
// page go on under the column titles again. No two texts stand over each other.
TEST(VaccinationWindow, LongCellsAreCutInTheirColumnsAndEveryPageHasTheColumnTitles)
{
    frmvaccin& window = openVaccinationFor();
    window.lblsablonno->setText(u"2"_s);
    const QString firm = u"Uluslararası Aşı ve Serum Üretim Laboratuvarları Anonim Şirketi"_s;
    const QString note = u"Sağ kola yapıldı; ateş ve huzursuzluk olursa parasetamol verilecek, "
                         "kızarıklık üç günde geçmezse kontrole gelinecek."_s;
    const int doses = 80;
    // Fills the list directly instead of saving 80 doses; the extra row is the title row. Printing
    // takes the cells as they stand in the grid, so nothing has to be stored.
    window.msgrid1->setRows(doses + 1);
    for (int row = 1; row <= doses; ++row) {
        window.msgrid1->setTextMatrix(row, 0, basic::shortDateText(QDate(2021, 1, 1).addDays(row)));
        window.msgrid1->setTextMatrix(row, 1, u"%1. ay"_s.arg(row));
        window.msgrid1->setTextMatrix(row, 2, u"DBT"_s);
        window.msgrid1->setTextMatrix(row, 3, firm);
        window.msgrid1->setTextMatrix(row, 4, note);
    }
    printing::RecordingSurface& printer = recordingPrinter();
    window.printGrid(frmvaccin::PrintedGrid::Doses);
    const QList<Operation> texts = textsOf(printer);
    // The page width is converted to twips because text positions and measured widths are compared
    // with it in that unit.
    const double paperRight = printer.widthToTwips(printer.ScaleWidth());
    const QString titles = window.msgrid1->TextMatrix(0, 0);
    QSet<int> pagesWithTitles;
    QSet<int> pages;
    for (const Operation& text : texts) {
        pages.insert(text.page);
        // Bold tells a column title from an ordinary cell. Collecting page numbers in two sets
        // lets one comparison show that no page lacks its titles.
        if (text.text == titles && text.font.bold)
            pagesWithTitles.insert(text.page);
        // Left edge plus measured width gives the right end of the text; the half twip allows for
        // rounding in the measurement.
        EXPECT_LE(text.at.x() + printing::TextMeasure::width(text.font, text.text), paperRight + 0.5)
            << text.text.toStdString();
        EXPECT_NE(text.text, firm) << "the firm is cut";
        EXPECT_NE(text.text, note) << "the note is cut";
    }
    EXPECT_GE(pages.size(), 2);
    EXPECT_EQ(pagesWithTitles, pages) << "every page begins with the column titles";
    // A cut firm ends with the ellipsis character, and what stands before it must be the beginning
    // of the full name. Dropping that one character with chopped(1) makes the comparison possible.
    const auto cutFirm = std::find_if(texts.begin(), texts.end(), [&firm](const Operation& text) {
        return text.text.endsWith(QChar(0x2026)) && firm.startsWith(text.text.chopped(1));
    });
    EXPECT_NE(cutFirm, texts.end()) << "the firm cut with an ellipsis";
    EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList());
    printing::InstallPrinter(nullptr);
    ui::unload(&window);
}

using windowtest::isOpen;
using windowtest::leave;
using windowtest::Leaving;
using windowtest::LeavingCase;

// The user clicks into the vaccine box and types a vaccine.
void typeDose(frmvaccin& window)
{
    // The window has to be active first, because without a focus widget there is nothing to
    // receive the keys.
    windowtest::showActive(window);
    QTest::mouseClick(window.txtaşı, Qt::LeftButton);
    // The keys go to whatever holds the focus rather than straight to the box, so the test also
    // proves that the click put the focus there.
    QTest::keyClicks(QApplication::focusWidget(), u"BCG"_s);
}

// Each case pairs a way of leaving the entry with an answer to the save question; the expectations
// are worked out from these two values.
class VaccinationWindowLeaving : public ::testing::TestWithParam<LeavingCase> {};

// A dose typed with the keys is saved (Yes), given up (No) or kept in front of the user
// (Cancel) as the user answers, whether the window is closed or a new dose begun.
TEST_P(VaccinationWindowLeaving, ADoseIsSavedGivenUpOrKeptAsTheUserAnswers)
{
    const LeavingCase& given = GetParam();
    // A QPointer turns null when the window is destroyed, so whether it is still open can be asked
    // after leaving; a plain reference would dangle.
    QPointer<frmvaccin> window = &openVaccinationFor();
    typeDose(*window);
    ASSERT_TRUE(window->tbToolBar->ButtonEnabled(u"Save"_s));
    QStringList asked;
    ui::testing::answerMessageBox([&asked, &given](const ui::MessageBoxRequest& box) {
        asked << box.text;
        EXPECT_EQ(box.buttons(), ui::vbYesNoCancel);
        return given.answer;
    });
    leave(*window, given.leaving);
    EXPECT_EQ(asked, QStringList{u"Kayıt yapılsın mı?"_s});
    // Yes stores the first dose, giving "1;"; No and Cancel leave the child without an index row.
    EXPECT_EQ(servicestest::visitNumbers(vaccinationVisitsKey),
              given.answer == ui::vbYes ? std::optional(u"1;"_s) : std::nullopt);
    const bool kept = given.answer == ui::vbCancel;
    // The window stays open for two separate reasons: Cancel stops any way of leaving, and New
    // never closes it whatever the answer.
    EXPECT_EQ(isOpen(window), kept || given.leaving == Leaving::New);
    if (isOpen(window)) {
        EXPECT_EQ(window->txtaşı->text(), kept ? u"BCG"_s : QString());
        EXPECT_EQ(column(*window, 2), given.answer == ui::vbYes ? u"BCG"_s : QString());
        // A kept dose is still unsaved, so unloading asks again and needs an answer ready; No
        // gives it up.
        if (kept)
            ui::testing::answerMessageBox(ui::vbNo);
        ui::unload(window.data());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, VaccinationWindowLeaving, windowtest::everyLeavingAnswer(),
                         windowtest::leavingCaseName);

// What the user has in the fields when picking another dose in the grid: a new dose typed, or
// the dose of the row picked before with its firm typed in.
enum class Entry { NewDose, ChangedDose };
// How the user picks the row: a click on it, or Down with the focus (by Tab) in the grid.
enum class Picking { Click, DownKey };

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct PickingCase {
    const char* name;
    Entry entry;
    Picking picking;
    int answer; // to the save question
};

// The firm stored with a dose.
QString storedFirm(qint64 count)
{
    // Reads past the window, straight from the table, so the tests see what was stored rather than
    // what is shown. A missing dose gives "(none)", which keeps it apart from a dose without a
    // firm; a null firm and an empty one both give an empty text.
    dao::Recordset row =
        dbCorvane.OpenRecordset(u"SELECT Firm FROM Vaccine WHERE Count = ?"_s, {dao::Value(count)});
    if (row.AtEOF())
        return u"(none)"_s;
    const dao::Value firm = row.Fields(0);
    return firm.isNull() ? QString() : firm.toString();
}

class VaccinationWindowPicking : public ::testing::TestWithParam<PickingCase> {};

// A dose in the fields not yet saved is saved (Yes), given up (No) or kept with the grid back on
// its row (Cancel) before the dose the user picks in the grid is loaded, by the mouse or the keys.
TEST_P(VaccinationWindowPicking, AnotherRowLoadsOnlyOnceTheDoseIsSettled)
{
    const PickingCase& given = GetParam();
    QPointer<frmvaccin> window = &openVaccinationFor();
    enter(*window, QDate(2021, 3, 1), u"Polio"_s);
    ASSERT_TRUE(window->Kaydet());
    window->Yeni();
    enter(*window, QDate(2021, 3, 2), u"HIB"_s);
    ASSERT_TRUE(window->Kaydet());
    // Leaves the second dose and empties the fields, so the first pick below finds nothing unsaved
    // to ask about.
    window->Yeni();
    windowtest::showActive(*window);
    controls::Grid& grid = *window->msgrid1;
    ASSERT_EQ(column(*window, 2), u"Polio|HIB"_s);
    // Row 1 is picked first, asking nothing: nothing was typed.
    clickRow(grid, 1);
    ASSERT_EQ(window->txtaşı->text(), u"Polio"_s);
    if (given.entry == Entry::NewDose) {
        QTest::mouseClick(window->tbToolBar->ButtonWidget(u"New"_s), Qt::LeftButton);
        typeDose(*window);
    } else {
        // Polio was saved without a firm, so this typing is the only change to dose 1 and can be
        // looked for in the table afterwards.
        QTest::mouseClick(window->txtfirma, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), u"Sanofi"_s);
    }
    ASSERT_TRUE(window->tbToolBar->ButtonEnabled(u"Save"_s));
    // New lists the grid again with no row current; Down then reaches the first dose.
    const int rowBefore = grid.Row();
    // Down moves one row from the current one: from the title row 0 with a new dose it reaches row
    // 1, from row 1 with a changed dose it reaches row 2. A click goes to row 2 in both cases.
    const int picked = given.picking == Picking::Click ? 2 : rowBefore + 1;
    ASSERT_EQ(rowBefore, given.entry == Entry::NewDose ? 0 : 1);
    const QString pickedVaccine = grid.TextMatrix(picked, 2);
    // The vaccine and number are read before the pick, because saving lists the grid again;
    // afterwards the number identifies the dose whatever row it has.
    const qint64 pickedCount = grid.RowData(picked);

    QStringList asked;
    ui::testing::answerMessageBox([&asked, &given](const ui::MessageBoxRequest& box) {
        asked << box.text;
        EXPECT_EQ(box.buttons(), ui::vbYesNoCancel);
        return given.answer;
    });
    if (given.picking == Picking::Click) {
        clickRow(grid, 2);
    } else {
        // The limit of 12 ends the search if Tab never reaches the grid, so the assertion below
        // fails instead of the loop running on.
        for (int tab = 0; tab < 12 && QApplication::focusWidget() != &grid; ++tab)
            windowtest::pressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &grid);
        windowtest::pressKey(Qt::Key_Down);
    }
    // The question's wording depends on the entry: a new dose is asked about as a record, a loaded
    // one as a change to it.
    EXPECT_EQ(asked, QStringList{dilmetni(given.entry == Entry::NewDose ? u"msgkayityapilsinmi"_s
                                                                        : u"msgdegisiklikyapilsinmi"_s)});

    const bool saved = given.answer == ui::vbYes;
    const bool savedNew = saved && given.entry == Entry::NewDose;
    // A saved new dose gets number 3 and comes last, its date being later than the two in March.
    // Saving a changed dose adds no number.
    EXPECT_EQ(servicestest::visitNumbers(vaccinationVisitsKey), savedNew ? u"1;2;3;"_s : u"1;2;"_s);
    // Dose 1 is the one edited, so its firm may differ only after Yes to a change. A firm written
    // to it in any other case would mean that the entry was saved to the wrong dose or against the
    // answer.
    EXPECT_EQ(storedFirm(1), saved && given.entry == Entry::ChangedDose ? u"Sanofi"_s : QString());
    EXPECT_EQ(column(*window, 2), savedNew ? u"Polio|HIB|BCG"_s : u"Polio|HIB"_s);
    if (given.answer == ui::vbCancel) {
        // The dose stays, and the grid stays on the row it was on.
        EXPECT_EQ(window->txtaşı->text(), given.entry == Entry::NewDose ? u"BCG"_s : u"Polio"_s);
        EXPECT_EQ(window->txtfirma->text(), given.entry == Entry::NewDose ? QString() : u"Sanofi"_s);
        EXPECT_EQ(grid.Row(), rowBefore);
        EXPECT_TRUE(window->tbToolBar->ButtonEnabled(u"Save"_s));
        // The dose kept by Cancel raises the question once more when the window is unloaded below,
        // so No is queued for it. The other answers leave nothing unsaved.
        ui::testing::answerMessageBox(ui::vbNo);
    } else {
        // The dose picked is the one loaded, and its row the grid's current one.
        EXPECT_EQ(window->txtaşı->text(), pickedVaccine);
        // Compared with the table, this shows that a firm typed for the previous dose did not stay
        // in the field when the picked dose was loaded.
        EXPECT_EQ(window->txtfirma->text(), storedFirm(pickedCount));
        EXPECT_EQ(window->txtnumara->text(), QString::number(pickedCount));
        EXPECT_EQ(grid.RowData(grid.Row()), pickedCount);
        // The focus stays in the grid after loading, so a user moving with the keys can go
        // straight on to the next row.
        EXPECT_EQ(QApplication::focusWidget(), &grid);
        EXPECT_FALSE(window->tbToolBar->ButtonEnabled(u"Save"_s));
    }
    ui::unload(window.data());
    EXPECT_FALSE(isOpen(window));
}

// Clicks are tried with all three answers for both kinds of entry, the Down key with two answers
// for each. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, VaccinationWindowPicking,
    ::testing::Values(PickingCase{"NewClickYes", Entry::NewDose, Picking::Click, ui::vbYes},
                      PickingCase{"NewClickNo", Entry::NewDose, Picking::Click, ui::vbNo},
                      PickingCase{"NewClickCancel", Entry::NewDose, Picking::Click, ui::vbCancel},
                      PickingCase{"NewDownYes", Entry::NewDose, Picking::DownKey, ui::vbYes},
                      PickingCase{"NewDownCancel", Entry::NewDose, Picking::DownKey, ui::vbCancel},
                      PickingCase{"ChangedClickYes", Entry::ChangedDose, Picking::Click, ui::vbYes},
                      PickingCase{"ChangedClickNo", Entry::ChangedDose, Picking::Click, ui::vbNo},
                      PickingCase{"ChangedClickCancel", Entry::ChangedDose, Picking::Click, ui::vbCancel},
                      PickingCase{"ChangedDownNo", Entry::ChangedDose, Picking::DownKey, ui::vbNo},
                      PickingCase{"ChangedDownCancel", Entry::ChangedDose, Picking::DownKey, ui::vbCancel}),
    [](const ::testing::TestParamInfo<PickingCase>& info) { return std::string(info.param.name); });

// Yes to saving, and the save refused (the card deleted at another workstation, and the user
// keeps the entry): Esc and New leave the window open with the dose typed.
TEST(VaccinationWindow, ARefusedSaveKeepsTheWindowWithTheDose)
{
    for (const Leaving leaving : {Leaving::Esc, Leaving::New}) {
        // Each round prepares the child and window anew, because the round before deleted the
        // child's card.
        QPointer<frmvaccin> window = &openVaccinationFor();
        typeDose(*window);
        // The card goes after the dose is typed and before it is saved, so the entry looks valid
        // until the save itself.
        dbPersonal.Execute(u"DELETE FROM IDCard WHERE Name = ?"_s, {dao::Value(vaccinatedChild)});
        // Two boxes follow each other, and the answers must be queued in that order: Yes to the
        // save question, then No to the message that the card is gone.
        ui::testing::answerMessageBox(ui::vbYes);
        QString refusal;
        ui::testing::answerMessageBox([&refusal](const ui::MessageBoxRequest& box) {
            refusal = box.text;
            return int(ui::vbNo);
        });
        leave(*window, leaving);
        EXPECT_EQ(refusal, dilmetni(u"msgkartartikyok"_s));
        EXPECT_EQ(servicestest::visitNumbers(vaccinationVisitsKey), std::nullopt);
        // An assertion rather than an expectation, because the lines after it use the window and
        // would go through a null pointer if it had closed.
        ASSERT_TRUE(isOpen(window));
        EXPECT_EQ(window->txtaşı->text(), u"BCG"_s);
        // The refused dose is still unsaved, so closing asks again; No drops it and lets the next
        // round start without this window.
        ui::testing::answerMessageBox(ui::vbNo);
        ui::unload(window.data());
    }
}

} // namespace
