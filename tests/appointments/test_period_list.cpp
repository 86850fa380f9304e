// The period list and the printouts of both appointment lists: the period's bounds, its
// order and colours, its settings record 25; the day list's title, template, font and record
// 24; both lists printed to PDF and read back.

#include "appointments/frmallap.h"
#include "appointments/frmappoint.h"
#include "core/ProgramVariables.h"
#include "core/SettingRecords.h"
#include "data/SettingFile.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/RecordingSurface.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "print/frmpattern.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/CaptionCoverage.h"
#include "support/windows/Overprint.h"
#include "support/windows/PdfText.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace servicestest;

namespace {

// The literal is too large for a signed 32-bit integer, so the cast turns it into -2147483636, the
// form in which it compares equal to the signed colour the grid reports for a cell.
constexpr std::int32_t cameColour = std::int32_t(0x8000000C);

// Tests work on the real window objects: they store appointments, open a window through
// ui::Windows, press its controls and read the grid, the settings record or the printed page. A
// test that opens a window also unloads it, because the next opening has to build it again from
// the clock and the stored settings.
class PeriodList : public testing::Test {
protected:
    void SetUp() override
    {
        openDatabases();
        // The workstation number is a program variable that outlives the fixture, so it is set
        // afresh for each test and does not depend on which test ran before.
        istasyonsayisi = u"3"_s;
    }
    // openOn pins the clock for the whole process. Without the reset a later test would still see
    // the pinned day, and the tests that store appointments on QDate::currentDate() would disagree
    // with their windows about today.
    void TearDown() override { basic::resetClock(); }

    // Opens the period list as if the program were started at 09:00 on the given day. The caller
    // unloads the window before asking for another day.
    static frmallap& openOn(QDate today)
    {
        // The clock is set before the window is fetched, because the window takes both of its
        // bounds from the clock while it opens.
        basic::setClockForTest(QDateTime(today, QTime(9, 0)));
        return ui::Windows::get<frmallap>();
    }

    // Each row becomes one text of the day, the time and the name, so a single comparison checks
    // the content and the order together. Grid row 0 is the header and is skipped; a grid with
    // only its header gives an empty list.
    static QStringList rows(const frmallap& list)
    {
        QStringList shown;
        for (int row = 1; row < list.msgrid1->Rows(); ++row)
            shown << list.msgrid1->TextMatrix(row, 0) + u' ' + list.msgrid1->TextMatrix(row, 1) + u' ' +
                         list.msgrid1->TextMatrix(row, 2);
        return shown;
    }

    // Prints into a PDF file of the test's folder and returns its text.
    static QString printedPdf(const std::function<void()>& print, const QString& name)
    {
        const QString file = QDir(testsupport::programFolder()).filePath(name);
        // Takes out a surface that another test may have installed, such as the recording one of
        // the overprint test, so that the output goes to the PDF file chosen on the next line.
        printing::InstallPrinter(nullptr);
        printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
        print();
        // A printout that wrote nothing yields a text that names the reason, so the failure
        // message of the caller's check shows it at once. The file is read straight after print()
        // returns, so the printing has to be finished by then.
        return QFile::exists(file) ? windowtest::pdfText(file) : u"<no file>"_s;
    }
};

} // namespace

TEST_F(PeriodList, OpensOnTodayAndTheSameDayOfTheNextMonthWithOnlyItsHeader)
{
    // A day that the next month lacks falls back to that month's last day: 31 January gives 28
    // February in 2026 and 29 February in 2028, and 31 March gives 30 April. 15 December carries
    // over into the next year.
    const struct {
        QDate today;
        QDate last;
    } cases[] = {
        {QDate(2026, 1, 31), QDate(2026, 2, 28)},
        {QDate(2028, 1, 31), QDate(2028, 2, 29)},
        {QDate(2026, 3, 31), QDate(2026, 4, 30)},
        {QDate(2026, 12, 15), QDate(2027, 1, 15)},
    };
    for (const auto& given : cases) {
        frmallap& list = openOn(given.today);
        EXPECT_EQ(list.dpt1->date(), given.today);
        EXPECT_EQ(list.dpt2->date(), given.last) << given.today.toString().toStdString();
        // Opening sets the bounds but lists nothing; rows appear only after ButListele is pressed.
        EXPECT_EQ(list.msgrid1->Rows(), 1);
        // A window left loaded would keep the bounds of this case, and the next case would check
        // the wrong day.
        ui::unload(&list);
    }
}

