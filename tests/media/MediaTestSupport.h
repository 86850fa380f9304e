#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace mediatest {

// A picture file of a size in one colour (with a black pixel at the top left, so its corner is
// seen), written in the format its name's extension names; returns its full path in the
// test's program folder.
QString writePicture(const QString& name, QSize size, const QColor& colour = Qt::white);

// A film of `frames` frames of `size` at `framesPerSecond`, written as a Motion-JPEG AVI file;
// returns its full path in the test's program folder.
QString writeFilm(const QString& name, QSize size, int frames, int framesPerSecond);

// The number of pixels of a colour in an image.
int countPixels(const QImage& image, const QColor& colour);

} // namespace mediatest
