// The laboratory-test search: its criteria over stored results (tests without regard to case
// but whole, inclusive bounds read with either decimal separator, periods, other
// specialities, hidden persons), the editing of the criteria rows, the list printout over two
// pages and the opening of a found result.

#include "LaboratoryFixture.h"
#include "core/ProgramVariables.h"
#include "laboratory/frmsearchtest.h"
#include "lang/dilmetni.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/Windows.h"
#include "recordkit/WindowReportFont.h"
#include "services/HiddenLock.h"
#include "support/services/ServicesFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>

using namespace labtest;

namespace {

// One row of the criteria as a user would type it. The bounds stay text so that a case can enter
// "5,5", "5.5" or "abc" unchanged; an empty string leaves that side open.
struct Criterion {
    const char* test;
    const char* lowest;
    const char* highest;
};

// The stored results, by letter. "Gizli" is a hidden person; "Yabancı" has no card.
struct Sample {
    // Key by which SearchCase::found names this result. It has to be unique, because expectedLines
    // adds a line for each sample carrying the letter.
    char letter;
    const char* name;
    QDate day;
    const char* test;
    const char* result;
    // Row G alone overrides this, with 4. Its Glucose value 8 would meet several of the cases
    // below, so it shows up at once if the search stops keeping to one speciality.
    int speciality = labtest::speciality;
};

const Sample samples[] = {
    {'A', "Ali Kaya", QDate(2024, 5, 1), "Glucose", "5"},
    {'B', "Ali Kaya", QDate(2024, 5, 2), "Glucose", "10"},
    {'C', "Veli Su", QDate(2024, 5, 3), "GLUCOSE", "5,8"},
    {'D', "Veli Su", QDate(2024, 5, 4), "Glucose", "5.8"},
    {'E', "Can Er", QDate(2024, 5, 5), "Glucose", "negative"},
    {'F', "Gizli Kişi", QDate(2024, 5, 6), "Glucose", "7"},
    {'G', "Ali Kaya", QDate(2024, 5, 7), "Glucose", "8", 4},
    {'H', "Yabancı", QDate(2024, 6, 15), "Urea", "40"},
    {'I', "Ali Kaya", QDate(2024, 4, 30), "Urea", "30"},
    {'J', "Can Er", QDate(2024, 5, 8), "BE", "-5,8"},
    // Thousands grouped under Turkish settings: 7500, which the engine alone would read as 7.5.
    {'K', "Veli Su", QDate(2024, 5, 9), "WBC", "7.500"},
};

// One run of SearchCriteria: what is entered, the surroundings it is entered in, and the expected
// list.
struct SearchCase {
    // Becomes part of the test's name through the generator at the end of the instantiation, so it
    // must be unique and hold only characters GoogleTest accepts in a name.
    const char* label;
    std::vector<Criterion> criteria;
    Region region = Region::Turkish;
    // The period, when ticked.
    std::optional<std::pair<QDate, QDate>> period;
    // While this is false, F must stay out of the list even when its test and value match.
    bool lockOpen = false;
    // The results found, in list order.
    const char* found;
};

// GoogleTest finds this by argument-dependent lookup and so shows the label instead of the raw
// bytes of the struct. It has to stay in the namespace of SearchCase.
void PrintTo(const SearchCase& c, std::ostream* out)
{
    *out << c.label;
}

class TestSearch : public LaboratoryTest {
protected:
    void SetUp() override
    {
        LaboratoryTest::SetUp();
        // The person of sample H is left out here on purpose: the Urea cases expect that result to
        // be listed without a card.
        for (const char* name : {"Ali Kaya", "Veli Su", "Can Er"})
            servicestest::addPerson(QString::fromUtf8(name));
        // The mark in the Key field is what sets this person apart from the three above.
        servicestest::addPerson(QStringLiteral("Gizli Kişi"), {{"Key", dao::Value(hiddenMark())}});
        // Each test starts with the lock closed; a case that wants F listed opens it before the
        // window is opened.
        servicestest::setLockOpen(false);
        for (const Sample& sample : samples)
            addResult({QString::fromUtf8(sample.name), sample.day, QString::fromUtf8(sample.test),
                       QString::fromUtf8(sample.result), QString(), QString(), QString(), sample.speciality});
    }
    // The regional settings outlive a single test, and the English cases change them. Putting the
    // Turkish ones back keeps the following tests independent of the order they run in.
    void TearDown() override
    {
        basic::setRegionalSettings(basic::RegionalSettings::turkish());
        LaboratoryTest::TearDown();
    }

