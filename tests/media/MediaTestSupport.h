#pragma once

#include <QColor>
#include <QByteArray>
#include <QImage>
#include <QList>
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

// A Motion-JPEG AVI file of the given frames (each the bytes of one JPEG picture, or anything
// else standing in its place) of `size` at `framesPerSecond`; returns its full path.
QString writeFilmOfFrames(const QString& name, QSize size, const QList<QByteArray>& frames, int framesPerSecond);

// A baseline JPEG picture with its colour at full resolution (4:4:4, every component sampled
// alike), which Qt's own writer never makes. Its quantiser keeps every value, and it codes each
// 8 x 8 block as the one colour of the block's top left pixel: the picture must be made of
// blocks of one colour each, its sides multiples of 8.
QByteArray fullColourJpeg(const QImage& picture);

// The number of pixels of a colour in an image.
int countPixels(const QImage& image, const QColor& colour);

} // namespace mediatest
