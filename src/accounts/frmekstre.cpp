/*
 * Fills one grid window with either account statement rows or a period's invoices and shows it
 * modally. The show functions at the end fetch the window, fill its grid, size it and set its
 * caption before showing it, because printing reads the caption and cells back from the window
 * instead of querying the book again. The number stored with each row decides what a double click
 * does: statement rows carry 0 and stay inert, while an invoice row carries its payer's number and
 * can be opened.
 */
#include "accounts/frmekstre.h"

#include "accounts/AccountBook.h"
#include "accounts/AccountsOpening.h"
#include "lang/dilmetni.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/GridBatch.h"
#include "platform/controls/MenuTable.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/Windows.h"
#include "print/ListPrintout.h"
#include "print/ReportFont.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"

#include <QAction>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

using E = controls::MenuEntry;
const controls::MenuEntry menuEntries[] = {
    {E::Menu, "mnufile", nullptr},    {E::Item, "mnuprintpreview", "mnufile"},
    {E::Item, "mnuprint", "mnufile"}, {E::Separator, "mnucizgi", "mnufile"},
    {E::Item, "mnucik", "mnufile"},
};

constexpr std::int32_t blue = 0xFF0000; // a Windows colour value: red in the low byte
constexpr std::int32_t red = 0x0000FF;

QString dayText(const QDate& day)
{
    // The pattern comes from the regional settings, but the C locale supplies the digits and any
    // month or day names.
    return QLocale::c().toString(day, basic::regionalSettings().shortDatePattern);
}

// Sizes the window around its grid of that width.
void fitWidth(frmekstre& window, int gridTwips, int windowTwips)
{
    // The menu's height is already in pixels, so it is added after the twips are converted. Below
    // it come a 120 margin, the 4215 grid and 135 left at the bottom, together 4470. Menu bar and
    // grid must both exist before this runs.
    const int menuHeight = window.menuBar->sizeHint().height();
    window.menuBar->setGeometry(0, 0, controls::twipsToPixels(windowTwips), menuHeight);
    window.msgrid1->setGeometry(controls::twipsToPixels(120), menuHeight + controls::twipsToPixels(120),
                                controls::twipsToPixels(gridTwips), controls::twipsToPixels(4215));
    window.setFixedSize(controls::twipsToPixels(windowTwips), menuHeight + controls::twipsToPixels(4470));
}

void setHeaders(controls::Grid& grid, const std::vector<std::pair<QString, int>>& columns, bool coloured)
{
    // Shrinking to the header row first drops the rows of an earlier list; the callers set the
    // real row count afterwards.
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setCols(int(columns.size()));
    for (int column = 0; column < int(columns.size()); ++column) {
        // The column's first value is a key for dilmetni(), not the text shown.
        grid.setTextMatrix(0, column, dilmetni(columns[std::size_t(column)].first));
        grid.setColWidth(column, columns[std::size_t(column)].second);
        grid.setFixedAlignment(column, controls::GridAlignment::CenterCenter);
        if (coloured) {
            // The cell font and colour setters act on the current cell, so it is moved along the
            // header. It stays on row 0 afterwards, which msgrid1_DblClick() ignores.
            grid.setRow(0);
            grid.setCol(column);
            grid.setCellFontBold(true);
            grid.setCellForeColor(blue);
        }
    }
    grid.setColAlignment(0, controls::GridAlignment::CenterCenter);
}

} // namespace

void frmekstre::fillStatement(const std::vector<accounts::StatementRow>& rows)
{
    frmekstre& window = *this;
    controls::Grid& grid = *window.msgrid1;
    setHeaders(grid,
               {{u"Tarih"_s, 2000},
                {u"aciklama"_s, 2500},
                {u"borc"_s, 1000},
                {u"alacak"_s, 1000},
                {u"bakiye"_s, 1000}},
               true);
    // One row more than the data, for the header; with no rows the grid holds the header alone.
    grid.setRows(int(rows.size()) + 1);
    {
        // A statement may hold ten thousand rows: written in one batch, shown in one repaint.
        controls::GridBatch cells(grid);
        int line = 1;
        for (const accounts::StatementRow& row : rows) {
            cells.setText(line, 0, basic::CStr(row.recorded));
            cells.setText(line, 1,
                          row.person.isEmpty() ? row.explanation
                                               : row.explanation + u" ("_s + row.person + u')');
            cells.setText(line, 2, row.charge);
            cells.setText(line, 3, row.payment);
            cells.setText(line, 4, accounts::amountText(row.balance));
            // Zero marks a row that opens nothing: msgrid1_DblClick() returns on it.
            grid.setRowData(line, 0);
            // A balance of exactly 0 keeps the normal colour.
            if (row.balance < 0)
                cells.setForeColor(line, 4, red);
            ++line;
        }
    }
    // The five columns take 7500 of the grid's 8055 twips, leaving 555 free.
    fitWidth(window, 8055, 8265);
}

