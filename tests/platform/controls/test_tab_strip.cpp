#include "platform/controls/TabStrip.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList captions{u"Kontrol Zamanı Gelen"_s, u"Sonuçlanan"_s, u"Takipten Çıkan"_s, u"İstatistik"_s};

int captionsWidth(const QFontMetrics& metrics)
{
    int width = 0;
    for (const QString& caption : captions)
        width += metrics.horizontalAdvance(caption) + 2 * controls::TabStrip::captionPadding;
    return width;
}

} // namespace

// Each tab is its caption and the Windows tab strip's padding on either side, whatever padding
// the desktop's style gives tab bars, and the caption stands whole inside it.
TEST(TabStrip, EachTabIsItsCaptionAndASmallPadding)
{
    controls::TabStrip strip;
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(11);
    strip.setFont(font);
    for (const QString& caption : captions)
        strip.addTab(caption);
    strip.resize(2000, strip.sizeHint().height());
    const QFontMetrics metrics(font);
    for (int index = 0; index < strip.count(); ++index) {
        const int caption = metrics.horizontalAdvance(captions.at(index));
        const int tab = strip.tabRect(index).width();
        EXPECT_GE(tab, caption + 2 * controls::TabStrip::captionPadding) << index;
        EXPECT_LE(tab, caption + 2 * controls::TabStrip::captionPadding + 4) << index;
    }
}

// A strip as wide as its captions and their padding shows every tab without scroll arrows.
TEST(TabStrip, AStripAsWideAsItsCaptionsShowsEveryTab)
{
    controls::TabStrip strip;
    for (const QString& caption : captions)
        strip.addTab(caption);
    strip.resize(captionsWidth(strip.fontMetrics()) + 4 * 4, strip.sizeHint().height());
    strip.show();
    for (int index = 0; index < strip.count(); ++index)
        EXPECT_TRUE(strip.rect().contains(strip.tabRect(index))) << index;
}
