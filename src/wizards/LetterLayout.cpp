/*
 * Prints a run of letters and stores their layout in a settings record. One `LetterPrinter` serves
 * the whole run, so its page count carries over from letter to letter. For each person found it
 * places the optional parts in millimetres, then walks the text character by character and turns
 * the page when little room is left. The parts share the printer's current position and font, so
 * their order matters.
 */
#include "wizards/LetterLayout.h"

#include "platform/print/Surface.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"
#include "print/Letterhead.h"
#include "print/MillimetreLayout.h"
#include "wizards/AddressWizard.h"
#include "wizards/PersonAddress.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using L = LetterLayout;

qint16* placeField(ayarkaydi& record, int index)
{
    // `index` counts positions in `letterPlaceRows`, not grid rows: index 4 is row 5, `AddressX`,
    // and lives in i9. The pointer is valid only as long as `record` is.
    qint16* const fields[] = {&record.i5, &record.i6, &record.i7, &record.i8, &record.i9,
                              &record.i10, &record.i11, &record.i12, &record.i13, &record.i14};
    return fields[index];
}

qint16* shownField(ayarkaydi& record, int part)
{
    qint16* const fields[] = {&record.i0, &record.i1, &record.i2, &record.i3, &record.i4};
    return fields[part];
}

// The millimetres of a picture's top left, when both its rows hold a number.
std::optional<QPointF> placeOf(const LetterLayout& layout, int xRow, int yRow)
{
    // A picture needs both coordinates and is left out when either is missing, whereas `moveTo`
    // lets text fall back on the current position.
    if (!layout.places[xRow] || !layout.places[yRow])
        return std::nullopt;
    return QPointF(*layout.places[xRow], *layout.places[yRow]);
}

// Moves the print position to a row pair; a row without a number leaves that coordinate.
void moveTo(printing::Surface& printer, const LetterLayout& layout, int xRow, int yRow)
{
    if (layout.places[xRow])
        printer.SetCurrentX(*layout.places[xRow]);
    if (layout.places[yRow])
        printer.SetCurrentY(*layout.places[yRow]);
}

void paintAtNaturalSize(printing::Surface& printer, const printing::Picture& picture, const QPointF& at)
{
    // The picture's size is in twips and the printer's scale is millimetres, hence the division;
    // `print` must have set that scale before.
    printer.PaintPicture(picture, at.x(), at.y(), picture.Width() / twipsPerMm, picture.Height() / twipsPerMm);
}

bool isParagraphEnd(const QString& character)
{
    return character == u"\r" || character == u"\n" || character == QString(QChar(0x2029));
}

// Keeps references to the printer, layout and text, so all three must outlive it.
class LetterPrinter {
public:
    LetterPrinter(printing::Surface& printer, const LetterLayout& layout,
                  const std::vector<richtext::WalkCharacter>& text, QDate today)
        : printer_(printer), layout_(layout), text_(text), today_(today)
    {
    }

    void print(const PersonAddress& person)
    {
        printer_.SetScaleMode(printing::ScaleMode::Millimeters);
        if (layout_.shown[L::Icon]) {
            if (const auto at = placeOf(layout_, L::IconX, L::IconY)) {
                // A missing icon is replaced by the blank logo, while a missing letterhead picture
                // below is simply not painted.
                printing::Picture icon = letterheadIconPicture();
                paintAtNaturalSize(printer_, icon.isNull() ? blankLogo() : icon, *at);
            }
        }
        if (layout_.shown[L::Letterhead]) {
            const auto at = placeOf(layout_, L::LetterheadX, L::LetterheadY);
            const printing::Picture letterhead = letterheadTextPicture();
            if (at && !letterhead.isNull())
                paintAtNaturalSize(printer_, letterhead, *at);
        }
        if (layout_.shown[L::Date]) {
            moveTo(printer_, layout_, L::DateX, L::DateY);
            printer_.Print(basic::shortDateText(today_));
        }
        if (layout_.shown[L::Address])
            printAddress(person);
        // Follows the address block, which moves the print position; the letter's own place has to
        // be set after it.
        moveTo(printer_, layout_, L::LetterX, L::LetterY);
        if (layout_.shown[L::NameLine])
            printer_.Print(letterNameLine(person));
        toLetterLeft();
        printText();
    }

private:
    void printAddress(const PersonAddress& person)
    {
        printer_.SetFont(layout_.font);
        printer_.SetForeColor(layout_.color);
        moveTo(printer_, layout_, L::AddressX, L::AddressY);
        // Read back from the printer rather than from the layout, so a row without a number yields
        // the position the printer already had.
        const double left = printer_.CurrentX();
        const double top = printer_.CurrentY();
        // The name stands under the comma: indented by the form of address as stored.
        const double nameLeft = left + printer_.TextWidth(person.salutation);
        printAddressBlock(printer_, person, left, top, nameLeft);
    }

