// The pregnancy sheet: composed from the pregnancy shown and its control visits, printed
// through the printing engine over as many pages as it takes, on the recorder and to a PDF
// file read back; the summary of every pregnancy handed to a file.

#include "PregnancyFixture.h"
#include "core/ProgramVariables.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "pregnancy/FrmControl.h"
#include "pregnancy/FrmGravid.h"
#include "print/ReportCommands.h"
#include "support/TestEnvironment.h"
#include "support/windows/EditorAnswers.h"
#include "support/windows/Overprint.h"
#include "support/windows/DarkDesktop.h"
#include "support/windows/PdfInk.h"
#include "support/windows/PdfText.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace pregnancytest;
using namespace Qt::StringLiterals;

namespace {

// The stored name ends in two asterisks, which must not reach the paper: the tests below look for
// "Sevgi Tan" without them.
const QString sheetPerson = QStringLiteral("Sevgi Tan**");
// With the last period on 05.01.2024 the delivery is expected on 11.10.2024, so on this day the
// pregnancy is still running, in week 38.
const QDate sheetToday(2024, 9, 30);
const QDate sheetLastPeriod(2024, 1, 5);
constexpr int manyControls = 30;

// Opens each test with one pregnancy without an outcome and without controls; a test that needs
// controls adds them before it opens the window.
class PregnancySheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        setToday(sheetToday);
        loadMain(sheetPerson, QStringLiteral("A Rh(+)"));
        addPregnancy(sheetPerson, {QDate(2024, 1, 20), sheetLastPeriod});
    }

    // A control every week from the third week on, each with all four findings.
    static void addManyControls()
    {
        // Visit 1 falls 21 days after the last period, on 26.01.2024, and visit 30 after 224 days,
        // on 16.08.2024, so all of them lie before the day set as today. The number in the
        // complaint lets a test tell which visit was printed.
        for (int i = 1; i <= manyControls; ++i)
            addControl(sheetPerson, sheetLastPeriod.addDays(14 + 7 * i),
                       QStringLiteral("complaint of visit %1").arg(i));
    }

    // The font of a composed text in the report box, and the box's own font when empty.
    struct Look {
        // Kept as optionals so that an absent value equals just another absent one and never
        // passes for a real font, size or weight.
        std::optional<QString> name;
        std::optional<double> size;
        std::optional<bool> bold;
    };
    static Look lookOf(richtext::RichTextBox& box, const QString& text)
    {
        // Selects the first occurrence, so the value looked for must not appear earlier in the
        // report, for example inside a label. An empty text is found at 0 with length 0, which
        // leaves a bare caret and reads the box's own font. The box's selection is changed by
        // this.
        box.Select(static_cast<int>(box.Text().indexOf(text)), static_cast<int>(text.size()));
        return {box.SelFontName(), box.SelFontSize(), box.SelBold()};
    }
    static printing::FontStyle chosenFont()
    {
        // Name and size have to differ from the box's own font; otherwise a report that wrongly
        // took them over would still pass.
        printing::FontStyle font;
        font.name = u"Courier New"_s;
        font.size = 14;
        font.bold = true;
        return font;
    }

    // With a bold Courier New of 14 points chosen for the window, the report's value keeps
    // the box's own font and takes only the bold.
    static void expectOnlyTheWeightTaken(RecordWindow& window, richtext::RichTextBox& box, const QString& value)
    {
        // The order matters: the box is emptied and its own look read before Yazılar composes,
        // because afterwards the caret would stand in composed text. The value's look is then held
        // against that earlier reading.
        window.setReportFont(chosenFont(), 0);
        box.SetText(QString());
        const Look own = lookOf(box, QString());
        window.Yazılar();
        const Look written = lookOf(box, value);
        EXPECT_EQ(written.name, own.name);
        EXPECT_EQ(written.size, own.size);
        EXPECT_EQ(written.bold, std::optional<bool>(true)) << "the values take the window font's weight";
    }

    static QStringList composed(FrmGravid& window)
    {
        window.Yazı->SetText(QString());
        window.Yazılar();
        return window.Yazı->Text().split(QStringLiteral("\r\n"));
    }
};

TEST_F(PregnancySheet, APregnancyWithoutControlsEndsAfterItsItems)
{
    FrmGravid& window = openGravid(sheetPerson);
    typeInto(window.txtp, QStringLiteral("2"));
    typeInto(window.txtevliliktarihi, QStringLiteral("2019"));

    const QStringList lines = composed(window);

    // Stops here if the sheet is too short, since the lines are then read by index.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], window.LSAT->text() + QStringLiteral(" : 05.01.2024"));
    // The trailing tab belongs to the line: it is the column separator, written even with nothing
    // after it.
    EXPECT_EQ(lines[1], QStringLiteral("P : 2\t"));
    // With no partner's blood group, the mother's and the marriage date share a line.
    EXPECT_EQ(lines[2], window.Lkangr->text() + QStringLiteral("\tEvlilik Tarihi : 2019"));
    EXPECT_FALSE(window.Yazı->Text().contains(QStringLiteral("kontrol")));
}

