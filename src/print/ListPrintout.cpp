#include "print/ListPrintout.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ListView.h"
#include "platform/controls/RowListView.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/MsgBox.h"
#include "print/BusyPointer.h"
#include "print/FreePlace.h"
#include "print/Letterhead.h"
#include "print/PageDrawingScope.h"
#include "print/PageTemplates.h"
#include "print/PrintJob.h"
#include "print/ReportCommands.h"
#include "print/ReportPage.h"
#include "print/SignatureFont.h"
#include "print/frmprewive.h"
#include "windowkit/MainWindowLink.h"

#include <algorithm>

namespace {

constexpr double plainListTop = 300;
constexpr double spacedListTop = 2700;
constexpr double dateLineTop = 2100;
constexpr double dateLineLeft = 7000;
// A row whose line end leaves less than this to the bottom of the page ends the page.
constexpr double rowRoom = 300;
// The list stands between 200 twips from either edge of the printable area.
constexpr double listEdge = 200;
// Where columns stand at fixed steps, their cells stand this far right of their headers.
constexpr double steppedCellIndent = 100;

void drawHead(printing::Surface& surface, const ListPrintout& printout)
{
    const int number = printout.templateNumber;
    if (number < 0 || number >= pageTemplateCount)
        return;
    const PageTemplate page = pageTemplate(number);
    // A letterhead taller than its place pushes the date line and the list down.
    double headBottom = 0;
    if (page.letterhead) {
        drawLogoAndLetterhead(surface, solmarj);
        headBottom = surface.CurrentY();
        applyReportFont(surface, printout.font);
    }
    // A list names nobody: its name line is the date alone.
    if (page.nameLine) {
        surface.SetCurrentY(std::max(dateLineTop, headBottom));
        surface.SetCurrentX(dateLineLeft);
        surface.Print(basic::shortDateText(basic::Date()));
        headBottom = surface.CurrentY();
    }
    surface.SetCurrentY(std::max(page.headerSpace ? spacedListTop : plainListTop, headBottom));
}

// The characters of a text that fit a width in a font, from its start.
QString fitted(const QString& text, double width, const printing::FontStyle& font)
{
    if (printing::TextMeasure::width(font, text) <= width)
        return text;
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (printing::TextMeasure::width(font, text.left(middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(low);
}

// A text as the lines it takes in a column of `width`: each line what fits, broken after the
// last blank that falls in it when there is one; at least one character a line.
QStringList wrappedText(QString text, double width, const printing::FontStyle& font)
{
    QStringList lines;
    while (printing::TextMeasure::width(font, text) > width) {
        QString line = fitted(text, width, font);
        if (line.isEmpty())
            line = text.left(1);
        else if (const qsizetype blank = line.lastIndexOf(u' '); blank > 0)
            line = line.left(blank + 1);
        lines.append(line.trimmed());
        text = text.mid(line.size());
    }
    lines.append(text);
    return lines;
}

// The lines of a row whose long cells go on below, each line its cells in column order.
QList<QStringList> wrappedRow(const QStringList& cells, const QList<ListColumn>& columns,
                              const printing::FontStyle& font)
{
    QList<QStringList> pieces;
    qsizetype height = 1;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        pieces.append(wrappedText(cells.value(i), columns.at(i).width, font));
        height = std::max(height, pieces.last().size());
    }
    QList<QStringList> lines(height);
    for (qsizetype line = 0; line < height; ++line)
        for (const QStringList& cell : pieces)
            lines[line].append(cell.value(line));
    return lines;
}

// The share of the room each column gets when the widest must give way: the one width w
// that the columns wider than it are cut to, so that they fill the room exactly.
double sharedWidth(QList<double> widths, double room)
{
    std::sort(widths.begin(), widths.end());
    double narrower = 0;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const double share = (room - narrower) / double(widths.size() - i);
        if (widths.at(i) >= share)
            return std::max(0.0, share);
        narrower += widths.at(i);
    }
    return room;
}

// A line whose cells may have colours of their own; the colour is the font's again after it.
void drawColouredLine(printing::Surface& surface, const QStringList& texts, const QList<QColor>& colors,
                      const QList<ListColumn>& columns, const QColor& fontColor)
{
    const qsizetype count = columns.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QColor color = colors.value(i);
        surface.SetForeColor(color.isValid() ? color : fontColor);
        drawListCell(surface, texts.value(i), columns.at(i), i + 1 == count);
    }
    surface.SetForeColor(fontColor);
}

// The columns at a printout's fixed steps, `indent` right of the headers' places; the step
// shrinks where the last column would run past the printable width.
QList<ListColumn> steppedColumns(const ListPrintout& printout, double pageWidth, double indent)
{
    const qsizetype count = printout.headers.size();
    const double room = pageWidth - listEdge - steppedCellIndent;
    const double step =
        count > 0 ? std::min(printout.columnSteps->step, room / double(count)) : printout.columnSteps->step;
    QList<ListColumn> columns;
    for (qsizetype i = 0; i < count; ++i)
        columns.append({listEdge + indent + step * double(i), step});
    return columns;
}

// The texts as a printout of fixed column steps shows them: each cut to its first characters.
QStringList shownTexts(const ListPrintout& printout, const QStringList& texts)
{
    if (!printout.columnSteps)
        return texts;
    QStringList shown;
    for (const QString& text : texts)
        shown.append(text.left(printout.columnSteps->characters));
    return shown;
}

} // namespace