    // The window belongs to the ui::Windows registry, so tests end with ui::unload instead of
    // deleting it and take a new reference if they need the window again.
    static frmsearchtest& openSearch() { return ui::Windows::get<frmsearchtest>(); }

    // Goes through the entry controls and the button, as a user does. It returns void because
    // ASSERT_TRUE needs that; a failure there ends only this helper, and the calling test carries
    // on.
    static void addCriterion(frmsearchtest& window, const Criterion& criterion)
    {
        window.comtest->setEditText(QString::fromUtf8(criterion.test));
        window.txtmin->setText(QString::fromUtf8(criterion.lowest));
        window.txtmax->setText(QString::fromUtf8(criterion.highest));
        ASSERT_TRUE(window.butartı->isEnabled());
        window.butartı->click();
    }

    // The list's lines below the header: date, name, test and result joined by "|".
    static QStringList lines(frmsearchtest& window)
    {
        QStringList shown;
        // List lines count from 1 and include the totals row, so the result always ends with that
        // row. Text() is the first column, and SubItems(1) is already the second.
        for (int index = 1; index <= window.lstbul->ItemCount(); ++index) {
            const controls::ListItem* line = window.lstbul->ListItems(index);
            shown << QStringList{line->Text(), line->SubItems(1), line->SubItems(2), line->SubItems(3)}.join(u'|');
        }
        return shown;
    }

    // The lines the letters stand for, then the totals row.
    static QStringList expectedLines(const QString& letters)
    {
        QStringList expected;
        // Letters form the outer loop, so the order of the string decides: "IBH" gives I, B, H
        // although the samples store H before I. A letter without a sample adds no line but still
        // counts in the total, so a mistyped case fails.
        for (const QChar letter : letters)
            for (const Sample& sample : samples)
                if (QLatin1Char(sample.letter) == letter)
                    expected << QStringList{basic::shortDateText(sample.day), QString::fromUtf8(sample.name),
                                            QString::fromUtf8(sample.test), QString::fromUtf8(sample.result)}
                                    .join(u'|');
        // The two closing bars stand for the empty test and result columns. For an empty string
        // this leaves a single line with the count 0, so a search without hits is still expected
        // to show its totals row.
        expected << dilmetni(QStringLiteral("Toplam")) + u'|' + QString::number(letters.size()) + QStringLiteral("||");
        return expected;
    }
};

// Joins the stored samples of TestSearch with the case parameter; the plain TEST_F tests below use
// TestSearch directly and run once.
class SearchCriteria : public TestSearch, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchCriteria, FindsTheResultsThatMeetAnyRow)
{
    const SearchCase& c = GetParam();
    // Set before the window opens and kept until the comparison, because expectedLines formats its
    // dates under the same settings as the list.
    basic::setRegionalSettings(c.region == Region::Turkish ? basic::RegionalSettings::turkish()
                                                           : basic::RegionalSettings::englishUS());
    servicestest::setLockOpen(c.lockOpen);
    frmsearchtest& window = openSearch();
    for (const Criterion& criterion : c.criteria)
        addCriterion(window, criterion);
    if (c.period) {
        // The click ticks the period, after which both of its days are entered.
        window.ChkTariharalığı->click();
        window.dpt1->setDate(c.period->first);
        window.dpt2->setDate(c.period->second);
    }
    ASSERT_TRUE(window.butbul->isEnabled());
    window.butbul->click();
    EXPECT_EQ(lines(window), expectedLines(QString::fromLatin1(c.found)));
    // A finished search leaves the find button disabled, while printing is enabled even in the
    // cases that find nothing.
    EXPECT_FALSE(window.butbul->isEnabled());
    EXPECT_TRUE(window.menuItem(QStringLiteral("mnuyazdır"))->isEnabled());
    ui::unload(&window);
}

const QDate may1(2024, 5, 1);

