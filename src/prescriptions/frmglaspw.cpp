/*
 * Builds the glasses form and draws the same form onto a print surface. The constructor places a
 * block holding the axis scales, three rows of seven boxes, one box for the pupil distance and
 * their captions. drawBlock then walks these widgets and repeats each at its own position, moved
 * and scaled, so the screen layout is also the print layout. Positions are set in twips, held by
 * Qt in pixels and turned back into twips for drawing.
 */
#include "prescriptions/frmglaspw.h"

#include "platform/controls/Twips.h"
#include "platform/print/FontStyle.h"
#include "platform/print/Picture.h"
#include "platform/print/Surface.h"
#include "windowkit/formdili.h"
#include "platform/controls/ForeColor.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace {

// Two semicircular axis scales side by side: ticks every 10 degrees, numbered from 10 at the
// right end to 170 at the left, 90 at the top marked by a longer line.
QImage axisScales()
{
    QImage image(378, 91, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont small = painter.font();
    small.setPixelSize(7);
    painter.setFont(small);
    // The centres lie 189 pixels apart, half the image width, and the baseline at 84 leaves room
    // above the arc: its top is at 84 - 70 = 14, and the number 90 is centred at 84 - 76 = 8.
    for (const int centreX : {94, 283}) {
        const QPointF centre(centreX, 84);
        const double radius = 70;
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right end, so
        // 180 * 16 is the upper half circle.
        painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0,
                        180 * 16);
        painter.drawLine(QPointF(centre.x() - radius - 6, centre.y()),
                         QPointF(centre.x() + radius + 6, centre.y()));
        for (int degrees = 10; degrees <= 170; degrees += 10) {
            const double angle = qDegreesToRadians(double(degrees));
            // The sine is negated because y grows downwards: 10 degrees gives about (0.98, -0.17),
            // just above the right end.
            const QPointF direction(std::cos(angle), -std::sin(angle));
            // Ticks run inwards from the arc, 6 pixels long, or 16 at 90 degrees.
            const double inner = degrees == 90 ? radius - 16 : radius - 6;
            painter.drawLine(centre + direction * inner, centre + direction * radius);
            painter.drawText(QRectF(centre + direction * (radius + 6) - QPointF(8, 4), QSizeF(16, 8)),
                             Qt::AlignCenter, QString::number(degrees));
        }
    }
    return image;
}

} // namespace

void captionGlassesColumns(std::initializer_list<QLabel*> headings)
{
    const char* const captions[] = {"Sph.", "Cyl.", "Ax."};
    int column = 0;
    // The captions repeat after three, so six headings in the order right eye, left eye get Sph.,
    // Cyl., Ax. twice. The order of the list decides which label gets which caption, and no
    // pointer in it may be null.
    for (QLabel* heading : headings)
        heading->setText(QString::fromLatin1(captions[column++ % 3]));
}

frmglaspw::frmglaspw()
{
    setObjectName(QStringLiteral("frmglaspw"));
    resize(controls::twipsToPixels(QSize(11115, 7065)));
    setAutoFillBackground(true);
    controls::setGround(*this, Qt::white);

    Panogözlük = new QFrame(this);
    Panogözlük->setObjectName(QStringLiteral("Panogözlük"));
    controls::placeInTwips(Panogözlük, 2520, 3120, 8055, 3855);
    const auto label = [this](QLabel*& member, const char* name, int left, int top, QWidget* parent) {
        member = new QLabel(parent);
        // The names contain letters outside Latin-1, such as "ğ", so they are read as UTF-8.
        member->setObjectName(QString::fromUtf8(name));
        // The caption stands at the label's top, over the boxes below it.
        member->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        member->move(controls::twipsToPixels(QPoint(left, top)));
    };
    label(lblisim, "lblisim", 480, 2400, this);
    label(lbltarih, "lbltarih", 480, 2640, this);
    // Both labels belong to the window, not to the block, so drawBlock does not print them.
    lblisim->hide();
    lbltarih->hide();
    label(Picture1, "Picture1", 720, 0, Panogözlük);
    Picture1->setPixmap(QPixmap::fromImage(axisScales()));
    Picture1->resize(controls::twipsToPixels(QSize(5655, 1320)));
    const int rowTops[3] = {1680, 1950, 2220};
    label(LUzak, "LUzak", 0, rowTops[0], Panogözlük);
    label(LDaimi, "LDaimi", 0, rowTops[1], Panogözlük);
    label(LYakın, "LYakın", 0, rowTops[2], Panogözlük);
    // Left edges of the columns: three for each eye, under the Sph., Cyl. and Ax. headings, and a
    // seventh under LRenkCins.
    const int lefts[7] = {1080, 1860, 2640, 3840, 4620, 5400, 6480};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 7; ++column) {
            // Boxes are numbered along the rows from 1: row 1, column 2 gives 1 * 7 + 2 + 1 = 10,
            // that is "Text10", kept in boxes_[9].
            const int number = row * 7 + column + 1;
            auto* box = new QLineEdit(Panogözlük);
            box->setObjectName(QStringLiteral("Text%1").arg(number));
            // Each box as high as its row and as wide as its column, so no box covers the next.
            const int width = column == 6 ? 1335 : std::min(800, lefts[column + 1] - lefts[column]);
            controls::placeInTwips(box, lefts[column], rowTops[row], width, 270);
            boxes_[number - 1] = box;
        }
    }
    auto* distance = new QLineEdit(Panogözlük);
    // The only box name with a small "t"; Qt compares object names by case, so a search for
    // "Text22" would not find it.
    distance->setObjectName(QStringLiteral("text22"));
    controls::placeInTwips(distance, 3180, 3000, 735, 285);
    // Fills the last slot. drawBlock uses every pointer in boxes_ unchecked, so none may be left
    // unset.
    boxes_[21] = distance;
    label(Sph1, "Sph1", 1155, 1440, Panogözlük);
    label(Cyl1, "Cyl1", 2025, 1440, Panogözlük);
    label(Ax1, "Ax1", 2760, 1440, Panogözlük);
    label(Sph2, "Sph2", 3945, 1440, Panogözlük);
    label(Cyl2, "Cyl2", 4815, 1440, Panogözlük);
    label(Ax2, "Ax2", 5550, 1440, Panogözlük);
    // LRenkCins is left out, as a seventh heading would be captioned "Sph." again.
    captionGlassesColumns({Sph1, Cyl1, Ax1, Sph2, Cyl2, Ax2});
    label(LRenkCins, "LRenkCins", 6720, 1440, Panogözlük);
    label(LSağGöz, "LSağGöz", 1920, 2640, Panogözlük);
    label(LSolGöz, "LSolGöz", 4680, 2640, Panogözlük);
    QFont bold = LSağGöz->font();
    bold.setBold(true);
    LSağGöz->setFont(bold);
    LSolGöz->setFont(bold);
    lblisim->setFont(bold);
    label(Linterpupillermesafe, "Linterpupillermesafe", 960, 3000, Panogözlük);
    label(lbldoctor, "lbldoctor", 6000, 3360, Panogözlük);
}

