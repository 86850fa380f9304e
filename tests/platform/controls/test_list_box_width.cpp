#include "platform/controls/ListBoxWidth.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString longName = u"MUHAMMED ŞÜKRÜ ABDURRAHMANOĞLU ÇAĞLAYANÇ"_s;

// The list shown at a size, its rows and scroll bars laid out.
void showAt(QListWidget& list, int width, int height)
{
    list.resize(width, height);
    list.show();
    QApplication::processEvents();
}

// At the width found, a list box shows its widest entry whole without scrolling sideways; one
// whose rows scroll down keeps the room of its vertical scroll bar beside them, and one without
// the room of its frame and margins would scroll.
TEST(ListBoxWidth, ShowsTheWidestEntryWholeBesideTheScrollBar)
{
    QListWidget few;
    few.addItems({u"Ali Er"_s, longName});
    const int width = controls::widthForItsEntries(few, false);
    showAt(few, width, 200);
    EXPECT_EQ(few.horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(few.visualItemRect(few.item(1)).width(), few.viewport()->width());

    QListWidget many;
    for (int row = 0; row < 30; ++row)
        many.addItem(row == 15 ? longName : u"Ali Er"_s);
    const int withBar = controls::widthForItsEntries(many, true);
    EXPECT_EQ(withBar - width, many.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &many));
    showAt(many, withBar, 100);
    ASSERT_TRUE(many.verticalScrollBar()->isVisible());
    EXPECT_EQ(many.horizontalScrollBar()->maximum(), 0);

    // The frame and the row's margins are counted: a list narrower by them scrolls.
    showAt(few, width - 2 * few.frameWidth() - 2, 200);
    EXPECT_GT(few.horizontalScrollBar()->maximum(), 0);
}

} // namespace