TEST_F(PeriodList, ListsTheWholePeriodByDayAndTimeWithTheCameRowsColoured)
{
    const QDate first(2026, 5, 1);
    // The rows are stored out of order and lie on both edges of the period: the first and the last
    // day belong to it, the day before (30 April) and the day after (1 June) do not. Insertion
    // order therefore cannot pass for the sorted one.
    addAppointment(u"Son"_s, QDate(2026, 5, 31), u"08:00:00"_s, QString(), dao::Value(0));
    addAppointment(u"Öğle"_s, first, u"12:00:00"_s, QString(), dao::Value(1));
    addAppointment(u"Sabah"_s, first, u"09:00:00"_s, QString(), dao::Value(0));
    addAppointment(u"Önce"_s, first.addDays(-1), u"09:00:00"_s, QString(), dao::Value(0));
    addAppointment(u"Sonra"_s, QDate(2026, 6, 1), u"09:00:00"_s, QString(), dao::Value(0));
    frmallap& list = openOn(first);
    // Opened on 1 May, the list proposes 1 June as its last day, which would take in the
    // appointment named Sonra. Setting 31 May leaves it just outside.
    list.dpt2->setDate(QDate(2026, 5, 31));
    list.ButListele->click();
    const QString d1 = basic::shortDateText(first);
    // The day sorts before the time: the 08:00 appointment of 31 May comes after both of 1 May,
    // although its hour is the earliest of the three.
    EXPECT_EQ(rows(list), QStringList({d1 + u" 09:00:00 Sabah"_s, d1 + u" 12:00:00 Öğle"_s,
                                       basic::shortDateText(QDate(2026, 5, 31)) + u" 08:00:00 Son"_s}));
    for (int column = 0; column < 5; ++column) {
        // CellForeColor answers for the current cell, so the row and column are moved first. Row 2
        // is the 12:00 appointment, the one stored with 1; its columns 0 to 3 carry the colour and
        // column 4 does not.
        list.msgrid1->setRow(2);
        list.msgrid1->setCol(column);
        EXPECT_EQ(list.msgrid1->CellForeColor() == cameColour, column < 4) << column;
    }
    // 2 June lies after the last day of 31 May. The three rows of the earlier listing must go as
    // well, leaving only the header.
    list.dpt1->setDate(QDate(2026, 6, 2));
    list.ButListele->click();
    EXPECT_EQ(list.msgrid1->Rows(), 1) << "a first day after the last lists nothing";
    ui::unload(&list);
}

TEST_F(PeriodList, KeepsItsTemplateAndFontInRecord25AndIgnoresAnotherWindowsRecord)
{
    frmallap& list = openOn(QDate(2026, 5, 1));
    list.printing.lblsablonno->setText(u"7"_s);
    list.printing.settings.font.name = u"Liberation Serif"_s;
    list.printing.settings.font.size = 14;
    list.printing.settings.font.bold = true;
    // The values must survive the unloading of the window, since the next one is built anew and
    // can know them only from the stored record.
    ui::unload(&list);
    frmallap& again = ui::Windows::get<frmallap>();
    EXPECT_EQ(again.printing.lblsablonno->text(), u"7"_s);
    EXPECT_EQ(again.printing.settings.font.name, u"Liberation Serif"_s);
    EXPECT_EQ(again.printing.settings.font.size, 14);
    EXPECT_TRUE(again.printing.settings.font.bold);
    ui::unload(&again);

    // The record is read into the shared buffer ayartamponu, only the window name in it is
    // changed, and it is written back. The template 7 and the bold font are still in the record,
    // so the defaults found below show that the name alone made the window refuse it.
    readSettingRecord(periodListRecord);
    ayartamponu.formadi = u"frmappoint"_s;
    writeSettingRecord(periodListRecord);
    frmallap& other = ui::Windows::get<frmallap>();
    EXPECT_EQ(other.printing.lblsablonno->text(), u"0"_s);
    EXPECT_FALSE(other.printing.settings.font.bold);
    ui::unload(&other);
}

