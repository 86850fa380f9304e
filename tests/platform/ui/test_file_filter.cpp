/*
 * Checks how a Windows filter string, descriptions and pattern lists in turn separated by bars, is
 * parsed into entries and then written as Qt name filters. Each case gives one input and the
 * expected result of both steps, and a single parameterized test runs them all. The second step is
 * fed with the output of the first, so an error in parsing can show up in both checks.
 */
#include "platform/ui/FileFilter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The entries are what parseFileFilter should return, and qtFilters is what toQtNameFilters should
// make of them, in the same order.
struct FilterCase {
    const char* name;
    QString filter;
    QList<ui::FileFilter> entries;
    QStringList qtFilters;
};

// Lets GoogleTest print a failing case by its name instead of the raw contents of the struct.
void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileFilterParsing : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilterParsing, ReadsTheWindowsFilterIntoEntriesAndQtNameFilters)
{
    const FilterCase& c = GetParam();
    EXPECT_EQ(ui::parseFileFilter(c.filter), c.entries);
    EXPECT_EQ(ui::toQtNameFilters(ui::parseFileFilter(c.filter)), c.qtFilters);
}

// Seven description and pattern pairs that are deliberately uneven: blanks stand before several
// bars, and some patterns are in parentheses, so "*.wmf;(*.emf) " has to give *.wmf and *.emf.
// Parentheses in a description are part of its text and stay.
const QString pictures = QStringLiteral(
    "All picture files|*.bmp;*.dip;*.gif;*.jpg;*.wmf;*.emf;*.ico;*.cur |Bitmaps (*.bmp),(*.dip)|*.bmp;*.dip "
    "|GIF Images (*.gif)|*.gif |JPEG Images (*.jpg)|*.jpg |Metafiles (*.wmf),(*.emf)|*.wmf;(*.emf) "
    "|icons (*.ico),(*.cur)|*.ico;(*.cur)|All files (*.*)|*.*");

// Splitting at the bars pairs the pieces two by two. In "Text|*.txt|Orphan" the third piece has no
// partner and is dropped; in "None| ;|Text|*.txt" the list " ;" holds only blanks, so "None" goes
// and "Text" stays. "|*.a;*.b" has patterns but no description: the entry is kept, and its Qt
// filter uses the pattern list as the caption, giving "*.a;*.b (*.a *.b)".
INSTANTIATE_TEST_SUITE_P(
    Cases, FileFilterParsing,
    ::testing::Values(
        FilterCase{"two entries",
                   u"Pictures|*.bmp;*.jpg|All|*.*"_s,
                   {{u"Pictures"_s, {u"*.bmp"_s, u"*.jpg"_s}}, {u"All"_s, {u"*.*"_s}}},
                   {u"Pictures (*.bmp *.jpg)"_s, u"All (*.*)"_s}},
        FilterCase{
            "description is its own pattern", u"*.rtf|*.rtf"_s, {{u"*.rtf"_s, {u"*.rtf"_s}}}, {u"*.rtf (*.rtf)"_s}},
        // The photo filter: the third description carries a trailing blank.
        FilterCase{"blanks around descriptions",
                   u"*.bmp|*.bmp|*.jpg|*.jpg|*.ico |*.ico"_s,
                   {{u"*.bmp"_s, {u"*.bmp"_s}}, {u"*.jpg"_s, {u"*.jpg"_s}}, {u"*.ico"_s, {u"*.ico"_s}}},
                   {u"*.bmp (*.bmp)"_s, u"*.jpg (*.jpg)"_s, u"*.ico (*.ico)"_s}},
        // Blanks after patterns and patterns written in parentheses still match their files.
        FilterCase{
            "background picture filter",
            pictures,
            {{u"All picture files"_s, {u"*.bmp"_s, u"*.dip"_s, u"*.gif"_s, u"*.jpg"_s, u"*.wmf"_s, u"*.emf"_s, u"*.ico"_s, u"*.cur"_s}},
             {u"Bitmaps (*.bmp),(*.dip)"_s, {u"*.bmp"_s, u"*.dip"_s}},
             {u"GIF Images (*.gif)"_s, {u"*.gif"_s}},
             {u"JPEG Images (*.jpg)"_s, {u"*.jpg"_s}},
             {u"Metafiles (*.wmf),(*.emf)"_s, {u"*.wmf"_s, u"*.emf"_s}},
             {u"icons (*.ico),(*.cur)"_s, {u"*.ico"_s, u"*.cur"_s}},
             {u"All files (*.*)"_s, {u"*.*"_s}}},
            {u"All picture files (*.bmp *.dip *.gif *.jpg *.wmf *.emf *.ico *.cur)"_s,
             u"Bitmaps (*.bmp),(*.dip) (*.bmp *.dip)"_s, u"GIF Images (*.gif) (*.gif)"_s,
             u"JPEG Images (*.jpg) (*.jpg)"_s, u"Metafiles (*.wmf),(*.emf) (*.wmf *.emf)"_s,
             u"icons (*.ico),(*.cur) (*.ico *.cur)"_s, u"All files (*.*) (*.*)"_s}},
        FilterCase{"empty", u""_s, {}, {}},
        FilterCase{"description without patterns is dropped",
                   u"Text|*.txt|Orphan"_s,
                   {{u"Text"_s, {u"*.txt"_s}}},
                   {u"Text (*.txt)"_s}},
        FilterCase{
            "empty pattern list is dropped", u"None| ;|Text|*.txt"_s, {{u"Text"_s, {u"*.txt"_s}}}, {u"Text (*.txt)"_s}},
        FilterCase{"empty description shows the patterns",
                   u"|*.a;*.b"_s,
                   {{u""_s, {u"*.a"_s, u"*.b"_s}}},
                   {u"*.a;*.b (*.a *.b)"_s}}));

} // namespace
