#include "print/ListPrintout.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ListView.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MsgBox.h"
#include "print/BusyPointer.h"
#include "print/Letterhead.h"
#include "print/PageDrawingScope.h"
#include "print/PageTemplates.h"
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
constexpr double searchColumnStep = 1800;
constexpr double searchHeaderLeft = 200;
constexpr double searchRowLeft = 300;

void drawHead(printing::Surface& surface, const ListPrintout& printout)
{
    const int number = printout.templateNumber;
    if (number < 0 || number >= pageTemplateCount)
        return;
    const PageTemplate page = pageTemplate(number);
    if (page.letterhead) {
        drawLogoAndLetterhead(surface, solmarj);
        applyReportFont(surface, printout.font);
    }
    // A list names nobody: its name line is the date alone.
    if (page.nameLine) {
        surface.SetCurrentY(dateLineTop);
        surface.SetCurrentX(dateLineLeft);
        surface.Print(basic::shortDateText(basic::Date()));
    }
    surface.SetCurrentY(page.headerSpace ? spacedListTop : plainListTop);
}

QString cut(const QString& text, int length)
{
    return text.left(std::max(0, length));
}

// One line of texts at their X positions, the last one ending the line.
void drawLine(printing::Surface& surface, const QStringList& texts, const QList<double>& lefts,
              const QList<int>& lengths)
{
    const qsizetype count = lefts.size();
    for (qsizetype i = 0; i < count; ++i) {
        surface.SetCurrentX(lefts.at(i));
        const QString text = i < texts.size() ? cut(texts.at(i), lengths.at(i)) : QString();
        surface.Print(text, i + 1 == count ? printing::PrintEnd::NewLine : printing::PrintEnd::Stay);
    }
}

} // namespace

QList<ListColumn> searchListColumns(int count)
{
    QList<ListColumn> columns;
    for (int i = 0; i < count; ++i)
        columns.append({searchHeaderLeft + searchColumnStep * i, searchRowLeft + searchColumnStep * i,
                        searchColumnStep});
    return columns;
}

void takeListView(ListPrintout& printout, controls::ListView& view)
{
    printout.headers.clear();
    printout.rows.clear();
    const int columns = view.ColumnHeaderCount();
    for (int column = 0; column < columns; ++column)
        printout.headers.append(view.ColumnHeaderText(column));
    for (int index = 1; index <= view.ItemCount(); ++index) {
        const controls::ListItem* item = view.ListItems(index);
        QStringList cells;
        for (int column = 0; column < columns; ++column)
            cells.append(column == 0 ? item->Text() : item->SubItems(column));
        printout.rows.append(cells);
    }
}

int cutLength(double cutWidth, const printing::FontStyle& font)
{
    const double m = printing::TextMeasure::width(font, QStringLiteral("m"));
    if (m <= 0)
        return 0;
    return std::max(0, static_cast<int>(basic::CLng(basic::Val(basic::CStr(cutWidth / m)))));
}

void drawListPrintout(printing::Surface& surface, const ListPrintout& printout, double pageBottom)
{
    PageDrawingScope scope(surface);
    surface.SetCurrentX(solmarj);
    applyReportFont(surface, printout.font);
    drawHead(surface, printout);

    QList<double> headerLefts;
    QList<double> rowLefts;
    QList<int> lengths;
    for (const ListColumn& column : printout.columns) {
        headerLefts.append(column.headerLeft);
        rowLefts.append(column.rowLeft);
        lengths.append(cutLength(column.cutWidth, printout.font.font));
    }

    surface.SetFontBold(true);
    surface.SetFontUnderline(true);
    drawLine(surface, printout.headers, headerLefts, lengths);
    surface.SetFontBold(printout.font.font.bold);
    surface.SetFontUnderline(printout.font.font.underline);
    surface.Print();

    const bool signed_ = pageTemplate(printout.templateNumber).signature;
    for (qsizetype row = 0; row < printout.rows.size(); ++row) {
        const bool last = row + 1 == printout.rows.size();
        if (printout.lastRowBold && last)
            surface.SetFontBold(true);
        drawLine(surface, printout.rows.at(row), rowLefts, lengths);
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
    BusyPointer busy(window);
    printing::Surface& printer = printing::Printer();
    drawListPrintout(printer, printout, printerPageBottom());
    if (!printer.EndDoc())
        ui::MsgBox(dilmetni(QStringLiteral("msgyazdirilamadi")), ui::vbExclamation, mainWindowCaption());
}

void listPreviewCommand(QWidget& window, const ListPrintout& printout)
{
    drawListPrintout(previewPage(), printout, printerPageBottom());
    yazdirilsin.clear();
    showPreviewPages(window);
    if (yazdirilsin == QLatin1String("1")) {
        listPrintCommand(window, printout);
        yazdirilsin.clear();
    }
}
