#pragma once

#include "platform/print/Picture.h"

#include <QSize>
#include <QString>

// Reading the picture files a record names: bitmap, JPEG, PNG, icon and whatever else Qt's
// image readers know. A file is decoded only as large as it is to be shown, so a photograph of
// many megapixels becomes a thumbnail quickly.
namespace media {

// The twips of one screen pixel: the natural size of a picture file is its pixels at this scale.
inline constexpr double twipsPerPixel = 15;

// A picture read from a file no larger than `bound` (pixels; an empty bound reads it whole),
// with the natural size in twips of the whole file, so its proportions are the file's. A file
// that cannot be read gives a null picture and the reader's reason in `error`. A picture read
// whole may take up to 1 GiB of 32-bit pixels (16384 x 16384), above Qt's usual 256 MB.
printing::Picture readPicture(const QString& path, QSize bound = {}, QString* error = nullptr);

// The size of the file's picture in pixels without decoding it; empty when it cannot be read.
QSize pictureFileSize(const QString& path);

} // namespace media
