// The values window of an attempt: its visits in date order with FER, the spirometry cells
// coloured against the predictions at each visit's date and CO by its level, the graph buttons
// following the columns that have values, the report list's check, and the one-page report on
// the preview page and printed to a PDF.

#include "FollowUpFixture.h"

#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/print/PictureBox.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/print/WinColor.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/runtime/DateText.h"
#include "print/frmprewive.h"
#include "smoking/SmokeValuesOpener.h"
#include "smoking/frmsmoksearch.h"
#include "support/TestEnvironment.h"
#include "support/windows/PdfText.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Drives the values window through its own controls against stored attempts and visits. A test
// adds an attempt with visits, calls `open`, and then reads the grid, labels, buttons or pictures.
// From there the tests go on to the tick list, the report drawn on a recording page, the PDF and
// the preview. The prediction globals, the installed printer and the main record are shared state
// outside the window, so the tests set or clear them before relying on them.
const QString valuesPerson = QStringLiteral("Ali Kaya");

class ValuesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The report is headed with today's date, so the tests that look for 01.06.2004 depend on
        // this.
        followuptest::setToday(QDate(2004, 6, 1));
        // The birth year and the sex index 1 decide the predictions; the worked numbers below hold
        // for a man born in 1960.
        followuptest::loadMain(valuesPerson, QStringLiteral("1960"), 1);
    }

    // The default height is the one the worked predictions assume; the test without a height
    // passes an empty text.
    static frmsmoksearch& open(qint64 attempt, const QString& height = QStringLiteral("175"))
    {
        frmsmoksearch& window = ui::Windows::get<frmsmoksearch>();
        window.txtboy->setText(height);
        // The label carries two asterisks behind the name, which `sisim` and the printed report
        // must leave out.
        window.lblisim->setText(valuesPerson + QStringLiteral("**"));
        // The attempt number is set last: the grid and predictions are ready when this returns, so
        // the height and name have to be in place before it.
        window.txtsm_num->setText(QString::number(attempt));
        return window;
    }

    static QColor colourOf(frmsmoksearch& window, int row, int column)
    {
        // `CellForeColor` takes no position and answers for the current cell, so row and column
        // are set first. The selection stays moved afterwards.
        window.MSGrid1->setRow(row);
        window.MSGrid1->setCol(column);
        // The grid returns a Windows colour number, which has to be converted before it can be
        // compared with a `QColor`.
        return printing::colorFromWin(window.MSGrid1->CellForeColor());
    }

    static void tick(frmsmoksearch& window, std::initializer_list<int> items)
    {
        // Ticking goes through the item's check state, so the window's own check of the list runs
        // for each item and may untick it again.
        for (const int item : items)
            window.List1->item(item)->setCheckState(Qt::Checked);
    }
};

TEST_F(ValuesWindow, TablesTheVisitsInDateOrderWithFerAndWeight)
{
    const qint64 attempt = followuptest::addAttempt(valuesPerson);
    // The visits are stored out of date order, March first, so the order in the grid has to come
    // from sorting.
    followuptest::addVisit(attempt, QDate(2004, 3, 12),
                           {{"FVC", "3,20"}, {"FEV1", "2,56"}, {"weight", "80"}});
    followuptest::addVisit(attempt, QDate(2004, 1, 2), {{"FVC", "4,6"}, {"CO", "21"}});
    followuptest::addVisit(attempt, QDate(2004, 2, 20),
                           {{"FVC", "4,00"}, {"FEV1", "3,25"}, {"PEF", "512,5"}});

    frmsmoksearch& window = open(attempt);
    // One heading row and three visits. The test stops here if the count is wrong, because the
    // cells read below might not exist.
    ASSERT_EQ(window.MSGrid1->Rows(), 4);
    EXPECT_EQ(window.MSGrid1->TextMatrix(1, 0), QStringLiteral("02.01.2004"));
    EXPECT_EQ(window.MSGrid1->TextMatrix(2, 0), QStringLiteral("20.02.2004"));
    EXPECT_EQ(window.MSGrid1->TextMatrix(3, 0), QStringLiteral("12.03.2004"));
    // FER is not stored but worked out in the grid: 2.56 / 3.20 is 80 percent.
    EXPECT_EQ(window.MSGrid1->TextMatrix(3, 4), QStringLiteral("80"));
    // 3.25 / 4.00 is 81.25 percent, cut to two characters.
    EXPECT_EQ(window.MSGrid1->TextMatrix(2, 4), QStringLiteral("81"));
    // FVC given and FEV1 empty: no FER.
    EXPECT_TRUE(window.MSGrid1->TextMatrix(1, 4).isEmpty());
    // Column 6 is the weight, which happens to equal this visit's FER in column 4.
    EXPECT_EQ(window.MSGrid1->TextMatrix(3, 6), QStringLiteral("80"));
    // The two asterisks added by `open` are gone.
    EXPECT_EQ(window.sisim(), valuesPerson);
    ui::unload(&window);
}

