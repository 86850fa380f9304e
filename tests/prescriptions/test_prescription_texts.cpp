// The texts the writers hand back to the examination window: the glasses of each eye, the
// near line, the prescription joined entry by entry, the request with its placeholders, and
// the printed name.

#include "prescriptions/PrescriptionTexts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Empty strings stand for values that were not given. The name ends up in the generated test name,
// so it has to be unique in the suite and made of letters, digits and underscores.
struct EyeCase {
    const char* name;
    const char* sphere;
    const char* cylinder;
    const char* axis;
    const char* expected;
};

class GlassesEye : public ::testing::TestWithParam<EyeCase> {};

TEST_P(GlassesEye, JoinsWhatIsGiven)
{
    const EyeCase& c = GetParam();
    EXPECT_EQ(
        glassesEyeText(QString::fromUtf8(c.sphere), QString::fromUtf8(c.cylinder), QString::fromUtf8(c.axis)),
        QString::fromUtf8(c.expected));
}

// Each separator belongs to the value behind it: the comma comes with a cylinder, the star with an
// axis. Without a sphere the comma goes too, and "-1.25" with axis "180" but no cylinder gives
// "-1.25*180".
INSTANTIATE_TEST_SUITE_P(Entries, GlassesEye,
                         ::testing::Values(EyeCase{"all_three", "-1.25", "-0.50", "180", "-1.25,-0.50*180"},
                                           EyeCase{"sphere_alone", "-1.25", "", "", "-1.25"},
                                           EyeCase{"sphere_and_cylinder", "-1.25", "-0.50", "",
                                                   "-1.25,-0.50"},
                                           EyeCase{"cylinder_and_axis", "", "-0.50", "180", "-0.50*180"},
                                           EyeCase{"sphere_and_axis", "-1.25", "", "180", "-1.25*180"},
                                           EyeCase{"empty", "", "", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GlassesNearLine, StandsOnlyWithANearSphereAndKeepsItsMarks)
{
    // Cylinders and axes alone do not make a near line; with both near spheres empty the result is
    // empty.
    EXPECT_EQ(glassesNearLine(u""_s, u"-0.50"_s, u"90"_s, u""_s, u"-0.25"_s, u"80"_s), QString());
    // One near sphere is enough for the whole line. Unlike the text of a single eye, the comma and
    // star stay even with nothing around them, so the second eye reads ",*".
    EXPECT_EQ(glassesNearLine(u"+2.00"_s, u""_s, u""_s, u""_s, u""_s, u""_s), QStringLiteral("  : +2.00,*    : ,*"));
    EXPECT_EQ(glassesNearLine(u"+2.00"_s, u"-0.50"_s, u"90"_s, u"+2.25"_s, u"-0.25"_s, u"80"_s),
              QStringLiteral("  : +2.00,-0.50*90    : +2.25,-0.25*80"));
}

TEST(PrescriptionHandBack, PutsEachEntryOnOneLine)
{
    QString prescription = withPrescriptionEntry(QString(), 1, u"Aspirin 100 mg"_s, u"2"_s, u"1x1"_s);
    EXPECT_EQ(prescription, QStringLiteral("1 - Aspirin 100 mg   2\r\n    S: 1x1"));
    prescription = withPrescriptionEntry(prescription, 2, u"Majezik"_s, u"1"_s, u"2x1"_s);
    // Only the break inside an entry is folded: "\r\n    S:" becomes "  S:", while the "\r\n"
    // between two entries stays.
    EXPECT_EQ(prescriptionHandBack(prescription),
              QStringLiteral("1 - Aspirin 100 mg   2  S: 1x1\r\n2 - Majezik   1  S: 2x1"));
    EXPECT_EQ(prescriptionHandBack(QString()), QString());
}

struct RequestCase {
    const char* name;
    std::vector<const char*> tests;
    const char* request;
    const char* handBack;
};

class RequestPlaceholders : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RequestPlaceholders, FollowEveryTest)
{
    const RequestCase& c = GetParam();
    QString request;
    for (const char* test : c.tests)
        request = withRequestedTest(request, QString::fromUtf8(test));
    EXPECT_EQ(request, QString::fromUtf8(c.request));
    EXPECT_EQ(requestHandBack(request), QString::fromUtf8(c.handBack));
}

// Every comma in the joined request turns into "=?  ; " and one more is put at the end. The blank
// after a joining comma survives, hence two spaces before "B" but one before "K" in "Na,K", whose
// comma belongs to the name and still splits it in two.
INSTANTIATE_TEST_SUITE_P(
    Requests, RequestPlaceholders,
    ::testing::Values(
        RequestCase{"two_tests", {"A", "B"}, "A, B", "A=?  ;  B=?  ; "},
        RequestCase{"one_test", {"Hemogram"}, "Hemogram", "Hemogram=?  ; "}, RequestCase{"none", {}, "", ""},
        RequestCase{"comma_in_a_name", {"Na,K", "Glukoz"}, "Na,K, Glukoz", "Na=?  ; K=?  ;  Glukoz=?  ; "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintedName, DropsOnlyTrailingStars)
{
    EXPECT_EQ(sisim(QStringLiteral("Ali Veli**")), QStringLiteral("Ali Veli"));
    // A blank at the end shields the text: stars in front or in the middle are kept, and so is the
    // blank itself.
    EXPECT_EQ(sisim(QStringLiteral("*Ali *Veli ")), QStringLiteral("*Ali *Veli "));
    EXPECT_EQ(sisim(QStringLiteral("***")), QString());
}

} // namespace
