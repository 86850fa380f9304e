#include "platform/ui/FileFilter.h"

#include <gtest/gtest.h>

namespace {

struct FilterCase {
    const char* name;
    QString filter;
    QList<ui::FileFilter> entries;
    QStringList qtFilters;
};

void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileFilterParsing : public testing::TestWithParam<FilterCase> {};

TEST_P(FileFilterParsing, ReadsTheWindowsFilterIntoEntriesAndQtNameFilters)
{
    const FilterCase& c = GetParam();
    EXPECT_EQ(ui::parseFileFilter(c.filter), c.entries);
    EXPECT_EQ(ui::toQtNameFilters(ui::parseFileFilter(c.filter)), c.qtFilters);
}

const QString pictures = QStringLiteral(
    "All picture files|*.bmp;*.dip;*.gif;*.jpg;*.wmf;*.emf;*.ico;*.cur |Bitmaps (*.bmp),(*.dip)|*.bmp;*.dip "
    "|GIF Images (*.gif)|*.gif |JPEG Images (*.jpg)|*.jpg |Metafiles (*.wmf),(*.emf)|*.wmf;(*.emf) "
    "|icons (*.ico),(*.cur)|*.ico;(*.cur)|All files (*.*)|*.*");

INSTANTIATE_TEST_SUITE_P(
    Cases, FileFilterParsing,
    testing::Values(
        FilterCase{"two entries",
                   "Pictures|*.bmp;*.jpg|All|*.*",
                   {{"Pictures", {"*.bmp", "*.jpg"}}, {"All", {"*.*"}}},
                   {"Pictures (*.bmp *.jpg)", "All (*.*)"}},
        FilterCase{
            "description is its own pattern", "*.rtf|*.rtf", {{"*.rtf", {"*.rtf"}}}, {"*.rtf (*.rtf)"}},
        // The photo filter: the third description carries a trailing blank.
        FilterCase{"blanks around descriptions",
                   "*.bmp|*.bmp|*.jpg|*.jpg|*.ico |*.ico",
                   {{"*.bmp", {"*.bmp"}}, {"*.jpg", {"*.jpg"}}, {"*.ico", {"*.ico"}}},
                   {"*.bmp (*.bmp)", "*.jpg (*.jpg)", "*.ico (*.ico)"}},
        // Blanks after patterns and patterns written in parentheses still match their files.
        FilterCase{
            "background picture filter",
            pictures,
            {{"All picture files", {"*.bmp", "*.dip", "*.gif", "*.jpg", "*.wmf", "*.emf", "*.ico", "*.cur"}},
             {"Bitmaps (*.bmp),(*.dip)", {"*.bmp", "*.dip"}},
             {"GIF Images (*.gif)", {"*.gif"}},
             {"JPEG Images (*.jpg)", {"*.jpg"}},
             {"Metafiles (*.wmf),(*.emf)", {"*.wmf", "*.emf"}},
             {"icons (*.ico),(*.cur)", {"*.ico", "*.cur"}},
             {"All files (*.*)", {"*.*"}}},
            {"All picture files (*.bmp *.dip *.gif *.jpg *.wmf *.emf *.ico *.cur)",
             "Bitmaps (*.bmp),(*.dip) (*.bmp *.dip)", "GIF Images (*.gif) (*.gif)",
             "JPEG Images (*.jpg) (*.jpg)", "Metafiles (*.wmf),(*.emf) (*.wmf *.emf)",
             "icons (*.ico),(*.cur) (*.ico *.cur)", "All files (*.*) (*.*)"}},
        FilterCase{"empty", "", {}, {}},
        FilterCase{"description without patterns is dropped",
                   "Text|*.txt|Orphan",
                   {{"Text", {"*.txt"}}},
                   {"Text (*.txt)"}},
        FilterCase{
            "empty pattern list is dropped", "None| ;|Text|*.txt", {{"Text", {"*.txt"}}}, {"Text (*.txt)"}},
        FilterCase{"empty description shows the patterns",
                   "|*.a;*.b",
                   {{"", {"*.a", "*.b"}}},
                   {"*.a;*.b (*.a *.b)"}}));

} // namespace
