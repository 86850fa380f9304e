// The printouts measure with the program's own fonts, never with a desktop font of the same
// family: another version of "Liberation Sans" installed on the desktop (a newer package, as
// an office suite brings) changes no width, line break or page.

#include "platform/print/ProgramFonts.h"
#include "platform/print/TextMeasure.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QRawFont>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

using printing::FontStyle;
namespace TextMeasure = printing::TextMeasure;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

FontStyle style(const char* name, bool bold = false, bool italic = false)
{
    FontStyle font;
    font.name = QString::fromLatin1(name);
    font.size = 10;
    font.bold = bold;
    font.italic = italic;
    return font;
}

// Where each table of a TrueType file starts and how long it is.
struct FontTable {
    quint32 offset = 0;
    quint32 length = 0;
};

FontTable findTable(const QByteArray& font, const char tag[4])
{
    const auto* bytes = reinterpret_cast<const uchar*>(font.constData());
    const int tables = qFromBigEndian<quint16>(bytes + 4);
    for (int i = 0; i < tables; ++i) {
        const uchar* record = bytes + 12 + 16 * i;
        if (std::equal(tag, tag + 4, reinterpret_cast<const char*>(record)))
            return {qFromBigEndian<quint32>(record + 8), qFromBigEndian<quint32>(record + 12)};
    }
    return {};
}

// A font of the same family and style as `font`, as another version of it would be: every
// advance and the average character width a quarter wider, and a later font revision, so the
// desktop's font configuration prefers it to the first.
QByteArray widerNewerVersion(QByteArray font)
{
    auto* bytes = reinterpret_cast<uchar*>(font.data());
    const FontTable head = findTable(font, "head");
    const FontTable horizontalHeader = findTable(font, "hhea");
    const FontTable metrics = findTable(font, "hmtx");
    const FontTable os2 = findTable(font, "OS/2");
    if (!head.length || !horizontalHeader.length || !metrics.length || !os2.length)
        return {};
    qToBigEndian<quint32>(99u << 16, bytes + head.offset + 4);
    const int advances = qFromBigEndian<quint16>(bytes + horizontalHeader.offset + 34);
    for (int glyph = 0; glyph < advances; ++glyph) {
        uchar* advance = bytes + metrics.offset + 4 * glyph;
        qToBigEndian<quint16>(quint16(qFromBigEndian<quint16>(advance) * 5 / 4), advance);
    }
    uchar* average = bytes + os2.offset + 2;
    qToBigEndian<qint16>(qint16(qFromBigEndian<qint16>(average) * 5 / 4), average);
    return font;
}

// The figures of Liberation Sans 10 points as the lines of a child's report give them.
const QByteArray averageLine = "program average ";
const QByteArray nameLine = "program Name ";
const QByteArray desktopLine = "desktop average ";

double reported(const QList<QByteArray>& lines, const QByteArray& prefix)
{
    for (const QByteArray& line : lines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).toDouble();
    return -1;
}

} // namespace

// Every stand-in family the program's fonts cover, in each of its styles, is measured with
// the program's own file of that style, byte for byte the same font (its header, which
// carries the version, dates and checksum of that one file).
TEST(ProgramFonts, EveryStandInMeasuresWithTheProgramsOwnFile)
{
    struct Case {
        const char* windowsFamily;
        bool bold;
        bool italic;
        const char* file;
    };
    const Case cases[] = {
        {"Arial", false, false, "LiberationSans-Regular.ttf"},
        {"MS Sans Serif", true, false, "LiberationSans-Bold.ttf"},
        {"Arial", false, true, "LiberationSans-Italic.ttf"},
        {"Arial", true, true, "LiberationSans-BoldItalic.ttf"},
        {"Times New Roman", false, false, "LiberationSerif-Regular.ttf"},
        {"Times New Roman", true, false, "LiberationSerif-Bold.ttf"},
        {"Times New Roman", false, true, "LiberationSerif-Italic.ttf"},
        {"MS Serif", true, true, "LiberationSerif-BoldItalic.ttf"},
        {"Courier New", false, false, "LiberationMono-Regular.ttf"},
        {"Courier New", true, false, "LiberationMono-Bold.ttf"},
        {"Courier", false, true, "LiberationMono-Italic.ttf"},
        {"Courier New", true, true, "LiberationMono-BoldItalic.ttf"},
        {"Arial Narrow", false, false, "LiberationSansNarrow-Regular.ttf"},
        {"Arial Narrow", true, false, "LiberationSansNarrow-Bold.ttf"},
        {"Arial Narrow", false, true, "LiberationSansNarrow-Italic.ttf"},
        {"Arial Narrow", true, true, "LiberationSansNarrow-BoldItalic.ttf"},
    };
    const QStringList files = printing::programFontFiles();
    ASSERT_EQ(files.size(), int(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.windowsFamily) + (c.bold ? " bold" : "") + (c.italic ? " italic" : ""));
        const QString path = QStringLiteral(":/fonts/") + QString::fromLatin1(c.file);
        ASSERT_TRUE(files.contains(path));
        const QRawFont own(fileBytes(path), 200);
        ASSERT_TRUE(own.isValid());
        const QRawFont measured =
            QRawFont::fromFont(printing::twipFont(style(c.windowsFamily, c.bold, c.italic)));
        EXPECT_EQ(measured.fontTable("head"), own.fontTable("head"));
        EXPECT_EQ(measured.styleName(), own.styleName());
    }
}

