// The growth record window: visits saved, listed by date with the age and the measurements,
// changed and deleted, the person's growth row of the visit index following each; the
// measurement boxes; the visit date; and the grid printed.

#include "PaediatricsFixture.h"
#include "core/DatabaseHandles.h"
#include "exam/FrmExam.h"
#include "growth/ReferencePanel.h"
#include "paediatrics/PaediatricsOpening.h"
#include "paediatrics/frmpersantil.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/ProportionalLayout.h"
#include "platform/controls/Twips.h"
#include "platform/settings/Registry.h"
#include "platform/dao/Recordset.h"
#include "platform/print/PictureBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/VisitIndexRows.h"
#include "support/windows/CaptionCoverage.h"
#include "support/windows/GridCells.h"
#include "support/windows/KeyboardWalk.h"
#include "support/windows/DarkDesktop.h"
#include "support/windows/PdfInk.h"
#include "support/windows/PdfText.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace paediatricstest;

namespace {

const QString growthChild = u"Ali Can*"_s;
const QString growthVisitsKey = u"PediatricsPer\\"_s + growthChild;

frmpersantil& openGrowthRecordFor(const QString& birth = u"01.01.2020"_s)
{
    basic::setClockForTest(QDateTime(today, QTime(10, 0)));
    loadMain(growthChild, birth);
    return ui::Windows::get<frmpersantil>();
}

void enter(frmpersantil& window, QDate day, const QString& weight, const QString& height,
           const QString& head = QString())
{
    window.txttarih->setDate(day);
    window.txtkilo->setText(weight);
    window.txtboy->setText(height);
    window.txtbaşçevresi->setText(head);
}

QString column(const frmpersantil& window, int column)
{
    QStringList cells;
    for (int row = 1; row < window.msgrid1->Rows(); ++row)
        cells << window.msgrid1->TextMatrix(row, column);
    return cells.join(u'|');
}

TEST(GrowthRecordWindow, OpensEmptyForAChildWithoutVisits)
{
    frmpersantil& window = openGrowthRecordFor();
    EXPECT_EQ(window.lblisim->text(), growthChild);
    EXPECT_EQ(window.msgrid1->Rows(), 1);
    EXPECT_EQ(window.msgrid1->Cols(), 7);
    EXPECT_EQ(window.msgrid1->TextMatrix(0, 2), u"Kilo"_s);
    EXPECT_EQ(window.txttarih->date(), today);
    for (const char* button : {"New", "Save", "Delete", "grafik"})
        EXPECT_FALSE(window.tbToolBar->ButtonEnabled(QString::fromLatin1(button))) << button;
    EXPECT_FALSE(window.menuItem(u"mnuonizleme"_s)->isEnabled());
    EXPECT_FALSE(window.menuItem(u"mnuyazdır"_s)->isEnabled());
    EXPECT_FALSE(window.Lblyaş->text().isEmpty());
    EXPECT_TRUE(window.lbldtcins->text().contains(u"01.01.2020"_s));
    EXPECT_EQ(windowtest::uncaptionedControls(window, {u"lblisim"_s, u"lbldtcins"_s, u"Lblyaş"_s, u"lblsablonno"_s}),
              QStringList());
    ui::unload(&window);
}

TEST(GrowthRecordWindow, VisitsAreSavedUnderReservedNumbersAndListedByDateWithTheAge)
{
    frmpersantil& window = openGrowthRecordFor();
    enter(window, QDate(2021, 5, 1), u"9800"_s, u"76,5"_s, u"46"_s);
    EXPECT_TRUE(window.tbToolBar->ButtonEnabled(u"Save"_s));
    ASSERT_TRUE(window.Kaydet());
    EXPECT_EQ(window.txtnumara->text(), u"1"_s);
    EXPECT_TRUE(window.tbToolBar->ButtonEnabled(u"Delete"_s));
    window.Yeni();
    EXPECT_FALSE(window.menuItem(u"mnuyazdır"_s)->isEnabled()) << "a new visit prints nothing";
    enter(window, QDate(2021, 1, 1), u"9000"_s, u"73"_s);
    ASSERT_TRUE(window.Kaydet());
    EXPECT_EQ(window.txtnumara->text(), u"2"_s);
    EXPECT_EQ(column(window, 0), u"01.01.2021|01.05.2021"_s);
    EXPECT_EQ(column(window, 1), window.msgrid1->TextMatrix(1, 1) + u'|' + window.msgrid1->TextMatrix(2, 1));
    EXPECT_NE(window.msgrid1->TextMatrix(1, 1), window.msgrid1->TextMatrix(2, 1)) << "the age at each visit";
    EXPECT_EQ(column(window, 2), u"9000|9800"_s);
    EXPECT_EQ(column(window, 3), u"73|76,5"_s);
    EXPECT_EQ(column(window, 4), u"|46"_s);
    EXPECT_EQ(servicestest::visitNumbers(growthVisitsKey), u"2;1;"_s);
    EXPECT_TRUE(window.menuItem(u"mnuyazdır"_s)->isEnabled());

    // Opened again, the same visits in the same order.
    ui::unload(&window);
    frmpersantil& again = ui::Windows::get<frmpersantil>();
    EXPECT_EQ(column(again, 0), u"01.01.2021|01.05.2021"_s);
    ui::unload(&again);
}

// Every cell of the grid, row by row.
QStringList gridCells(const frmpersantil& window)
{
    QStringList rows;
    for (int row = 0; row < window.msgrid1->Rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < window.msgrid1->Cols(); ++column)
            cells << window.msgrid1->TextMatrix(row, column);
        rows << cells.join(u'|');
    }
    return rows;
}

