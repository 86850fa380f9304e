/*
 * Checks the text functions: trimming, cutting, searching and changing letter case. Positions
 * count from 1, and the tests separate arguments that are merely too large, which give a shorter
 * or empty result, from negative lengths and zero positions, which raise InvalidProcedureCall.
 * UCase and LCase follow the region in force, while turkishUpper and neutralUpper must give the
 * same result under either region.
 */
#include "RegionalScope.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Text.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Reads up to the terminating zero, so a text that contains zero characters cannot be built with
// it.
QString q(const char16_t* text)
{
    return QString::fromUtf16(text);
}

TEST(TextFunctions, TrimRemovesBlanksOnly)
{
    EXPECT_EQ(basic::Trim(q(u"  Ali Veli  ")), q(u"Ali Veli"));
    EXPECT_EQ(basic::LTrim(q(u"  a ")), q(u"a "));
    EXPECT_EQ(basic::RTrim(q(u"  a ")), q(u"  a"));
    // Tabs and line ends stay, unlike with QString::trimmed().
    EXPECT_EQ(basic::Trim(q(u"\ta\n")), q(u"\ta\n"));
    EXPECT_EQ(basic::Trim(q(u"     ")), QString());
    // A never-written record field holds zero characters, which are not blanks.
    EXPECT_EQ(basic::Trim(QString(3, QChar(0))).size(), 3);
}

TEST(TextFunctions, PositionsCountFromOneAndLengthsPastTheEndAreSafe)
{
    const QString text = q(u"Şişli");
    EXPECT_EQ(basic::Left(text, 2), q(u"Şi"));
    EXPECT_EQ(basic::Left(text, 50), text);
    EXPECT_EQ(basic::Left(text, 0), QString());
    EXPECT_EQ(basic::Right(text, 2), q(u"li"));
    EXPECT_EQ(basic::Right(text, 50), text);
    EXPECT_EQ(basic::Mid(text, 1), text);
    EXPECT_EQ(basic::Mid(text, 3), q(u"şli"));
    EXPECT_EQ(basic::Mid(text, 2, 2), q(u"iş"));
    EXPECT_EQ(basic::Mid(text, 4, 10), q(u"li"));
    // Position 6 is just past the five letters of the text: the result is empty, not an error.
    EXPECT_EQ(basic::Mid(text, 6), QString());
    EXPECT_EQ(basic::Mid(text, 60, 3), QString());
    EXPECT_EQ(basic::Mid(text, 2, 0), QString());
}

