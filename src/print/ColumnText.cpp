#include "print/ColumnText.h"

#include "platform/print/TextMeasure.h"

QString textCutToWidth(const printing::FontStyle& font, const QString& text, double room)
{
    using printing::TextMeasure::width;
    if (width(font, text) <= room)
        return text;
    const QString ellipsis(QChar(0x2026));
    if (width(font, ellipsis) > room)
        return {};
    // The longest beginning that fits with the ellipsis, found by halving; widths grow with
    // the characters taken, so the search ends on the last one that fits.
    qsizetype fitting = 0;
    qsizetype tooMany = text.size();
    while (tooMany - fitting > 1) {
        const qsizetype middle = (fitting + tooMany) / 2;
        if (width(font, text.left(middle) + ellipsis) <= room)
            fitting = middle;
        else
            tooMany = middle;
    }
    // A surrogate pair is not split.
    if (fitting > 0 && text.at(fitting - 1).isHighSurrogate())
        --fitting;
    QString kept = text.left(fitting);
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    return kept + ellipsis;
}