// After a save the grid shows what opening the window afresh shows: the saved visit in its date's
// place among the others, with its age, its cells whole in columns widened for them, and a
// changed visit's new values in place of its old ones.
TEST(GrowthRecordWindow, AfterASaveTheGridShowsWhatAFreshOpeningShows)
{
    frmpersantil& window = openGrowthRecordFor();
    enter(window, QDate(2021, 1, 1), u"9000"_s, u"73"_s);
    ASSERT_TRUE(window.Kaydet());
    window.Yeni();
    enter(window, QDate(2021, 9, 1), u"10500"_s, u"80"_s);
    ASSERT_TRUE(window.Kaydet());
    window.Yeni();
    enter(window, QDate(2021, 5, 1), u"12345678"_s, u"1234,567"_s, u"12345678"_s);
    window.txtgöğüsçevresi->setText(u"12345678"_s);
    window.txtkarınçevresi->setText(u"12345678"_s);
    ASSERT_TRUE(window.Kaydet());
    EXPECT_EQ(column(window, 0), u"01.01.2021|01.05.2021|01.09.2021"_s);
    EXPECT_EQ(column(window, 2), u"9000|12345678|10500"_s);
    EXPECT_EQ(column(window, 6), u"|12345678|"_s);
    EXPECT_TRUE(windowtest::cutGridCells(window).isEmpty()) << windowtest::cutGridCells(window).join(u'\n').toStdString();

    // The first visit changed: its new weight in its row, the others as they were.
    window.msgrid1->setRow(1);
    window.txtkilo->setText(u"9100"_s);
    ASSERT_TRUE(window.Kaydet());
    EXPECT_EQ(column(window, 2), u"9100|12345678|10500"_s);
    const QStringList shown = gridCells(window);
    ui::unload(&window);
    frmpersantil& again = ui::Windows::get<frmpersantil>();
    EXPECT_EQ(gridCells(again), shown);
    ui::unload(&again);
}

TEST(GrowthRecordWindow, AChangedVisitKeepsItsNumberAndMovesToItsNewDate)
{
    frmpersantil& window = openGrowthRecordFor();
    enter(window, QDate(2021, 5, 1), u"9800"_s, u"76"_s);
    ASSERT_TRUE(window.Kaydet());
    window.Yeni();
    window.msgrid1->setRow(1);
    EXPECT_EQ(window.txtkilo->text(), u"9800"_s);
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(u"Save"_s));
    window.txttarih->setDate(QDate(2021, 5, 3));
    window.txtkilo->setText(u"9900"_s);
    ASSERT_TRUE(window.Kaydet());
    EXPECT_EQ(window.txtnumara->text(), u"1"_s);
    EXPECT_EQ(column(window, 0), u"03.05.2021"_s);
    EXPECT_EQ(column(window, 2), u"9900"_s);
    ui::unload(&window);
}

