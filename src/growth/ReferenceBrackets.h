#pragma once

#include "growth/GrowthReferenceValues.h"

#include <span>

// The brackets of the reference panel: for a range of ages in months, the pair of age points
// shown side by side and their captions. A caption is literal text with language keys in
// braces ("2 {yas} 3 {Ay}"), each replaced by its text in the language of the moment.
namespace growth {

// The two tables of brackets: from birth to 24 months, and from 2 to 18 years.
enum class ReferenceTable { Infant, Child };

// The first age in months served by the tables from 2 to 18 years.
inline constexpr int firstChildMonth = 25;

// The table that serves a child of that age in months.
inline ReferenceTable referenceTableFor(int ageInMonths)
{
    return ageInMonths < firstChildMonth ? ReferenceTable::Infant : ReferenceTable::Child;
}

struct ReferenceBracket {
    // Ages lower < age <= upper fall in the bracket.
    int lower = 0;
    int upper = 0;
    int leftPoint = 0;
    // -1 where the bracket has no right group.
    int rightPoint = -1;
    const char* leftCaption = nullptr;
    // Null where the bracket has no right group.
    const char* rightCaption = nullptr;
    // A title printed at the top left before the captions, in large magenta letters, after
    // which the bracket is printed regular, small and black; null for most brackets.
    const char* title = nullptr;

    bool holds(int age) const { return lower < age && age <= upper; }
};

// The brackets of one table for one sex, in ascending order of age.
std::span<const ReferenceBracket> referenceBrackets(Sex sex, ReferenceTable table);
// The first bracket of that table that holds the age, or null for an age outside every one.
const ReferenceBracket* findReferenceBracket(Sex sex, ReferenceTable table, int ageInMonths);

} // namespace growth