QList<ListColumn> listColumns(const ListPrintout& printout, double pageWidth)
{
    if (printout.columnSteps)
        return steppedColumns(printout, pageWidth, 0);
    printing::FontStyle header = printout.font.font;
    header.bold = true;
    header.underline = true;
    printing::FontStyle bold = printout.font.font;
    bold.bold = true;
    QList<double> widths;
    for (const QString& text : printout.headers)
        widths.append(printing::TextMeasure::width(header, text));
    for (qsizetype row = 0; row < printout.rows.size(); ++row) {
        const bool totals = printout.lastRowBold && row + 1 == printout.rows.size();
        const QStringList& cells = printout.rows.at(row);
        for (qsizetype column = 0; column < widths.size() && column < cells.size(); ++column)
            widths[column] =
                std::max(widths.at(column), printing::TextMeasure::width(totals ? bold : printout.font.font, cells.at(column)));
    }
    const double room = pageWidth - 2 * listEdge - textGap * double(std::max<qsizetype>(0, widths.size() - 1));
    double total = 0;
    for (const double width : widths)
        total += width;
    const double cap = total > room ? sharedWidth(widths, room) : total;
    QList<ListColumn> columns;
    double left = listEdge;
    for (const double width : widths) {
        columns.append({left, std::min(width, cap)});
        left += std::min(width, cap) + textGap;
    }
    return columns;
}

void drawListLine(printing::Surface& surface, const QStringList& texts, const QList<ListColumn>& columns)
{
    const qsizetype count = columns.size();
    for (qsizetype i = 0; i < count; ++i)
        drawListCell(surface, i < texts.size() ? texts.at(i) : QString(), columns.at(i), i + 1 == count);
}

void drawListCell(printing::Surface& surface, const QString& text, const ListColumn& column, bool lineEnd)
{
    surface.SetCurrentX(column.left);
    surface.Print(fitted(text, column.width, surface.Font()),
                  lineEnd ? printing::PrintEnd::NewLine : printing::PrintEnd::Stay);
}

namespace {

// The headers of a list and its rows in the order shown, each row its cells from the first
// column; `cell` gives the text of a row counted from 1 in a column.
template <class List, class Cell> void takeRows(ListPrintout& printout, List& list, Cell cell)
{
    printout.headers.clear();
    printout.rows.clear();
    const int columns = list.ColumnHeaderCount();
    for (int column = 0; column < columns; ++column)
        printout.headers.append(list.ColumnHeaderText(column));
    printout.rows.reserve(list.ItemCount());
    for (int index = 1; index <= list.ItemCount(); ++index) {
        QStringList cells;
        cells.reserve(columns);
        for (int column = 0; column < columns; ++column)
            cells.append(cell(index, column));
        printout.rows.append(cells);
    }
}

} // namespace

void takeListView(ListPrintout& printout, controls::ListView& view)
{
    takeRows(printout, view, [&view](int index, int column) {
        const controls::ListItem* item = view.ListItems(index);
        return column == 0 ? item->Text() : item->SubItems(column);
    });
}

