// The follow-up window's printout and preview: the grid as it stands, each cell at its column,
// in its own colour, with a rule at each change of back colour, nothing added; the preview in
// its own layout and its Print giving the paper layout afresh.

#include "FollowUpFixture.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Toolbar.h"
#include "platform/print/PictureBox.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "print/frmprewive.h"
#include "smoking/frmsmoklist.h"
#include "support/TestEnvironment.h"
#include "support/windows/DarkDesktop.h"
#include "support/windows/PdfInk.h"
#include "support/windows/PdfText.h"
#include "support/TestToday.h"

#include <QAction>
#include <QDir>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

namespace {

using Operation = printing::RecordingSurface::Operation;
using OperationKind = printing::RecordingSurface::Kind;

using testclock::today;

// Each test starts from two attempts. Cem's is open and overdue and makes the single row of the
// due list; Ece's is concluded with "+", stays out of that list and gives the outcome table
// something to count. The tests print either to a PDF, whose text is read back, or to a recording
// surface, whose operations are looked at one by one.
class FollowUpPrintouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The day is fixed first so that expected dates can stand as literals: with today at
        // 15.06.2024, a quit date 30 days back prints as 16.05.2024.
        followuptest::setToday(today);
        followuptest::loadMain(QStringLiteral("Zeki Ak"), QStringLiteral("1970"), 1);
        followuptest::setCalendar({7, 14, 30, 39});
        // Due three days ago (overdue, in red).
        const qint64 cem = followuptest::addAttempt(QStringLiteral("Cem Yılmaz"),
                                                    {{"date1", dao::Value(today.addDays(-30))}});
        // This visit falls on 05.06.2024, and the calendar's first step of 7 days puts the next
        // control on 12.06.2024, three days before today.
        followuptest::addVisit(cem, today.addDays(-10));
        const qint64 ece =
            followuptest::addAttempt(QStringLiteral("Ece"), {{"date1", dao::Value(today.addDays(-300))},
                                                             {"final", dao::Value(QStringLiteral("+"))}});
        followuptest::addVisit(ece, today.addDays(-300), {{"CO", dao::Value(QStringLiteral("12"))}});
    }

    // Hands the surface over to the printing module and keeps only a reference to it. The
    // reference is taken before the move, since the unique_ptr is null afterwards, and it holds
    // only while this surface stays installed: installing another printer during a test would
    // leave it dangling.
    static const printing::RecordingSurface& recordingPrinter()
    {
        auto recording = std::make_unique<printing::RecordingSurface>();
        const printing::RecordingSurface& printer = *recording;
        printing::InstallPrinter(std::move(recording));
        return printer;
    }

    // Copies the matching operations in the order they were recorded, so results can be compared
    // by position. Callers that need iterators must keep the returned list in a variable.
    static QList<Operation> ofKind(const printing::RecordingSurface& surface, OperationKind kind)
    {
        QList<Operation> found;
        for (const Operation& operation : surface.operations())
            if (operation.kind == kind)
                found << operation;
        return found;
    }

    // The Y of each printed line, top down.
    static QList<double> lineTops(const printing::RecordingSurface& surface)
    {
        QList<double> tops;
        // Cells of one line count once because their Y values are exactly equal; a cell drawn even
        // slightly off its line would show up as a line of its own.
        for (const Operation& text : ofKind(surface, OperationKind::Text))
            if (!tops.contains(text.at.y()))
                tops << text.at.y();
        std::sort(tops.begin(), tops.end());
        return tops;
    }
};

} // namespace

// On a desktop of a dark palette the due list prints dark on white paper.
TEST_F(FollowUpPrintouts, OnADarkDesktopTheDueListPrintsDarkOnWhitePaper)
{
    const windowtest::DarkDesktopScope dark;
    const QString file = QDir(testsupport::programFolder()).filePath(QStringLiteral("koyu-due.pdf"));
    // A recording surface from an earlier test may still be installed in this process; it is taken
    // out so that the output goes to the file chosen on the next line.
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    emit window.tbToolBar->ButtonClick(QStringLiteral("Print"));
    int words = 0;
    EXPECT_EQ(windowtest::unreadWords(file, &words).join(u'\n').toStdString(), "");
    // An empty or textless PDF has no unread words either, so the word count keeps the check above
    // from passing on nothing.
    EXPECT_GE(words, 4);
}

