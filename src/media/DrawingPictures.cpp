/*
 * Paints the editor's icons in code and adds them to an image list under string keys. Each icon is
 * a small lambda that drawn runs at once on a fresh transparent square, so pen and brush settings
 * never carry over from one icon to the next. Tool icons come first, then the numbered option
 * icons from two loops.
 */
#include "media/DrawingPictures.h"

#include "platform/controls/ImageList.h"

#include <QImage>
#include <QPainter>
#include <functional>

using namespace Qt::StringLiterals;

namespace media {

namespace {

// Indexed by the digit in the "dörtgen" and "daire" keys. The order has to stay that of the Fill
// enumeration and of brushOf in the canvas, or an icon would show a different fill from the one
// drawn.
constexpr Qt::BrushStyle fills[] = {Qt::SolidPattern, Qt::NoBrush,   Qt::HorPattern,   Qt::VerPattern,
                                    Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};

QImage drawn(const std::function<void(QPainter&)>& draw)
{
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The default for icons that set no pen of their own.
    painter.setPen(QPen(Qt::black, 1));
    draw(painter);
    return picture;
}

} // namespace

void addDrawingPictures(controls::ImageList& images)
{
    images.Add(u"kilavuz"_s, drawn([](QPainter& p) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(2, 2, 11, 11);
    }));
    images.Add(u"pencil"_s, drawn([](QPainter& p) {
        p.setPen(QPen(QColor(160, 110, 40), 3));
        p.drawLine(3, 13, 12, 4);
        p.setPen(QPen(Qt::black, 1));
        p.drawPoint(2, 14);
    }));
    images.Add(u"line"_s, drawn([](QPainter& p) { p.drawLine(2, 14, 14, 2); }));
    images.Add(u"kare"_s, drawn([](QPainter& p) { p.drawRect(2, 3, 12, 10); }));
    images.Add(u"daire"_s, drawn([](QPainter& p) { p.drawEllipse(2, 3, 12, 10); }));
    images.Add(u"text"_s, drawn([](QPainter& p) {
        // Sized in pixels rather than points, so the letter fits the square at any screen
        // resolution.
        QFont font = p.font();
        font.setPixelSize(13);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, u"A"_s);
    }));
    images.Add(u"damla"_s, drawn([](QPainter& p) {
        p.setBrush(QColor(40, 90, 200));
        p.drawEllipse(5, 7, 7, 7);
        p.drawLine(8, 2, 8, 7);
    }));
    images.Add(u"silgi"_s, drawn([](QPainter& p) {
        p.setBrush(QColor(240, 160, 180));
        p.drawRect(3, 5, 10, 7);
    }));
    for (int width = 1; width <= 4; ++width) {
        images.Add(u"Line%1"_s.arg(width), drawn([width](QPainter& p) {
            p.setPen(QPen(Qt::black, width));
            p.drawLine(1, 8, 15, 8);
        }));
        images.Add(u"pencil%1"_s.arg(width), drawn([width](QPainter& p) {
            // Without an outline the dot is exactly as wide as its diameter: 4.5, 7, 9.5 and 12
            // pixels for widths 1 to 4.
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            const double diameter = 2.0 + 2.5 * width;
            p.drawEllipse(QRectF(8 - diameter / 2, 8 - diameter / 2, diameter, diameter));
        }));
        images.Add(u"sil%1"_s.arg(width), drawn([width](QPainter& p) {
            p.setBrush(Qt::white);
            // Sides of 3, 6, 9 and 12 pixels. Halving rounds down, so side 3 starts at 7 and side
            // 9 at 4. The black outline from drawn makes the white square visible.
            const int side = 3 * width;
            p.drawRect(8 - side / 2, 8 - side / 2, side, side);
        }));
    }
    for (int style = 0; style < 8; ++style) {
        const Qt::BrushStyle fill = fills[style];
        images.Add(u"dörtgen%1"_s.arg(style), drawn([fill](QPainter& p) {
            // The fill is black like the outline; style 1 has no brush and shows the outline
            // alone.
            p.setBrush(QBrush(Qt::black, fill));
            p.drawRect(2, 3, 12, 10);
        }));
        images.Add(u"daire%1"_s.arg(style), drawn([fill](QPainter& p) {
            p.setBrush(QBrush(Qt::black, fill));
            p.drawEllipse(2, 3, 12, 10);
        }));
    }
}

} // namespace media
