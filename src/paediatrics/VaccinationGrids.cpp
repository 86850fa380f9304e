// The vaccination window's schedule and due-date tabs: the standard schedule with the given
// doses marked, the due dates laid on it, a new dose started from either grid, and the
// printouts of the three grids on one page frame.

#include "paediatrics/frmvaccin.h"

#include "paediatrics/ScheduleGrid.h"
#include "paediatrics/VaccinationSchedule.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "platform/print/WinColor.h"
#include "platform/runtime/DateText.h"
#include "print/ColumnText.h"
#include "print/ReportCommands.h"
#include "print/ReportPage.h"
#include "recordkit/MainWindowParts.h"
#include "services/BirthEntry.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTabBar>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The colour of a given dose on paper, as the windows store colours (255: red).
constexpr std::int32_t printedMarkColour = 255;

// Where a cell's text starts on the page: the given doses' date at the margin and the other
// columns at fixed places; the schedule's cells 1000 twips apart from 300. A cell's text is cut
// where the next column starts, the last column's at the paper's printable width.
double cellLeft(bool doses, int column, int margin)
{
    // The first entry only keeps the indexes in step, since column 0 starts at the margin instead.
    constexpr double doseColumns[] = {0, 2100, 3600, 5100, 6600};
    if (!doses)
        return 300 + 1000.0 * column;
    return column == 0 ? margin : doseColumns[std::min(column, 4)];
}

QString shortDate(QDate day)
{
    return basic::shortDateText(day);
}

} // namespace

void frmvaccin::selectTab(const QString& key)
{
    for (int tab = 0; tab < TabStrip1->count(); ++tab)
        if (TabStrip1->tabData(tab).toString() == key)
            TabStrip1->setCurrentIndex(tab);
    // Called directly so that the page is rebuilt even when the wanted tab was already the current
    // one.
    TabStrip1_Click();
}

void frmvaccin::TabStrip1_Click()
{
    // Both grids are emptied at each change and only the one coming to the front is filled again,
    // from the doses as they then stand in msgrid1. Code that needs a cell's text must therefore
    // read it before the tab changes.
    for (controls::Grid* grid : {msgrid2, msgrid3})
        grid->Clear();
    paşı->hide();
    paşıtakvimi->hide();
    Paşıtarihleri->hide();
    const QString key = TabStrip1->tabData(TabStrip1->currentIndex()).toString();
    if (key == u"TSaşı"_s) {
        paşı->show();
    } else if (key == u"TSaşıtakvimi"_s) {
        paşıtakvimi->show();
        Grid2kontrol();
    } else if (key == u"TSaşıtarihleri"_s) {
        Paşıtarihleri->show();
        Grid3kontrol();
    }
}

// Takes the doses from the record grid on the first tab, below its title row: the date from column
// 0 and the vaccine from column 2. The order of the rows decides which dose counts as first,
// second and so on.
std::vector<vaccination::GivenDose> frmvaccin::givenDoses() const
{
    std::vector<vaccination::GivenDose> doses;
    for (int row = 1; row < msgrid1->Rows(); ++row) {
        const std::optional<QDate> day = basic::parseDay(msgrid1->TextMatrix(row, 0));
        // A date that cannot be read becomes a null date and the dose is kept. Leaving it out
        // would put each later dose of that vaccine one column too far left.
        doses.push_back({msgrid1->TextMatrix(row, 2), day.value_or(QDate())});
    }
    return doses;
}

// Works on the rows and columns the grid has at that moment, so it comes after the grid has been
// given its size and texts.
void frmvaccin::formatScheduleGrid(controls::Grid& grid)
{
    for (int column = 0; column < grid.Cols(); ++column) {
        grid.gridModel()->changeCell(0, column, [](controls::GridCell& cell) { cell.bold = true; });
        grid.setColWidth(column, column == 0 ? 1400 : 900);
        grid.setFixedAlignment(column, column == 0 ? controls::GridAlignment::RightCenter
                                                   : controls::GridAlignment::CenterCenter);
    }
    for (int row = 1; row < grid.Rows(); ++row)
        grid.gridModel()->changeCell(row, 0, [](controls::GridCell& cell) { cell.bold = false; });
}

void frmvaccin::showGrid(controls::Grid& grid, const vaccination::MarkedGrid& marked)
{
    // Texts go first because they set the grid's size; the colours then land on cells that exist.
    // The colour is also the only trace of a given dose that body finds when it prints.
    vaccination::showGridRows(grid, marked.texts);
    for (std::size_t row = 0; row < marked.marked.size(); ++row)
        for (std::size_t column = 0; column < marked.marked[row].size(); ++column)
            if (marked.marked[row][column])
                grid.gridModel()->changeCell(static_cast<int>(row), static_cast<int>(column),
                                             [](controls::GridCell& cell) { cell.backColor = vaccination::givenDoseMark; });
}

void frmvaccin::Grid2kontrol()
{
    const std::optional<GridRows> schedule = vaccination::storedSchedule();
    // Without a stored schedule nothing is written, yet the grid is still formatted at the size it
    // has.
    if (schedule)
        showGrid(*msgrid2, vaccination::markedSchedule(*schedule, givenDoses()));
    formatScheduleGrid(*msgrid2);
}