namespace {

void showStatement(QWidget& owner, std::optional<qint64> payer, const QString& caption, QDate first,
                   QDate last)
{
    frmekstre& window = ui::Windows::get<frmekstre>();
    // No payer means the general statement. Filling comes before showModal(), since the window is
    // to open with its rows in place.
    window.fillStatement(accounts::personalBook().statement(payer, first, last));
    window.setWindowTitle(caption);
    ui::showModal(&window, &owner);
}

} // namespace

frmekstre::frmekstre()
{
    setObjectName(u"frmekstre"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(u"menuBar"_s);
    controls::placeControls(this, {{msgrid1, "msgrid1", 120, 120, 8055, 4215}});
    const controls::MenuSet menus = controls::buildMenus(menuBar, menuEntries);
    // pages() runs when a print command is chosen, so it takes the grid as it stands then. The
    // drawing function owns that copy and does not go back to the window while pages are drawn.
    const auto pages = [this] {
        return [printout = statementPrintout()](printing::Surface& surface, QSizeF page) {
            accounts::drawStatementPrintout(surface, printout, page);
        };
    };
    connect(menus.item(u"mnuprintpreview"_s), &QAction::triggered, this,
            [this, pages] { pagesPreviewCommand(*this, pages()); });
    connect(menus.item(u"mnuprint"_s), &QAction::triggered, this,
            [this, pages] { pagesPrintCommand(*this, pages()); });
    connect(menus.item(u"mnucik"_s), &QAction::triggered, this, [this] { ui::unload(this); });
    connect(msgrid1, &controls::Grid::DblClick, this, [this] { msgrid1_DblClick(); });
    // Enter on a row opens it as a double click does.
    connect(msgrid1, &controls::Grid::KeyPress, this, [this](int keyAscii) {
        if (keyAscii == 13)
            msgrid1_DblClick();
    });
    fitWidth(*this, 8055, 8265);
}

void frmekstre::onLoad()
{
    formdili(*this);
    formuortala(*this);
}

// Reading the grid itself lets the same code print a statement or an invoice list, whatever the
// number of columns.
accounts::StatementPrintout frmekstre::statementPrintout() const
{
    const auto cells = [this](int row) {
        QList<accounts::StatementCell> line;
        for (int column = 0; column < msgrid1->Cols(); ++column) {
            const controls::GridCell& cell = msgrid1->gridModel()->cell(row, column);
            // A cell with no weight of its own counts as not bold.
            line.append({cell.text, cell.foreColor, cell.bold.value_or(false)});
        }
        return line;
    };
    accounts::StatementPrintout printout;
    printout.title = windowTitle();
    printout.header = cells(0);
    for (int row = 1; row < msgrid1->Rows(); ++row)
        printout.rows << cells(row);
    printout.font = windowReportFont(*this);
    return printout;
}

void frmekstre::msgrid1_DblClick()
{
    const int row = msgrid1->Row();
    // Row 0 is the header, and statement rows hold 0 as their data, so only rows with a payer
    // number get past this.
    if (row < 1 || msgrid1->RowData(row) == 0)
        return;
    // Column 1 must stay the invoice number in plain digits, as showInvoiceList() writes it: the
    // text is turned back into a number here. The row's data supplies the payer.
    accounts::openInvoice(*this, msgrid1->RowData(row), msgrid1->TextMatrix(row, 1).toLongLong());
}

void showPayerStatement(QWidget& owner, qint64 payer, const QString& payerName, QDate first, QDate last)
{
    showStatement(owner, payer, payerName, first, last);
}

void showGeneralStatement(QWidget& owner, QDate first, QDate last)
{
    showStatement(owner, std::nullopt, dilmetni(u"ekstre"_s), first, last);
}

void showInvoiceList(QWidget& owner, QDate first, QDate last)
{
    frmekstre& window = ui::Windows::get<frmekstre>();
    controls::Grid& grid = *window.msgrid1;
    setHeaders(grid,
               {{u"Tarih"_s, 1200}, {u"kayitno"_s, 1000}, {u"belgeno"_s, 1000}, {u"odemeyiyapan"_s, 2000}},
               false);
    const std::vector<accounts::InvoiceListRow> invoices = accounts::personalBook().invoiceList(first, last);
    grid.setRows(int(invoices.size()) + 1);
    int line = 1;
    for (const accounts::InvoiceListRow& invoice : invoices) {
        grid.setTextMatrix(line, 0, dayText(invoice.date));
        grid.setTextMatrix(line, 1, QString::number(invoice.number));
        grid.setTextMatrix(line, 2, invoice.document);
        grid.setTextMatrix(line, 3, invoice.payer);
        // The payer's number makes the row openable by double click; the invoice's own number is
        // read from column 1.
        grid.setRowData(line, std::int32_t(invoice.payerNumber));
        ++line;
    }
    // The columns add up to 5200 twips, so this list gets a narrower grid and window than the
    // statements.
    fitWidth(window, 5700, 6000);
    window.setWindowTitle(dilmetni(u"fatura"_s));
    ui::showModal(&window, &owner);
}
