#include "prescriptions/LayoutDrawing.h"

#include "core/ProgramVariables.h"
#include "platform/print/Surface.h"

#include <QDir>

void loadLetterheadPictures(LayoutContent& content, const printing::Picture& iconFallback)
{
    const QDir folder(programyolu);
    content.icon = printing::Picture::Load(folder.filePath(QStringLiteral("Data/Baslik.ico")));
    if (content.icon.isNull())
        content.icon = iconFallback;
    content.letterhead = printing::Picture::Load(folder.filePath(QStringLiteral("Data/Baslik.bmp")));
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
    surface.SetFont(scaledFont(layout.font, scale, true));
    if (layout.isShown(LayoutItem::Date))
        drawText(surface, twipsOf(layout.place(LayoutItem::Date), twipsPerMmOnSurface), content.date);
    if (layout.isShown(LayoutItem::Name))
        drawText(surface, twipsOf(layout.place(LayoutItem::Name), twipsPerMmOnSurface), content.name);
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
        const printing::FontStyle kept = surface.Font();
        surface.SetFont(scaledFont(layout.font, scale, true));
        const QString& text = item == LayoutItem::Name ? content.name : content.date;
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
