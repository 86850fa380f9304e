// A caption of fixed size, on a label or a command button: a longer text shows shortened and
// whole as its tool tip, while the caption itself stays whole for whatever reads it.

#include "platform/controls/ElidedButton.h"
#include "platform/controls/ElidedLabel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// The control as it paints itself.
QImage shownImage(QWidget& control)
{
    QImage image(control.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    control.render(&image);
    return image;
}

QString toolTipShownBy(QWidget& control)
{
    control.show();
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), control.mapToGlobal(QPoint(2, 2)));
    EXPECT_TRUE(QApplication::sendEvent(&control, &tip));
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown;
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

    EXPECT_EQ(toolTipShownBy(label), whole);
}

TEST(ElidedButton, ALongerCaptionShowsShortenedAndWholeAsItsTip)
{
    controls::ElidedButton button;
    const QString whole = QStringLiteral("Immunisation &Schedule");
    button.setText(whole);
    button.resize(button.fontMetrics().horizontalAdvance(whole) + 40, 20);
    EXPECT_FALSE(button.elides());

    button.resize(button.fontMetrics().horizontalAdvance(whole) / 2, 20);
    EXPECT_TRUE(button.elides());
    EXPECT_EQ(button.text(), whole) << "the caption and its access key stay whole";
    // What is painted differs from the whole caption drawn cut at the edge.
    QPushButton cut(whole);
    cut.resize(button.size());
    EXPECT_NE(shownImage(button), shownImage(cut));
    // The tip shows the caption as read, without the access key's mark.
    EXPECT_EQ(toolTipShownBy(button), QStringLiteral("Immunisation Schedule"));
}

} // namespace