TEST_F(PeriodList, PrintsItsRowsToPdf)
{
    const QDate day(2026, 5, 4);
    addAppointment(u"Ayşe Yılmaz"_s, day, u"09:30:00"_s, u"kontrol"_s, dao::Value(1));
    addAppointment(u"Mehmet Öz"_s, day.addDays(3), u"14:00:00"_s, u"ilk muayene"_s, dao::Value(0));
    // Opened on 4 May, the period runs to 4 June and already includes the second appointment on 7
    // May, so the last day needs no setting.
    frmallap& list = openOn(day);
    list.ButListele->click();
    const QString text = printedPdf([&list] { list.mnuyazdir->trigger(); }, u"period.pdf"_s);
    for (const QString& expected : {u"Ayşe Yılmaz"_s, u"Mehmet Öz"_s, u"ilk muayene"_s, u"09:30:00"_s,
                                    basic::shortDateText(day.addDays(3))})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // indexOf gives -1 for a text that is absent, which would satisfy this comparison for the
    // first name; the loop above has already checked that both names are there.
    EXPECT_LT(text.indexOf(u"Ayşe Yılmaz"_s), text.indexOf(u"Mehmet Öz"_s));
    // The page description is read without printing. Its colours are indexed by data row and
    // column with no header row, so row 0 is the person who came, and an invalid colour means that
    // the cell has none of its own.
    const ListPrintout page = list.listPrintout();
    // A fatal check, because the lines below index both rows.
    ASSERT_EQ(page.cellColors.size(), 2);
    EXPECT_TRUE(page.cellColors[0][0].isValid()) << "a came row's date in the workspace colour";
    EXPECT_FALSE(page.cellColors[0][4].isValid()) << "its telephone in the print colour";
    EXPECT_FALSE(page.cellColors[1][0].isValid());
    ui::unload(&list);
}

TEST_F(PeriodList, TheBookOpensThePeriodListTitledByItsItem)
{
    frmappoint& book = ui::Windows::get<frmappoint>();
    QAction* item = book.findChild<QAction*>(u"mnurandevular"_s);
    ASSERT_TRUE(item);
    // The answer is registered before the item is triggered, because the trigger does not return
    // until the modal list is closed. The title must equal the item's text without its first
    // character.
    ui::testing::answerModal<frmallap>([item](frmallap& list) {
        EXPECT_EQ(list.windowTitle(), item->text().mid(1));
        list.buttamam->click();
    });
    item->trigger();
    ui::unload(&book);
}

