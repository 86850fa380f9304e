#include "platform/controls/DropDownButton.h"

#include "platform/controls/PlatformStyle.h"

#include <QComboBox>
#include <QStyleOptionComplex>

namespace controls {
namespace {

constexpr int buttonWidth = 17;
constexpr int frameWidth = 2;

// The application's style with the drop-down list's field and button placed as Windows places
// them; the box paints its button and its text by these two rectangles.
class DropDownButtonStyle : public PlatformProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
            return PlatformProxyStyle::subControlRect(control, option, part, widget);
        const QRect inner = option->rect.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
        const QRect rect = part == SC_ComboBoxArrow
                               ? QRect(inner.right() - buttonWidth + 1, inner.top(), buttonWidth, inner.height())
                               : QRect(inner.left(), inner.top(), inner.width() - buttonWidth, inner.height());
        return visualRect(option->direction, option->rect, rect);
    }
};

} // namespace

void useWindowsDropDownButton(QComboBox& box)
{
    auto* style = new DropDownButtonStyle;
    style->setParent(&box);
    box.setStyle(style);
}

} // namespace controls
