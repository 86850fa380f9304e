/*
 * Gathers a window's one-line captions by parent widget, then compares them pairwise within each
 * parent and reports neighbours on one row that stand too close. The rectangles compared are those
 * of the texts, so a label wider than its text raises no fault by itself.
 */
#include "support/windows/CaptionGaps.h"

#include "support/windows/ProgramControl.h"
#include "support/windows/WindowLooks.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>

namespace windowtest {
namespace {

// A caption showing its text on one line, with the room that text takes in its container.
struct ShownCaption {
    const QLabel* label;
    QRect text;
};

// Whether two texts stand on one row: each reaches over the middle of the other's height.
bool onOneRow(const QRect& first, const QRect& second)
{
    // With heights of 16, tops at 0 and 6 share a row (centres 7 and 13); tops at 0 and 8 do not.
    return first.top() < second.center().y() && second.center().y() < first.bottom() + 1 &&
           second.top() < first.center().y() && first.center().y() < second.bottom() + 1;
}

} // namespace

QStringList captionsRunTogether(const QWidget& window)
{
    QHash<const QWidget*, QList<ShownCaption>> byContainer;
    for (const QWidget* control : shownControls(window)) {
        const auto* label = qobject_cast<const QLabel*>(control);
        if (label == nullptr || label->wordWrap() || label->text().trimmed().isEmpty() ||
            label->text().contains(QLatin1Char('\n')) || !showsPlainCaption(label))
            continue;
        const QRect text = shownRectInContainer(label);
        if (!text.isEmpty())
            byContainer[label->parentWidget()] << ShownCaption{label, text};
    }
    QStringList faults;
    for (const QList<ShownCaption>& captions : std::as_const(byContainer)) {
        for (const ShownCaption& left : captions) {
            for (const ShownCaption& right : captions) {
                // The loops meet each pair in both orders; the centre test passes only the
                // left-to-right one, so no pair is reported twice.
                if (left.label == right.label || right.text.center().x() <= left.text.center().x() ||
                    !onOneRow(left.text, right.text))
                    continue;
                // Negative when the texts overlap. A left text whose last pixel is 49 and a right
                // one starting at 52 give 2, a fault if the blank is 4; a gap of 4 passes.
                const int gap = right.text.left() - (left.text.right() + 1);
                const int blank = left.label->fontMetrics().horizontalAdvance(QLatin1Char(' '));
                if (gap < blank)
                    faults << QStringLiteral(
                                  "%1 \"%2\" and %3 \"%4\" run together (%5 px apart, a blank is %6)")
                                  .arg(left.label->objectName(), left.label->text(),
                                       right.label->objectName(), right.label->text())
                                  .arg(gap)
                                  .arg(blank);
            }
        }
    }
    return faults;
}

} // namespace windowtest
