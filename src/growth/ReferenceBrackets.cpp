/*
 * Finds, for an age in months, the two neighbouring reference points between which it is shown,
 * together with their captions. referenceBrackets chooses one of three fixed tables by age group
 * and sex, and findReferenceBracket walks the chosen table until a row holds the age. A row gives
 * the two limits of its age range, the left and right points, their captions and an optional
 * title. Age 28 in a child table falls between the limits 26 and 29 and so gets the points 27 and
 * 30. The last child row has -1 as its right point and no right caption, so callers have to test
 * for that before using either.
 */
#include "growth/ReferenceBrackets.h"

namespace growth {
namespace {

// The birth point's caption names the birth.
constexpr const char* birthCaption = "{dogum}";

// One bracket a month from birth to 24 months, the same for girls and boys.
const std::array<ReferenceBracket, 25> infantBrackets = {{
    {-1, 0, 0, 1, birthCaption, "1 {Ay}", nullptr},
    {0, 1, 1, 2, "1 {Ay}", "2  {Ay}", nullptr},
    {1, 2, 2, 3, "2  {Ay}", "3 {Ay}", nullptr},
    {2, 3, 3, 4, "3 {Ay}", "4 {Ay}", nullptr},
    {3, 4, 4, 5, "4 {Ay}", "5 {Ay}", nullptr},
    {4, 5, 5, 6, "5 {Ay}", "6  {Ay}", nullptr},
    {5, 6, 6, 7, "6  {Ay}", "7  {Ay}", nullptr},
    {6, 7, 7, 8, "7  {Ay}", "8  {Ay}", nullptr},
    {7, 8, 8, 9, "8  {Ay}", "9  {Ay}", nullptr},
    {8, 9, 9, 10, "9  {Ay}", "10  {Ay}", nullptr},
    {9, 10, 10, 11, "10  {Ay}", "11  {Ay}", nullptr},
    {10, 11, 11, 12, "11  {Ay}", "12  {Ay}", nullptr},
    {11, 12, 12, 13, "12  {Ay}", "13  {Ay}", nullptr},
    {12, 13, 13, 14, "13  {Ay}", "14  {Ay}", nullptr},
    {13, 14, 14, 15, "14  {Ay}", "15  {Ay}", nullptr},
    {14, 15, 15, 16, "15  {Ay}", "16  {Ay}", nullptr},
    {15, 16, 16, 17, "16  {Ay}", "17  {Ay}", nullptr},
    {16, 17, 17, 18, "17  {Ay}", "18  {Ay}", nullptr},
    {17, 18, 18, 19, "18  {Ay}", "19  {Ay}", nullptr},
    {18, 19, 19, 20, "19  {Ay}", "20  {Ay}", nullptr},
    {19, 20, 20, 21, "20  {Ay}", "21  {Ay}", nullptr},
    {20, 21, 21, 22, "21  {Ay}", "22  {Ay}", nullptr},
    {21, 22, 22, 23, "22  {Ay}", "23  {Ay}", nullptr},
    {22, 23, 23, 24, "23  {Ay}", "24 {Ay}", nullptr},
    {23, 24, 24, 27, "2 {yas}", "2 {yas} 3 {Ay}", nullptr},
}};

// The girls' brackets from 2 to 18 years: three months wide from 24 to 72 months, six months
// wide from 72 to 216 months; the bracket of 216 months shows its point alone.
const std::array<ReferenceBracket, 41> girlsChildBrackets = {{
    {24, 26, 24, 27, "2 {yas}", "2 {yas} 3 {Ay}", nullptr},
    {26, 29, 27, 30, "2 {yas} 3 {Ay}", "2 {yas} 6 {Ay}", nullptr},
    {29, 32, 30, 33, "2 {yas} 6 {Ay}", "2 {yas} 9 {Ay}", nullptr},
    {32, 35, 33, 36, "2 {yas} 9 {Ay}", "3 {yas}", nullptr},
    {35, 38, 36, 39, "3 {yas}", "3 {yas}3 {Ay}", "3-3 3/12 Yaş"},
    {38, 41, 39, 42, "3 {yas}3 {Ay}", "3 {yas} 6 {Ay}", "3 3/12-3 6/12 Yaş"},
    {41, 44, 42, 45, "3 {yas}  6 {Ay}", "3 {yas} 9 {Ay}", nullptr},
    {44, 47, 45, 48, "3 {yas} 9 {Ay}", "4 {yas}", nullptr},
    {47, 50, 48, 51, "4 {yas}", "4 {yas} 3 {Ay}", nullptr},
    {50, 53, 51, 54, "4 {yas} 3 {Ay}", "4 {yas} 6 {Ay}", nullptr},
    {53, 56, 54, 57, "4 {yas} 6 {Ay}", "4 {yas} 9 {Ay}", nullptr},
    {56, 59, 57, 60, "4 {yas} 9 {Ay}", "5 {yas}", nullptr},
    {59, 62, 60, 63, "5 {yas}", "5 {yas} 3 {Ay}", nullptr},
    {62, 65, 63, 66, "5 {yas} 3 {Ay}", "5 {yas} 6 {Ay}", nullptr},
    {65, 68, 66, 69, "5 {yas} 6 {Ay}", "5 {yas} 9 {Ay}", nullptr},
    {68, 71, 69, 72, "5 {yas} 9 {Ay}", "6 {yas}", nullptr},
    {71, 77, 72, 78, "6 {yas}", "6 {yas} 6 {Ay}", nullptr},
    {77, 83, 78, 84, "6 {yas} 6 {Ay}", "7 {yas}", nullptr},
    {83, 89, 84, 90, "7 {yas}", "7 {yas} 6 {Ay}", nullptr},
    {89, 95, 90, 96, "7 {yas} 6 {Ay}", "8 {yas}", nullptr},
    {95, 101, 96, 102, "8 {yas}", "8 {yas} 6 {Ay}", nullptr},
    {101, 107, 102, 108, "8 {yas} 6 {Ay}", "9 {yas}", nullptr},
    {107, 113, 108, 114, "9 {yas}", "9 {yas} 6 {Ay}", nullptr},
    {113, 119, 114, 120, "9 {yas} 6 {Ay}", "10 {yas}", nullptr},
    {119, 125, 120, 126, "10 {yas}", "10 {yas} 6 {Ay}", nullptr},
    {125, 131, 126, 132, "10 {yas} 6 {Ay}", "11 {yas}", nullptr},
    {131, 137, 132, 138, "11 {yas}", "11 {yas} 6 {Ay}", nullptr},
    {137, 143, 138, 144, "11 {yas} 6 {Ay}", "12 {yas}", nullptr},
    {143, 149, 144, 150, "12 {yas}", "12 {yas} 6 {Ay}", nullptr},
    {149, 155, 150, 156, "12 {yas} 6 {Ay}", "13 {yas}", nullptr},
    {155, 161, 156, 162, "13 {yas}", "13 {yas} 6 {Ay}", nullptr},
    {161, 167, 162, 168, "13 {yas} 6 {Ay}", "14 {yas}", nullptr},
    {167, 173, 168, 174, "14 {yas}", "14 {yas} 6 {Ay}", nullptr},
    {173, 179, 174, 180, "14 {yas} 6 {Ay}", "15 {yas}", nullptr},
    {179, 185, 180, 186, "15 {yas}", "15 {yas} 6 {Ay}", nullptr},
    {185, 191, 186, 192, "15 {yas} 6 {Ay}", "16 {yas}", nullptr},
    {191, 197, 192, 198, "16 {yas}", "16 {yas} 6 {Ay}", nullptr},
    {197, 203, 198, 204, "16 {yas} 6 {Ay}", "17 {yas}", nullptr},
    {203, 209, 204, 210, "17 {yas}", "17 {yas} 6 {Ay}", nullptr},
    {209, 215, 210, 216, "17 {yas} 6 {Ay}", "18 {yas}", nullptr},
    {215, 216, 216, -1, "18 {yas}", nullptr, nullptr},
}};

// The boys' brackets are the girls' without titles, and the 42-month point is captioned with two
// blanks before its "6" on the right as well as on the left.
const std::array<ReferenceBracket, 41> boysChildBrackets = [] {
    // This is a full copy, so an edited girls' row reaches the boys as well, while the changes
    // made below leave the girls' table as it is. The girls' table has to stay defined above this
    // one, since it is read while this one is being initialised.
    std::array<ReferenceBracket, 41> brackets = girlsChildBrackets;
    for (ReferenceBracket& bracket : brackets) {
        // Two of the girls' rows carry a title, those from 36 to 39 and from 39 to 42 months;
        // clearing it in every row also covers a title added later.
        bracket.title = nullptr;
        // One row matches, the one from 39 to 42 months. It is found by its point and not by its
        // index, so adding or moving rows does not break the match. Only the pointer in the copy
        // is replaced; the girls' caption text is untouched.
        if (bracket.rightPoint == 42)
            bracket.rightCaption = "3 {yas}  6 {Ay}";
    }
    return brackets;
}();

} // namespace

// The returned span looks into arrays that live as long as the program, so callers may keep it and
// have nothing to free.
std::span<const ReferenceBracket> referenceBrackets(Sex sex, ReferenceTable table)
{
    // The age group is tested first because the infant table serves both sexes; for it the sex
    // argument has no effect.
    if (table == ReferenceTable::Infant)
        return infantBrackets;
    if (sex == Sex::Boy)
        return boysChildBrackets;
    return girlsChildBrackets;
}

// The table is the caller's choice and is not changed to suit the age: the infant rows end at 24
// months, and the child rows run from 24 to 216.
const ReferenceBracket* findReferenceBracket(Sex sex, ReferenceTable table, int ageInMonths)
{
    // The loop variable must stay a reference, because its address is returned; the address of a
    // copy would dangle after the loop. Neighbouring rows share a limit, as in 26 to 29 and 29 to
    // 32, and the first row that holds the age wins.
    for (const ReferenceBracket& bracket : referenceBrackets(sex, table)) {
        if (bracket.holds(ageInMonths))
            return &bracket;
    }
    // An age that no row holds gives null, so the result has to be tested before its points or
    // captions are read.
    return nullptr;
}

} // namespace growth
