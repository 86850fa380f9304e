#pragma once

#include <QColor>
#include <functional>

namespace printing {
class PictureBox;
}

// The smoking clinic's backgrounds: the box's scale becomes pixels and every pixel row y from
// 0 to its inner height h (both included) is a line across its width in the colour
// `colourOfRow(y, h)`. The drawing stays as the box's persistent picture.
namespace smoking {

void paintRowGradient(printing::PictureBox& box, const std::function<QColor(int y, int h)>& colourOfRow);

} // namespace smoking
