#include "platform/print/TextMeasure.h"

#include "platform/print/ProgramFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <algorithm>
#include <memory>

namespace printing {
namespace {

const QString fallbackFamily = QStringLiteral("Liberation Sans");
constexpr double kLargestSizeTwips = 2048 * 20.0;

} // namespace

// Windows families of the printouts and windows, and the metric-compatible (or nearest)
// families that stand in for them: the program's own fonts (ProgramFonts.h), and DejaVu Sans
// of the desktop for the two families no Liberation font matches.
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
    // Only the program's own families print as they are named: a desktop font of another
    // workstation, installed here or not, prints in the one fallback, so every workstation
    // breaks its lines and pages alike.
    for (const QString& family : programFontFamilies())
        if (family.compare(windowsFamily.trimmed(), Qt::CaseInsensitive) == 0)
            return family;
    return fallbackFamily;
}

bool printsAsNamed(const QString& family)
{
    const QString key = family.trimmed().toLower();
    if (key.isEmpty())
        return false;
    if (windowsFamilyStandIns().contains(key))
        return true;
    const QStringList own = programFontFamilies();
    return std::any_of(own.cbegin(), own.cend(), [&family](const QString& programFamily) {
        return programFamily.compare(family.trimmed(), Qt::CaseInsensitive) == 0;
    });
}

namespace {

QFont makeTwipFont(const FontStyle& style)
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

// A font's Qt font, its metrics and the widths of the single characters measured so far.
// The printouts draw and measure one character at a time, each in its own font, so the
// same few fonts and characters are asked for thousands of times a page.
struct MeasuredFont {
    explicit MeasuredFont(const FontStyle& style) : font(makeTwipFont(style)), metrics(font) {}
    QFont font;
    QFontMetricsF metrics;
    QHash<char16_t, double> characterWidths;
    std::optional<QRawFont> raw;
    QHash<char16_t, std::optional<QGlyphRun>> glyphs;
};

MeasuredFont& measured(const FontStyle& style)
{
    // Few fonts appear in a program's printouts; the table is emptied if ever it grows large.
    // It is never destroyed: fonts must not outlive the application's font database, and
    // the process's end frees it all the same.
    static auto* fonts = new QHash<FontStyle, std::shared_ptr<MeasuredFont>>();
    static constexpr qsizetype kMostFonts = 256;
    const auto found = fonts->constFind(style);
    if (found != fonts->constEnd())
        return **found;
    // The first font made: measured with the program's own fonts, never the desktop's.
    useProgramFonts();
    if (fonts->size() >= kMostFonts)
        fonts->clear();
    return **fonts->insert(style, std::make_shared<MeasuredFont>(style));
}

} // namespace

QFont twipFont(const FontStyle& style)
{
    return measured(style).font;
}

std::optional<QGlyphRun> characterGlyph(const FontStyle& style, QChar character)
{
    MeasuredFont& look = measured(style);
    const auto known = look.glyphs.constFind(character.unicode());
    if (known != look.glyphs.constEnd())
        return *known;
    if (!look.raw)
        look.raw = QRawFont::fromFont(look.font);
    std::optional<QGlyphRun> glyph;
    const QList<quint32> indexes = look.raw->glyphIndexesForString(QString(character));
    if (look.raw->isValid() && indexes.size() == 1 && indexes.front() != 0) {
        QGlyphRun run;
        run.setRawFont(*look.raw);
        run.setGlyphIndexes(indexes);
        run.setPositions({QPointF(0, 0)});
        // No underline or strike-through on the run: under a scaling transform Qt draws a
        // run's decorations at its position mapped twice (on a preview page, a stray dash near
        // the top left instead of the underline), so the painter surface draws them itself.
        glyph = run;
    }
    look.glyphs.insert(character.unicode(), glyph);
    return glyph;
}

namespace TextMeasure {

double width(const FontStyle& font, const QString& line)
{
    MeasuredFont& look = measured(font);
    if (line.size() != 1)
        return look.metrics.horizontalAdvance(line);
    const char16_t character = line.front().unicode();
    const auto known = look.characterWidths.constFind(character);
    if (known != look.characterWidths.constEnd())
        return *known;
    const double measuredWidth = look.metrics.horizontalAdvance(line);
    look.characterWidths.insert(character, measuredWidth);
    return measuredWidth;
}

double lineHeight(const FontStyle& font)
{
    return measured(font).metrics.lineSpacing();
}

double ascent(const FontStyle& font)
{
    return measured(font).metrics.ascent();
}

double averageCharWidth(const FontStyle& font)
{
    return measured(font).metrics.averageCharWidth();
}

} // namespace TextMeasure
} // namespace printing
