#include "platform/print/TextMeasure.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>

namespace printing {
namespace {

const QString fallbackFamily = QStringLiteral("Liberation Sans");
constexpr double kLargestSizeTwips = 2048 * 20.0;

} // namespace

// Windows families of the printouts and windows, and the metric-compatible (or nearest)
// families installed with the program.
const QHash<QString, QString>& windowsFamilyStandIns()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("times"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("ms serif"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("microsoft sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("system"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
    };
    return table;
}

QString installedFamily(const QString& windowsFamily)
{
    const QString key = windowsFamily.trimmed().toLower();
    const auto found = windowsFamilyStandIns().constFind(key);
    if (found != windowsFamilyStandIns().constEnd())
        return found.value();
    // Asking the font database costs far more than measuring a character, and every
    // character of a walk asks: the answers are kept.
    static QHash<QString, QString> known;
    const auto answered = known.constFind(key);
    if (answered != known.constEnd())
        return answered.value();
    const QString family = !key.isEmpty() && QFontDatabase::hasFamily(windowsFamily.trimmed())
                               ? windowsFamily.trimmed()
                               : fallbackFamily;
    known.insert(key, family);
    return family;
}

QFont twipFont(const FontStyle& style)
{
    QFont font(installedFamily(style.name));
    // One font pixel is one twip: 1 point = 20 twips. Sizes beyond the largest a font
    // dialog offers (2048 points) are drawn at that size.
    font.setPixelSize(qRound(std::clamp(style.size * 20.0, 1.0, kLargestSizeTwips)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikethru);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

namespace TextMeasure {

double width(const FontStyle& font, const QString& line)
{
    return QFontMetricsF(twipFont(font)).horizontalAdvance(line);
}

double lineHeight(const FontStyle& font)
{
    return QFontMetricsF(twipFont(font)).lineSpacing();
}

double ascent(const FontStyle& font)
{
    return QFontMetricsF(twipFont(font)).ascent();
}

double averageCharWidth(const FontStyle& font)
{
    return QFontMetricsF(twipFont(font)).averageCharWidth();
}

} // namespace TextMeasure
} // namespace printing
