#pragma once

#include "core/SettingRecords.h"
#include "platform/print/FontStyle.h"
#include "wizards/EnvelopeLayout.h"

#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <optional>

namespace printing {
class Surface;
}

// A sheet of address labels, in millimetres from the top left of the printer's printable area:
// a grid of rows and columns of labels of one size with gaps between them, the first label's
// place (the margins), and where the address stands inside each label, with the address font.
struct LabelSheet {
    int rows = 7;
    int columns = 2;
    QSizeF label{77, 30};
    QPointF margin{2, 2};         // the first label's top left
    QPointF addressOffset{20, 10}; // the address point inside a label
    QSizeF gap{2, 2};              // horizontal, vertical; never stored
    printing::FontStyle font;
    qint32 color = 0;

    // The address point of the label in row `row` and column `column` (from 0).
    QPointF addressPoint(int row, int column) const;
    // The top left of that label.
    QPointF labelPlace(int row, int column) const;
};

// The sheet before anything is stored: 7 rows, 2 columns of 77 x 30 mm, margins of 2 mm, the
// address 20 mm in and 10 mm down, gaps of 2 mm, "MS Sans Serif" 8 points in the window-text
// colour.
LabelSheet defaultLabelSheet();

// Why a sheet cannot be laid out, as a language key: none when it can. A sheet needs at least
// one row and one column, a label wider and higher than 0, gaps of 0 or more, its first label
// (margins plus size) inside the printable page `pageMm`, its rows (with their gaps) no
// taller and its columns (with theirs) no wider than that page.
std::optional<QString> labelSheetRefusal(const LabelSheet& sheet, const QSizeF& pageMm);

// Settings record 4 of the label wizard: i0 rows, i1 columns, i2 width, i3 height, i4 top
// margin, i5 address top, i6 left margin, i7 address left, whole millimetres; i15 the font size
// in whole points (a half to the even one); i16 to i19 the style flags; s0 the colour as
// decimal text; s1 the font name. The gaps are not stored.
void fillLabelRecord(ayarkaydi& record, const QString& windowName, const LabelSheet& sheet);
bool applyLabelRecord(const ayarkaydi& record, const QString& windowName, LabelSheet& sheet);

// The number of labels to leave empty as the user answered: the whole number the answer begins
// with, 0 for an answer that is no number (Cancel included) or below 0, and at most one label
// short of a full sheet.
int emptyLabelsOf(const QString& answer, const LabelSheet& sheet);

// What a label run printed.
struct LabelRun {
    int printed = 0;    // labels
    int documents = 0;  // sheets, each a print document
    QStringList missing; // names no longer in the registry, which got no label
    bool failed = false;
};

// Prints one label for each name, in order, row by row from the position after `emptyLabels`:
// the salutation and "," at the address point, the name in bold and the address lines below at
// the salutation's width further in. Each full sheet ends its page and its print document at
// once; a sheet begun is ended after the last label, and no blank sheet follows.
LabelRun printLabels(printing::Surface& printer, const LabelSheet& sheet, const QStringList& names,
                     int emptyLabels, const DocumentEnd& endDocument);
