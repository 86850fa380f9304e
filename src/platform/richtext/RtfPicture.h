#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextFormat>

class QTextDocument;
class QTextImageFormat;

// Pictures inside a rich-text document. A picture read from rich text is kept in the
// document as its original PNG or JPEG bytes, under a name made from its content, so it is
// written back byte for byte and two documents never mix up their pictures.
namespace richtext {

enum class BlipType { None, Png, Jpeg };

// An image property holding the rich text of a picture this box does not draw, shown by a
// placeholder and written back as it was read.
inline constexpr int kKeptPictureProperty = QTextFormat::UserProperty + 20;

// The placeholder of a picture that is not drawn: a grey, outlined box of the picture's size
// (in twips), marked with its kind ("WMF"). It is drawn no larger than the picture is shown,
// nor than kPlaceholderPixels a side (its proportions kept): shown larger, it is scaled.
inline constexpr int kPlaceholderPixels = 256;
QImage placeholderPicture(double widthTwips, double heightTwips, const QString& kind);
// Adds the placeholder to the document as an image resource, held as pixels (neither encoded
// nor decoded again), once for every size and kind; returns its name.
QString addPlaceholder(QTextDocument& document, double widthTwips, double heightTwips, const QString& kind);

BlipType blipTypeOf(const QByteArray& data);

// The resource name of a picture's bytes.
QString pictureResourceName(const QByteArray& data);

// Adds the bytes to the document as an image resource and returns its name.
QString addPicture(QTextDocument& document, const QByteArray& data);

// The picture bytes behind an image format of a document, as PNG or JPEG; a picture the
// document holds in another form is converted to PNG. Empty when there is none.
QByteArray pictureBytes(const QTextDocument& document, const QTextImageFormat& format);

// Copies every picture that `from` holds for the image formats of `to` into `to`.
void copyPictures(const QTextDocument& from, QTextDocument& to);

} // namespace richtext