TEST_F(FollowUpPrintouts, TheDueListPrintsToAPdfAsTheGridShowsItAndNothingMore)
{
    const QString file = QDir(testsupport::programFolder()).filePath(QStringLiteral("due.pdf"));
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();

    emit window.tbToolBar->ButtonClick(QStringLiteral("Print"));

    const QString text = windowtest::pdfText(file);
    QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    // The form feed that ends a page can remain as an entry of its own after the split and would
    // otherwise count as a printed line.
    lines.removeAll(QStringLiteral("\f"));
    // One heading line and Cem's row; a third line would mean that Ece's concluded attempt or some
    // added text had been printed.
    ASSERT_EQ(lines.size(), 2) << text.toStdString();
    for (int column = 0; column < window.msgrid2->Cols(); ++column)
        EXPECT_TRUE(lines[0].contains(window.msgrid2->TextMatrix(0, column))) << column;
    // Name, quit date and last visit; the next control's number and its date.
    const QStringList row = lines[1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(row, (QStringList{QStringLiteral("Cem"), QStringLiteral("Yılmaz"), QStringLiteral("16.05.2024"),
                                QStringLiteral("05.06.2024"), QStringLiteral("1."), QStringLiteral("12.06.2024")}))
        << text.toStdString();
    // No date, title or page number of its own.
    EXPECT_FALSE(text.contains(QStringLiteral("15.06.2024")));
    // One form feed means one page.
    EXPECT_EQ(text.count(u'\f'), 1);
    ui::unload(&window);
}

TEST_F(FollowUpPrintouts, ThePrintedCellsStandAtTheirColumnsInTheirColours)
{
    const printing::RecordingSurface& printer = recordingPrinter();
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    window.msgrid2->setRow(0);
    window.msgrid2->setCol(4);
    // CellLeft answers for the current cell, so row and column are set first. It is read before
    // printing because printing moves the current cell.
    const double dateLeft = window.msgrid2->CellLeft();

    window.menuItem(QStringLiteral("mnuyazdir"))->trigger();

    const QList<Operation> texts = ofKind(printer, OperationKind::Text);
    const auto found = std::find_if(texts.begin(), texts.end(),
                                    [](const Operation& text) { return text.text == QStringLiteral("12.06.2024"); });
    // Stops the test here if the date was not printed, as the lines below dereference the
    // iterator.
    ASSERT_NE(found, texts.end());
    EXPECT_EQ(found->color, QColor(255, 0, 0));
    // Column 4 is right-aligned, but a date of ten letters overfills the field of 8 on paper:
    // no space goes before it, and it stands at its column's place.
    EXPECT_NEAR(found->at.x(), dateLeft + 400, 1);
    // The due list has no change of back colour, hence no rules.
    EXPECT_TRUE(ofKind(printer, OperationKind::Line).isEmpty());
    // The grid was read cell by cell and left on its last cell.
    EXPECT_EQ(window.msgrid2->Row(), window.msgrid2->Rows() - 1);
    EXPECT_EQ(window.msgrid2->Col(), window.msgrid2->Cols() - 1);
    ui::unload(&window);
}

TEST_F(FollowUpPrintouts, TheOutcomeTableHasARuleAboveEachShadedGroup)
{
    const printing::RecordingSurface& printer = recordingPrinter();
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    window.istsonuclanan();

    emit window.tbToolBar->ButtonClick(QStringLiteral("Print"));

    const QList<double> tops = lineTops(printer);
    // One printed line for each grid row, the heading included, so tops[n] is the top of grid row
    // n.
    ASSERT_EQ(tops.size(), 25);
    QList<double> ruled;
    for (const Operation& rule : ofKind(printer, OperationKind::Line)) {
        ruled << rule.at.y();
        EXPECT_DOUBLE_EQ(rule.at.x(), 100);
        EXPECT_DOUBLE_EQ(rule.to.x(), 8000);
    }
    QList<double> expected;
    // The first rows of the groups: the total, sex, Fagerström score, cigarettes a day, years of
    // smoking and CO. The comparison is exact and in drawing order, so each rule must lie right on
    // the top of its line.
    for (const int row : {1, 2, 5, 11, 15, 20})
        expected << tops[row];
    EXPECT_EQ(ruled, expected);
    ui::unload(&window);
}

TEST_F(FollowUpPrintouts, ThePreviewHasItsOwnLayoutAndItsPrintGivesThePapersAfresh)
{
    const printing::RecordingSurface& printer = recordingPrinter();
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    window.istsonuclanan();
    QString caption;
    bool drawn = false;
    // The answer is set up before the click because the preview is modal: the click returns only
    // once the dialog has been dealt with. The captured locals outlive that call.
    ui::testing::answerModal<frmprewive>([&](frmprewive& preview) {
        caption = preview.windowTitle();
        drawn = !preview.piconiz->Image().isNull();
        preview.mnuyazdır->trigger();
    });

    emit window.tbToolBar->ButtonClick(QStringLiteral("Prewive"));

    EXPECT_TRUE(drawn);
    EXPECT_EQ(caption, dilmetni(QStringLiteral("onizleme")));
    EXPECT_TRUE(yazdirilsin.isEmpty());
    const QList<Operation> rules = ofKind(printer, OperationKind::Line);
    // Six rules are one printing of the outcome table, one for each group; a second printing on
    // the same surface would make twelve. Their ends at 100 and 8000 are those of a direct print,
    // which shows that the preview's own layout did not reach the paper.
    ASSERT_EQ(rules.size(), 6);
    EXPECT_DOUBLE_EQ(rules[0].at.x(), 100);
    EXPECT_DOUBLE_EQ(rules[0].to.x(), 8000);
    ui::unload(&window);
}

TEST_F(FollowUpPrintouts, ClosingThePreviewPrintsNothing)
{
    const printing::RecordingSurface& printer = recordingPrinter();
    frmsmoklist& window = ui::Windows::get<frmsmoklist>();
    ui::testing::answerModal<frmprewive>([](frmprewive& preview) { preview.close(); });

    window.menuItem(QStringLiteral("mnuonizleme"))->trigger();

    // The reference shows the surface as it is now, so anything printed while the preview was open
    // would be seen here.
    EXPECT_TRUE(printer.operations().isEmpty());
    EXPECT_TRUE(yazdirilsin.isEmpty());
    ui::unload(&window);
}