TEST_F(ValuesWindow, TheOpenerHandsOverTheHeightNameAndAttemptAndUnloadsItAfterwards)
{
    const qint64 attempt = followuptest::addAttempt(valuesPerson);
    followuptest::addVisit(attempt, QDate(2004, 1, 2), {{"FVC", "4"}});
    // Plain locals receive what the window showed, because the window no longer exists once the
    // opener returns.
    QString caption;
    int rows = 0;
    QString predicted;
    // The answer has to be registered before the opener runs, since the opener does not return
    // until the modal window is closed.
    ui::testing::answerModal<frmsmoksearch>([&](frmsmoksearch& window) {
        caption = window.windowTitle();
        rows = window.MSGrid1->Rows();
        predicted = window.lblFVC->text();
        // Unloading from inside the answer is what ends the modal window.
        ui::unload(&window);
    });
    openSmokeValues(nullptr, QStringLiteral("175"), valuesPerson, QString::number(attempt));
    EXPECT_EQ(caption, dilmetni(QStringLiteral("dokum")));
    // The heading row and the one visit show that the attempt number arrived.
    EXPECT_EQ(rows, 2);
    // A man born in 1960, 175 cm, in 2004: the height reached the predictions.
    EXPECT_EQ(predicted, QStringLiteral("4,57"));
    // The opener must leave no window behind, otherwise the next `get` could find old contents.
    EXPECT_FALSE(ui::Windows::isLoaded<frmsmoksearch>());
}

TEST_F(ValuesWindow, ColoursSpirometryAgainstThePredictionsAndCoByItsLevel)
{
    // A man born in 1960, 175 cm, in 2004 (44 years): FVC 4,57, FEV1 3,75, PEF 539, FER 79,6.
    const qint64 attempt = followuptest::addAttempt(valuesPerson);
    // Each value lies just to one side of its prediction: FVC and PEF slightly below, FEV1
    // slightly above.
    followuptest::addVisit(attempt, QDate(2004, 1, 2),
                           {{"FVC", "4,5"}, {"FEV1", "3,8"}, {"PEF", "538,9"}, {"CO", "21"}});
    followuptest::addVisit(attempt, QDate(2004, 1, 9),
                           {{"FVC", "4,6"}, {"FEV1", "3,70"}, {"PEF", "539"}, {"CO", "20"}});
    // These two visits have CO alone, to reach the two lower colour levels.
    followuptest::addVisit(attempt, QDate(2004, 1, 16), {{"CO", "7"}});
    followuptest::addVisit(attempt, QDate(2004, 1, 23), {{"CO", "0"}});

    frmsmoksearch& window = open(attempt);
    const QColor red(255, 0, 0);
    const QColor black(0, 0, 0);
    EXPECT_EQ(colourOf(window, 1, 2), red);   // 4,5 below 4,57
    EXPECT_EQ(colourOf(window, 2, 2), black); // 4,6
    EXPECT_EQ(colourOf(window, 1, 3), black); // 3,8 above 3,75
    EXPECT_EQ(colourOf(window, 2, 3), red);   // 3,70
    EXPECT_EQ(colourOf(window, 1, 5), red);   // 538,9 below 539
    // 539 equals its prediction; only a value below it turns red.
    EXPECT_EQ(colourOf(window, 2, 5), black);
    // Column 1 is CO, coloured by fixed levels without regard to the predictions: 21 is red, 20
    // orange and 7 yellow.
    EXPECT_EQ(colourOf(window, 1, 1), QColor(255, 0, 0));
    EXPECT_EQ(colourOf(window, 2, 1), QColor(255, 128, 0));
    EXPECT_EQ(colourOf(window, 3, 1), QColor(255, 255, 0));
    // A reading of 0 is green in the grid, although `coLamp` lights no lamp for it.
    EXPECT_EQ(colourOf(window, 4, 1), QColor(0, 255, 0));
    ui::unload(&window);
}

