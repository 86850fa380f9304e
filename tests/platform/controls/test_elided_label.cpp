// A caption of fixed size: a longer text shows shortened and whole as its tool tip, while the
// caption itself stays whole for whatever reads it.

#include "platform/controls/ElidedLabel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// The label as it paints itself.
QImage shownImage(controls::ElidedLabel& label)
{
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image);
    return image;
}

TEST(ElidedLabel, ALongerTextShowsShortenedAndWholeAsItsTip)
{
    controls::ElidedLabel label;
    const QString whole = QStringLiteral("Personal Number");
    label.setText(whole);
    label.resize(label.fontMetrics().horizontalAdvance(whole) + 4, 17);
    EXPECT_FALSE(label.elides());

    label.resize(label.fontMetrics().horizontalAdvance(whole) / 2, 17);
    EXPECT_TRUE(label.elides());
    EXPECT_EQ(label.text(), whole);
    // What is painted is the shortened text: the same as a plain label showing it.
    controls::ElidedLabel shortened;
    shortened.setText(label.fontMetrics().elidedText(whole, Qt::ElideRight, label.contentsRect().width()));
    shortened.resize(label.size());
    EXPECT_FALSE(shortened.elides());
    EXPECT_EQ(shownImage(label), shownImage(shortened));

    label.show();
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), label.mapToGlobal(QPoint(2, 2)));
    EXPECT_TRUE(QApplication::sendEvent(&label, &tip));
    EXPECT_EQ(QToolTip::text(), whole);
    QToolTip::hideText();
}

} // namespace
