#include "platform/controls/Label.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(Label, ChangedFiresOnlyWhenTheCaptionReallyChanges)
{
    // A window loads the person whose name a caller writes into its hidden label.
    controls::Label lblisim;
    int loads = 0;
    QObject::connect(&lblisim, &controls::Label::changed, [&] { ++loads; });

    lblisim.setText(QStringLiteral("Ayşe Yılmaz"));
    lblisim.setText(QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(lblisim.text(), QStringLiteral("Ayşe Yılmaz"));

    lblisim.setText(QStringLiteral("AYŞE YILMAZ")); // letter case counts
    EXPECT_EQ(loads, 2);
    lblisim.setText(QString());
    EXPECT_EQ(loads, 3);
    lblisim.setText(QStringLiteral(""));
    EXPECT_EQ(loads, 3);
}

TEST(Label, AutoSizeFitsTheCaption)
{
    controls::Label label;
    label.setGeometry(0, 0, 5, 5);
    label.setAutoSize(true);
    label.setText(QStringLiteral("A caption longer than five pixels"));
    EXPECT_GT(label.width(), 50);
    EXPECT_EQ(label.size(), label.sizeHint());
}

// A word-wrapped label that sizes itself keeps its width and takes the height of its lines.
TEST(Label, AutoSizeOfAWrappedLabelKeepsItsWidth)
{
    controls::Label label;
    label.setWordWrap(true);
    label.setGeometry(0, 0, 60, 5);
    label.setAutoSize(true);
    label.setText(QStringLiteral("A caption of several words, longer than sixty pixels"));
    EXPECT_EQ(label.width(), 60);
    EXPECT_EQ(label.height(), label.heightForWidth(60));
    EXPECT_GT(label.height(), label.fontMetrics().height());
}
