#pragma once

class QWidget;

namespace printing {
class ImageBox;
}

// The side of the square into which a picture slot's thumbnail is fitted, in twips.
inline constexpr double thumbnailSide = 750;

// Fits one thumbnail: its longer side becomes 750 twips and its proportions stay those of
// its picture, whether the picture is larger or smaller than that; its top left corner
// stays where it is. A box without a picture keeps its proportions (a new box, 750 x 750).
void resimboyutla(printing::ImageBox& image);

// Fits the six thumbnails `Img1` to `Img6` of the picture window, in that order.
void resimleriboyutla(QWidget& frmpicture);