TEST(GrowthRecordWindow, MeasurementsTakeNumbersOnlyAndLengthsTakeTheDecimalComma)
{
    frmpersantil& window = openGrowthRecordFor();
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {window.txtkilo, "98a00", "9800"},  {window.txtkilo, "9.5", "9.5"},
        {window.txtboy, "76.5", "76,5"},     {window.txtbaşçevresi, "4x6.2", "46,2"},
        {window.txtgöğüsçevresi, "50.", "50,"},
        // A second separator is typed as it comes; the save refuses what fits no number.
        {window.txtkarınçevresi, "4,5.1", "4,5,1"},
    };
    for (const Case& row : cases) {
        row.box->clear();
        QTest::keyClicks(row.box, QString::fromLatin1(row.typed));
        EXPECT_EQ(row.box->text(), QString::fromLatin1(row.kept)) << row.typed;
    }
    // Closing asks about the visit typed; No gives it up.
    ui::testing::answerMessageBox(ui::vbNo);
    EXPECT_TRUE(ui::unload(&window));
}

TEST(GrowthRecordWindow, SaveNeedsAMeasurementOrANoteAndNewAsksForTheUnsavedEntries)
{
    frmpersantil& window = openGrowthRecordFor();
    window.txttarih->setDate(QDate(2021, 5, 1));
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(u"Save"_s));
    EXPECT_TRUE(window.tbToolBar->ButtonEnabled(u"New"_s));
    window.txtöneri->setPlainText(u"vitamin D"_s);
    EXPECT_TRUE(window.tbToolBar->ButtonEnabled(u"Save"_s));
    QString asked;
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
        asked = box.text;
        return int(ui::vbNo);
    });
    window.Yeni();
    EXPECT_EQ(asked, u"Kayıt yapılsın mı?"_s);
    EXPECT_TRUE(window.txtöneri->toPlainText().isEmpty());
    EXPECT_EQ(servicestest::visitNumbers(growthVisitsKey), std::nullopt);
    ui::unload(&window);
}

TEST(GrowthRecordWindow, LeavingTheDateOnAListedVisitShowsIt)
{
    frmpersantil& window = openGrowthRecordFor();
    enter(window, QDate(2021, 2, 1), u"9000"_s, u"73"_s);
    window.txtfizikmuayene->setPlainText(u"normal"_s);
    ASSERT_TRUE(window.Kaydet());
    window.Yeni();
    enter(window, QDate(2021, 2, 1), u"1"_s, u"2"_s);
    // The measurement typed is not given up unasked: No drops it for the visit of that day.
    ui::testing::answerMessageBox(ui::vbNo);
    window.dateLeft();
    EXPECT_EQ(window.txtnumara->text(), u"1"_s);
    EXPECT_EQ(window.txtkilo->text(), u"9000"_s);
    EXPECT_EQ(window.txtfizikmuayene->toPlainText(), u"normal"_s);
    ui::unload(&window);
}

TEST(GrowthRecordWindow, TheExaminationsButtonShowsWhetherTheChildHasVisits)
{
    frmpersantil& window = openGrowthRecordFor();
    FrmExam& exam = ui::Windows::get<FrmExam>();
    exam.lblisim->setText(growthChild);
    enter(window, QDate(2021, 3, 1), u"9000"_s, u"70"_s);
    ASSERT_TRUE(window.Kaydet());
    EXPECT_EQ(servicestest::visitNumbers(growthVisitsKey), u"1;"_s);
    EXPECT_EQ(exam.tbToolBar->ButtonImage(u"fizikgelişme"_s), u"fizikgelişmev"_s);
    QString asked;
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
        asked = box.text;
        return int(ui::vbYes);
    });
    window.Sil();
    EXPECT_TRUE(asked.endsWith(u"01.03.2021"_s)) << asked.toStdString();
    EXPECT_EQ(window.msgrid1->Rows(), 1);
    EXPECT_EQ(servicestest::visitNumbers(growthVisitsKey), std::nullopt);
    EXPECT_EQ(exam.tbToolBar->ButtonImage(u"fizikgelişme"_s), u"fizikgelişme"_s);
    EXPECT_FALSE(window.menuItem(u"mnuonizleme"_s)->isEnabled());
    ui::unload(&window);
    ui::unload(&exam);
}

