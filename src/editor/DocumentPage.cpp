/*
 * Builds a page setup in twips from the paper of a printer, with one margin for the four sides.
 */
#include "editor/DocumentPage.h"

#include "platform/print/Printer.h"

#include <QPageSize>
#include <QPrinterInfo>
#include <cmath>

namespace {

constexpr int margin = 1150;

int twips(double millimetres)
{
    // An inch has 25.4 mm and 1440 twips: 210 mm gives 11905.5, rounded to 11906.
    return static_cast<int>(std::lround(millimetres * 1440 / 25.4));
}

} // namespace

richtext::PageSetup defaultPageSetup()
{
    QPageSize size(QPageSize::A4);
    bool landscape = false;
    // The layout of the current printer choice wins; without one the system's default printer
    // gives the paper, if its size is valid.
    if (const auto layout = printing::CurrentPrinterChoice().pageLayout) {
        size = layout->pageSize();
        landscape = layout->orientation() == QPageLayout::Landscape;
    } else if (const QPageSize printerSize = QPrinterInfo::defaultPrinter().defaultPageSize();
               printerSize.isValid()) {
        size = printerSize;
    }
    const QSizeF paper = size.size(QPageSize::Millimeter);
    richtext::PageSetup setup;
    // Landscape swaps the sides: A4 becomes 16838 by 11906.
    setup.paperWidth = twips(landscape ? paper.height() : paper.width());
    setup.paperHeight = twips(landscape ? paper.width() : paper.height());
    setup.marginLeft = setup.marginRight = setup.marginTop = setup.marginBottom = margin;
    setup.landscape = landscape;
    return setup;
}