    void toLetterLeft()
    {
        if (layout_.places[L::LetterX])
            printer_.SetCurrentX(*layout_.places[L::LetterX]);
    }

    void printText()
    {
        for (const richtext::WalkCharacter& step : text_) {
            if (step.text.isEmpty())
                continue; // the position past the end
            printer_.SetFont(step.font);
            printer_.SetForeColor(step.color);
            // Paragraph marks are not printed as characters; the line feed comes from `endsLine`,
            // which also covers lines that end by wrapping.
            if (!isParagraphEnd(step.text))
                printer_.Print(step.text, printing::PrintEnd::Stay);
            if (step.endsLine) {
                printer_.Print();
                toLetterLeft();
            }
            // Checked after the line feed of the same step, so a line that brings the position too
            // near the bottom sends the next character to a new page.
            turnPageWhenFull();
        }
    }

    // A page is full within 10 mm of its bottom; the text goes on under the run's page count.
    // The bottom is the paper's, or the printable area's where that ends higher: past it the
    // printer would turn the page by itself, without the count.
    void turnPageWhenFull()
    {
        const double bottomMm = std::min(printer_.Height() / 56.7, printer_.ScaleTop() + printer_.ScaleHeight());
        // Exactly 10 mm left already counts as full: with the bottom at 290 mm, 279 stays on the
        // page and 280 turns it.
        if (bottomMm - printer_.CurrentY() > 10)
            return;
        printer_.NewPage();
        // Raised before it is printed, so the first continuation page carries 1. If the first
        // letter needed one such page, the second letter's first continuation carries 2.
        ++pageCount_;
        printer_.SetCurrentY(5);
        printer_.SetCurrentX(printer_.Width() / 56.5 / 2);
        printer_.Print(QString::number(pageCount_));
        printer_.Print();
        toLetterLeft();
    }

    printing::Surface& printer_;
    const LetterLayout& layout_;
    const std::vector<richtext::WalkCharacter>& text_;
    QDate today_;
    // Continuation pages of the whole run, not restarted for each letter.
    int pageCount_ = 0;
};

} // namespace

QString letterNameLine(const PersonAddress& person)
{
    const QString prefix = person.hasSalutationLine() ? person.salutation + QLatin1Char(' ') : QString();
    return prefix + printedName(person.name);
}

void fillLetterRecord(ayarkaydi& record, const QString& windowName, const LetterLayout& layout)
{
    record.formadi = windowName;
    for (int part = 0; part < 5; ++part)
        *shownField(record, part) = layout.shown[part] ? -1 : 0;
    for (size_t index = 0; index < letterPlaceRows.size(); ++index) {
        const std::optional<double> place = layout.places[letterPlaceRows[index]];
        if (!place)
            continue;
        // Rounds towards the lower number, so 12.7 is stored as 12 and -0.5 as -1. The range is
        // tested before the cast because converting a double that does not fit a qint16 is
        // undefined.
        const double whole = std::floor(*place);
        if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
            continue;
        *placeField(record, static_cast<int>(index)) = static_cast<qint16>(whole);
    }
    fillFontFields(record, layout.font, layout.color);
}

bool applyLetterRecord(const ayarkaydi& record, const QString& windowName, LetterLayout& layout)
{
    if (record.formadi.trimmed() != windowName)
        return false;
    // A copy, because `shownField` and `placeField` hand out writable pointers and need a record
    // that is not const.
    ayarkaydi fields = record;
    for (int part = 0; part < 5; ++part)
        layout.shown[part] = *shownField(fields, part) != 0;
    // Each of the ten places receives a number, even one that was empty when the record was
    // filled; the font row is not touched.
    for (size_t index = 0; index < letterPlaceRows.size(); ++index)
        layout.places[letterPlaceRows[index]] = *placeField(fields, static_cast<int>(index));
    applyFontFields(record, layout.font, layout.color);
    return true;
}

LetterRun printLetters(printing::Surface& printer, const LetterLayout& layout,
                       const std::vector<richtext::WalkCharacter>& text, const QStringList& names, QDate today)
{
    LetterRun run;
    LetterPrinter letters(printer, layout, text, today);
    for (const QString& name : names) {
        const std::optional<PersonAddress> person = personAddress(name);
        if (!person) {
            run.missing.append(name);
            continue;
        }
        // Asks for letters printed, not names seen, so missing names at the start cause no blank
        // page: with A missing, then B and C, the only new page here comes before C.
        if (run.printed > 0)
            printer.NewPage();
        letters.print(*person);
        ++run.printed;
    }
    return run;
}