// Letters in the expected string follow the dates. With Glucose from "5,5" to "6", A (5) is too
// low, B (10) too high and E no number, which leaves C and D at 5.8. With "abc" to "6" the lower
// side falls away and A joins them, but E stays out because the upper bound still asks for a
// number. For BE an upper bound of "-5,9" finds nothing, as -5.8 lies above it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchCriteria,
    ::testing::Values(
        // Without bounds every result of the test, text results too; never another speciality's,
        // nor a hidden person's while the lock is closed.
        SearchCase{"NoBoundsListsEveryResultOfTheTest", {{"Glucose", "", ""}}, Region::Turkish, {}, false, "ABCDE"},
        SearchCase{"HiddenPersonListedWhileTheLockIsOpen", {{"Glucose", "", ""}}, Region::Turkish, {}, true,
                   "ABCDEF"},
        SearchCase{"NameWithoutCase", {{"glucose", "", ""}}, Region::Turkish, {}, false, "ABCDE"},
        SearchCase{"TrailingBlankFindsNothing", {{"Glucose ", "", ""}}, Region::Turkish, {}, false, ""},
        // Bounds are inclusive; results and bounds are read with either decimal separator
        // under every regional setting; a text is no number.
        SearchCase{"BothBoundsInclusiveTurkish", {{"Glucose", "5", "10"}}, Region::Turkish, {}, false, "ABCD"},
        SearchCase{"BothBoundsInclusiveEnglish", {{"Glucose", "5", "10"}}, Region::English, {}, false, "ABCD"},
        SearchCase{"DecimalCommaBoundsTurkish", {{"Glucose", "5,5", "6"}}, Region::Turkish, {}, false, "CD"},
        SearchCase{"DecimalPointBoundsEnglish", {{"Glucose", "5.5", "6"}}, Region::English, {}, false, "CD"},
        SearchCase{"DecimalCommaBoundUnderEnglish", {{"Glucose", "5,5", "6"}}, Region::English, {}, false, "CD"},
        // A bound that is no number sets no bound on its side.
        SearchCase{"BoundThatIsNoNumberSetsNoBound", {{"Glucose", "abc", "6"}}, Region::Turkish, {}, false,
                   "ACD"},
        SearchCase{"NegativeDecimalCommaWithinNegativeBounds", {{"BE", "-6", "-5,5"}}, Region::Turkish, {}, false,
                   "J"},
        SearchCase{"NegativeDecimalCommaBelowTheUpperBound", {{"BE", "", "-5,9"}}, Region::Turkish, {}, false, ""},
        SearchCase{"LowerBoundOnly", {{"Glucose", "6", ""}}, Region::Turkish, {}, false, "B"},
        SearchCase{"GroupedThousandsWithinBounds", {{"WBC", "4000", "10000"}}, Region::Turkish, {}, false, "K"},
        SearchCase{"UpperBoundOnlyLeavesTextResultsOut", {{"Glucose", "", "5"}}, Region::Turkish, {}, false, "A"},
        SearchCase{"HiddenPersonInRangeWhileTheLockIsOpen", {{"Glucose", "6", "9"}}, Region::Turkish, {}, true,
                   "F"},
        // Rows are alternatives, listed together in date order.
        SearchCase{"TwoTestsInDateOrder", {{"Glucose", "10", "10"}, {"Urea", "", ""}}, Region::Turkish, {}, false,
                   "IBH"},
        // The period includes its first and last day.
        SearchCase{"PeriodIncludesBothDays", {{"Glucose", "", ""}}, Region::Turkish,
                   std::pair{QDate(2024, 5, 2), QDate(2024, 5, 3)}, false, "BC"},
        SearchCase{"PeriodEndsOnToday", {{"Urea", "", ""}}, Region::Turkish, std::pair{may1, QDate(2024, 6, 15)},
                   false, "H"}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.label); });

// The match ignores case, and the new entry takes over the whole row, its spelling and both
// bounds, while the row keeps its place.
TEST_F(TestSearch, AddingANameInAnotherCaseRewritesItsRow)
{
    frmsearchtest& window = openSearch();
    addCriterion(window, {"Glucose", "1", "2"});
    addCriterion(window, {"Urea", "", ""});
    addCriterion(window, {"GLUCOSE", "3", ""});
    // Rows() counts the header as row 0, so 3 means two criteria.
    ASSERT_EQ(window.msgrid1->Rows(), 3);
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 0), QStringLiteral("GLUCOSE"));
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 1), QStringLiteral("3"));
    // The former upper bound "2" must go: an empty entry clears the cell instead of keeping the
    // old value.
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 2), QString());
    // Adding empties the entry row, and without a test name the add button is disabled again.
    EXPECT_EQ(window.comtest->currentText(), QString());
    EXPECT_FALSE(window.butartı->isEnabled());
    ui::unload(&window);
}

