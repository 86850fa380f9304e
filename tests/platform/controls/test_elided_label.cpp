// A caption of fixed size, on a label or a command button: a longer text shows shortened and
// whole as its tool tip, while the caption itself stays whole for whatever reads it.

#include "platform/controls/ElidedButton.h"
#include "platform/controls/ElidedLabel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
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

// A caption that wraps keeps its whole words on the lines it has; a word wider than the label is
// shortened as a caption of one line is, and the whole caption is the tool tip.
TEST(ElidedLabel, AWrappedCaptionShowsItsLinesWholeAndShortensAWordWiderThanTheLabel)
{
    controls::ElidedLabel label;
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QString words = QStringLiteral("Gülşen Karaosmanoğlu");
    const int width = label.fontMetrics().horizontalAdvance(QStringLiteral("Karaosmanoğlu")) + 4;
    label.resize(width, 2 * label.fontMetrics().lineSpacing() + 4);
    label.setText(words);
    EXPECT_FALSE(label.elides()) << "two words on two lines";

    const QString word = QStringLiteral("KahramanmaraşlıoğullarındançağlayanGülşen");
    label.setText(word);
    EXPECT_TRUE(label.elides());
    EXPECT_EQ(label.text(), word);
    // What is painted is the word shortened to the label's width, on its first line.
    QLabel shortened(label.fontMetrics().elidedText(word, Qt::ElideRight, label.contentsRect().width()));
    shortened.setWordWrap(true);
    shortened.setAlignment(label.alignment());
    shortened.resize(label.size());
    EXPECT_TRUE(shortened.text().endsWith(QChar(0x2026)));
    EXPECT_EQ(shownImage(label), shownImage(shortened));
    EXPECT_EQ(toolTipShownBy(label), word);

    // More lines than the label holds: the last line shown ends shortened.
    label.setText(QStringLiteral("Gülşen Çağlayan Öztürkoğlu Karaosmanoğlu"));
    EXPECT_TRUE(label.elides());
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