void takeListView(ListPrintout& printout, const controls::RowListView& view)
{
    takeRows(printout, view, [&view](int index, int column) { return view.ItemText(index, column); });
}

void drawListPrintout(printing::Surface& surface, const ListPrintout& printout, QSizeF page)
{
    PageDrawingScope scope(surface);
    surface.SetCurrentX(solmarj);
    applyReportFont(surface, printout.font);
    drawHead(surface, printout);

    const QList<ListColumn> columns = listColumns(printout, page.width());
    const QList<ListColumn> cellColumns =
        printout.columnSteps ? steppedColumns(printout, page.width(), steppedCellIndent) : columns;
    const double pageBottom = page.height();
    if (!printout.title.isEmpty()) {
        surface.SetFontBold(true);
        surface.SetCurrentX(listEdge);
        surface.Print(printout.title);
    }
    surface.SetFontBold(true);
    surface.SetFontUnderline(true);
    drawListLine(surface, shownTexts(printout, printout.headers), columns);
    surface.SetFontBold(printout.font.font.bold);
    surface.SetFontUnderline(printout.font.font.underline);
    surface.Print();

    const bool signed_ = pageTemplate(printout.templateNumber).signature;
    for (qsizetype row = 0; row < printout.rows.size(); ++row) {
        const bool last = row + 1 == printout.rows.size();
        if (printout.lastRowBold && last)
            surface.SetFontBold(true);
        const QStringList cells = shownTexts(printout, printout.rows.at(row));
        if (row < printout.cellColors.size()) {
            drawColouredLine(surface, cells, printout.cellColors.at(row), cellColumns, printout.font.color);
        } else if (printout.wrapsLongTexts) {
            const QList<QStringList> lines = wrappedRow(cells, cellColumns, surface.Font());
            for (qsizetype line = 0; line < lines.size(); ++line) {
                drawListLine(surface, lines.at(line), cellColumns);
                // A row taller than the room left goes on at the top of the next page.
                if (line + 1 < lines.size() && surface.CurrentY() + rowRoom > pageBottom)
                    surface.NewPage();
            }
        } else {
            drawListLine(surface, cells, cellColumns);
        }
        // No page is begun for nothing: after the last row only for the signature.
        if (surface.CurrentY() + rowRoom > pageBottom && (!last || signed_))
            surface.NewPage();
    }

    if (!signed_)
        return;
    const double left = signatureLeft(printout.font.font);
    surface.SetCurrentY(surface.CurrentY() + signatureGap);
    if (const std::optional<ReportFont> font = readSignatureFont())
        applyReportFont(surface, *font);
    drawSignatureText(surface, left);
}

void listPrintCommand(QWidget& window, const ListPrintout& printout)
{
    pagesPrintCommand(window, [&printout](printing::Surface& surface, QSizeF page) {
        drawListPrintout(surface, printout, page);
    });
}

ListPrintout previewedPrintout(const ListPrintout& printout)
{
    ListPrintout shown = printout;
    if (shown.columnSteps)
        shown.columnSteps->step = shown.columnSteps->previewStep;
    return shown;
}

void listPreviewCommand(QWidget& window, const ListPrintout& printout)
{
    const ListPrintout shown = previewedPrintout(printout);
    pagesPreviewCommand(
        window, [&shown](printing::Surface& surface, QSizeF page) { drawListPrintout(surface, shown, page); },
        [&printout](printing::Surface& surface, QSizeF page) { drawListPrintout(surface, printout, page); });
}

void pagesPrintCommand(QWidget& window, const PagesDrawing& draw)
{
    if (!beginPrintJob(window))
        return;
    BusyPointer busy(window);
    draw(printing::Printer(), printerPageSize());
    endPrintJob(mainWindowCaption());
}

void pagesPreviewCommand(QWidget& window, const PagesDrawing& draw)
{
    pagesPreviewCommand(window, draw, draw);
}

void pagesPreviewCommand(QWidget& window, const PagesDrawing& preview, const PagesDrawing& print)
{
    preview(previewPage(), printerPageSize());
    yazdirilsin.clear();
    showPreviewPages(window);
    if (yazdirilsin == QLatin1String("1")) {
        pagesPrintCommand(window, print);
        yazdirilsin.clear();
    }
}
