/*
 * Draws a rich-text document line by line, reckoning in twips and converting to surface units only
 * when something is drawn. Line breaks and positions come from a TwipLayout copy, while text,
 * formats and pictures come from the source document, walked block by block beside it. Each run is
 * cut to the current line and goes out through drawText or PaintPicture. The surface's font,
 * colour and pagination are changed during the walk and put back before the final position is set.
 */
#include "platform/richtext/SelPrinter.h"

#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "platform/richtext/HiddenText.h"
#include "platform/richtext/RichFormat.h"
#include "platform/richtext/RtfPicture.h"
#include "platform/richtext/TwipLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <algorithm>
#include <cmath>

namespace richtext {

namespace {

// Draws text at a twip position relative to the origin, its top at `top`.
void drawText(printing::Surface& surface, const QPointF& origin, double x, double top, const QString& text,
              const CharAttributes& attributes)
{
    const QPointF at = surface.fromTwips(origin + QPointF(x, top));
    surface.SetFont(fontStyleOf(attributes));
    // An invalid colour becomes black, so such a run does not take on the colour of the run drawn
    // before it.
    surface.SetForeColor(attributes.color.isValid() ? attributes.color : QColor(Qt::black));
    surface.SetCurrentX(at.x());
    surface.SetCurrentY(at.y());
    surface.Print(printing::PrintItem(text), printing::PrintEnd::Stay);
}

} // namespace

void printDocument(const QTextDocument& document, printing::Surface& surface, double widthTwips)
{
    const TwipLayout layout(document, widthTwips);
    QPointF origin = surface.toTwips(QPointF(surface.CurrentX(), surface.CurrentY()));
    const QFont base = document.defaultFont();
    const printing::FontStyle callersFont = surface.Font();
    const QColor callersColor = surface.ForeQColor();
    // On a surface that breaks pages, a line that would pass the bottom goes on at the top of
    // a new page, the whole line together; the surface's own break, which would move single
    // runs of a line, is held off meanwhile.
    const bool paginate = surface.Paginate();
    const double pageBottom = std::abs(surface.heightToTwips(surface.ScaleHeight()));
    surface.SetPaginate(false);
    double bottom = 0;

    // Source and copy advance in step; their positions agree, so a character index found in one is
    // valid in the other.
    QTextBlock laidOut = layout.document().begin();
    for (QTextBlock block = document.begin(); block.isValid() && laidOut.isValid();
         block = block.next(), laidOut = laidOut.next()) {
        const QTextLayout* lines = laidOut.layout();
        if (!lines)
            continue;
        const QPointF blockAt = layout.document().documentLayout()->blockBoundingRect(laidOut).topLeft();
        for (int n = 0; n < lines->lineCount(); ++n) {
            const QTextLine line = lines->lineAt(n);
            const double lineTop = origin.y() + blockAt.y() + line.y();
            if (paginate && lineTop > 0 && lineTop + line.height() > pageBottom) {
                surface.NewPage();
                origin.ry() -= lineTop;
            }
            // Measured from the document's top without the origin, which is added at each drawing
            // call and may have just moved with a page break.
            const double baseline = blockAt.y() + line.y() + line.ascent();
            bottom = blockAt.y() + line.y() + line.height();
            const int lineStart = line.textStart();
            const int lineEnd = lineStart + line.textLength();
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const int fragmentStart = fragment.position() - block.position();
                // The part of the run on this line: a run over 5 to 20 on a line over 10 to 30
                // gives 10 to 20. A run that misses the line gives start >= end.
                const int start = std::max(fragmentStart, lineStart);
                const int end = std::min(fragmentStart + fragment.length(), lineEnd);
                if (start >= end)
                    continue;
                const QTextCharFormat format = fragment.charFormat();
                if (isHiddenText(format))
                    continue;
                const CharAttributes attributes = charAttributes(format, base);
                if (format.isImageFormat()) {
                    const QTextImageFormat image = format.toImageFormat();
                    QImage pixels;
                    pixels.loadFromData(pictureBytes(document, image));
                    const double width = image.width() * kTwipsPerPixel;
                    const double height = image.height() * kTwipsPerPixel;
                    // One run can hold several picture characters of equal format, so each
                    // position draws its own picture, standing on the baseline.
                    for (int i = start; i < end; ++i) {
                        const QPointF at = surface.fromTwips(
                            origin + QPointF(blockAt.x() + line.cursorToX(i), baseline - height));
                        surface.PaintPicture(printing::Picture(pixels), at.x(), at.y(),
                                             surface.widthFromTwips(width), surface.heightFromTwips(height));
                    }
                    continue;
                }
                // Runs of different sizes on one line get different tops so that they share the
                // baseline.
                const double top = baseline - printing::TextMeasure::ascent(fontStyleOf(attributes));
                // Tabs and line breaks move the position; the text between them is drawn
                // where the layout put it.
                const QString text = block.text();
                int pieceStart = start;
                // The loop includes `end` to flush the last piece, and tests i == end first so
                // that text[i] is not read there. For "ab", a tab and "cd", it draws "ab" at index
                // 2 and "cd" at index 5.
                for (int i = start; i <= end; ++i) {
                    const bool boundary = i == end || text[i] == u'\t' || text[i] == QChar::LineSeparator;
                    if (!boundary)
                        continue;
                    if (i > pieceStart)
                        drawText(surface, origin, blockAt.x() + line.cursorToX(pieceStart), top,
                                 text.mid(pieceStart, i - pieceStart), attributes);
                    pieceStart = i + 1;
                }
            }
        }
    }
    surface.SetPaginate(paginate);
    surface.SetFont(callersFont);
    surface.SetForeColor(callersColor);
    const QPointF end = surface.fromTwips(origin + QPointF(0, bottom));
    surface.SetCurrentX(end.x());
    surface.SetCurrentY(end.y());
}

} // namespace richtext
