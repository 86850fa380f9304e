// The echocardiography window's measurement captions with their units, in either language,
// and the normal-range captions beside twelve of them, as a table of cases.

#include "CardiologyFixture.h"
#include "cardiology/frmecho.h"
#include "platform/ui/Windows.h"

#include <QLabel>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Opens the echocardiography window once for each table row, in that row's language, finds the
// labels by their object names and compares their texts. The language is set before the main
// window is loaded and the echo window is opened, so that the captions are built in it. A separate
// test reads the captions of the tabs.
struct CaptionCase {
    const char* name;
    const char* language;
    const char* label;
    QString caption;
    const char* rangeLabel; // nullptr: the measurement has no normal range
    QString range;
};

// GoogleTest prints a parameter through this operator, so a failure shows the row's name and not
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const CaptionCase& c)
{
    return out << c.name;
}

class EchoCaptions : public ::testing::TestWithParam<CaptionCase> {
protected:
    // The parameter is already available in `SetUp`, so the language can be chosen per row before
    // any window exists.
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
    // Object names such as `Laortkökü` hold Turkish letters and are therefore read as UTF-8; an
    // unknown name gives null and ends the test at the assertion.
    const auto* label = echo.findChild<QLabel*>(QString::fromUtf8(c.label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), c.caption);
    // A row without a range ends here, so only the caption is compared.
    if (!c.rangeLabel)
        return;
    const auto* range = echo.findChild<QLabel*>(QString::fromUtf8(c.rangeLabel));
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->text(), c.range);
    // Light red, sized to its text.
    EXPECT_EQ(range->palette().color(QPalette::WindowText), QColor(255, 128, 128));
    // The label is exactly as wide as its text needs, so a range is neither cut off nor followed
    // by empty space.
    EXPECT_EQ(range->width(), range->sizeHint().width());
}

// The expected texts pin captions that are only partly translated: in English the aortic root
// keeps its Turkish name, the heart rate changes only its unit from `dk` to `mn`, and the cardiac
// output has an English name with `lt/dk`. The row names become part of the test names, so they
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, EchoCaptions,
    ::testing::Values(
        CaptionCase{"AorticRootTurkish", "tr", "Laortkökü", u"Aortkökü"_s, "N1", u"(2,2-3,6)"_s},
        CaptionCase{"AorticRootEnglishStays", "en", "Laortkökü", u"Aortkökü"_s, "N1", u"(2,2-3,6)"_s},
        CaptionCase{"SystoleTurkish", "tr", "Lsolvsistol", u"Sol Ventrikül(Sistol)"_s, "N3", u"(2,3-3,9)"_s},
        CaptionCase{"SystoleEnglish", "en", "Lsolvsistol", u"Left Ventricul(Systol)"_s, "N3", u"(2,3-3,9)"_s},
        CaptionCase{"RightAtriumByLanguageCaptioning", "en", "Lsağatriyum", u"Right Atrium"_s, "N6", u"(2,5-3,9)"_s},
        CaptionCase{"SeptumRangeKeepsItsComma", "en", "Lseptumbdiyastol", u"Septum Bazali(diastol)"_s, "N7", u"(<1,1)"_s},
        CaptionCase{"PercentIsALiteral", "en", "Latımoranı", u"Atım Oranı(%)"_s, "N10", u"(54-66)"_s},
        CaptionCase{"EndSystolicVolume", "tr", "Lsistolshacmi", u"Sistol Sonu Hacmi(ml)"_s, "N12", u"(28-48)"_s},
        CaptionCase{"HeartRateTurkish", "tr", "Lkalphızı", u"Kalp Hızı(atım/dk)"_s, nullptr, {}},
        CaptionCase{"HeartRateEnglish", "en", "Lkalphızı", u"Kalp Hızı(atım/mn)"_s, nullptr, {}},
        CaptionCase{"MillisecondsEnglish", "en", "LMVP", u"MVP(msc)"_s, nullptr, {}},
        CaptionCase{"CardiacOutputEnglish", "en", "Lkalpçıktısı", u"Cardiac Output(lt/dk)"_s, nullptr, {}},
        CaptionCase{"DopplerEnglish", "en", "Lpulmonervmax", u"Pulmoner VMax(cm/sc)"_s, nullptr, {}},
        CaptionCase{"DopplerTurkish", "tr", "Ltriküspitvmax", u"Triküspit VMax(cm/sn)"_s, nullptr, {}}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

// A plain test without the fixture, so it sets the language and loads the main window itself, in
// that order.
TEST(EchoTabs, TheMeasurementTabsTakeTheirCaptions)
{
    examtest::useLanguage(QStringLiteral("en"));
    examtest::loadMain(QStringLiteral("Deniz Ak"), QStringLiteral("1980"));
    frmecho& echo = cardiologytest::openEcho(QStringLiteral("Deniz Ak"));
    QStringList captions;
    for (int i = 0; i < echo.TabStrip1->count(); ++i)
        captions << echo.TabStrip1->tabText(i);
    // The list is compared as a whole, so a missing, extra or moved tab fails as well as a wrong
    // caption.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("General"), QStringLiteral("Measurement"),
                                     QStringLiteral("Dopler"), QStringLiteral("Commentary")}));
}

} // namespace
