#pragma once

#include "core/DatabaseHandles.h"
#include "platform/print/RecordingSurface.h"
#include "platform/print/TextMeasure.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>

// What every printout is checked against: a person whose name fills its 40 characters and
// a letterhead of five lines, taller than the place the page templates keep for it, and
// that no two texts of a printout stand over each other.
namespace windowtest {

// A name of exactly 40 characters, Turkish letters among them.
inline QString fortyCharacterName()
{
    return QStringLiteral("MUHAMMED ŞÜKRÜ ABDURRAHMANOĞLU ÇAĞLAYANÇ");
}

// Data/Baslik.rtf of five lines in Arial 12 and 14, the rendered letterhead (4800 twips wide)
// and a logo of 960 x 720 twips.
inline void writeFiveLineLetterhead()
{
    QFile rtf(dataPath(QStringLiteral("Baslik.rtf")));
    if (rtf.open(QIODevice::WriteOnly))
        rtf.write("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fcharset162 Arial;}}"
                  "\\pard\\f0\\fs28\\b Corvane Klini\\'f0i\\b0\\par"
                  "\\fs24 Dr. Ay\\'fee \\'d6zt\\'fcrk\\par"
                  "Kardiyoloji Uzman\\'fd\\par"
                  "Atat\\'fcrk Caddesi No: 12 Kad\\'fdk\\'f6y \\'ddstanbul\\par"
                  "Tel: 0216 555 12 34\\par}");
    rtf.close();
    const auto picture = [](const QString& file, QSize twips, const char* format) {
        QImage image(twips.width() / 15, twips.height() / 15, QImage::Format_RGB32);
        image.fill(QColor(20, 60, 160));
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.save(dataPath(file), format);
    };
    picture(QStringLiteral("Baslik.bmp"), QSize(4800, 1500), "BMP");
    picture(QStringLiteral("Baslik.ico"), QSize(960, 720), "ICO");
}

// Where a recorded text stands: its top left, its width and the line height of its font.
inline QRectF textRect(const printing::RecordingSurface::Operation& text)
{
    return QRectF(text.at, QSizeF(printing::TextMeasure::width(text.font, text.text),
                                  printing::TextMeasure::lineHeight(text.font)));
}

// The texts a recording drew over one another on the same page, each pair as
// "page p: 'a' at (x, y) over 'b' at (x, y)": their rectangles (width and line height) share
// more than a twip each way. Blank texts print nothing and are left out.
inline QStringList overprintedTexts(const printing::RecordingSurface& surface)
{
    using Operation = printing::RecordingSurface::Operation;
    QList<const Operation*> texts;
    for (const Operation& operation : surface.operations())
        if (operation.kind == printing::RecordingSurface::Kind::Text && !operation.text.trimmed().isEmpty())
            texts.append(&operation);
    std::stable_sort(texts.begin(), texts.end(), [](const Operation* a, const Operation* b) {
        return a->page != b->page ? a->page < b->page : a->at.y() < b->at.y();
    });
    constexpr double sliver = 1;
    const auto where = [](const Operation& text) {
        return QStringLiteral("'%1' at (%2, %3)").arg(text.text).arg(text.at.x()).arg(text.at.y());
    };
    QStringList found;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QRectF first = textRect(*texts[i]);
        for (qsizetype j = i + 1; j < texts.size() && texts[j]->page == texts[i]->page; ++j) {
            const QRectF second = textRect(*texts[j]);
            if (second.top() >= first.bottom() - sliver)
                break;
            const QRectF shared = first.intersected(second);
            if (shared.width() > sliver && shared.height() > sliver)
                found << QStringLiteral("page %1: %2 over %3")
                             .arg(texts[i]->page)
                             .arg(where(*texts[i]), where(*texts[j]));
        }
    }
    return found;
}

} // namespace windowtest
