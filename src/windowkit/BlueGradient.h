#pragma once

namespace printing {
class PictureBox;
}

// The blue gradient behind the splash, the main window's background picture and the about box.
// The box's scale becomes pixels; each pixel row y from 0 to the box's inner height (both ends
// included) is a horizontal line across its inner width in RGB(0, 0, firstBlue + y), the blue
// part capped at 255, so the rows from 255 - firstBlue down are pure blue.
void paintBlueGradient(printing::PictureBox& box, int firstBlue);
