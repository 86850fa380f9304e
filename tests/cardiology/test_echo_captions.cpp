// The echocardiography window's measurement captions with their units, in either language,
// and the normal-range captions beside twelve of them, as a table of cases.

#include "CardiologyFixture.h"
#include "cardiology/frmecho.h"
#include "platform/ui/Windows.h"

#include <QLabel>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

struct CaptionCase {
    const char* name;
    const char* language;
    const char* label;
    QString caption;
    const char* rangeLabel; // nullptr: the measurement has no normal range
    QString range;
};

std::ostream& operator<<(std::ostream& out, const CaptionCase& c)
{
    return out << c.name;
}

class EchoCaptions : public ::testing::TestWithParam<CaptionCase> {
protected:
    void SetUp() override
    {
        examtest::setToday(QDate(2024, 6, 15));
        examtest::useLanguage(QString::fromUtf8(GetParam().language));
        examtest::loadMain(QStringLiteral("Deniz Ak"), QStringLiteral("1980"));
    }
};

TEST_P(EchoCaptions, ShowTheirUnitsAndRanges)
{
    const CaptionCase& c = GetParam();
    frmecho& echo = cardiologytest::openEcho(QStringLiteral("Deniz Ak"));
    const auto* label = echo.findChild<QLabel*>(QString::fromUtf8(c.label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), c.caption);
    if (!c.rangeLabel)
        return;
    const auto* range = echo.findChild<QLabel*>(QString::fromUtf8(c.rangeLabel));
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->text(), c.range);
    // Light red, sized to its text.
    EXPECT_EQ(range->palette().color(QPalette::WindowText), QColor(255, 128, 128));
    EXPECT_EQ(range->width(), range->sizeHint().width());
}

INSTANTIATE_TEST_SUITE_P(
    Table, EchoCaptions,
    ::testing::Values(
        CaptionCase{"AorticRootTurkish", "tr", "Laortkökü", "Aortkökü", "N1", "(2,2-3,6)"},
        CaptionCase{"AorticRootEnglishStays", "en", "Laortkökü", "Aortkökü", "N1", "(2,2-3,6)"},
        CaptionCase{"SystoleTurkish", "tr", "Lsolvsistol", "Sol Ventrikül(Sistol)", "N3", "(2,3-3,9)"},
        CaptionCase{"SystoleEnglish", "en", "Lsolvsistol", "Left Ventricul(Systol)", "N3", "(2,3-3,9)"},
        CaptionCase{"RightAtriumByLanguageCaptioning", "en", "Lsağatriyum", "Right Atrium", "N6", "(2,5-3,9)"},
        CaptionCase{"SeptumRangeKeepsItsComma", "en", "Lseptumbdiyastol", "Septum Bazali(diastol)", "N7", "(<1,1)"},
        CaptionCase{"PercentIsALiteral", "en", "Latımoranı", "Atım Oranı(%)", "N10", "(54-66)"},
        CaptionCase{"EndSystolicVolume", "tr", "Lsistolshacmi", "Sistol Sonu Hacmi(ml)", "N12", "(28-48)"},
        CaptionCase{"HeartRateTurkish", "tr", "Lkalphızı", "Kalp Hızı(atım/dk)", nullptr, {}},
        CaptionCase{"HeartRateEnglish", "en", "Lkalphızı", "Kalp Hızı(atım/mn)", nullptr, {}},
        CaptionCase{"MillisecondsEnglish", "en", "LMVP", "MVP(msc)", nullptr, {}},
        CaptionCase{"CardiacOutputEnglish", "en", "Lkalpçıktısı", "Cardiac Output(lt/dk)", nullptr, {}},
        CaptionCase{"DopplerEnglish", "en", "Lpulmonervmax", "Pulmoner VMax(cm/sc)", nullptr, {}},
        CaptionCase{"DopplerTurkish", "tr", "Ltriküspitvmax", "Triküspit VMax(cm/sn)", nullptr, {}}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

TEST(EchoTabs, TheMeasurementTabsTakeTheirCaptions)
{
    examtest::useLanguage(QStringLiteral("en"));
    examtest::loadMain(QStringLiteral("Deniz Ak"), QStringLiteral("1980"));
    frmecho& echo = cardiologytest::openEcho(QStringLiteral("Deniz Ak"));
    QStringList captions;
    for (int i = 0; i < echo.TabStrip1->count(); ++i)
        captions << echo.TabStrip1->tabText(i);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("General"), QStringLiteral("Measurement"),
                                     QStringLiteral("Dopler"), QStringLiteral("Commentary")}));
}

} // namespace