TEST_F(PeriodList, TheDayListPrintsItsTitleAndRowsToPdfAndKeepsRecord24)
{
    const QDate day = QDate::currentDate();
    addAppointment(u"Ayşe Yılmaz"_s, day, u"09:30:00"_s, u"kontrol"_s, dao::Value(0));
    frmappoint& book = ui::Windows::get<frmappoint>();
    // The description is taken from the freshly opened book, which already shows today's
    // appointments without a listing button being pressed.
    const ListPrintout page = book.listPrintout();
    EXPECT_EQ(page.title, u"Tarih : "_s + book.lbltarih->text());
    EXPECT_TRUE(page.cellColors.isEmpty()) << "the came colour does not reach the paper";
    QAction* print = book.findChild<QAction*>(u"mnuyazdir"_s);
    const QString text = printedPdf([print] { print->trigger(); }, u"day.pdf"_s);
    EXPECT_TRUE(text.contains(u"Tarih : "_s + book.lbltarih->text())) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Ayşe Yılmaz"_s));
    EXPECT_TRUE(text.contains(u"kontrol"_s));
    EXPECT_LT(text.indexOf(u"Tarih : "_s), text.indexOf(u"Ayşe Yılmaz"_s));

    // The template chosen is kept in record 24.
    ui::testing::answerModal<frmpattern>([](frmpattern& chooser) {
        // The chosen row number is itself the template number: row 2 shows as "2" in the label and
        // as 2 in the record's field i14.
        chooser.List1->setCurrentRow(2);
        chooser.ButTamam->click();
    });
    book.findChild<QAction*>(u"mnusablon"_s)->trigger();
    EXPECT_EQ(book.printing.lblsablonno->text(), u"2"_s);
    ui::unload(&book);
    // Reads the record back into ayartamponu only after the book is unloaded, so the check is of
    // what was stored and not of what the window still holds.
    readSettingRecord(24);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), u"frmappoint"_s);
    EXPECT_EQ(ayartamponu.i14, 2);
    frmappoint& again = ui::Windows::get<frmappoint>();
    EXPECT_EQ(again.printing.lblsablonno->text(), u"2"_s);
    ui::unload(&again);
}

// Both lists under the letterhead of five lines with the date and the signature, a person of
// a 40-character name: no text of the page stands over another.
TEST_F(PeriodList, NoTextOfEitherListStandsOverAnother)
{
    windowtest::writeFiveLineLetterhead();
    imzametni = u"Dr. Ayşe Öztürk\r\nKardiyoloji"_s;
    const QDate day = QDate::currentDate();
    // The longest name together with a text of 70 characters makes neighbouring columns most
    // likely to collide; the short second row shows whether the first one runs into it.
    addAppointment(windowtest::fortyCharacterName(), day, u"09:30:00"_s, QString(70, u'a'), dao::Value(1));
    addAppointment(u"Ali"_s, day, u"10:00:00"_s, u"kontrol"_s, dao::Value(0));
    const auto recorded = [](const std::function<void()>& print) {
        auto recording = std::make_unique<printing::RecordingSurface>();
        // The reference is taken before the surface's ownership moves to the printing module. It
        // stays valid as long as that surface is installed, which covers the print and the
        // examination after it.
        const printing::RecordingSurface& printer = *recording;
        printing::InstallPrinter(std::move(recording));
        print();
        return windowtest::overprintedTexts(printer);
    };
    frmappoint& book = ui::Windows::get<frmappoint>();
    book.printing.lblsablonno->setText(u"9"_s);
    EXPECT_EQ(recorded([&book] { book.findChild<QAction*>(u"mnuyazdir"_s)->trigger(); }), QStringList());
    ui::unload(&book);
    frmallap& list = ui::Windows::get<frmallap>();
    list.printing.lblsablonno->setText(u"9"_s);
    // The period list has to be filled before it prints, unlike the book, which fills itself on
    // opening.
    list.ButListele->click();
    EXPECT_EQ(recorded([&list] { list.mnuyazdir->trigger(); }), QStringList());
    ui::unload(&list);
}

namespace {

// Runs the caption check once for each window given as a parameter. It needs only the open
// databases, so it does without the workstation number and the clock of the other fixture.
class PeriodCaptions : public ::testing::TestWithParam<windowtest::CaptionedWindow> {
protected:
    void SetUp() override { openDatabases(); }
};

TEST_P(PeriodCaptions, EveryShownTextIsCaptioned)
{
    windowtest::expectCaptioned(GetParam());
}

// The names in braces are controls whose text is data and not a caption, here the template number,
// and the check leaves them out.
INSTANTIATE_TEST_SUITE_P(Windows, PeriodCaptions,
                         ::testing::Values(windowtest::CaptionedWindow{
                             "frmallap", windowtest::opener<frmallap>(), {u"lblsablonno"_s}}),
                         windowtest::captionedWindowName);

} // namespace
