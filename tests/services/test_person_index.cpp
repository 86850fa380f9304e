// Reaching persons through the person index: the names that begin with a typed text, in
// either matching, with Turkish letters and hidden persons; and the person before or after a
// name, passing over hidden persons while the lock is closed.

#include "core/DatabaseHandles.h"
#include "services/HiddenLock.h"
#include "services/PersonIndex.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"

#include <gtest/gtest.h>

using namespace servicestest;

namespace {

// A registry whose names sit close together in the index: Turkish i's of all four kinds, s and
// ş, names that begin alike and one that is only a beginning.
class PersonIndexTest : public testing::Test {
protected:
    void SetUp() override
    {
        openDatabases();
        for (const char* name :
             {"IŞIK Can", "Işıl Ak", "İsmail Er", "ismet Su", "Isparta Ali", "Irmak Tan", "Aslı Kaya",
              "Ayşe Yıldız", "ayten Öz", "AYDIN Çelik", "Ay", "Ahmet Şen", "Şule Er", "Su Ak", "Zeki Tan"})
            addPerson(QString::fromUtf8(name));
        addPerson(QStringLiteral("Ayla Gizli"), {{"Key", hiddenMark()}});
        addPerson(QStringLiteral("Aykut Açık"), {{"Key", QString()}});
    }
};

struct FindCase {
    const char* name;
    const char* typed;
    NameMatching matching;
    bool lockOpen;
    const char* found; // the names listed, in order, joined by "|"
};

void PrintTo(const FindCase& c, std::ostream* out)
{
    *out << c.typed;
}

class NamesBeginningWith : public PersonIndexTest, public testing::WithParamInterface<FindCase> {};

TEST_P(NamesBeginningWith, ListsTheMatchingNamesInNameOrder)
{
    const FindCase& c = GetParam();
    setLockOpen(c.lockOpen);
    const QStringList found = namesBeginningWith(QString::fromUtf8(c.typed), c.matching);
    EXPECT_EQ(found.join(u'|'), QString::fromUtf8(c.found));
}

// Read as a long list reads them: one name from the front, the last two from the end, then
// the names between one row at a time up to where the end's reading began; they join to the
// same names in the same order, the hidden and the names that only sort among them left out.
TEST_P(NamesBeginningWith, ReadFromBothEndsTheSlicesJoinToTheSameNames)
{
    const FindCase& c = GetParam();
    setLockOpen(c.lockOpen);
    const QString typed = QString::fromUtf8(c.typed);
    const NameSlice front = namesBeginningWith(typed, c.matching, QString(), 1);
    QStringList names = front.names;
    if (!front.complete) {
        const NameSlice end = lastNamesBeginningWith(typed, c.matching, front.last, 2);
        QString last = front.last;
        for (bool between = !end.complete; between;) {
            const NameSlice slice = namesBeginningWith(typed, c.matching, last, 1, end.last);
            names += slice.names;
            last = slice.last.isEmpty() ? last : slice.last;
            between = !slice.complete;
        }
        names += end.names;
    }
    EXPECT_EQ(names.join(u'|'), QString::fromUtf8(c.found));
}

const NameMatching T = NameMatching::Turkish;
const NameMatching P = NameMatching::Plain;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Typed, NamesBeginningWith, testing::Values(
    FindCase{"ALetterOfManyNames",         "a",    T, false, "Ahmet Şen|Aslı Kaya|Ay|AYDIN Çelik|Aykut Açık|Ayşe Yıldız|ayten Öz"},
    FindCase{"ALetterOfManyNamesOpen",     "a",    T, true,  "Ahmet Şen|Aslı Kaya|Ay|AYDIN Çelik|Aykut Açık|Ayla Gizli|Ayşe Yıldız|ayten Öz"},
    FindCase{"DotlessLowerFindsCapitalI",  "ış",   T, false, "IŞIK Can|Işıl Ak"},
    FindCase{"DotlessLowerPlain",          "ış",   P, false, "IŞIK Can|Işıl Ak"},
    FindCase{"DottedFindsDottedOnly",      "is",   T, false, "İsmail Er|ismet Su"},
    FindCase{"CapitalIFindsDotless",       "Is",   T, false, "Isparta Ali"},
    FindCase{"DotlessIOnlyDotless",        "ı",    T, false, "Irmak Tan|IŞIK Can|Işıl Ak|Isparta Ali"},
    FindCase{"LetterCaseAside",            "ay",   T, false, "Ay|AYDIN Çelik|Aykut Açık|Ayşe Yıldız|ayten Öz"},
    FindCase{"HiddenListedWhileOpen",      "ay",   T, true,  "Ay|AYDIN Çelik|Aykut Açık|Ayla Gizli|Ayşe Yıldız|ayten Öz"},
    FindCase{"HiddenNotEvenInFull",        "Ayla Gizli", T, false, ""},
    FindCase{"SedillaKeptApart",           "ş",    T, false, "Şule Er"},
    FindCase{"PlainSIsNotSedilla",               "s",    T, false, "Su Ak"},
    FindCase{"WholeNameShorterThanTyped",  "Ayx",  T, false, ""},
    FindCase{"NoSuchBeginning",            "q",    T, false, ""},
    FindCase{"EmptyText",                  "",     T, false, ""}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PersonIndexTest, TheInterfaceLanguageChoosesTheMatching)
{
    useLanguage(QStringLiteral("tr"));
    EXPECT_EQ(nameMatchingOfLanguage(), NameMatching::Turkish);
    useLanguage(QStringLiteral("en"));
    EXPECT_EQ(nameMatchingOfLanguage(), NameMatching::Plain);
}

struct BrowseCase {
    const char* name;
    const char* from;
    BrowseDirection direction;
    bool lockOpen;
    BrowseStep::Outcome outcome;
    const char* reached;
};

void PrintTo(const BrowseCase& c, std::ostream* out)
{
    *out << c.from;
}

class Browsing : public PersonIndexTest, public testing::WithParamInterface<BrowseCase> {};

TEST_P(Browsing, StepsInNameOrder)
{
    const BrowseCase& c = GetParam();
    setLockOpen(c.lockOpen);
    const BrowseStep step = browsePerson(QString::fromUtf8(c.from), c.direction);
    EXPECT_EQ(step.outcome, c.outcome);
    EXPECT_EQ(step.name, QString::fromUtf8(c.reached));
}

const BrowseDirection Back = BrowseDirection::Previous;
const BrowseDirection Forth = BrowseDirection::Next;
const BrowseStep::Outcome Person = BrowseStep::Outcome::Person;
const BrowseStep::Outcome End = BrowseStep::Outcome::End;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, Browsing, testing::Values(
    BrowseCase{"FromBlankBackIsTheLast",      "",            Back,  false, Person, "Zeki Tan"},
    BrowseCase{"FromBlankForthIsTheFirst",    "",            Forth, false, Person, "Ahmet Şen"},
    BrowseCase{"PassesOverHidden",            "Ayşe Yıldız", Back,  false, Person, "Aykut Açık"},
    BrowseCase{"HiddenReachedWhileOpen",      "Ayşe Yıldız", Back,  true,  Person, "Ayla Gizli"},
    BrowseCase{"BeforeTheFirstIsTheEnd",      "Ahmet Şen",   Back,  false, End,    ""},
    BrowseCase{"AfterTheLastIsTheEnd",        "Zeki Tan",    Forth, false, End,    ""},
    BrowseCase{"FromANameNotStored",          "Ayk",         Forth, false, Person, "Aykut Açık"},
    BrowseCase{"LetterCaseOfTheStartAside",   "aykut açık",  Forth, false, Person, "Ayşe Yıldız"}),
    [](const testing::TestParamInfo<BrowseCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(PersonIndexEmpty, AnEmptyRegistryIsToldFromAnEnd)
{
    openDatabases();
    EXPECT_EQ(browsePerson(QString(), BrowseDirection::Next).outcome, BrowseStep::Outcome::EmptyRegistry);
    EXPECT_EQ(browsePerson(QStringLiteral("Ali"), BrowseDirection::Next).outcome, BrowseStep::Outcome::End);
}

TEST_F(PersonIndexTest, OnlyTheHiddenLeftInADirectionIsTheEnd)
{
    addPerson(QStringLiteral("Aaa Gizli"), {{"Key", hiddenMark()}});
    setLockOpen(false);
    EXPECT_EQ(browsePerson(QStringLiteral("Ahmet Şen"), BrowseDirection::Previous).outcome,
              BrowseStep::Outcome::End);
}

} // namespace
