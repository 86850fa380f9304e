/*
 * Turns picture boxes into thumbnails by letting each take its picture's natural size, reading the
 * proportions from that, and then stretching the picture into the computed size.
 */
#include "print/Resimleriboyutla.h"

#include "platform/print/ImageBox.h"

#include <QWidget>

void resimboyutla(printing::ImageBox& image)
{
    // Without stretching the box takes its picture's natural size.
    image.SetStretch(false);
    const double width = image.WidthTwips();
    const double height = image.HeightTwips();
    if (width > 0 && height > 0) {
        // A 3000 by 1500 picture gives ratio 2 and a 750 by 375 box.
        const double ratio = width / height;
        if (ratio > 1)
            image.SetSizeTwips(thumbnailSide, thumbnailSide / ratio);
        else if (ratio < 1)
            image.SetSizeTwips(thumbnailSide * ratio, thumbnailSide);
        else
            image.SetSizeTwips(thumbnailSide, thumbnailSide);
    }
    image.SetStretch(true);
}

void resimleriboyutla(QWidget& frmpicture)
{
    for (int slot = 1; slot <= 6; ++slot)
        if (auto* image = frmpicture.findChild<printing::ImageBox*>(QStringLiteral("Img%1").arg(slot)))
            resimboyutla(*image);
}
