// The room of the widest of many texts, summed from their letters: never narrower than the
// widest text laid out whole, and as wide where no two letters kern, whatever letters, lines
// and order the texts come in, given as texts or as UTF-8.

#include "platform/controls/WidestText.h"

#include <QFont>
#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct WidestCase {
    const char* name;
    QStringList texts;
    // Whether letters of the texts kern, so that the room found is a little wider.
    bool kerns = false;
};

qreal exactWidest(const QFont& font, const QStringList& texts)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& text : texts)
        for (const QString& line : text.split(u'\n'))
            widest =
                std::max(widest, metrics.horizontalAdvance(line.endsWith(u'\r') ? line.chopped(1) : line));
    return widest;
}

class WidestTexts : public ::testing::TestWithParam<WidestCase> {};

TEST_P(WidestTexts, FindTheRoomOfTheWidestAsTextAndAsUtf8)
{
    QFont font(u"Liberation Sans"_s);
    font.setPointSizeF(8.25);
    controls::WidestText asText(font);
    controls::WidestText asUtf8(font);
    for (const QString& text : GetParam().texts) {
        asText.add(text);
        asUtf8.add(QByteArrayView(text.toUtf8()));
    }
    const qreal exact = exactWidest(font, GetParam().texts);
    EXPECT_DOUBLE_EQ(asUtf8.width(), asText.width());
    EXPECT_GE(asText.width(), exact - 0.001);
    if (GetParam().kerns)
        EXPECT_LE(asText.width(), exact * 1.15);
    else
        EXPECT_NEAR(asText.width(), exact, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WidestTexts,
    ::testing::Values(
        WidestCase{"None", {}},
        WidestCase{"KerningPairsAfterAWiderText", {u"WWWWWW"_s, u"AVAVAVAVAVA"_s, u"To To Ty"_s}, true},
        WidestCase{"DigitsAndLetters", {u"0212 555 44 33"_s, u"iiiiiiiiiiiiiiiiiiii"_s, u"mmmm"_s}},
        WidestCase{"TurkishLettersLast", {u"Ali Er"_s, u"Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu"_s}},
        WidestCase{"LettersOfThreeAndFourBytes", {u"a…€b"_s, u"a😀b"_s, u"ab"_s}},
        WidestCase{"LinesOfOneText", {u"kısa\r\nçok daha uzun bir satır"_s, u"orta uzunlukta"_s}}),
    [](const ::testing::TestParamInfo<WidestCase>& info) { return std::string(info.param.name); });

} // namespace
