#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>

// Whether a PDF's text is printed in ink: its pages drawn as images (pdftoppm) and each word's box
// (pdftotext) looked at there, so a text drawn in a colour too light for white paper is found.
namespace windowtest {

inline constexpr int pdfInkDotsPerInch = 100;

// A word of a PDF page and its box in points from the page's top left.
struct PlacedWord {
    int page = 0;
    QString text;
    QRectF box;
};

// The words of a PDF with their boxes, as pdftotext places them.
inline QList<PlacedWord> placedWords(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression item(QStringLiteral(
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    QList<PlacedWord> words;
    int page = 0;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words << PlacedWord{page, match.captured(5),
                            QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                                   QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))};
    }
    return words;
}

// The pages of a PDF drawn as images at `pdfInkDotsPerInch`.
inline QList<QImage> pageImages(const QString& pdf)
{
    const QString stem = pdf + QStringLiteral("-page");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(pdfInkDotsPerInch),
                                               QStringLiteral("-png"), pdf, stem});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QList<QImage> pages;
    const QFileInfo info(stem);
    QStringList files =
        info.dir().entryList({info.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pages << QImage(info.dir().filePath(file));
    return pages;
}

// Whether a pixel is ink on white paper: it stands out from white by 3:1 or more, as black,
// dark blue and the red of a warning do and the light grey of a desktop's text does not.
inline bool isInk(const QColor& pixel)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * linear(pixel.redF()) + 0.7152 * linear(pixel.greenF()) + 0.0722 * linear(pixel.blueF());
    return 1.05 / (luminance + 0.05) >= 3.0;
}

// Whether a word's box on its page holds ink.
inline bool inked(const QImage& page, const QRectF& points)
{
    const double scale = pdfInkDotsPerInch / 72.0;
    const QRect pixels =
        QRectF(points.topLeft() * scale, points.bottomRight() * scale).toAlignedRect() & page.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (isInk(page.pixelColor(x, y)))
                return true;
    return false;
}

// The words of a printout that print too light to be read on white paper.
inline QStringList unreadWords(const QString& pdf, int* wordCount)
{
    const QList<PlacedWord> words = placedWords(pdf);
    const QList<QImage> pages = pageImages(pdf);
    *wordCount = int(words.size());
    QStringList unread;
    for (const PlacedWord& word : words) {
        if (word.text.trimmed().isEmpty())
            continue;
        if (word.page < 1 || word.page > pages.size() || !inked(pages.at(word.page - 1), word.box))
            unread << QStringLiteral("\"%1\" on page %2").arg(word.text).arg(word.page);
    }
    return unread;
}

} // namespace windowtest