void frmglaspw::onLoad()
{
    formdili(*this);
}

QSizeF frmglaspw::blockSizeTwips() const
{
    // Measured from the widget rather than taken from the constructor's figures, so it carries the
    // same rounding to pixels as the positions drawBlock reads.
    return QSizeF(controls::pixelsToTwips(Panogözlük->width()),
                  controls::pixelsToTwips(Panogözlük->height()));
}

// `topLeft` is where the block's corner goes on the surface, and `scale` applies to positions,
// sizes and fonts alike, so the proportions hold.
void frmglaspw::drawBlock(printing::Surface& surface, QPointF topLeft, double scale)
{
    const printing::FontStyle kept = surface.Font();
    // Widget positions count from the parent, so this fits direct children of the block only. With
    // `topLeft` (1000, 1000) and scale 0.5, a box at (3180, 3000) lands at (2590, 2500), apart
    // from pixel rounding.
    const auto at = [&](const QWidget& widget) {
        return topLeft +
               QPointF(controls::pixelsToTwips(widget.x()), controls::pixelsToTwips(widget.y())) * scale;
    };
    const auto sizeOf = [&](const QWidget& widget) {
        return QSizeF(controls::pixelsToTwips(widget.width()), controls::pixelsToTwips(widget.height())) *
               scale;
    };
    const auto write = [&](const QWidget& widget, const QString& text, QPointF position) {
        printing::FontStyle font = printing::fontStyleOf(widget.font());
        // The font is scaled with the layout; otherwise the text would outgrow its boxes on a
        // smaller block.
        font.size *= scale;
        surface.SetFont(font);
        surface.SetCurrentX(position.x());
        surface.SetCurrentY(position.y());
        surface.Print(text);
    };
    // The block is opaque: what was drawn beneath it does not show through.
    surface.Line(topLeft, topLeft + QPointF(blockSizeTwips().width(), blockSizeTwips().height()) * scale,
                 QColor(Qt::white), printing::LineShape::FilledBox);
    const printing::Picture scales(Picture1->pixmap().toImage());
    const QSizeF picture = sizeOf(*Picture1);
    surface.PaintPicture(scales, at(*Picture1).x(), at(*Picture1).y(), picture.width(), picture.height());
    for (QLineEdit* box : boxes_) {
        const QPointF corner = at(*box);
        surface.Line(corner, corner + QPointF(sizeOf(*box).width(), sizeOf(*box).height()), QColor(Qt::black),
                     printing::LineShape::Box);
        // The inset keeps the text off the frame and shrinks or grows with it.
        write(*box, box->text(), corner + QPointF(45, 30) * scale);
    }
    // Searches only direct children. Picture1 is a label too but has already been painted as a
    // picture. isHidden() leaves out captions hidden on their own, yet keeps those that are
    // invisible only because their window has been hidden.
    for (QLabel* caption : Panogözlük->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (caption != Picture1 && !caption->isHidden())
            write(*caption, caption->text(), at(*caption));
    // Each write() changes the surface's font, so the caller's is put back. CurrentX and CurrentY
    // are not restored.
    surface.SetFont(kept);
}
