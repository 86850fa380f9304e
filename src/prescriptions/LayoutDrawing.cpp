/*
 * Draws a page layout on a surface and measures the place of its items, at whatever scale the
 * caller's twips per millimetre give. Both drawing and measuring derive one factor from that
 * figure and apply it to pictures, fonts and body, so that the small page keeps the proportions of
 * the printed one. Places are kept in millimetres and turned into twips at the moment of use.
 */
#include "prescriptions/LayoutDrawing.h"

#include "core/ProgramVariables.h"
#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "print/FreePlace.h"

#include <QDir>
#include <utility>

void loadLetterheadPictures(LayoutContent& content, const printing::Picture& iconFallback)
{
    // Only the icon has a fallback. A letterhead picture that stays null is skipped when the page
    // is drawn.
    content.icon = letterheadIconPicture();
    if (content.icon.isNull())
        content.icon = iconFallback;
    content.letterhead = letterheadTextPicture();
}

namespace {

printing::FontStyle scaledFont(printing::FontStyle font, double scale, bool heading)
{
    if (heading) {
        font.size += 2;
        font.bold = true;
    }
    font.size *= scale;
    return font;
}

QPointF twipsOf(const QPointF& mm, double twipsPerMm)
{
    return mm * twipsPerMm;
}

// The name and the date where the layout puts them; when one would be printed over the other,
// the one that stands further right (or lower) moves right of the other, or under it when the
// page has no room there.
std::pair<QPointF, QPointF> clearNameAndDate(const printing::Surface& surface, const printing::FontStyle& font,
                                             QPointF name, const QString& nameText, QPointF date,
                                             const QString& dateText, double scale)
{
    // The widths are measured in the font passed in, so it must be the one the texts are drawn
    // with.
    const double height = printing::TextMeasure::lineHeight(font);
    const QRectF nameRect(name, QSizeF(printing::TextMeasure::width(font, nameText), height));
    const QRectF dateRect(date, QSizeF(printing::TextMeasure::width(font, dateText), height));
    // Rectangles that only touch do not intersect, so texts standing edge to edge stay where they
    // are.
    if (nameText.isEmpty() || dateText.isEmpty() || !nameRect.intersects(dateRect))
        return {name, date};
    // Pairs compare x first and y only when x is equal. On a full tie the name keeps its place and
    // the date moves.
    const bool nameFirst = std::pair(name.x(), name.y()) <= std::pair(date.x(), date.y());
    const QRectF& first = nameFirst ? nameRect : dateRect;
    QRectF later = nameFirst ? dateRect : nameRect;
    const double rightEdge = surface.widthToTwips(surface.ScaleWidth());
    // With the first text ending at 3000 and a later one 1200 wide, the later starts at 3000 plus
    // the scaled gap if its end, 4200 plus that gap, is still on the page. Otherwise it keeps its
    // x and goes below.
    if (first.right() + textGap * scale + later.width() <= rightEdge)
        later.moveLeft(first.right() + textGap * scale);
    else
        later.moveTop(first.bottom());
    return nameFirst ? std::pair(name, later.topLeft()) : std::pair(later.topLeft(), date);
}

void drawText(printing::Surface& surface, const QPointF& at, const QString& text)
{
    surface.SetCurrentX(at.x());
    surface.SetCurrentY(at.y());
    surface.Print(text);
}

} // namespace

void drawPageLayout(printing::Surface& surface, const PageLayout& layout, const LayoutContent& content,
                    double twipsPerMmOnSurface)
{
    // At 28.5 twips to the millimetre the factor is 28.5 / 56.69, about 0.503; on the printer it
    // is 1.
    const double scale = twipsPerMmOnSurface / twipsPerMm;
    surface.SetForeColor(layout.color);
    const auto picture = [&](LayoutItem item, const printing::Picture& shown) {
        if (!layout.isShown(item) || shown.isNull())
            return;
        const QPointF at = twipsOf(layout.place(item), twipsPerMmOnSurface);
        surface.PaintPicture(shown, at.x(), at.y(), shown.Width() * scale, shown.Height() * scale);
    };
    picture(LayoutItem::Icon, content.icon);
    picture(LayoutItem::Letterhead, content.letterhead);
    const printing::FontStyle headingFont = scaledFont(layout.font, scale, true);
    surface.SetFont(headingFont);
    // A hidden name or date counts as empty text, so it cannot push the shown one aside.
    const QString name = layout.isShown(LayoutItem::Name) ? content.name : QString();
    const QString date = layout.isShown(LayoutItem::Date) ? content.date : QString();
    const auto [nameAt, dateAt] =
        clearNameAndDate(surface, headingFont, twipsOf(layout.place(LayoutItem::Name), twipsPerMmOnSurface), name,
                         twipsOf(layout.place(LayoutItem::Date), twipsPerMmOnSurface), date, scale);
    if (layout.isShown(LayoutItem::Date))
        drawText(surface, dateAt, content.date);
    if (layout.isShown(LayoutItem::Name))
        drawText(surface, nameAt, content.name);
    // The body font must be set before drawBody, which relies on it. The check guards a content
    // without a body, as calling an empty std::function throws.
    surface.SetFont(scaledFont(layout.font, scale, false));
    if (content.drawBody)
        content.drawBody(surface, twipsOf(layout.place(LayoutItem::Body), twipsPerMmOnSurface), scale);
}

QRectF layoutItemRect(printing::Surface& surface, const PageLayout& layout, const LayoutContent& content,
                      LayoutItem item, double twipsPerMmOnSurface)
{
    const double scale = twipsPerMmOnSurface / twipsPerMm;
    const QPointF at = twipsOf(layout.place(item), twipsPerMmOnSurface);
    QSizeF size;
    switch (item) {
    case LayoutItem::Icon:
        size = QSizeF(content.icon.Width(), content.icon.Height()) * scale;
        break;
    case LayoutItem::Letterhead:
        size = QSizeF(content.letterhead.Width(), content.letterhead.Height()) * scale;
        break;
    case LayoutItem::Name:
    case LayoutItem::Date: {
        // Measuring needs the heading font on the surface, so the caller's font is kept and put
        // back.
        const printing::FontStyle kept = surface.Font();
        surface.SetFont(scaledFont(layout.font, scale, true));
        const QString& text = item == LayoutItem::Name ? content.name : content.date;
        // Empty text has its height measured with a space, so the item keeps the height of a line.
        size =
            QSizeF(surface.TextWidth(text), surface.TextHeight(text.isEmpty() ? QStringLiteral(" ") : text));
        surface.SetFont(kept);
        break;
    }
    case LayoutItem::Body:
        size = content.bodySize ? content.bodySize() * scale : QSizeF();
        break;
    }
    // An empty item keeps a small handle so it can still be taken by the mouse.
    return QRectF(at, size.expandedTo(QSizeF(150, 150)));
}
