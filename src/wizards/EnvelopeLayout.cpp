/*
 * Converts an envelope layout to and from a settings record, and prints a run of envelopes with
 * it. A run looks up the persons first and prepares the shown pictures once for all envelopes.
 * Each person then goes through printEnvelope, and the callback ends that document before the next
 * one begins.
 */
#include "wizards/EnvelopeLayout.h"

#include "platform/controls/ColorValue.h"
#include "platform/print/Surface.h"
#include "wizards/AddressWizard.h"
#include "platform/runtime/Numbers.h"
#include "print/Letterhead.h"
#include "print/MillimetreLayout.h"
#include "wizards/PersonAddress.h"

#include <cmath>

EnvelopeLayout defaultEnvelopeLayout(double fontSize)
{
    EnvelopeLayout layout;
    layout.font.size = fontSize;
    layout.color = controls::SystemColor::WindowText;
    return layout;
}

void fillEnvelopeRecord(ayarkaydi& record, const QString& windowName, const EnvelopeLayout& layout)
{
    using E = EnvelopeLayout;
    record.formadi = windowName;
    record.i0 = layout.shown[E::Letterhead] ? 1 : 0;
    record.i1 = layout.shown[E::Icon] ? 1 : 0;
    // Tops are stored ahead of lefts, and fractions are rounded: a top of 16.5 becomes 16, one of
    // 17.5 becomes 18.
    record.i2 = basic::CInt(layout.places[E::Letterhead].y());
    record.i3 = basic::CInt(layout.places[E::Icon].y());
    record.i4 = basic::CInt(layout.places[E::Address].y());
    record.i5 = basic::CInt(layout.places[E::Letterhead].x());
    record.i6 = basic::CInt(layout.places[E::Icon].x());
    record.i7 = basic::CInt(layout.places[E::Address].x());
    record.i8 = basic::CInt(layout.envelope.width());
    record.i9 = basic::CInt(layout.envelope.height());
    fillFontFields(record, layout.font, layout.color);
}

bool applyEnvelopeRecord(const ayarkaydi& record, const QString& windowName, EnvelopeLayout& layout)
{
    using E = EnvelopeLayout;
    // Trimming lets a stored name padded with blanks match; the comparison itself is
    // case-sensitive.
    if (record.formadi.trimmed() != windowName)
        return false;
    layout.shown = {record.i0 != 0, record.i1 != 0};
    // The x values come from i5 to i7 and the y values from i2 to i4, so this must mirror
    // fillEnvelopeRecord.
    layout.places[E::Letterhead] = QPointF(record.i5, record.i2);
    layout.places[E::Icon] = QPointF(record.i6, record.i3);
    layout.places[E::Address] = QPointF(record.i7, record.i4);
    layout.envelope = QSizeF(record.i8, record.i9);
    applyFontFields(record, layout.font, layout.color);
    return true;
}

namespace {

// A picture at its natural size with its top left at a point in millimetres.
void paintAtNaturalSize(printing::Surface& printer, const printing::Picture& picture, const QPointF& at)
{
    // Picture sizes are in twips and are divided down to millimetres, so the surface must already
    // be in millimetre scale.
    printer.PaintPicture(picture, at.x(), at.y(), picture.Width() / twipsPerMm, picture.Height() / twipsPerMm);
}

void printEnvelope(printing::Surface& printer, const EnvelopeLayout& layout, const PersonAddress& address,
                   const printing::Picture& icon, const printing::Picture& letterhead)
{
    using E = EnvelopeLayout;
    printer.SetScaleMode(printing::ScaleMode::Millimeters);
    // The letterhead picture covers the icon where the two overlap.
    if (layout.shown[E::Icon])
        paintAtNaturalSize(printer, icon, layout.places[E::Icon]);
    if (layout.shown[E::Letterhead])
        paintAtNaturalSize(printer, letterhead, layout.places[E::Letterhead]);
    // The font must be set before TextWidth is called below, because the indent is measured in it.
    printer.SetFont(layout.font);
    printer.SetForeColor(layout.color);
    const QPointF at = layout.places[E::Address];
    // The indent is the salutation's width as stored, blanks included, without the comma.
    const double indent = std::nearbyint(at.x() + printer.TextWidth(address.salutation));
    // With the address at x 50 and a salutation 12.4 mm wide, the sum of 62.4 gives an indent of
    // 62.
    printAddressBlock(printer, address, at.x(), at.y(), indent);
}

} // namespace

EnvelopeRun printEnvelopes(printing::Surface& printer, const EnvelopeLayout& layout, const QStringList& names,
                           const DocumentEnd& endDocument)
{
    using E = EnvelopeLayout;
    EnvelopeRun run;
    // Names not found go to run.missing, so persons can be shorter than names. If it is empty, no
    // document is started or ended here.
    const QList<PersonAddress> persons = personAddresses(names, run.missing);
    printing::Picture icon;
    if (layout.shown[E::Icon]) {
        icon = letterheadIconPicture();
        if (icon.isNull())
            icon = blankLogo();
    }
    // A picture that is not shown stays null; printEnvelope tests the same flag and does not paint
    // it.
    const printing::Picture letterhead = layout.shown[E::Letterhead] ? letterheadTextPicture() : printing::Picture();
    for (qsizetype index = 0; index < persons.size(); ++index) {
        printEnvelope(printer, layout, persons[index], icon, letterhead);
        // The last document is judged among the persons found, so a missing name at the end of the
        // list does not hide it. One refusal marks the whole run as failed, and the loop goes on.
        if (!endDocument(index == persons.size() - 1))
            run.failed = true;
        ++run.printed;
    }
    return run;
}
