/*
 * Takes positions and sizes in the caller's scale, turns them into twips, and hands them with the
 * current font, colours and pen to the virtual draw methods of a derived class. scale_ is the
 * caller's coordinate system laid over the drawable area; derived classes call drawableAreaChanged
 * when that area changes. Text that would pass the bottom sets pageBreakPending_, and
 * beforeDrawing turns that into a real page, so it must run ahead of each text, shape or picture.
 * NewPage, EndDoc and KillDoc drop a pending break and return the position to the top left.
 */
#include "platform/print/Surface.h"

#include "platform/print/PrintUnits.h"
#include "platform/print/TextMeasure.h"
#include "platform/print/WinColor.h"

#include <QRegularExpression>
#include <cmath>
#include <utility>

namespace printing {
namespace {

// The lines of a text: CR LF and LF end a line. A carriage return on its own is neither
// drawn nor a line end: the character walk over a rich-text box hands over the carriage
// return of each paragraph end by itself, and the line feed after it ends the line once.
QStringList linesOf(const QString& text)
{
    // Most texts are one line (the printouts print one character at a time).
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return {text};
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    // "a\r\nb\rc" gives "a" and "bc". A text that ends in a line feed gives an empty last line, so
    // printing "a\n" moves down once.
    QStringList lines = text.split(lineBreak);
    for (QString& line : lines)
        line.remove(u'\r');
    return lines;
}

} // namespace

Surface::Surface() = default;
Surface::~Surface() = default;

// --- Scale -----------------------------------------------------------------------------

void Surface::SetScaleMode(printing::ScaleMode mode)
{
    scaleMode_ = mode;
    drawableAreaChanged();
}

// Fits scale_ to the drawable area from 0, 0. A User scale keeps the caller's numbers, which then
// stretch over the new area.
void Surface::drawableAreaChanged()
{
    if (scaleMode_ == printing::ScaleMode::User)
        return;
    const QSizeF area = drawableSizeTwips();
    // A mode that is neither Millimeters nor Pixels keeps the unit at 1, which is twips. In
    // Millimeters an area 11186 twips wide gets a scale about 197.3 wide.
    double unitX = 1, unitY = 1;
    if (scaleMode_ == printing::ScaleMode::Millimeters) {
        unitX = unitY = twipsPerMillimetre;
    } else if (scaleMode_ == printing::ScaleMode::Pixels) {
        unitX = twipsPerPixelX();
        unitY = twipsPerPixelY();
    }
    scale_ = QRectF(0, 0, area.width() / unitX, area.height() / unitY);
}

void Surface::SetScaleLeft(double value)
{
    scaleMode_ = printing::ScaleMode::User;
    // Moves the scale without changing its width; the other values stay as the previous mode left
    // them.
    scale_.moveLeft(value);
}

void Surface::SetScaleTop(double value)
{
    scaleMode_ = printing::ScaleMode::User;
    scale_.moveTop(value);
}

void Surface::SetScaleWidth(double value)
{
    // A zero width could not be divided by, so the call is ignored and the mode stays too. A
    // negative width turns the axis round: with left 100 and width -100, x 0 lies at the right
    // edge.
    if (value == 0)
        return;
    scaleMode_ = printing::ScaleMode::User;
    scale_.setWidth(value);
}

void Surface::SetScaleHeight(double value)
{
    if (value == 0)
        return;
    scaleMode_ = printing::ScaleMode::User;
    scale_.setHeight(value);
}

double Surface::Width() const
{
    // The whole sheet in twips, whatever the scale mode, while drawing coordinates are laid over
    // the drawable area.
    return pageSizeTwips().width();
}

double Surface::Height() const
{
    return pageSizeTwips().height();
}

// Converts a length, so the scale's left edge plays no part; toTwips takes that off for positions.
// With a scale 100 wide over 11186 twips, 25 becomes 2796.5. Without a usable scale or area the
// number passes unchanged.
double Surface::widthToTwips(double width) const
{
    const double area = drawableSizeTwips().width();
    return scale_.width() != 0 && area > 0 ? width * area / scale_.width() : width;
}

double Surface::heightToTwips(double height) const
{
    const double area = drawableSizeTwips().height();
    return scale_.height() != 0 && area > 0 ? height * area / scale_.height() : height;
}

double Surface::widthFromTwips(double twips) const
{
    const double area = drawableSizeTwips().width();
    return scale_.width() != 0 && area > 0 ? twips * scale_.width() / area : twips;
}

double Surface::heightFromTwips(double twips) const
{
    const double area = drawableSizeTwips().height();
    return scale_.height() != 0 && area > 0 ? twips * scale_.height() / area : twips;
}

QPointF Surface::toTwips(const QPointF& point) const
{
    return {widthToTwips(point.x() - scale_.left()), heightToTwips(point.y() - scale_.top())};
}

QPointF Surface::fromTwips(const QPointF& twips) const
{
    return {scale_.left() + widthFromTwips(twips.x()), scale_.top() + heightFromTwips(twips.y())};
}

// --- Position, font, colours, pen ------------------------------------------------------

double Surface::CurrentX() const
{
    return fromTwips(positionTwips_).x();
}

double Surface::CurrentY() const
{
    return fromTwips(positionTwips_).y();
}

void Surface::SetCurrentX(double x)
{
    // The position is held in twips, so a later change of scale leaves it at the same place on the
    // sheet and changes what CurrentX returns.
    positionTwips_.setX(widthToTwips(x - scale_.left()));
}

void Surface::SetCurrentY(double y)
{
    positionTwips_.setY(heightToTwips(y - scale_.top()));
}

void Surface::SetFontSize(double points)
{
    // Zero and negative sizes are ignored and the font keeps its size.
    if (points > 0)
        font_.size = points;
}

qint32 Surface::ForeColor() const
{
    return winFromColor(foreColor_);
}

void Surface::SetForeColor(qint32 windowsColor)
{
    SetForeColor(colorFromWin(windowsColor));
}

qint32 Surface::FillColor() const
{
    return winFromColor(fillColor_);
}

void Surface::SetFillColor(qint32 windowsColor)
{
    SetFillColor(colorFromWin(windowsColor));
}

qint32 Surface::BackColor() const
{
    return winFromColor(backColor_);
}

void Surface::SetBackColor(qint32 windowsColor)
{
    SetBackColor(colorFromWin(windowsColor));
}

void Surface::SetDrawWidth(int pixels)
{
    drawWidth_ = qMax(1, pixels);
}

double Surface::drawWidthTwips() const
{
    // The horizontal pixel size serves for lines in every direction.
    return drawWidth_ * twipsPerPixelX();
}

Surface::Pen Surface::pen(std::optional<QColor> color) const
{
    return Pen{color.value_or(foreColor_), drawWidthTwips(), drawStyle_};
}

Surface::Brush Surface::fillBrush() const
{
    return Brush{fillColor_, fillStyle_};
}

// --- Text ------------------------------------------------------------------------------

void Surface::Print()
{
    endLine();
}

void Surface::Print(const PrintItem& item, PrintEnd end)
{
    printText(item.text());
    // With any other end the position stays right after the text, and the next Print goes on
    // there.
    if (end == PrintEnd::NewLine)
        endLine();
    else if (end == PrintEnd::NextZone)
        nextZone();
}

void Surface::Print(std::initializer_list<PrintPart> parts)
{
    // An empty list acts like Print() without arguments: it ends the line.
    if (parts.size() == 0) {
        endLine();
        return;
    }
    for (const PrintPart& part : parts)
        Print(part.item, part.end);
}

void Surface::printText(const QString& text)
{
    const QStringList lines = linesOf(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Lines are ended between the parts and not after the last, so the position stays behind
        // the text for what is printed next.
        if (i > 0)
            endLine();
        const QString& line = lines.at(i);
        // An empty line draws nothing and so does not start a pending page; endLine still moves
        // past it.
        if (line.isEmpty())
            continue;
        // The order matters: this may move the position to the top of a page to come,
        // beforeDrawing starts that page, and drawText then reads the position.
        pageBreakIfBelow(TextMeasure::lineHeight(font_));
        beforeDrawing();
        noteStandInFont();
        drawText(positionTwips_, line, font_, foreColor_);
        positionTwips_.rx() += TextMeasure::width(font_, line);
    }
}

// A family is looked up once while it stays the font's: a report draws many runs in one font.
void Surface::noteStandInFont()
{
    if (font_.name == lastDrawnFamily_)
        return;
    lastDrawnFamily_ = font_.name;
    if (!font_.name.trimmed().isEmpty() && !printsAsNamed(font_.name) && !standInFonts_.contains(font_.name))
        standInFonts_ << font_.name;
}

QStringList Surface::TakeStandInFonts()
{
    // Forgotten so that a font still in use is noted again for the next caller.
    lastDrawnFamily_.clear();
    return std::exchange(standInFonts_, {});
}

void Surface::endLine()
{
    const double lineHeight = TextMeasure::lineHeight(font_);
    // Goes to the left edge of the drawable area, which is ScaleLeft in the caller's scale and not
    // necessarily 0.
    positionTwips_ = QPointF(0, positionTwips_.y() + lineHeight);
    // Tests whether another line of this height fits: on an area 16118 high, a position of 15900
    // and a line of 240 reach 16140, so the page breaks.
    pageBreakIfBelow(lineHeight);
}

// The page advances when a line of the given height, started at the current position,
// would pass the bottom of the drawable area. The new page itself begins with the next
// drawing, so a document does not end on an empty page; the position goes to the top now.
// A line taller than the whole page is drawn where it is.
void Surface::pageBreakIfBelow(double lineHeightTwips)
{
    // A pending break has already put the position on the page to come, so a second one is not
    // noted.
    if (!paginate_ || pageBreakPending_)
        return;
    const double bottom = drawableSizeTwips().height();
    if (positionTwips_.y() > 0 && positionTwips_.y() + lineHeightTwips > bottom) {
        pageBreakPending_ = true;
        // x is kept, so text that breaks in the middle of a line goes on at the same distance from
        // the left.
        positionTwips_.setY(0);
    }
}

void Surface::beforeDrawing()
{
    if (!pageBreakPending_)
        return;
    pageBreakPending_ = false;
    startNewPage();
    ++page_;
}

void Surface::nextZone()
{
    const double zone = 14 * TextMeasure::averageCharWidth(font_);
    if (zone <= 0)
        return;
    // Moves on to the next zone even from the start of one: with zones of 1400 twips, both 1400
    // and 1500 go to 2800. The small addition keeps a position that rounding left just short of a
    // border from counting as the zone before, which would hardly move it.
    const double zones = std::floor(positionTwips_.x() / zone + 1e-9);
    positionTwips_.setX((zones + 1) * zone);
}

double Surface::TextWidth(const QString& text) const
{
    double widest = 0;
    for (const QString& line : linesOf(text))
        widest = qMax(widest, TextMeasure::width(font_, line));
    return widthFromTwips(widest);
}

double Surface::TextHeight(const QString& text) const
{
    // An empty text counts as one line, and a line feed at the end adds one.
    return heightFromTwips(linesOf(text).size() * TextMeasure::lineHeight(font_));
}

// --- Graphics --------------------------------------------------------------------------

void Surface::Line(const QPointF& from, const QPointF& to, std::optional<QColor> color, LineShape shape)
{
    const QPointF a = toTwips(from);
    const QPointF b = toTwips(to);
    beforeDrawing();
    // The corners of a box may come in any order; the position still ends at the second point as
    // given.
    const QRectF box = QRectF(a, b).normalized();
    switch (shape) {
    case LineShape::Line:
        drawLine(a, b, pen(color));
        break;
    case LineShape::Box:
        drawRect(box, pen(color), fillBrush());
        break;
    case LineShape::FilledBox: {
        // The edge colour fills the box too, whatever fill colour and style are set.
        const Pen edge = pen(color);
        drawRect(box, edge, Brush{edge.color, printing::FillStyle::Solid});
        break;
    }
    }
    positionTwips_ = b;
}

void Surface::LineTo(const QPointF& to, std::optional<QColor> color, LineShape shape)
{
    Line(QPointF(CurrentX(), CurrentY()), to, color, shape);
}

void Surface::Circle(const QPointF& centre, double radius, std::optional<QColor> color, double aspect)
{
    const QPointF c = toTwips(centre);
    // The radius is measured on the horizontal scale, also for the vertical extent, so the scale's
    // proportions do not distort a circle.
    const double r = std::abs(widthToTwips(radius));
    // Aspect is height over width, and the longer radius is the one given: for 1000 twips, aspect
    // 2 gives 500 by 1000 and aspect 0.5 gives 1000 by 500. Zero or less counts as a circle.
    const double a = aspect > 0 ? aspect : 1.0;
    const double radiusX = a > 1 ? r / a : r;
    const double radiusY = a > 1 ? r : r * a;
    beforeDrawing();
    drawEllipse(c, radiusX, radiusY, pen(color), fillBrush());
    positionTwips_ = c;
}

void Surface::PSet(const QPointF& point, std::optional<QColor> color)
{
    const QPointF p = toTwips(point);
    beforeDrawing();
    drawPoint(p, color.value_or(foreColor_), drawWidthTwips());
    positionTwips_ = p;
}

qint32 Surface::Point(const QPointF& point) const
{
    const QPointF p = toTwips(point);
    const QSizeF area = drawableSizeTwips();
    // The right and bottom edges lie outside. Outside points and points without a valid colour
    // both give -1.
    if (p.x() < 0 || p.y() < 0 || p.x() >= area.width() || p.y() >= area.height())
        return -1;
    const QColor color = pixelAt(p);
    return color.isValid() ? winFromColor(color) : -1;
}

QColor Surface::pixelAt(const QPointF&) const
{
    // The invalid colour makes Point return -1 on a surface that does not override this.
    return {};
}

void Surface::PaintPicture(const Picture& picture, double x, double y)
{
    // The picture's own size is turned into the caller's scale because the full overload converts
    // it to twips again.
    PaintPicture(picture, x, y, widthFromTwips(picture.Width()), heightFromTwips(picture.Height()));
}

void Surface::PaintPicture(const Picture& picture, double x, double y, double width, double height)
{
    PaintPicture(picture, x, y, width, height, 0, 0, widthFromTwips(picture.Width()),
                 heightFromTwips(picture.Height()));
}

void Surface::PaintPicture(const Picture& picture, double x, double y, double width, double height,
                           double sourceX, double sourceY, double sourceWidth, double sourceHeight)
{
    // Besides having nothing to draw, a zero source size would be a divisor further down.
    if (picture.isNull() || width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0)
        return;
    QImage image = picture.image();
    // Negative sizes mirror the picture, as a stretched copy does.
    QRectF target(toTwips(QPointF(x, y)), QSizeF(widthToTwips(width), heightToTwips(height)));
    // Mirrored when exactly one of the two sizes is negative; two negative ones cancel out.
    const bool mirrorX = (target.width() < 0) != (sourceWidth < 0);
    const bool mirrorY = (target.height() < 0) != (sourceHeight < 0);
    target = target.normalized();
    // The source is given in the caller's scale too, and goes through twips to the picture's
    // pixels: 1500 twips at 15 a pixel are 100 pixels.
    QRectF source(widthToTwips(sourceX) / picture.twipsPerPixelX(),
                  heightToTwips(sourceY) / picture.twipsPerPixelY(),
                  widthToTwips(sourceWidth) / picture.twipsPerPixelX(),
                  heightToTwips(sourceHeight) / picture.twipsPerPixelY());
    source = source.normalized();
    if (mirrorX || mirrorY) {
        image = image.mirrored(mirrorX, mirrorY);
        // The source must follow its pixels in the mirrored image: in one 100 wide, columns 10 to
        // 30 become 70 to 90.
        if (mirrorX)
            source.moveLeft(image.width() - source.right());
        if (mirrorY)
            source.moveTop(image.height() - source.bottom());
    }
    // Only the part of the source that lies on the picture is copied, into its own place
    // in the target; the rest of the target keeps what it had.
    const QRectF existing = source.intersected(QRectF(QPointF(0, 0), QSizeF(image.size())));
    if (existing.isEmpty())
        return;
    const double scaleX = target.width() / source.width();
    const double scaleY = target.height() / source.height();
    // A source from -10 to 10 on a target 200 wide has scale 10; the existing half, 0 to 10, fills
    // the target from 100 to 200.
    const QRectF part(target.left() + (existing.left() - source.left()) * scaleX,
                      target.top() + (existing.top() - source.top()) * scaleY, existing.width() * scaleX,
                      existing.height() * scaleY);
    // Comes after the early returns, so a picture with nothing to show does not start a pending
    // page.
    beforeDrawing();
    drawImage(part, image, existing);
}

void Surface::PaintWidget(QWidget& widget, double x, double y)
{
    PaintPicture(Picture::FromWidget(widget), x, y);
}

void Surface::Cls()
{
    clearPage(backColor_);
    positionTwips_ = QPointF(0, 0);
}

// --- Pages -----------------------------------------------------------------------------

void Surface::NewPage()
{
    // The page asked for takes the place of the pending one; otherwise the next drawing would
    // start a second page and leave this one empty.
    pageBreakPending_ = false;
    startNewPage();
    ++page_;
    positionTwips_ = QPointF(0, 0);
}

bool Surface::EndDoc()
{
    // A break with nothing drawn after it is dropped, so no empty last page goes out.
    pageBreakPending_ = false;
    QString error;
    const bool ended = endDocument(&error);
    // A text already set while drawing is kept over the one from the end of the document.
    if (!ended && errorText_.isEmpty())
        errorText_ = error;
    // An error noted while drawing fails the document even when the device ends it well. The text
    // then stays readable, and a success clears it.
    const bool ok = ended && !deviceFailed_;
    deviceFailed_ = false;
    if (ok)
        errorText_.clear();
    page_ = 1;
    positionTwips_ = QPointF(0, 0);
    return ok;
}

void Surface::KillDoc()
{
    pageBreakPending_ = false;
    // Runs before the page and position are reset; a device failure of the dropped document does
    // not count against the next one.
    abortDocument();
    deviceFailed_ = false;
    page_ = 1;
    positionTwips_ = QPointF(0, 0);
}

void Surface::setDeviceError(const QString& text)
{
    // The first failure's text is kept, so later ones in the same document do not hide it.
    if (!deviceFailed_)
        errorText_ = text;
    deviceFailed_ = true;
}

} // namespace printing