// Each visit's predictions are computed at its own date, handed over in `hesaptarihi`, for the
// birth year alone: a card with a full birth date gives every visit of a year the same age.
TEST_F(ValuesWindow, PredictsAtEachVisitsDateFromTheBirthYearAlone)
{
    const struct {
        // Either a full date or a bare year, as the card may hold both.
        const char* birth;
        QDate visit;
        const char* fvc; // a man of 175 cm
        const char* fer;
        // What the window has to leave in `dogumbilgisi`: the year alone, even where the card has
        // a full date.
        const char* birthYear;
    } cases[] = {
        {"12.05.1960", QDate(2004, 1, 2), "4,57", "79,6", "1960"},   // 44, though not 44 until May
        {"12.05.1960", QDate(2003, 12, 30), "4,60", "79,7", "1960"}, // 43
        {"1960", QDate(2005, 6, 1), "4,55", "79,4", "1960"},         // 45
        {"01.01.1985", QDate(2004, 6, 1), "4,60", "85", "1985"},     // 19: the table under 20
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birth);
        // Replaces the person loaded by `SetUp`, because the birth date differs from case to case.
        followuptest::loadMain(valuesPerson, QString::fromLatin1(c.birth), 1);
        // Each case gets its own attempt, so the visits of earlier cases do not enter its grid.
        const qint64 attempt = followuptest::addAttempt(valuesPerson);
        followuptest::addVisit(attempt, c.visit, {{"FVC", "4"}});
        // Both globals outlive the window. Without clearing them, a value left by the previous
        // case could pass for a new one.
        dogumbilgisi.clear();
        hesaptarihi.clear();
        frmsmoksearch& window = open(attempt);
        // In the first case 2004 - 1960 gives 44 in January as well, although the birthday is in
        // May; reckoning with the full date would give 43.
        EXPECT_EQ(window.lblFVC->text(), QString::fromLatin1(c.fvc));
        // In the last case 2004 - 1985 gives 19, which takes the fixed 85 of the table.
        EXPECT_EQ(window.lblFER->text(), QString::fromLatin1(c.fer));
        EXPECT_EQ(dogumbilgisi, QString::fromLatin1(c.birthYear));
        EXPECT_EQ(hesaptarihi, basic::shortDateText(c.visit));

        // The graph sets the date of every visit it draws again.
        hesaptarihi.clear();
        window.drawGraph(frmsmoksearch::Graph::FVC);
        EXPECT_EQ(hesaptarihi, basic::shortDateText(c.visit));
        ui::unload(&window);
    }
}

TEST_F(ValuesWindow, WithoutHeightEverySpirometryCellStaysBlack)
{
    const qint64 attempt = followuptest::addAttempt(valuesPerson);
    // At 175 cm the FVC of 1 would be far below its prediction and red, so a black cell shows that
    // the missing height matters.
    followuptest::addVisit(attempt, QDate(2004, 1, 2), {{"FVC", "1"}, {"FEV1", "0,5"}, {"PEF", "95"}});
    frmsmoksearch& window = open(attempt, QString());
    // FER is included: 0.5 / 1 gives 50, which has no prediction to fall below either.
    for (const int column : {2, 3, 4, 5})
        EXPECT_EQ(colourOf(window, 1, column), QColor(0, 0, 0)) << column;
    ui::unload(&window);
}

TEST_F(ValuesWindow, EnablesTheGraphButtonsOfTheColumnsThatHaveValues)
{
    const qint64 attempt = followuptest::addAttempt(valuesPerson);
    followuptest::addVisit(attempt, QDate(2004, 1, 2), {{"FVC", "4"}});
    // FVC and PEF come from different visits, so a button has to look at its whole column and not
    // at one row.
    followuptest::addVisit(attempt, QDate(2004, 1, 9), {{"PEF", "500"}});
    frmsmoksearch& window = open(attempt);
    EXPECT_FALSE(window.comCO->isEnabled());
    EXPECT_TRUE(window.ComFVC->isEnabled());
    EXPECT_FALSE(window.ComFEV1->isEnabled());
    // FER needs FVC and FEV1 of the same visit, and here no visit has FEV1.
    EXPECT_FALSE(window.ComFER->isEnabled());
    EXPECT_TRUE(window.ComPEF->isEnabled());
    ui::unload(&window);

    // No attempt number: no visit, every button disabled.
    frmsmoksearch& empty = ui::Windows::get<frmsmoksearch>();
    // A blank instead of a number has to be accepted and read as no attempt.
    empty.txtsm_num->setText(QStringLiteral(" "));
    // Only the heading row is left.
    EXPECT_EQ(empty.MSGrid1->Rows(), 1);
    EXPECT_FALSE(empty.ComFVC->isEnabled());
    ui::unload(&empty);
}