// A newer, wider "Liberation Sans" on the desktop: the desktop's own fonts then give other
// figures (the test first makes sure of that), while the program's measurements keep
// the figures of its own font, exactly as on a desktop without it, also when they are the first
// to ask for a font. Copies of this executable run under a font configuration whose only font
// is the wider one.
TEST(ProgramFonts, ADesktopVersionOfTheSameFamilyChangesNoMeasurement)
{
    const QByteArray wider =
        widerNewerVersion(fileBytes(QStringLiteral(":/fonts/LiberationSans-Regular.ttf")));
    ASSERT_FALSE(wider.isEmpty());
    const QDir folder(testsupport::programFolder());
    ASSERT_TRUE(folder.mkpath(QStringLiteral("desktop-fonts")));
    QFile font(folder.filePath(QStringLiteral("desktop-fonts/LiberationSans-Regular.ttf")));
    ASSERT_TRUE(font.open(QIODevice::WriteOnly));
    font.write(wider);
    font.close();
    QFile configuration(folder.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(configuration.open(QIODevice::WriteOnly));
    // The desktop's fonts are that folder alone: its newer version takes the place of the one
    // the program carries, as a newer package of the family replaces the older one. (With the
    // system's fonts beside it, which of two faces of one family and style the desktop takes is
    // not fixed.)
    configuration.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                        "  <dir>" +
                        folder.filePath(QStringLiteral("desktop-fonts")).toUtf8() + "</dir>\n  <cachedir>" +
                        folder.filePath(QStringLiteral("font-cache")).toUtf8() +
                        "</cachedir>\n</fontconfig>\n");
    configuration.close();

    // Two children take that font configuration from their start environment: one measures
    // with the desktop's fonts alone, the other with the program's measurements first of all,
    // before anything else has asked for a font.
    const auto childLines = [&](const QString& work) {
        const QByteArray previous = qgetenv("FONTCONFIG_FILE");
        const bool hadPrevious = qEnvironmentVariableIsSet("FONTCONFIG_FILE");
        qputenv("FONTCONFIG_FILE", configuration.fileName().toUtf8());
        testsupport::ChildProcess child(QStringLiteral("ProgramFonts.DISABLED_MeasureAsTheChild"), work);
        if (hadPrevious)
            qputenv("FONTCONFIG_FILE", previous);
        else
            qunsetenv("FONTCONFIG_FILE");
        EXPECT_TRUE(child.waitForEnd(60000));
        return child.lines();
    };
    const QList<QByteArray> desktopLines = childLines(QStringLiteral("desktop"));
    const QList<QByteArray> lines = childLines(QStringLiteral("program"));

    // The program's Liberation Sans 10 points (200 twips) has an average character width of
    // 1208 units of 2048; the child, with the wider font on its desktop, measures exactly what
    // this process measures without it.
    const double average = TextMeasure::averageCharWidth(style("Arial"));
    const double name = TextMeasure::width(style("Arial"), QStringLiteral("Name"));
    ASSERT_NEAR(average, 1208 / 2048.0 * 200, 0.01);
    // The desktop's fonts give another width in the child (the wider version, or another one
    // the desktop holds), or the test shows nothing.
    const double desktop = reported(desktopLines, desktopLine);
    ASSERT_GT(desktop, 0) << desktopLines.join('\n').toStdString();
    ASSERT_GT(std::abs(desktop - average), 1) << "the desktop measures with the program's own font";
    EXPECT_NEAR(reported(lines, averageLine), average, 1e-4);
    EXPECT_NEAR(reported(lines, nameLine), name, 1e-4);
}

// The children of the test above: what the desktop's fonts give for the family, or what the
// program's measurements give.
TEST(ProgramFonts, DISABLED_MeasureAsTheChild)
{
    const QString work = testsupport::childWork();
    if (work == QStringLiteral("desktop")) {
        QFont desktop(QStringLiteral("Liberation Sans"));
        desktop.setPixelSize(200);
        desktop.setHintingPreference(QFont::PreferNoHinting);
        desktop.setStyleStrategy(QFont::ForceOutline);
        testsupport::tellParent(desktopLine +
                                QByteArray::number(QFontMetricsF(desktop).averageCharWidth(), 'f', 6));
    } else if (work == QStringLiteral("program")) {
        testsupport::tellParent(averageLine +
                                QByteArray::number(TextMeasure::averageCharWidth(style("Arial")), 'f', 6));
        testsupport::tellParent(
            nameLine +
            QByteArray::number(TextMeasure::width(style("Arial"), QStringLiteral("Name")), 'f', 6));
    } else {
        GTEST_SKIP();
    }
}