void frmvaccin::Grid3kontrol()
{
    const std::optional<GridRows> schedule = vaccination::storedSchedule();
    if (!schedule)
        return;
    const BirthEntry birth = readBirthEntry(mainwindowparts::cardBirth());
    // Without a birth date the age cells keep their text, but the given doses are still written in
    // and marked.
    const std::optional<QDate> born = birth.isDate() ? std::optional<QDate>(birth.date) : std::nullopt;
    showGrid(*msgrid3, vaccination::dueDateGrid(*schedule, born, givenDoses(), shortDate));
    formatScheduleGrid(*msgrid3);
}

// Starts a new dose of the vaccine whose row was double-clicked, in either the schedule or the
// due-date grid. The title row and places outside the grid do nothing.
void frmvaccin::scheduleGridDoubleClicked(controls::Grid& grid)
{
    const int row = grid.Row();
    if (row < 1 || row >= grid.Rows())
        return;
    // Read before selectTab, which clears both schedule grids and would take the name with it.
    const QString vaccine = grid.TextMatrix(row, 0);
    selectTab(u"TSaşı"_s);
    // When Yeni returns false the first tab stays in front and the vaccine field is left alone.
    if (!Yeni())
        return;
    txtaşı->setText(vaccine);
    tuskontrol();
}

// --- Printing ---------------------------------------------------------------------------------

QLabel& frmvaccin::templateLabel()
{
    return *lblsablonno;
}

QDate frmvaccin::reportDate() const
{
    return txttarih->date();
}

ReportPageOptions frmvaccin::pageOptions() const
{
    ReportPageOptions options;
    options.blankLinesBeforeBody = false;
    return options;
}

// Prints the grid chosen in printed_, one line for each row. Every row starts at the height the
// one before left on the surface, so drawRow must end by setting that position.
void frmvaccin::body(ReportPage& page)
{
    printing::Surface& surface = page.surface();
    const printing::FontStyle windowFont = page.windowFont().font;
    const controls::Grid& grid = printed_ == PrintedGrid::Doses      ? *msgrid1
                                 : printed_ == PrintedGrid::Schedule ? *msgrid2
                                                                     : *msgrid3;
    const bool doses = printed_ == PrintedGrid::Doses;
    const double lineHeight = printing::TextMeasure::lineHeight(windowFont);
    const double pageRight = printerPageSize().width();
    const auto rowFont = [&windowFont](int row) {
        printing::FontStyle font = windowFont;
        font.bold = row == 0;
        font.underline = row == 0;
        return font;
    };
    // One grid row on one line: each cell at its column's place, cut to the room before the
    // next column (a blank's width apart from it), the last one to the paper's printable width.
    const auto drawRow = [&](int row) {
        const printing::FontStyle font = rowFont(row);
        surface.SetFont(font);
        // Kept once for the whole row, as every cell sets its height from it and the next row's
        // place is counted from it.
        const double top = surface.CurrentY();
        const double spacing = printing::TextMeasure::width(font, u" "_s);
        for (int column = 0; column < grid.Cols(); ++column) {
            const QString text = grid.TextMatrix(row, column);
            if (text.isEmpty())
                continue;
            const double left = cellLeft(doses, column, page.margin());
            // In the doses grid column 1 runs from 2100 to 3600, so its text has 1500 twips less
            // the width of one blank. In the other grids each column but the last has 1000 twips
            // less that blank, as from 1300 to 2300 for column 1.
            const double right =
                column + 1 < grid.Cols() ? cellLeft(doses, column + 1, page.margin()) - spacing : pageRight;
            const QString shown = textCutToWidth(font, text, right - left);
            if (shown.isEmpty())
                continue;
            // Given doses are known by exactly this back colour; a cell of another colour prints
            // in the window font's colour.
            const bool given = grid.gridModel()->cell(row, column).backColor == vaccination::givenDoseMark;
            surface.SetForeColor(given ? printing::colorFromWin(printedMarkColour) : page.windowFont().color);
            surface.SetCurrentX(left);
            surface.SetCurrentY(top);
            // Stay keeps the surface from ending the line after each cell; the row moves on once,
            // after its last cell.
            surface.Print(shown, printing::PrintEnd::Stay);
        }
        // Set back so that a red last cell does not colour what is printed next.
        surface.SetForeColor(page.windowFont().color);
        surface.SetCurrentX(page.margin());
        // The taller of the two line heights is used, so bold titles never sit closer than the
        // plain rows do.
        surface.SetCurrentY(top + std::max(lineHeight, printing::TextMeasure::lineHeight(font)));
    };
    for (int row = 0; row < grid.Rows(); ++row) {
        const printing::FontStyle font = rowFont(row);
        surface.SetFont(font);
        // Asking for room may begin a new page, and a changed page number is the sign that it did.
        // Row 0 is left out of the check below, or its titles would be printed twice.
        const int pageBefore = surface.Page();
        page.ensureRoom(printing::TextMeasure::lineHeight(font));
        // A continuation page begins with the column titles again.
        if (row > 0 && surface.Page() != pageBefore)
            drawRow(0);
        drawRow(row);
    }
    // The last row leaves its own font on the surface, so the window's font is put back for what
    // follows the body.
    surface.SetFont(windowFont);
}

void frmvaccin::printGrid(PrintedGrid grid)
{
    // Set before the command starts, because body looks here to learn which grid to draw.
    printed_ = grid;
    reportPrintCommand(*this);
}

void frmvaccin::previewGrid(PrintedGrid grid)
{
    // Same order as for printing, so the preview and the paper show the same grid through the same
    // body.
    printed_ = grid;
    reportPreviewCommand(*this);
}
