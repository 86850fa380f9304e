#pragma once

#include "core/SettingRecords.h"
#include "platform/print/FontStyle.h"
#include "platform/richtext/WalkCharacter.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace printing {
class Surface;
}

// A letter's layout: which of its optional parts are printed, where each part stands in
// millimetres from the top left of the printer's printable area (the rows of the layout grid),
// and the address font. The letter text itself is always printed.
struct LetterLayout {
    // The parts that may be left out, in the order of the show list.
    enum Part { Icon = 0, Letterhead = 1, Address = 2, Date = 3, NameLine = 4 };
    // The rows of the layout grid; row 4 names the address font and holds no place.
    enum Row {
        IconX = 0, IconY = 1, LetterheadX = 2, LetterheadY = 3, FontRow = 4,
        AddressX = 5, AddressY = 6, DateX = 7, DateY = 8, LetterX = 9, LetterY = 10,
    };
    static constexpr int rowCount = 11;

    std::array<bool, 5> shown{true, true, true, true, true};
    // A row's millimetres; none where its cell holds no number (and for row 4).
    std::array<std::optional<double>, rowCount> places{20, 4, 8, 16, std::nullopt, 130, 16, 130, 4, 4, 45};
    printing::FontStyle font;
    qint32 color = 0;
};

// The place rows in the order the settings record stores them (i5 to i14).
inline constexpr std::array<int, 10> letterPlaceRows{0, 1, 2, 3, 5, 6, 7, 8, 9, 10};

// Settings record 5: i0 to i4 the parts shown (-1 yes, 0 no), i5 to i14 the place rows rounded
// down to whole millimetres (a row without a storable number keeps what the record held),
// i15 to i19 and s0, s1 the address font. Other fields keep what the record held.
void fillLetterRecord(ayarkaydi& record, const QString& windowName, const LetterLayout& layout);
// Applies a record when it is the window's own (its stored name, trimmed, is `windowName`);
// false, the layout unchanged, otherwise.
bool applyLetterRecord(const ayarkaydi& record, const QString& windowName, LetterLayout& layout);

struct PersonAddress;

// The name line above a letter's text: the form of address as stored and a blank when it is
// not blank, then the name without its trailing "*".
QString letterNameLine(const PersonAddress& person);

// What a letter run printed: the letters that went out and the names no longer in the registry.
struct LetterRun {
    int printed = 0;
    QStringList missing;
};

// Prints one letter for each name, in order, in one document on `printer` (which the caller
// ends): the icon, the letterhead picture, the date, the address block and the name line when
// shown, then the letter text (`text`, the rich-text box's character walk) character by
// character in its own fonts, its lines those of the box, every line at the letter's left.
// Within 10 mm of the page's bottom the text goes on at the next page, which carries the
// run's page count at its middle, 5 mm from the top, and an empty line. Each further letter
// starts on a sheet of its own. A name no longer stored gets no letter.
LetterRun printLetters(printing::Surface& printer, const LetterLayout& layout,
                       const std::vector<richtext::WalkCharacter>& text, const QStringList& names, QDate today);
