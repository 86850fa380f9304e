// The results window's page: the grid as it stands (filtered or not) set out as a table under
// the page template's heading, continuing on further pages.

#include "laboratory/frmtest.h"

#include "core/ProgramVariables.h"
#include "laboratory/frmtestedit.h"
#include "laboratory/frmtestfilter.h"
#include "lang/dilmetni.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "platform/ui/Windows.h"
#include "print/ListPrintout.h"
#include "print/ReportPage.h"
#include "windowkit/MainWindowLink.h"

#include <QDateEdit>

QLabel& frmtest::templateLabel()
{
    return *lblsablonno;
}

QDate frmtest::reportDate() const
{
    return txttarih->date();
}

void frmtest::Yazılar()
{
    // The page's body is the grid itself (see body); no report text is composed.
}

ReportPageOptions frmtest::pageOptions() const
{
    ReportPageOptions options;
    options.blankLinesBeforeBody = false;
    return options;
}

void frmtest::body(ReportPage& page)
{
    printing::Surface& surface = page.surface();
    const printing::FontStyle windowFont = page.windowFont().font;
    // The grid is set out as the list printouts are: its columns by their content over the
    // page's width, the heading row the list's header line.
    ListPrintout table;
    table.font = page.windowFont();
    for (int row = 0; row < MSGrid1->Rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < MSGrid1->Cols(); ++column)
            cells.append(MSGrid1->TextMatrix(row, column));
        if (row == 0)
            table.headers = cells;
        else
            table.rows.append(cells);
    }
    const QList<ListColumn> columns = listColumns(table, printerPageSize().width());
    for (int row = 0; row < MSGrid1->Rows(); ++row) {
        printing::FontStyle font = windowFont;
        // The heading row in bold and underlined; the results in the window's own font, so a
        // low or high result is known on paper by its mark alone.
        if (row == 0) {
            font.bold = true;
            font.underline = true;
        }
        surface.SetFont(font);
        page.ensureRoom(printing::TextMeasure::lineHeight(font));
        surface.SetFont(font);
        drawListLine(surface, row == 0 ? table.headers : table.rows.at(row - 1), columns);
    }
    surface.SetFont(windowFont);
}

// --- The catalogue editor and the filter ------------------------------------------------------------

void frmtest::mnutestdüzenle_Click()
{
    frmtestedit& editor = ui::Windows::get<frmtestedit>();
    editor.setWindowTitle(QString());
    // The editor keeps its change snapshot in the program-wide `formizi`, as this window does;
    // this window's own is put back afterwards, so a result left unchanged stays unchanged.
    const QString resultSnapshot = formizi;
    ui::showModal(&editor, this);
    formizi = resultSnapshot;
    Testlistele();
    tuskontrol();
}

void frmtest::mnutestfiltrele_Click()
{
    frmtestfilter& filter = ui::Windows::get<frmtestfilter>();
    filter.setWindowTitle(QString());
    filter.setResultsWindow(this);
    ui::showModal(&filter, this);
}

// --- Opening ------------------------------------------------------------------------------------------

void openLaboratoryResults(QWidget& owner, const LaboratoryExamination& examination)
{
    frmtest& results = ui::Windows::get<frmtest>();
    results.setExamination(examination);
    results.setWindowTitle(dilmetni(QStringLiteral("Tetkik")));
    ui::showModal(&results, &owner);
}