TEST(GrowthRecordWindow, AVisitDeletedElsewhereIsReportedAndNoOtherRowIsEdited)
{
    frmpersantil& window = openGrowthRecordFor();
    enter(window, QDate(2021, 3, 1), u"9000"_s, u"70"_s);
    ASSERT_TRUE(window.Kaydet());
    window.Yeni();
    enter(window, QDate(2021, 3, 2), u"9100"_s, u"71"_s);
    ASSERT_TRUE(window.Kaydet());
    window.msgrid1->setRow(1);
    ASSERT_EQ(window.txtnumara->text(), u"1"_s);
    window.txtkilo->setText(u"5"_s);
    dbCorvane.Execute(u"DELETE FROM Persantil WHERE Count = 1"_s, {});

    QString asked;
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
        asked = box.text;
        return int(ui::vbNo);
    });
    window.Kaydet();
    EXPECT_TRUE(asked.contains(u"başka"_s) || asked.contains(u"another"_s)) << asked.toStdString();
    dao::Recordset rows = dbCorvane.OpenRecordset(u"SELECT Count, Weight FROM Persantil"_s, {});
    ASSERT_FALSE(rows.AtEOF());
    EXPECT_EQ(rows.Fields(0).toLongLong(), 2);
    EXPECT_EQ(rows.Fields(1).toString(), u"9100"_s) << "the other visit is untouched";

    // Picking a row whose visit is gone is told too, and loads nothing.
    window.Yeni();
    dbCorvane.Execute(u"DELETE FROM Persantil WHERE Count = 2"_s, {});
    ui::testing::answerMessageBox(ui::vbOK);
    window.msgrid1->setRow(1);
    EXPECT_TRUE(window.txtkilo->text().isEmpty());
    EXPECT_EQ(window.msgrid1->Rows(), 1);
    ui::unload(&window);
}