TEST_F(PregnancySheet, EachControlHasItsLineAndItsFourLabelledFindings)
{
    addControl(sheetPerson, QDate(2024, 2, 20), QStringLiteral("nausea"));
    FrmGravid& window = openGravid(sheetPerson);

    const QStringList lines = composed(window);

    // From 05.01.2024 to 20.02.2024 are 46 days, 6 weeks and 4 days, hence the 6. The list search
    // matches a whole line, so number, date and week must stand together, parted by tabs.
    const qsizetype at = lines.indexOf(QStringLiteral("1. kontrol\t20.02.2024\t6"));
    ASSERT_GE(at, 0) << lines.join(u'|').toStdString();
    // The four findings follow at offsets 1 to 4, so the list needs at least at + 5 lines.
    ASSERT_GE(lines.size(), at + 5);
    EXPECT_EQ(lines[at + 1], QStringLiteral("   Şikayet: nausea"));
    // A finding left empty keeps its label, with the blank after the colon.
    EXPECT_EQ(lines[at + 2], QStringLiteral("   Fizik Muayene: "));
    EXPECT_EQ(lines[at + 4], QStringLiteral("   Öneri: "));
}

TEST_F(PregnancySheet, ALongSheetContinuesOnTheNextPageOfTheRecorder)
{
    addManyControls();
    auto recording = std::make_unique<printing::RecordingSurface>();
    // The reference is taken before ownership passes to the printer. Moving the unique_ptr does
    // not move the surface, so the reference stays valid as long as this surface remains
    // installed.
    const printing::RecordingSurface& printer = *recording;
    printing::InstallPrinter(std::move(recording));
    FrmGravid& window = openGravid(sheetPerson);

    window.menuItem(QStringLiteral("mnuyazdır"))->trigger();

    const auto& operations = printer.operations();
    const auto pages = std::count_if(operations.begin(), operations.end(), [](const auto& op) {
        return op.kind == printing::RecordingSurface::Kind::NewPage;
    });
    // One page break already means two pages.
    EXPECT_GE(pages, 1);
    // Joined without a separator, so that a phrase drawn in several pieces is still found.
    const QString printed = printer.texts().join(QString());
    EXPECT_TRUE(printed.contains(QStringLiteral("complaint of visit %1").arg(manyControls)));
    // The text after the page break is printed, not dropped below the page.
    const auto pageBreak = std::find_if(operations.begin(), operations.end(), [](const auto& op) {
        return op.kind == printing::RecordingSurface::Kind::NewPage;
    });
    // Were there no page break, the range would be empty and this would fail as well.
    EXPECT_TRUE(std::any_of(pageBreak, operations.end(), [](const auto& op) {
        return op.kind == printing::RecordingSurface::Kind::Text;
    }));
}

TEST_F(PregnancySheet, TheSheetKeepsTheBoxsFontAndTakesOnlyTheWeightOfTheWindowFont)
{
    FrmGravid& window = openGravid(sheetPerson);
    typeInto(window.TxtAlkol, u"none"_s);
    // The typed word serves as the marker that lookOf finds again in the composed report.
    expectOnlyTheWeightTaken(window, *window.Yazı, u"none"_s);
}

TEST_F(PregnancySheet, TheControlReportKeepsTheBoxsFontAndTakesOnlyTheWeightOfTheWindowFont)
{
    FrmGravid& window = openGravid(sheetPerson);
    FrmControl& control = ui::Windows::get<FrmControl>();
    // The control form is prepared by the pregnancy window it belongs to, and has its own report
    // box, separate from the window's.
    window.prepareControl(control, -1);
    typeInto(control.txtöneri, u"rest"_s);
    expectOnlyTheWeightTaken(control, *control.Yazı, u"rest"_s);
    ui::unload(&control);
}

using windowtest::pdfText;

// On a desktop of a dark palette the pregnancy sheet prints dark on white paper.
TEST_F(PregnancySheet, OnADarkDesktopTheSheetPrintsDarkOnWhitePaper)
{
    // Stands before the window is opened and lasts to the end of the test, so both composing and
    // printing happen under the dark palette.
    const windowtest::DarkDesktopScope dark;
    addManyControls();
    const QString file = QDir(testsupport::programFolder()).filePath(QStringLiteral("koyu-gebe.pdf"));
    // Takes away a recorder that an earlier test may have left installed; with none, the print
    // goes to the file named in the printer choice.
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    FrmGravid& window = openGravid(sheetPerson);
    window.lblsablonno->setText(QStringLiteral("2"));
    window.menuItem(QStringLiteral("mnuyazdır"))->trigger();
    int words = 0;
    EXPECT_EQ(windowtest::unreadWords(file, &words).join(u'\n').toStdString(), "");
    // Guards the check above: a blank page has no unread words either, so the count proves that
    // text was there to read.
    EXPECT_GE(words, 30);
}

