#pragma once

#include "print/ReportFont.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <cstdint>

namespace printing {
class Surface;
}

namespace accounts {

// A cell of the statement window's grid as it prints: its text, its colour (a Windows colour
// value; 0 for the report font's own) and whether it is bold.
struct StatementCell {
    QString text;
    std::int32_t color = 0;
    bool bold = false;
};

// The printout of the statement window's list (a statement or the invoice list). Positions are
// twips from the top left of the printable area:
//
//   title       the window's caption in bold at X 500, Y 300
//   date line   "Döküm Tarihi : " and today's short date, then an empty line
//   header      the grid's header row, each cell in its own weight and colour
//   rows        each cell in its own weight and colour (a negative balance prints red), the
//               columns laid out over the page by their texts
//   pages       after a row that ends less than 300 twips above the bottom, when another row
//               follows: a new page headed at X 500, Y 300 by its number between hyphens
//               ("- 2 -"), and the header row again. The first page has no number.
struct StatementPrintout {
    QString title;
    QList<StatementCell> header;
    QList<QList<StatementCell>> rows;
    ReportFont font;
};

// Draws the whole printout on a surface whose printable area is `page` twips.
void drawStatementPrintout(printing::Surface& surface, const StatementPrintout& printout, QSizeF page);

} // namespace accounts
