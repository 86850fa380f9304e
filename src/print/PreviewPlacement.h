#pragma once

#include "platform/controls/Twips.h"

#include <QWidget>
#include <algorithm>
#include <limits>

// How the previews place their page, bars and scroll ranges, all measured in twips.
namespace preview {

// Places a widget at a place and size in twips; a size below nothing is none.
inline void placeTwips(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(controls::twipsToPixels(left), controls::twipsToPixels(top),
                        std::max(0, controls::twipsToPixels(width)), std::max(0, controls::twipsToPixels(height)));
}

// A scroll range in twips as a scroll bar holds it: never negative, never past its largest.
inline int scrollRange(double twips)
{
    return static_cast<int>(std::clamp(twips, 0.0, double(std::numeric_limits<int>::max())));
}

} // namespace preview