TEST(GrowthRecordWindow, ADateAfterTodayOrBeforeTheBirthIsRefused)
{
    frmpersantil& window = openGrowthRecordFor(u"01.01.2020"_s);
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

// The panel drawn afresh on a box of the given size in pixels.
QImage referenceDrawing(growth::Sex sex, int months, QSize pixels)
{
    printing::PictureBox box;
    box.SetSizeTwips(controls::pixelsToTwips(pixels.width()), controls::pixelsToTwips(pixels.height()));
    growth::setUpReferencePanel(box);
    growth::drawReferencePanelFor(box, sex, months);
    return box.image();
}

// The reference values follow the age at the visit: the tables to 24 months up to that age,
// the tables to 18 years from 25 months, a new bracket even where the age label stays the same;
// a child whose sex is not chosen gets the girls'.
TEST(GrowthRecordWindow, TheReferencePanelFollowsTheAgeAtTheVisit)
{
    frmpersantil& window = openGrowthRecordFor(u"10.03.2019"_s);
    struct Case {
        QDate day;
        int months;
    };
    // From 12 years the label shows whole years: 149 and 150 months are both "12", but of two
    // brackets.
    const Case cases[] = {{QDate(2021, 3, 10), 24}, {QDate(2021, 4, 9), 24}, {QDate(2021, 4, 10), 25},
                          {QDate(2019, 9, 10), 6}, {QDate(2031, 8, 10), 149}, {QDate(2031, 9, 10), 150},
                          {QDate(2032, 2, 10), 155}, {QDate(2032, 3, 10), 156}};
    for (const Case& row : cases) {
        window.txttarih->setDate(row.day);
        window.setAgeLabel();
        EXPECT_EQ(window.Normal->image(), referenceDrawing(growth::Sex::Girl, row.months, window.Normal->size()))
            << row.day.toString().toStdString();
    }
    EXPECT_NE(referenceDrawing(growth::Sex::Girl, 6, window.Normal->size()),
              referenceDrawing(growth::Sex::Girl, 7, window.Normal->size()))
        << "a drawing of each age";
    ui::unload(&window);
}

// The part of a drawing that is not its background: its right and bottom edges in pixels.
QSize drawnExtent(const QImage& drawing, QRgb background)
{
    QSize extent;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            if (drawing.pixel(x, y) != background)
                extent = extent.expandedTo(QSize(x + 1, y + 1));
    return extent;
}

// At the window's design size the box shows the whole panel, both groups of each table: drawn
// on a box far larger than needed, every drawn pixel lies inside the window's box.
TEST(GrowthRecordWindow, TheReferencePanelShowsItsWholeDrawing)
{
    frmpersantil& window = openGrowthRecordFor(u"10.03.2019"_s);
    const QSize ample = window.Normal->size() * 2;
    for (const int months : {6, 30, 150}) {
        printing::PictureBox box;
        box.SetSizeTwips(controls::pixelsToTwips(ample.width()), controls::pixelsToTwips(ample.height()));
        growth::setUpReferencePanel(box);
        const QRgb background = box.image().pixel(0, 0);
        for (const growth::Sex sex : {growth::Sex::Girl, growth::Sex::Boy}) {
            growth::drawReferencePanelFor(box, sex, months);
            const QSize needed = drawnExtent(box.image(), background);
            EXPECT_LE(needed.width(), window.Normal->width()) << months << " months";
            EXPECT_LE(needed.height(), window.Normal->height()) << months << " months";
        }
    }
    ui::unload(&window);
}

// A resize draws the panel again for the box's new size: made smaller the box shows the drawing
// at that size, grown back the whole drawing again.
TEST(GrowthRecordWindow, AResizeDrawsTheReferencePanelAgain)
{
    frmpersantil& window = openGrowthRecordFor(u"10.03.2019"_s);
    window.show();
    window.txttarih->setDate(QDate(2019, 9, 10));
    window.setAgeLabel();
    const QSize design = window.size();
    for (const QSize size : {controls::twipsToPixels(QSize(7000, 6000)), design}) {
        window.resize(size);
        EXPECT_EQ(window.Normal->image(), referenceDrawing(growth::Sex::Girl, 6, window.Normal->size()))
            << size.width() << " x " << size.height();
    }
    ui::unload(&window);
}

TEST(GrowthRecordWindow, TheGridPrintsOnThePageTemplateWithTheName)
{
    frmpersantil& window = openGrowthRecordFor();
    enter(window, QDate(2021, 4, 11), u"9500"_s, u"74,5"_s, u"45"_s);
    ASSERT_TRUE(window.Kaydet());
    window.lblsablonno->setText(u"2"_s);
    const QString file = printToPdf(u"growth.pdf"_s);
    window.menuItem(u"mnuyazdır"_s)->trigger();
    ASSERT_TRUE(QFile::exists(file));
    const QString text = windowtest::pdfText(file);
    EXPECT_TRUE(text.contains(u"Ali Can"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Can*"_s));
    for (const QString& expected : {u"Kilo"_s, u"11.04.2021"_s, u"9500"_s, u"74,5"_s, u"45"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in\n" << text.toStdString();
    ui::unload(&window);
}

// On a desktop of a dark palette the grid, the name and the page print dark on white paper.
TEST(GrowthRecordWindow, OnADarkDesktopThePagePrintsDarkOnWhitePaper)
{
    const windowtest::DarkDesktopScope dark;
    frmpersantil& window = openGrowthRecordFor();
    enter(window, QDate(2021, 4, 11), u"9500"_s, u"74,5"_s, u"45"_s);
    ASSERT_TRUE(window.Kaydet());
    window.lblsablonno->setText(u"2"_s);
    const QString file = printToPdf(u"koyu-growth.pdf"_s);
    window.menuItem(u"mnuyazdır"_s)->trigger();
    int words = 0;
    EXPECT_EQ(windowtest::unreadWords(file, &words).join(u'\n').toStdString(), "");
    EXPECT_GE(words, 5);
    ui::unload(&window);
}

TEST(GrowthRecordWindow, TheMainWindowsItemOpensItCaptioned)
{
    frmpersantil& window = openGrowthRecordFor();
    ui::unload(&window);
    QString caption;
    ui::testing::answerModal([&caption](QWidget& shown) {
        caption = shown.windowTitle();
        shown.close();
    });
    openGrowthRecord(nullptr);
    EXPECT_FALSE(caption.isEmpty());
    EXPECT_FALSE(ui::Windows::isLoaded<frmpersantil>());
}

} // namespace

namespace {

QString geometrySetting(const char* growthVisitsKey)
{
    return registry::GetSetting(u"Corvane"_s, u"Pediatrics"_s,
                                u"Pediatrics"_s + QString::fromUtf8(growthVisitsKey));
}

TEST(GrowthRecordWindow, KeepsItsSizeAndStateBetweenOpeningsPerSpeciality)
{
    using controls::ProportionalLayout;
    // A size of the user's own, larger than the design (9720 x 6900 twips).
    frmpersantil& first = openGrowthRecordFor();
    first.resize(controls::twipsToPixels(QSize(10800, 7800)));
    ui::unload(&first);
    EXPECT_EQ(geometrySetting("Per. Width"), u"10800"_s);
    EXPECT_EQ(geometrySetting("Per. Height"), u"7800"_s);
    EXPECT_EQ(geometrySetting("Per. WindowState"), u"0"_s);

    frmpersantil& second = openGrowthRecordFor();
    EXPECT_EQ(second.size(), controls::twipsToPixels(QSize(10800, 7800)));
    second.show();
    // The controls follow the size: the grid spans the same share of the width.
    const QSize outer = ProportionalLayout::outerSizeInTwips(&second);
    EXPECT_NEAR(second.msgrid1->width(), controls::twipsToPixels(9480.0 * outer.width() / 9720), 1);
    second.setWindowState(Qt::WindowMaximized);
    ui::unload(&second);
    EXPECT_EQ(geometrySetting("Per. WindowState"), u"2"_s);
    EXPECT_EQ(geometrySetting("Per. Width"), u"10800"_s) << "a maximised window keeps the normal size";
}

TEST(GrowthRecordWindow, ASmallerWindowSpringsBackTo7000By6000Twips)
{
    frmpersantil& window = openGrowthRecordFor();
    window.show();
    window.resize(controls::twipsToPixels(QSize(5000, 4000)));
    const QSize outer = controls::ProportionalLayout::outerSizeInTwips(&window);
    EXPECT_GE(outer.width(), 7000);
    EXPECT_LT(outer.width(), 7015);
    EXPECT_GE(outer.height(), 6000);
    EXPECT_LT(outer.height(), 6015);
    ui::unload(&window);
}

// A weight typed with the keys, then Esc: the window asks whether the visit is to be saved;
// Cancel keeps the window with the weight, Yes stores the visit and closes it.
TEST(GrowthRecordWindow, EscOnATypedVisitAsksWhetherToSaveIt)
{
    QPointer<frmpersantil> window = &openGrowthRecordFor();
    windowtest::showActive(*window);
    QTest::mouseClick(window->txtkilo, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), u"9500"_s);
    QStringList asked;
    const auto answer = [&asked](int button) {
        ui::testing::answerMessageBox([&asked, button](const ui::MessageBoxRequest& box) {
            asked << box.text;
            EXPECT_EQ(box.buttons(), ui::vbYesNoCancel);
            return button;
        });
    };
    answer(ui::vbCancel);
    windowtest::pressKey(Qt::Key_Escape);
    ASSERT_TRUE(ui::Windows::instance().isLoaded(window.data()));
    EXPECT_EQ(window->txtkilo->text(), u"9500"_s);
    EXPECT_EQ(servicestest::visitNumbers(growthVisitsKey), std::nullopt);
    answer(ui::vbYes);
    windowtest::pressKey(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull() || !ui::Windows::instance().isLoaded(window.data()));
    EXPECT_EQ(asked, QStringList(2, u"Kayıt yapılsın mı?"_s));
    EXPECT_EQ(servicestest::visitNumbers(growthVisitsKey), u"1;"_s);
}

} // namespace
