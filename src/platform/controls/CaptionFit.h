#pragma once

class QObject;

// A caption that does not fit the room its control gives it. Where a window fixes a label's,
// check box's or option button's size, a caption longer than that (a longer language, a wider
// font) is shortened with an ellipsis and the whole caption becomes the control's tool tip, so
// nothing is cut off unseen and nothing runs over the control beside it. A caption that fits,
// a label that sizes itself to its caption or wraps its lines, and any other control are left
// as they are.
namespace controls {

void fitCaption(QObject& control);

} // namespace controls