TEST(TextFunctions, InStrGivesOneBasedPositionsOrZero)
{
    // The result counts from the beginning of the text, not from start: from 4, the second ";" of
    // "a;b;c" is found at 4. An empty sought text is found at start itself, except in an empty
    // text, which gives 0. Letter case matters, so "B" is not in "abc".
    const struct {
        qsizetype start;
        const char16_t* text;
        const char16_t* sought;
        qsizetype position;
    } cases[] = {
        {1, u"Op\\Ali", u"\\", 3}, {4, u"a;b;c", u";", 4}, {5, u"a;b;c", u";", 0}, {1, u"abc", u"B", 0},
        {1, u"abc", u"", 1},       {3, u"abc", u"", 3},    {1, u"", u"a", 0},      {1, u"", u"", 0},
        {9, u"abc", u"a", 0},      {1, u"ışık", u"ık", 3}, {2, u"aaa", u"aa", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(basic::InStr(c.start, q(c.text), q(c.sought)), c.position)
            << q(c.text).toStdString() << " " << q(c.sought).toStdString() << " from " << c.start;
    EXPECT_EQ(basic::InStr(q(u"Cont\\Ali"), q(u"\\")), 5);
}

TEST(TextFunctions, OutOfRangeArgumentsAreInvalidProcedureCalls)
{
    // Position 0 and length -1 are errors, though Mid with position 60 or Left with length 50 are
    // accepted above.
    const std::function<void()> calls[] = {
        [] { basic::Left(QStringLiteral("a"), -1); },
        [] { basic::Right(QStringLiteral("a"), -1); },
        [] { basic::Mid(QStringLiteral("a"), 0); },
        [] { basic::Mid(QStringLiteral("a"), 1, -1); },
        [] { basic::InStr(0, QStringLiteral("a"), QStringLiteral("a")); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        try {
            calls[i]();
            ADD_FAILURE() << "call " << i << " raised nothing";
        } catch (const basic::RuntimeError& error) {
            EXPECT_EQ(error.number(), basic::InvalidProcedureCall) << "call " << i;
        }
    }
}

struct CaseCase {
    const char16_t* text;
    const char16_t* turkishUpper;
    const char16_t* englishUpper;
    const char16_t* turkishLower;
    const char16_t* englishLower;
};

TEST(Casing, UCaseAndLCaseFollowTheRegionalLanguage)
{
    // Turkish pairs i with İ and ı with I, so "ISIK" lowers to "ısık" there and to "isik" in
    // English. In English İ lowers to a plain i, without the combining dot that full Unicode
    // lowering adds. The ß has to stay one letter rather than become SS.
    const CaseCase cases[] = {
        {u"ismail", u"İSMAİL", u"ISMAIL", u"ismail", u"ismail"},
        {u"ışık", u"IŞIK", u"IŞIK", u"ışık", u"ışık"},
        {u"İSMAİL", u"İSMAİL", u"İSMAİL", u"ismail", u"ismail"},
        {u"ISIK", u"ISIK", u"ISIK", u"ısık", u"isik"},
        {u"Çağrı Öğüt", u"ÇAĞRI ÖĞÜT", u"ÇAĞRI ÖĞÜT", u"çağrı öğüt", u"çağrı öğüt"},
        {u"straße", u"STRAßE", u"STRAßE", u"straße", u"straße"},
        {u"IntMed 12", u"INTMED 12", u"INTMED 12", u"ıntmed 12", u"intmed 12"},
    };
    for (const CaseCase& c : cases) {
        {
            // The block ends the Turkish scope before the English one begins, so the two do not
            // overlap.
            RegionalScope scope(Region::Turkish);
            EXPECT_EQ(basic::UCase(q(c.text)), q(c.turkishUpper)) << q(c.text).toStdString();
            EXPECT_EQ(basic::LCase(q(c.text)), q(c.turkishLower)) << q(c.text).toStdString();
        }
        RegionalScope scope(Region::English);
        EXPECT_EQ(basic::UCase(q(c.text)), q(c.englishUpper)) << q(c.text).toStdString();
        EXPECT_EQ(basic::LCase(q(c.text)), q(c.englishLower)) << q(c.text).toStdString();
    }
}

TEST(Casing, FoldingsForComparisonsIgnoreTheRegionalSettings)
{
    // Each folding also runs under the other language's region, where one that followed the
    // settings would fail.
    for (const Region region : {Region::Turkish, Region::English}) {
        RegionalScope scope(region);
        // Turkish folding: ismail finds İSMAİL and İsmail, not ISMAIL; ışık finds IŞIK.
        EXPECT_EQ(basic::turkishUpper(q(u"ismail")), basic::turkishUpper(q(u"İSMAİL")));
        EXPECT_EQ(basic::turkishUpper(q(u"ismail")), basic::turkishUpper(q(u"İsmail")));
        EXPECT_NE(basic::turkishUpper(q(u"ismail")), basic::turkishUpper(q(u"ISMAIL")));
        EXPECT_EQ(basic::turkishUpper(q(u"ışık")), basic::turkishUpper(q(u"IŞIK")));
        // Ordinary folding: ismail finds ISMAIL and Ismail, not İSMAİL.
        EXPECT_EQ(basic::neutralUpper(q(u"ismail")), basic::neutralUpper(q(u"ISMAIL")));
        EXPECT_EQ(basic::neutralUpper(q(u"ismail")), basic::neutralUpper(q(u"Ismail")));
        EXPECT_NE(basic::neutralUpper(q(u"ismail")), basic::neutralUpper(q(u"İSMAİL")));
        EXPECT_EQ(basic::neutralUpper(q(u"Dr. Ali")), q(u"DR. ALI"));
    }
}

} // namespace