TEST_F(TestSearch, RemovingRowsDisablesFindOnceNoCriterionIsLeft)
{
    frmsearchtest& window = openSearch();
    EXPECT_FALSE(window.butbul->isEnabled());
    window.ChkTariharalığı->click();
    EXPECT_TRUE(window.dpt1->isEnabled());
    EXPECT_FALSE(window.butbul->isEnabled()); // the period alone is no criterion
    addCriterion(window, {"Glucose", "", ""});
    addCriterion(window, {"Urea", "", ""});
    EXPECT_TRUE(window.butbul->isEnabled());

    // Rows to remove are given by their number, counted from 1 below the header.
    window.rsıra->setText(QStringLiteral("1"));
    ASSERT_TRUE(window.Buteksi->isEnabled());
    window.Buteksi->click();
    ASSERT_EQ(window.msgrid1->Rows(), 2);
    // The remaining row moves up, which is why the second removal below enters 1 again.
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 0), QStringLiteral("Urea"));
    EXPECT_FALSE(window.Buteksi->isEnabled());
    EXPECT_TRUE(window.butbul->isEnabled());

    window.rsıra->setText(QStringLiteral("1"));
    window.Buteksi->click();
    // Only the header row is left.
    EXPECT_EQ(window.msgrid1->Rows(), 1);
    EXPECT_FALSE(window.butbul->isEnabled());
    ui::unload(&window);
}

// Editing works by copying the row into the entry controls and adding it again under the same
// name.
TEST_F(TestSearch, DoubleClickOnARowPutsItBackIntoTheEntryRow)
{
    frmsearchtest& window = openSearch();
    addCriterion(window, {"Glucose", "5", "10"});
    // The handler is called directly, without a real mouse event, so the current row has to be set
    // first.
    window.msgrid1->setRow(1);
    window.msgrid1_DblClick();
    EXPECT_EQ(window.comtest->currentText(), QStringLiteral("Glucose"));
    EXPECT_EQ(window.txtmin->text(), QStringLiteral("5"));
    EXPECT_EQ(window.txtmax->text(), QStringLiteral("10"));
    window.butartı->click();
    // Still the header and one criterion: adding the unchanged name rewrites its row instead of
    // appending a second one.
    EXPECT_EQ(window.msgrid1->Rows(), 2);
    ui::unload(&window);
}

TEST_F(TestSearch, AFoundResultOpensItsPersonsExaminationOfThatDay)
{
    frmsearchtest& window = openSearch();
    std::vector<std::pair<QString, QDate>> opened;
    // Replaces the opening of an examination with a recorder. The lambda holds a reference to the
    // local vector, so the window is unloaded before the test returns.
    window.setExaminationOpener([&opened](const QString& person, QDate day) { opened.emplace_back(person, day); });
    addCriterion(window, {"Urea", "", ""});
    window.butbul->click();
    ASSERT_EQ(window.lstbul->ItemCount(), 3);

    window.lstbul->setSelectedItem(window.lstbul->ListItems(3)); // the totals row
    window.lstbul_DblClick();
    EXPECT_TRUE(opened.empty());

    window.lstbul->setSelectedItem(window.lstbul->ListItems(2));
    window.lstbul_DblClick();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, QStringLiteral("Yabancı"));
    EXPECT_EQ(opened[0].second, QDate(2024, 6, 15));
    ui::unload(&window);
}