TEST_F(ValuesWindow, TheReportListUnticksGraphsThatCannotBeDrawn)
{
    const qint64 attempt = followuptest::addAttempt(valuesPerson);
    followuptest::addVisit(attempt, QDate(2004, 1, 2), {{"PEF", "500"}});
    frmsmoksearch& window = open(attempt);
    // With nothing ticked there is nothing to report, so printing is disabled from the start.
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(QStringLiteral("Print")));
    // Item 2 is the FVC graph, and this attempt has only PEF.
    tick(window, {2});
    // The window takes the tick back itself, and the preview button stays disabled with it.
    EXPECT_EQ(window.List1->item(2)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(QStringLiteral("Prewive")));
    // Item 5 is the PEF graph, which has a value and keeps its tick.
    tick(window, {5});
    EXPECT_TRUE(window.tbToolBar->ButtonEnabled(QStringLiteral("Prewive")));
    // Removing the last tick has to disable the buttons again, not just leave them as they were.
    window.List1->item(5)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(window.tbToolBar->ButtonEnabled(QStringLiteral("Print")));
    ui::unload(&window);
}

TEST_F(ValuesWindow, TheReportStacksTheDrawnItemsAtTheirPitch)
{
    const qint64 attempt = followuptest::addAttempt(valuesPerson);
    // This visit has all four measured values, and FER follows from 3 / 4, so every graph in the
    // list can be drawn.
    followuptest::addVisit(attempt, QDate(2004, 1, 2),
                           {{"PEF", "500"}, {"CO", "12"}, {"FEV1", "3"}, {"FVC", "4"}});
    followuptest::addVisit(attempt, QDate(2004, 2, 2), {{"PEF", "520"}, {"CO", "4"}});
    frmsmoksearch& window = open(attempt);
    // A recording page takes the drawing, so the report is checked without a printer.
    printing::RecordingSurface page(QSizeF(12000, 17000), QSizeF(12000, 17000));

    tick(window, {1});
    // Item 1 alone starts at 700, the first place: places go by what is drawn, not by the item's
    // number.
    EXPECT_EQ(window.drawReport(page, 1000, 300, Qt::black), std::vector<int>{700});
    // Item 1 is still ticked from before, which makes six items in all.
    tick(window, {0, 2, 3, 4, 5});
    // The pitch is 2300: 700, 3000, 5300 and so on up to 700 + 5 * 2300 = 12200.
    EXPECT_EQ(window.drawReport(page, 1000, 300, Qt::black), (std::vector<int>{700, 3000, 5300, 7600, 9900, 12200}));
    ui::unload(&window);
}

TEST_F(ValuesWindow, ASkippedGraphGivesItsPlaceToTheNext)
{
    const qint64 attempt = followuptest::addAttempt(valuesPerson);
    followuptest::addVisit(attempt, QDate(2004, 1, 2), {{"PEF", "500"}});
    frmsmoksearch& window = open(attempt);
    tick(window, {0, 5});
    // FVC cannot be drawn: ticked behind the list's back, it is skipped on the page.
    window.List1->blockSignals(true);
    window.List1->item(2)->setCheckState(Qt::Checked);
    // Signals are restored at once, so the list behaves normally for the rest of the test.
    window.List1->blockSignals(false);
    printing::RecordingSurface page(QSizeF(12000, 17000), QSizeF(12000, 17000));
    // Three items are ticked but two places are used: PEF moves up to 3000 instead of leaving a
    // hole there and starting at 5300.
    EXPECT_EQ(window.drawReport(page, 1000, 300, Qt::black), (std::vector<int>{700, 3000}));
    const QStringList texts = page.texts();
    // The heading is drawn first, the name without its asterisks and then today's date. `value`
    // gives an empty text if nothing was recorded, so a failure does not read past the end.
    EXPECT_EQ(texts.value(0), valuesPerson);
    EXPECT_EQ(texts.value(1), QStringLiteral("01.06.2004"));
    ui::unload(&window);
}

