#pragma once

#include <QImage>
#include <QString>

class QVideoFrame;

// The pictures of a film as the player shows them.
namespace media {

// Whether the film at `path` is an AVI whose first video frame is a JPEG picture with its
// colour at full resolution (every component sampled alike, 4:4:4). Qt Multimedia's FFmpeg
// backend hands such frames on marked as 4:2:0 with planes of full size, which read as 4:2:0
// give false colours; the player reads them itself (`frameImage`).
bool isFullColourMotionJpeg(const QString& path);

// The frame as a picture. With `fullColourPlanes` a frame marked as 4:2:0 whose colour planes
// are as wide as its brightness plane is read as 4:4:4 (full-range BT.601, as JPEG's colours
// are); every other frame is read as Qt marks it.
QImage frameImage(const QVideoFrame& frame, bool fullColourPlanes);

} // namespace media
