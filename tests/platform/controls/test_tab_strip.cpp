#include "platform/controls/TabStrip.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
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

// A strip stands on the application's style: under another style than the platform's (a desktop
// theme's) it measures and draws as that style does, each tab still its whole caption and the small
// padding, and no taller than the room the strip has.
TEST(TabStrip, StandsOnTheApplicationsStyle)
{
    const QString before = QApplication::style()->name();
    const QString other =
        before.compare(u"Fusion"_s, Qt::CaseInsensitive) == 0 ? u"Windows"_s : u"Fusion"_s;
    QApplication::setStyle(QStyleFactory::create(other));
    {
        controls::TabStrip strip;
        QFont font(u"Liberation Sans"_s);
        font.setPixelSize(11);
        strip.setFont(font);
        // Given its tabs, then placed as a window places it.
        for (const QString& caption : captions)
            strip.addTab(caption);
        // Shown in more room first, then given less (the window laid out anew).
        const int room = QFontMetrics(font).height() + 6;
        strip.resize(2000, 3 * room);
        strip.show();
        QApplication::processEvents();
        strip.resize(2000, room);
        QApplication::processEvents();
        const auto* proxy = qobject_cast<const QProxyStyle*>(strip.style());
        ASSERT_NE(proxy, nullptr);
        EXPECT_EQ(proxy->baseStyle()->name().toLower(), other.toLower());
        const QFontMetrics metrics(font);
        for (int index = 0; index < strip.count(); ++index) {
            EXPECT_GE(strip.tabRect(index).width(),
                      metrics.horizontalAdvance(captions.at(index)) + 2 * controls::TabStrip::captionPadding)
                << index;
            EXPECT_LE(strip.tabRect(index).height(), room) << index;
        }
    }
    QApplication::setStyle(QStyleFactory::create(before));
}
