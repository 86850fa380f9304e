/*
 * Paints two fixed line drawings with QPainter from pixel coordinates and keeps the results in
 * static images. Both drawings start from blank() and write their text through label(); the public
 * functions draw on the first call and only return copies later. The coordinates are fitted to the
 * image sizes, so changing a size means moving the shapes as well.
 */
#include "cardiology/CoronaryDiagrams.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The fill is required: a QImage created from a size has uninitialized pixels, and the drawings
// cover only part of them.
QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// x and y give the left end of the text's baseline, not its top corner, so the letters stand above
// y. The size is set in pixels to keep the text in proportion to the lines at any screen
// resolution.
void label(QPainter& painter, int x, int y, const QString& text, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(10);
    font.setBold(bold);
    painter.setFont(font);
    painter.drawText(QPoint(x, y), text);
}

QImage drawCoronaryArteries()
{
    QImage image = blank(254, 269);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    // The heart's outline, apex down and to the left of the picture's right side.
    QPainterPath heart;
    // Three curves, each starting where the last one ended; the third returns to (70, 90) and
    // closes the outline.
    heart.moveTo(70, 90);
    heart.cubicTo(20, 120, 30, 200, 110, 250);
    heart.cubicTo(170, 235, 225, 190, 215, 120);
    heart.cubicTo(205, 85, 150, 75, 70, 90);
    painter.drawPath(heart);
    // The great vessels: the aorta arching over, the pulmonary trunk in front of it.
    painter.drawLine(105, 90, 105, 40);
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half of the
    // ellipse. Its box runs from x 105 to 175 with its middle at y 15 + 25 = 40, so the arc ends
    // exactly on the tops of the two vertical lines, (105, 40) and (175, 40).
    painter.drawArc(105, 15, 70, 50, 0, 180 * 16);
    painter.drawLine(175, 40, 175, 70);
    painter.drawLine(135, 88, 150, 55);
    painter.drawLine(150, 88, 165, 58);
    label(painter, 96, 30, QStringLiteral("Ao"));
    label(painter, 155, 52, QStringLiteral("PA"));
    // The coronary arteries.
    painter.setPen(QPen(Qt::black, 2.5));
    QPainterPath right;
    right.moveTo(100, 95);
    right.cubicTo(70, 110, 55, 160, 85, 225);
    painter.drawPath(right);
    QPainterPath main;
    main.moveTo(120, 95);
    // The main stem ends at (140, 105), where both the anterior and the circumflex path begin;
    // moving this point means moving all three.
    main.lineTo(140, 105);
    painter.drawPath(main);
    QPainterPath anterior;
    anterior.moveTo(140, 105);
    anterior.cubicTo(150, 150, 140, 200, 120, 245);
    painter.drawPath(anterior);
    QPainterPath circumflex;
    circumflex.moveTo(140, 105);
    circumflex.cubicTo(180, 110, 205, 140, 205, 180);
    painter.drawPath(circumflex);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(148, 150, 175, 160); // a diagonal branch
    painter.drawLine(200, 150, 185, 185); // an obtuse marginal branch
    label(painter, 45, 150, QStringLiteral("RCA"));
    label(painter, 120, 102, QStringLiteral("LMCA"));
    label(painter, 150, 215, QStringLiteral("LAD"));
    label(painter, 208, 165, QStringLiteral("Cx"));
    label(painter, 175, 170, QStringLiteral("D1"));
    label(painter, 178, 200, QStringLiteral("OM"));
    return image;
}

QImage drawVentricleViews(bool turkish)
{
    // The two languages use slightly different image sizes but the same coordinates, so every
    // shape has to fit the smaller one, 262 by 263.
    QImage image = turkish ? blank(264, 268) : blank(262, 263);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    // The right oblique view, its wall segments along the contour.
    label(painter, 90, 14, turkish ? QStringLiteral("Sağ Oblik") : QStringLiteral("Right Oblique"), true);
    QPainterPath right;
    right.moveTo(70, 40);
    right.cubicTo(30, 60, 40, 110, 130, 125);
    right.cubicTo(200, 120, 210, 70, 170, 40);
    right.lineTo(70, 40);
    painter.drawPath(right);
    // Both lists must keep the same five entries in the same order, since the labels below pick
    // them by index and each index has a fixed place on the contour.
    const QStringList rightSegments = turkish
        ? QStringList{QStringLiteral("Anterobazal"), QStringLiteral("Anterolateral"), QStringLiteral("Apikal"),
                      QStringLiteral("Inferiyor"), QStringLiteral("Posterobazal")}
        : QStringList{QStringLiteral("Antherobasal"), QStringLiteral("Antherolateral"), QStringLiteral("Apical"),
                      QStringLiteral("Inferior"), QStringLiteral("Posterobasal")};
    label(painter, 20, 50, rightSegments[0]);
    label(painter, 10, 90, rightSegments[1]);
    label(painter, 110, 140, rightSegments[2]);
    label(painter, 175, 110, rightSegments[3]);
    label(painter, 180, 45, rightSegments[4]);
    // The left oblique view.
    label(painter, 95, 160, turkish ? QStringLiteral("Sol Oblik") : QStringLiteral("Left Oblique"), true);
    // With its centre at (130, 215) and radii 55 and 38, the ellipse spans y 177 to 253, which are
    // the ends of the dividing line below, and x 75 to 185, which leaves room for a label on
    // either side.
    painter.drawEllipse(QPointF(130, 215), 55, 38);
    painter.drawLine(130, 177, 130, 253);
    label(painter, 20, 215, QStringLiteral("Septal"));
    label(painter, 190, 215, QStringLiteral("Posterolateral"));
    return image;
}

} // namespace

QImage coronaryArteriesDiagram()
{
    // Drawing waits for the first call because text needs a running QGuiApplication, which static
    // data set up at program start would not have. QImage shares its pixels until written to, so a
    // caller painting on its copy leaves this one unchanged.
    static const QImage drawn = drawCoronaryArteries();
    return drawn;
}

QImage ventricleViewsDiagram(bool turkish)
{
    // The first call draws both languages, whichever is asked for; later calls only choose between
    // them.
    static const QImage turkishViews = drawVentricleViews(true);
    static const QImage englishViews = drawVentricleViews(false);
    return turkish ? turkishViews : englishViews;
}
