#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace printing {
class Surface;
struct FontStyle;
} // namespace printing

// A person's postal address as the envelopes and labels print it: an optional salutation line,
// then the name in bold and the address lines that are not empty, indented by the width of the
// salutation.
struct PersonAddress {
    QString salutation; // `Adressing` as stored (not trimmed); may be blank
    QString name;       // `Name` as stored, trailing "*" included
    QStringList lines;  // `Address1` to `Address4` trimmed, the empty ones left out

    // Whether a salutation line is printed: the salutation, trimmed, is not empty.
    bool hasSalutationLine() const;
};

// The person of that name in `IDCard`; none when no such person is stored (removed at another
// workstation after the wizard listed the name).
std::optional<PersonAddress> personAddress(const QString& name);

// The persons of the names, in order; the names no longer stored are added to `missing`.
QList<PersonAddress> personAddresses(const QStringList& names, QStringList& missing);

// A stored name as printed: every trailing "*" removed (they tell apart persons of one name).
QString printedName(const QString& storedName);

// Prints the block with its top left at (left, top), in the surface's current scale and font:
// the salutation and "," at `left` on a line of its own when there is one, then the name in
// bold at `nameLeft`, then each address line at `nameLeft`, each line one line height of the
// font below the one before. The surface's bold returns to what it was.
void printAddressBlock(printing::Surface& surface, const PersonAddress& address, double left, double top,
                       double nameLeft);
