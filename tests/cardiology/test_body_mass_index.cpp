// The body-mass index from the height and weight boxes, and the normal-range and measurement
// captions of the echocardiography window, as tables of cases.

#include "CardiologyFixture.h"
#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "platform/runtime/RegionalSettings.h"
#include "recordkit/BodyMassIndex.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct IndexCase {
    const char* name;
    bool turkish;
    QString height;
    QString weight;
    std::optional<QString> newHeight; // none: the height box stays as typed
    QString index;                    // empty: the label is emptied
};

std::ostream& operator<<(std::ostream& out, const IndexCase& c)
{
    return out << c.name;
}

class BodyMassIndexTable : public ::testing::TestWithParam<IndexCase> {};

TEST_P(BodyMassIndexTable, ReadsEitherSeparatorAndGivesNoWrongIndex)
{
    const IndexCase& c = GetParam();
    basic::setRegionalSettings(c.turkish ? basic::RegionalSettings::turkish() : basic::RegionalSettings::englishUS());
    const recordkit::BodyMassIndex result = recordkit::bodyMassIndex(c.height, c.weight);
    EXPECT_EQ(result.height, c.newHeight);
    EXPECT_EQ(result.index, c.index);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BodyMassIndexTable,
    ::testing::Values(
        IndexCase{"CentimetresDecimalComma", true, u"175"_s, u"70"_s, std::nullopt, QStringLiteral("22,85")},
        IndexCase{"CentimetresDecimalPoint", false, u"175"_s, u"70"_s, std::nullopt, QStringLiteral("22.85")},
        IndexCase{"MetresWithComma", true, u"1,75"_s, u"70"_s, QStringLiteral("175"),
                  QStringLiteral("22,85")},
        IndexCase{"MetresWithPointUnderTurkishSettings", true, u"1.75"_s, u"70"_s, QStringLiteral("175"),
                  QStringLiteral("22,85")},
        IndexCase{"MetresWithCommaUnderEnglishSettings", false, u"1,8"_s, u"81"_s, QStringLiteral("180"),
                  QStringLiteral("25")},
        IndexCase{"WeightWithComma", true, u"180"_s, u"81,0"_s, std::nullopt, QStringLiteral("25")},
        IndexCase{"HeightNeitherMetresNorCentimetresGivesNoIndex", true, u"50"_s, u"70"_s, std::nullopt,
                  u""_s},
        IndexCase{"OneHundredIsCentimetres", true, u"100"_s, u"70"_s, std::nullopt, QStringLiteral("70")},
        IndexCase{"ThreeIsCentimetresCutToFive", true, u"3"_s, u"70"_s, std::nullopt,
                  QStringLiteral("77777")},
        IndexCase{"EmptyHeightGivesNoIndex", true, u""_s, u"70"_s, std::nullopt, u""_s},
        IndexCase{"EmptyWeightGivesNoIndex", true, u"175"_s, u""_s, std::nullopt, u""_s},
        IndexCase{"HeightNotANumberGivesNoIndex", true, u"abc"_s, u"70"_s, std::nullopt, QStringLiteral("")},
        IndexCase{"HeightWithTrailingLettersGivesNoIndex", true, u"175cm"_s, u"70"_s, std::nullopt,
                  QStringLiteral("")},
        IndexCase{"WeightNotANumberGivesNoIndex", true, u"175"_s, u"x"_s, std::nullopt, QStringLiteral("")},
        IndexCase{"ZeroHeightGivesNoIndex", true, u"0"_s, u"70"_s, std::nullopt, QStringLiteral("")},
        IndexCase{"ZeroWeightGivesNoIndex", true, u"175"_s, u"0"_s, std::nullopt, QStringLiteral("")}),
    [](const ::testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

// The height and weight boxes are number boxes: letters and units are not typed at all, in
// both cardiology windows; the separators are, so a grouped number is not cut into another one
// (a text that fits no form is refused on saving).
TEST(NumberBoxes, HeightAndWeightTakeNumbersOnly)
{
    examtest::loadMain(QStringLiteral("Ece Tan"), QStringLiteral("1960"));
    frmecho& echo = cardiologytest::openEcho(QStringLiteral("Ece Tan"));
    frmangio& angio = cardiologytest::openAngio(QStringLiteral("Ece Tan"));
    for (QLineEdit* box : {echo.txtboy, echo.txtkilo, angio.txtboy, angio.txtkilo}) {
        box->clear();
        QTest::keyClicks(box, QStringLiteral("1x7,5 cm"));
        EXPECT_EQ(box->text().left(4), QStringLiteral("17,5")) << box->objectName().toStdString();
        box->clear();
        QTest::keyClicks(box, QStringLiteral("1.2,3"));
        EXPECT_EQ(box->text(), QStringLiteral("1.2,3").left(box->maxLength())) << box->objectName().toStdString();
    }
}

// A height that leaves no index empties the index shown for the numbers before it.
TEST(NumberBoxes, AnIndexThatCannotBeComputedIsEmptied)
{
    examtest::loadMain(QStringLiteral("Ece Tan"), QStringLiteral("1960"));
    frmecho& echo = cardiologytest::openEcho(QStringLiteral("Ece Tan"));
    echo.txtkilo->setText(QStringLiteral("70"));
    for (const char* height : {"", "50", "0"}) {
        echo.txtboy->setText(QStringLiteral("175"));
        examtest::leave(echo.txtboy);
        ASSERT_EQ(echo.LblVKİ->text(), QStringLiteral("22,85"));
        echo.txtboy->setText(QString::fromUtf8(height));
        examtest::leave(echo.txtboy);
        EXPECT_EQ(echo.LblVKİ->text(), QString()) << height;
    }
}

} // namespace
