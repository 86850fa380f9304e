#pragma once

#include "core/SettingRecords.h"
#include "platform/print/FontStyle.h"

#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <array>
#include <functional>

namespace printing {
class Surface;
}

// An envelope's layout, in whole millimetres from the top left of the printer's printable
// area: the letterhead picture, the letterhead icon and the address block, whether the two
// pictures are printed, and the address font. The envelope's size serves only the drawing.
struct EnvelopeLayout {
    enum Item { Letterhead = 0, Icon = 1, Address = 2 };

    QSizeF envelope{160, 80};
    std::array<bool, 2> shown{true, true}; // letterhead picture, icon
    std::array<QPointF, 3> places{QPointF(8, 16), QPointF(24, 8), QPointF(50, 40)};
    printing::FontStyle font;
    qint32 color = 0;
};

// The layout before anything is stored: "MS Sans Serif" at `fontSize`, the window-text colour.
EnvelopeLayout defaultEnvelopeLayout(double fontSize);

// Settings record 3 of the envelope wizard: i0, i1 the two pictures shown (1 yes, 0 no); i2 to
// i4 the tops and i5 to i7 the lefts of letterhead, icon and address; i8, i9 the envelope's
// width and height; i15 the font size in whole points (a half to the even one); i16 to i19 the
// style flags; s0 the colour as decimal text; s1 the font name. Other fields keep what the
// record held.
void fillEnvelopeRecord(ayarkaydi& record, const QString& windowName, const EnvelopeLayout& layout);
// Applies a record when it is the window's own (its stored name is exactly `windowName`);
// false, the layout unchanged, otherwise.
bool applyEnvelopeRecord(const ayarkaydi& record, const QString& windowName, EnvelopeLayout& layout);

// What an envelope run printed: how many envelopes went out, and the names that were no longer
// in the registry and got none.
struct EnvelopeRun {
    int printed = 0;
    QStringList missing;
    bool failed = false; // a document the printer did not take
};

// Prints one envelope for each name, in order, each a page and a print document of its own:
// the icon (or, without Data/Baslik.ico, the main window's empty logo) and the letterhead
// picture when shown, at their natural sizes, then the address block: the salutation and
// "," at the address point, the name in bold and the address lines below it at the indent, the
// address point's left plus the salutation's width rounded to a whole millimetre.
// `endDocument` ends each document (true for the last one) and tells whether the printer took it.
using DocumentEnd = std::function<bool(bool lastDocument)>;
EnvelopeRun printEnvelopes(printing::Surface& printer, const EnvelopeLayout& layout, const QStringList& names,
                           const DocumentEnd& endDocument);
