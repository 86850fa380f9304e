/*
 * Draws one invoice through a single routine, drawInvoice, on either of two surfaces: the printer
 * or the picture box of the preview window. The layout gives places in millimetres, and a scale
 * turns them into the surface's units, so both outputs follow the same layout. A print asked for
 * in the preview comes back through the shared variable yazdirilsin once the modal window has
 * closed. It then goes through printInvoice, which reads the layout again and draws afresh.
 */
#include "accounts/InvoicePrintout.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/BusyPointer.h"
#include "print/PrintJob.h"
#include "print/frmpreview1.h"
#include "windowkit/MainWindowLink.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace accounts {

namespace {

// The invoice window's own font, in which the address is measured on every surface alike.
const printing::FontStyle windowFont{u"MS Sans Serif"_s, 8};
constexpr double addressWidth = 1000; // twips
// A millimetre is about 56.7 twips, here rounded to 57. Page size and item places share the
// factor, so proportions hold: 210 x 300 mm becomes 11970 x 17100 twips.
constexpr double previewTwipsPerMillimetre = 57;

QString padded(const QString& text)
{
    return QString(std::max<qsizetype>(0, 12 - text.size()), u' ') + text;
}

// Sets the item's font and colour and its place; false when the item is not printed.
bool placeItem(printing::Surface& surface, const LayoutItem& item, double scale, double top)
{
    // A hidden item leaves the font, colour and position of the item before it on the surface, so
    // a caller may print only after true.
    if (!item.visible)
        return false;
    surface.SetFont(item.font);
    surface.SetForeColor(item.color);
    // The top comes from the caller because the invoice lines move down. With a top of 100 mm and
    // rows of 15 mm the third line stands at 130 mm, which is 7410 twips in the preview.
    surface.SetCurrentY(top * scale);
    surface.SetCurrentX(item.left * scale);
    return true;
}

void writeItem(printing::Surface& surface, const LayoutItem& item, double scale, const QString& text)
{
    if (placeItem(surface, item, scale, item.top))
        surface.Print(text);
}

} // namespace

// The break or blank at which a line ends is dropped. A carriage return breaks the line with or
// without a line feed after it. Empty lines in the middle are kept, an empty one at the end is
// not: "A", break, break, "B" gives three lines, "A", break gives one.
QStringList addressLines(const QString& address)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < address.size(); ++i) {
        const QChar c = address.at(i);
        if (c == u'\r') {
            if (i + 1 < address.size() && address.at(i + 1) == u'\n')
                ++i;
            lines << line;
            line.clear();
            continue;
        }
        // The width is tested only at a blank, before that blank is added, so a line can exceed
        // the limit by the rest of a word.
        if (c == u' ' && printing::TextMeasure::width(windowFont, line) > addressWidth) {
            lines << line;
            line.clear();
            continue;
        }
        line += c;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

void drawInvoice(printing::Surface& surface, const InvoiceContent& invoice, const InvoiceLayout& layout,
                 double scale)
{
    const LayoutItem& address = layout[InvoiceItem::Address];
    if (placeItem(surface, address, scale, address.top)) {
        surface.Print(invoice.payer);
        // Only the left edge is set again. The height stays where the previous Print left it, so
        // payer and address form one block.
        for (const QString& line : addressLines(invoice.address)) {
            surface.SetCurrentX(address.left * scale);
            surface.Print(line);
        }
    }
    writeItem(surface, layout[InvoiceItem::TaxOffice], scale, invoice.taxOffice);
    writeItem(surface, layout[InvoiceItem::TaxNumber], scale, invoice.taxNumber);
    writeItem(surface, layout[InvoiceItem::Date], scale, basic::shortDateText(invoice.date));
    for (qsizetype i = 0; i < invoice.explanations.size(); ++i) {
        const double step = double(i) * layout.rowHeight;
        const LayoutItem& number = layout[InvoiceItem::Number];
        if (placeItem(surface, number, scale, number.top + step))
            surface.Print(u' ' + QString::number(i + 1));
        const LayoutItem& explanation = layout[InvoiceItem::Explanation];
        if (placeItem(surface, explanation, scale, explanation.top + step))
            surface.Print(invoice.explanations.at(i));
        // The explanations decide how many lines there are; value() gives an empty text where an
        // amount is missing.
        const LayoutItem& fee = layout[InvoiceItem::Fee];
        if (placeItem(surface, fee, scale, fee.top + step))
            surface.Print(padded(invoice.amounts.value(i)));
    }
    writeItem(surface, layout[InvoiceItem::Tax], scale, padded(invoice.vat));
    writeItem(surface, layout[InvoiceItem::Total], scale, padded(invoice.total));
}

void printInvoice(QWidget& window, const InvoiceContent& invoice)
{
    if (!beginPrintJob(window))
        return;
    BusyPointer busy(window);
    printing::Surface& printer = printing::Printer();
    printer.SetScaleMode(printing::ScaleMode::Millimeters);
    drawInvoice(printer, invoice, readInvoiceLayout(), 1);
    // The printer object outlives this job, so its scale goes back to twips before the job ends.
    printer.SetScaleMode(printing::ScaleMode::Twips);
    endPrintJob(mainWindowCaption());
}

void previewInvoice(QWidget& window, const InvoiceContent& invoice)
{
    const InvoiceLayout layout = readInvoiceLayout();
    // The invoice is drawn on the multi-page preview's page view and handed over as its one
    // page, shown whole at 100%.
    frmpreview1& preview = ui::Windows::get<frmpreview1>();
    preview.setWindowTitle(dilmetni(u"onizleme"_s));
    printing::PictureBox& page = *preview.Picture1;
    page.SetSizeTwips(layout.width * previewTwipsPerMillimetre, layout.height * previewTwipsPerMillimetre);
    drawInvoice(page, invoice, layout, previewTwipsPerMillimetre);
    preview.addDrawnPage();
    preview.pageno->setText(u"1"_s);
    preview.txtsize->setText(u"100%"_s);
    // Cleared first, so that a "1" left from an earlier preview cannot print this invoice.
    yazdirilsin.clear();
    ui::showModal(&preview, &window);
    if (yazdirilsin == u"1"_s) {
        printInvoice(window, invoice);
        yazdirilsin.clear();
    }
}

} // namespace accounts