TEST_F(ValuesWindow, TheReportPrintsToAPdfUnderThePatientsNameAndTodaysDate)
{
    const qint64 attempt = followuptest::addAttempt(valuesPerson);
    followuptest::addVisit(attempt, QDate(2004, 1, 2), {{"PEF", "500"}, {"FVC", "4"}});
    const QString file = QDir(testsupport::programFolder()).filePath(QStringLiteral("smoke.pdf"));
    // No printing surface is installed, so the printout goes to the file chosen on the next line.
    printing::InstallPrinter(nullptr);
    // The chosen file stands second here, so the test can read back exactly what was printed.
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    frmsmoksearch& window = open(attempt);
    // Items 2 and 5 have values in this visit, so both graphs keep their ticks.
    tick(window, {0, 2, 5});

    // The file is read straight afterwards, so the printing has to be finished when the menu
    // action returns.
    window.menuItem(QStringLiteral("mnuyazdir"))->trigger();

    const QString text = windowtest::pdfText(file);
    EXPECT_TRUE(text.contains(valuesPerson)) << text.toStdString();
    // The asterisks from the label must not reach the paper.
    EXPECT_FALSE(text.contains(valuesPerson + u'*'));
    EXPECT_TRUE(text.contains(QStringLiteral("01.06.2004"))) << text.toStdString();
    // The extracted text has one form feed for a page, so a single one means that everything
    // fitted on one page.
    EXPECT_EQ(text.count(u'\f'), 1);
    ui::unload(&window);
}

TEST_F(ValuesWindow, PrintInThePreviewPrintsThePageAgainWithThePrintersHeading)
{
    const qint64 attempt = followuptest::addAttempt(valuesPerson);
    followuptest::addVisit(attempt, QDate(2004, 1, 2), {{"CO", "12"}});
    auto recording = std::make_unique<printing::RecordingSurface>();
    // Taken before the surface is moved away: `std::move` hands over ownership but leaves the
    // object where it is, so the reference can still read the recording later.
    const printing::RecordingSurface& printer = *recording;
    printing::InstallPrinter(std::move(recording));
    frmsmoksearch& window = open(attempt);
    tick(window, {1});
    QString caption;
    bool previewed = false;
    // The answer for the preview is registered first, because the click below opens it modally.
    ui::testing::answerModal<frmprewive>([&](frmprewive& preview) {
        caption = preview.windowTitle();
        // Read while the preview still exists; only the result is carried out of the answer.
        previewed = !preview.piconiz->Image().isNull();
        // Printing starts from inside the preview, so its output has to land on the installed
        // printer.
        preview.mnuyazdır->trigger();
    });
    // The toolbar's signal is sent directly, which stands in for the user's click on that button.
    emit window.tbToolBar->ButtonClick(QStringLiteral("Prewive"));
    EXPECT_TRUE(previewed);
    EXPECT_FALSE(caption.isEmpty());
    // This global must be empty again after the preview, so that no later printout finds something
    // left in it.
    EXPECT_TRUE(yazdirilsin.isEmpty());
    // The printout's heading stands near the corner of the page, in a readable colour.
    bool named = false;
    for (const auto& operation : printer.operations())
        if (operation.text == valuesPerson) {
            named = true;
            EXPECT_EQ(operation.at, QPointF(50, 35));
            EXPECT_EQ(operation.color, QColor(0, 0, 0));
        }
    // The checks in the loop run only where the name is found; without this line a printout
    // lacking the name would pass.
    EXPECT_TRUE(named);
    ui::unload(&window);
}

TEST_F(ValuesWindow, EachGraphButtonReplacesTheGraphShown)
{
    const qint64 attempt = followuptest::addAttempt(valuesPerson);
    followuptest::addVisit(attempt, QDate(2004, 1, 2), {{"CO", "25"}, {"FVC", "4"}});
    followuptest::addVisit(attempt, QDate(2004, 2, 2), {{"CO", "12"}, {"FVC", "3,5"}});
    frmsmoksearch& window = open(attempt);
    window.comCO->click();
    // `QImage` is a value with shared data, so this copy keeps the CO picture when the box is
    // drawn over.
    const QImage co = window.Picture1->Image().image();
    window.ComFVC->click();
    const QImage fvc = window.Picture1->Image().image();
    // The two graphs have to differ, or the comparison at the end would prove nothing.
    EXPECT_NE(co, fvc);
    // Drawn again, the CO graph is the same picture: nothing of the FVC graph is left.
    window.comCO->click();
    EXPECT_EQ(window.Picture1->Image().image(), co);
    ui::unload(&window);
}

} // namespace