TEST_F(PregnancySheet, ALongSheetPrintsToAPdfOfTwoPagesOrMore)
{
    addManyControls();
    const QString file = QDir(testsupport::programFolder()).filePath(QStringLiteral("gebe.pdf"));
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    FrmGravid& window = openGravid(sheetPerson);
    window.lblsablonno->setText(QStringLiteral("2"));

    window.menuItem(QStringLiteral("mnuyazdır"))->trigger();

    const QString text = pdfText(file);
    // pdftotext ends every page with a form feed.
    EXPECT_GE(text.count(u'\f'), 2) << text.toStdString();
    qsizetype at = 0;
    for (const QString& part :
         {QStringLiteral("Sevgi Tan"), QStringLiteral("1. kontrol"), QStringLiteral("complaint of visit 1"),
          QStringLiteral("30. kontrol"), QStringLiteral("complaint of visit 30")}) {
        // Each search starts where the last part ended, so the loop checks the order of the parts
        // as well as their presence. "complaint of visit 1" would also match visit 10, but the
        // first hit after "1. kontrol" is visit 1.
        const qsizetype found = text.indexOf(part, at);
        // Ends the test at the first missing part, since going on from -1 would spoil the position
        // for the next search.
        ASSERT_GE(found, 0) << part.toStdString() << " in:\n" << text.toStdString();
        at = found + part.size();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Tan*")));
}

TEST_F(PregnancySheet, TheSummaryOpensInTheEditorAndIsSavedToTheChosenFile)
{
    // Entered after the pregnancy of 2024 but dated before it, so that the order of entry and the
    // order by date differ.
    addPregnancy(sheetPerson, {QDate(2022, 3, 1), QDate(2022, 2, 1), 1, QDate(2022, 11, 1)});
    FrmGravid& window = openGravid(sheetPerson);
    // Remembered because the summary covers the other pregnancies too, and the window must show
    // the same one afterwards.
    const QString shown = window.txtnumaraGebe->text();
    const QString file =
        QDir(testsupport::programFolder()).filePath(QStringLiteral("Documents/Diseases/gebe.rtf"));
    windowtest::EditorSeen seen;
    // The answer has to be in place before the menu item is triggered, as the editor opens during
    // that call.
    windowtest::saveFromEditor(file, &seen);

    window.menuItem(QStringLiteral("mnudöküm"))->trigger();

    EXPECT_EQ(seen.text, window.Yazı->Text());

    ASSERT_TRUE(QFile::exists(file));
    const QString text = window.Yazı->Text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n\tSevgi Tan\r\n"))) << text.toStdString();
    // One rule for each of the two pregnancies.
    EXPECT_EQ(text.count(QStringLiteral("    ------------------   ")), 2);
    EXPECT_LT(text.indexOf(QStringLiteral("01.03.2022")), text.indexOf(QStringLiteral("20.01.2024")));
    EXPECT_EQ(window.txtnumaraGebe->text(), shown);
}

// No text of the pregnancy sheet or of the control visit's report stands over another under any
// template, for a person whose name fills its 40 characters and a letterhead of five lines.
TEST(PregnancyOverprint, NoTextStandsOverAnotherUnderAnyTemplate)
{
    const QString mother = windowtest::fortyCharacterName();
    setToday(sheetToday);
    loadMain(mother, QStringLiteral("A Rh(+)"));
    addPregnancy(mother, {QDate(2024, 1, 20), sheetLastPeriod});
    addControl(mother, sheetLastPeriod.addDays(60), QStringLiteral("nausea"));
    windowtest::writeFiveLineLetterhead();
    imzametni = u"Dr. Ayşe Öztürk\r\nKadın Doğum Uzmanı"_s;
    // Every round opens both windows afresh and unloads them at its end, so no template starts
    // with what the one before left behind.
    for (int number = 0; number <= 9; ++number) {
        // Returns a plain pointer to a surface the printer owns. It is good until the next surface
        // is installed, so the sheet must be fully checked before the recorder for the visit is
        // made.
        const auto record = [] {
            auto recording = std::make_unique<printing::RecordingSurface>();
            const printing::RecordingSurface& printer = *recording;
            printing::InstallPrinter(std::move(recording));
            return &printer;
        };
        FrmGravid& window = openGravid(mother);
        window.lblsablonno->setText(QString::number(number));
        const printing::RecordingSurface* sheet = record();
        window.menuItem(QStringLiteral("mnuyazdır"))->trigger();
        // A print that drew nothing would have no overlaps and pass the next check, so it is ruled
        // out first.
        EXPECT_FALSE(sheet->texts().isEmpty());
        EXPECT_EQ(windowtest::overprintedTexts(*sheet), QStringList()) << "sheet, template " << number;

        FrmControl& control = ui::Windows::get<FrmControl>();
        window.prepareControl(control, -1);
        typeInto(control.txtöneri, u"rest"_s);
        control.lblsablonno->setText(QString::number(number));
        const printing::RecordingSurface* visit = record();
        reportPrintCommand(control);
        EXPECT_FALSE(visit->texts().isEmpty());
        EXPECT_EQ(windowtest::overprintedTexts(*visit), QStringList()) << "control visit, template " << number;
        ui::unload(&control);
        ui::unload(&window);
    }
}

} // namespace