TEST_F(TestSearch, EightyFoundResultsPrintOverTwoPagesWithABoldTotal)
{
    // Two-digit numbers and one day per person make the date order the same as the number order.
    // No sample uses this test name, so the search finds exactly these 80.
    for (int n = 1; n <= 80; ++n)
        addResult({QStringLiteral("Kişi %1").arg(n, 2, 10, QLatin1Char('0')), QDate(2023, 1, 1).addDays(n),
                   QStringLiteral("TSH"), QString::number(n), QString(), QString(), QString()});
    auto surface = std::make_unique<printing::RecordingSurface>();
    // Taken before the surface is moved away, so that the recorded operations can still be read
    // after the printer owns it.
    printing::RecordingSurface& printer = *surface;
    printing::InstallPrinter(std::move(surface));

    frmsearchtest& window = openSearch();
    // How many lines fit on a page depends on the font, so the two pages expected below go with
    // this name and size.
    printing::FontStyle font = windowFontStyle(window);
    font.name = QStringLiteral("Arial");
    font.size = 12;
    setWindowReportFont(window, font, 0);
    addCriterion(window, {"tsh", "", ""});
    window.butbul->click();
    window.menuItem(QStringLiteral("mnuyazdır"))->trigger();

    // Every person once, in date order, over two pages; the header only on the first; the
    // totals row bold, with the count in the second column.
    using Kind = printing::RecordingSurface::Kind;
    // The columns stand where the header line puts them.
    const auto headerX = [&printer](const QString& header) {
        for (const auto& op : printer.operations())
            if (op.kind == Kind::Text && op.text == header && op.font.underline)
                return op.at.x();
        return -1.0;
    };
    const double nameX = headerX(dilmetni(QStringLiteral("isim")));
    const double resultX = headerX(dilmetni(QStringLiteral("sonuc")));
    ASSERT_GT(nameX, 0);
    ASSERT_GT(resultX, nameX);
    std::map<int, QStringList> namesByPage;
    int headers = 0;
    bool totalBold = false;
    QString totalCount;
    for (const auto& op : printer.operations()) {
        if (op.kind != Kind::Text)
            continue;
        // Positions are compared exactly, so a name counts only if it is printed at the very x of
        // its column header.
        if (op.text.startsWith(QStringLiteral("Kişi")) && op.at.x() == nameX)
            namesByPage[op.page] << op.text;
        // Counted over all pages, so a header repeated on the second page would give 2.
        if (op.text == dilmetni(QStringLiteral("sonuc")) && op.at.x() == resultX) {
            ++headers;
            EXPECT_TRUE(op.font.bold && op.font.underline);
        }
        if (op.text == dilmetni(QStringLiteral("Toplam")))
            totalBold = op.font.bold;
        // The count is known by its place and style: in the name column, bold like the header but
        // not underlined, and not a person's name.
        if (op.at.x() == nameX && op.font.bold && !op.font.underline && !op.text.startsWith(QStringLiteral("Kişi")))
            totalCount = op.text;
    }
    ASSERT_EQ(namesByPage.size(), 2u);
    QStringList expected;
    for (int n = 1; n <= 80; ++n)
        expected << QStringLiteral("Kişi %1").arg(n, 2, 10, QLatin1Char('0'));
    // Joining the pages in order shows that no person is lost, doubled or moved at the page break.
    EXPECT_EQ(namesByPage[1] + namesByPage[2], expected);
    EXPECT_EQ(headers, 1);
    EXPECT_TRUE(totalBold);
    EXPECT_EQ(totalCount, QStringLiteral("80"));
    // The document must be closed, with nothing drawn after it.
    EXPECT_EQ(printer.operations().back().kind, Kind::EndDoc);
    ui::unload(&window);
}

// The font and the template number are kept when the window is unloaded and read back when it is
// opened again.
TEST_F(TestSearch, TheFontAndTemplateComeBackAtTheNextOpening)
{
    frmsearchtest& window = openSearch();
    printing::FontStyle font = windowFontStyle(window);
    font.name = QStringLiteral("Arial");
    font.size = 14;
    font.bold = true;
    setWindowReportFont(window, font, 255);
    window.lblsablonno->setText(QStringLiteral("9"));
    // Without this step openSearch could hand back the window still open, and the checks would
    // prove nothing about what is kept.
    ui::unload(&window);

    frmsearchtest& again = openSearch();
    EXPECT_EQ(again.lblsablonno->text(), QStringLiteral("9"));
    const printing::FontStyle kept = windowFontStyle(again);
    EXPECT_EQ(kept.name, QStringLiteral("Arial"));
    EXPECT_EQ(kept.size, 14);
    EXPECT_TRUE(kept.bold);
    ui::unload(&again);
}

} // namespace
