// The letterhead drawn from the files of the Data folder: the logo centred over the rendered
// letterhead's width, the text under it character by character at the margin plus each
// paragraph's indent, on the printer, on the preview page and on the main window's card.

#include "PrintTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/print/TextMeasure.h"
#include "platform/ui/Windows.h"
#include "print/Letterhead.h"
#include "print/frmprewive.h"

#include <QFile>

using namespace printtest;

namespace {

const QString rtfStart =
    QStringLiteral("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fcharset162 Arial;}}"
                   "{\\colortbl;\\red255\\green0\\blue0;}");

// Where each drawn line of a recording starts: the first character at each new Y.
QList<QPointF> lineStarts(const printing::RecordingSurface& surface)
{
    QList<QPointF> starts;
    for (const Operation& text : textOperations(surface))
        if (starts.isEmpty() || starts.last().y() != text.at.y())
            starts << text.at;
    return starts;
}

using LetterheadTest = PrintTest;

// Margin 1200, a rendered letterhead 4800 wide and a logo of 960 x 720: the logo at X 3120,
// Y 300, at its own size; the letterhead text starts at the margin right under it.
TEST_F(LetterheadTest, LogoStandsCentredOverTheRenderedLetterheadAndTheTextUnderIt)
{
    writeSimpleLetterhead(4800, QSize(960, 720));
    printing::RecordingSurface page;
    drawLogoAndLetterhead(page, 1200);
    const QList<Operation> images = imageOperations(page);
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0].at, QPointF(3120, 300));
    EXPECT_EQ(images[0].size, QSizeF(960, 720));
    EXPECT_EQ(drawnText(page), QStringLiteral("Corvane Kliniği"));
    EXPECT_EQ(lineStarts(page), QList<QPointF>{QPointF(1200, 1020)});
}

// An icon file of three sizes, the smallest first, as icon editors write them: 32-bit images
// each with its transparency mask.
QByteArray iconOfSizes(const QList<int>& sizes)
{
    const auto le16 = [](QByteArray& bytes, int value) {
        bytes.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
    };
    const auto le32 = [](QByteArray& bytes, qint64 value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((value >> shift) & 0xff));
    };
    QList<QByteArray> images;
    for (const int size : sizes) {
        QByteArray image;
        le32(image, 40);
        le32(image, size);
        le32(image, 2 * size); // the colours and the mask
        le16(image, 1);
        le16(image, 32);
        for (int field = 0; field < 6; ++field)
            le32(image, 0);
        for (int pixel = 0; pixel < size * size; ++pixel)
            image.append("\xa0\x3c\x14\xff", 4); // blue, opaque
        image.append(QByteArray(((size + 31) / 32) * 4 * size, '\0'));
        images << image;
    }
    QByteArray file;
    le16(file, 0);
    le16(file, 1);
    le16(file, int(sizes.size()));
    qint64 offset = 6 + 16 * sizes.size();
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        file.append(char(sizes[i] % 256)).append(char(0)).append(char(0)).append(char(0));
        le16(file, 1);
        le16(file, 32);
        le32(file, images[i].size());
        le32(file, offset);
        offset += images[i].size();
    }
    for (const QByteArray& image : images)
        file += image;
    return file;
}

// Of an icon file of several sizes the logo is its largest image, the sharpest on paper.
TEST_F(LetterheadTest, TheLogoIsTheLargestImageOfTheIcon)
{
    writeSimpleLetterhead(4800, QSize(960, 720));
    QFile icon(dataPath(QStringLiteral("Baslik.ico")));
    ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
    icon.write(iconOfSizes({16, 32, 64}));
    icon.close();
    printing::RecordingSurface page;
    drawLogoAndLetterhead(page, 1200);
    const QList<Operation> images = imageOperations(page);
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0].imageSize, QSize(64, 64));
}

// Without Data/Baslik.ico the main window's blank square of 480 twips keeps the logo's
// place, so the text starts at Y 780; without Data/Baslik.bmp the logo stands at the margin.
TEST_F(LetterheadTest, ABlankSquareStandsInForAMissingLogo)
{
    writeSimpleLetterhead(4800, QSize());
    printing::RecordingSurface page;
    drawLogoAndLetterhead(page, 1200);
    ASSERT_EQ(imageOperations(page).size(), 1);
    EXPECT_EQ(imageOperations(page)[0].at, QPointF(1200 + (4800 - 480) / 2, 300));
    EXPECT_EQ(imageOperations(page)[0].size, QSizeF(480, 480));
    EXPECT_EQ(lineStarts(page), QList<QPointF>{QPointF(1200, 780)});

    QFile::remove(dataPath(QStringLiteral("Baslik.bmp")));
    writeSimpleLetterhead(0, QSize(960, 720));
    printing::RecordingSurface withoutRendering;
    drawLogoAndLetterhead(withoutRendering, 1200);
    EXPECT_EQ(imageOperations(withoutRendering)[0].at, QPointF(1200, 300));
}

// A centred paragraph is drawn from the margin: the walk has no alignment step.
TEST_F(LetterheadTest, ACentredParagraphStartsAtTheMargin)
{
    writeLetterhead(rtfStart + QStringLiteral("\\pard\\qc\\f0\\fs20 Merkez\\par}"), 0, QSize());
    printing::RecordingSurface page;
    page.SetCurrentY(780);
    drawLetterheadText(page, 1200);
    EXPECT_EQ(lineStarts(page), QList<QPointF>{QPointF(1200, 780)});
}

// Paragraph 1 without indent, paragraph 2 indented 720 and wrapping: lines 1 and 2 start at
// the margin (line 2 takes the indent read at paragraph 1's line feed), line 3 at 1920. A
// 12-point bold red line is followed by 8-point black ones, and the advance after it is one
// line of its own font. The space at the wrap is not drawn.
TEST_F(LetterheadTest, LinesStartAtTheIndentReadWhereThePreviousLineEnded)
{
    const QString second = QStringLiteral("İkinci paragraf satırı uzun bir adres ve telefon bilgisi taşır");
    writeLetterhead(
        rtfStart +
            QStringLiteral("\\pard\\f0\\fs24\\b\\cf1 Kardiyoloji\\par"
                           "\\pard\\li720\\plain\\f0\\fs16 ") +
            QStringLiteral("\\u304?kinci paragraf sat\\u305?r\\u305? uzun bir adres ve telefon bilgisi "
                           "ta\\u351?\\u305?r\\par}"),
        0, QSize());
    printing::RecordingSurface page;
    page.SetCurrentY(1000);
    drawLetterheadText(page, 1200);

    const QList<QPointF> starts = lineStarts(page);
    ASSERT_EQ(starts.size(), 3);
    const double headingLine = printing::TextMeasure::lineHeight(arial(12, true));
    const double bodyLine = printing::TextMeasure::lineHeight(arial(8));
    EXPECT_EQ(starts[0], QPointF(1200, 1000));
    EXPECT_EQ(starts[1], QPointF(1200, 1000 + headingLine));
    EXPECT_EQ(starts[2], QPointF(1920, 1000 + headingLine + bodyLine));

    const QList<Operation> texts = textOperations(page);
    EXPECT_EQ(texts.first().font, arial(12, true));
    EXPECT_EQ(texts.first().color, QColor(Qt::red));
    EXPECT_EQ(texts.last().font, arial(8));
    EXPECT_EQ(texts.last().color, QColor(Qt::black));
    QString drawn = drawnText(page);
    EXPECT_EQ(drawn.size(), QStringLiteral("Kardiyoloji").size() + second.size() - 1);
    QString expected = QStringLiteral("Kardiyoloji") + second;
    EXPECT_EQ(drawn.remove(u' '), expected.remove(u' '));
}

struct NothingCase {
    const char* name;
    const char* rtf; // nullptr: no file
};

void PrintTo(const NothingCase& c, std::ostream* out)
{
    *out << c.name;
}

class LetterheadWithoutText : public PrintTest, public ::testing::WithParamInterface<NothingCase> {};

// A missing file, one that is not rich text, and a document without characters draw no
// text, show no message and leave the position where the caller put it.
TEST_P(LetterheadWithoutText, DrawsNothingAndKeepsThePosition)
{
    if (GetParam().rtf)
        writeLetterhead(QString::fromLatin1(GetParam().rtf), 0, QSize());
    printing::RecordingSurface page;
    page.SetCurrentX(1200);
    page.SetCurrentY(780);
    drawLetterheadText(page, 1200);
    EXPECT_TRUE(textOperations(page).isEmpty());
    EXPECT_EQ(page.CurrentX(), 1200);
    EXPECT_EQ(page.CurrentY(), 780);
}

const NothingCase kNothing[] = {
    {"MissingFile", nullptr},
    {"NotRichText", "Corvane"},
    {"NoCharacters", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}}"},
};

INSTANTIATE_TEST_SUITE_P(Letterhead, LetterheadWithoutText, ::testing::ValuesIn(kNothing),
                         [](const auto& info) { return std::string(info.param.name); });

// A letterhead longer than the page stops after the first line end that passes the page's
// height; nothing is drawn below it.
TEST_F(LetterheadTest, ALetterheadLongerThanThePageStopsBelowIt)
{
    QString rtf = rtfStart + QStringLiteral("\\pard\\f0\\fs20 ");
    for (int i = 0; i < 400; ++i)
        rtf += QStringLiteral("Satir %1\\par ").arg(i);
    writeLetterhead(rtf + QStringLiteral("}"), 0, QSize());
    printing::RecordingSurface page;
    page.SetCurrentY(300);
    drawLetterheadText(page, 1200);
    const QList<Operation> texts = textOperations(page);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_LE(texts.last().at.y(), page.Height());
    EXPECT_GT(page.CurrentY(), page.Height());
    EXPECT_LT(page.CurrentY(), page.Height() + printing::TextMeasure::lineHeight(arial(10)) + 1);
    for (const Operation& operation : page.operations())
        EXPECT_NE(operation.kind, Kind::NewPage);
}

// A letterhead of a table of 16,000 rows draws its first rows down the page and stops below it,
// as a short one does; the same letterhead written again with other words of the same length
// draws those on the next printout, and the card shows them too.
TEST_F(LetterheadTest, ALongTableLetterheadDrawsItsPageAndAWrittenOneShowsNext)
{
    const auto table = [](const QString& word) {
        QString rtf = rtfStart + QStringLiteral("\\pard\\f0\\fs20 ");
        for (int i = 0; i < 16000; ++i)
            rtf += QStringLiteral("\\trowd\\cellx1200\\cellx2400\\pard\\intbl %1\\cell %2\\cell\\row ")
                       .arg(word)
                       .arg(i, 5, 10, QLatin1Char('0'));
        return rtf + QStringLiteral("\\pard\\par}");
    };
    const auto drawnText = [] {
        printing::RecordingSurface page;
        page.SetCurrentY(300);
        drawLetterheadText(page, 1200);
        QString text;
        for (const Operation& operation : textOperations(page)) {
            EXPECT_LE(operation.at.y(), page.Height());
            text += operation.text;
        }
        EXPECT_GT(page.CurrentY(), page.Height());
        return text;
    };
    writeLetterhead(table(QStringLiteral("Kalem")), 0, QSize());
    const QString first = drawnText();
    EXPECT_TRUE(first.startsWith(QStringLiteral("Kalem00000Kalem00001"))) << first.left(60).toStdString();
    EXPECT_FALSE(first.contains(QStringLiteral("15999")));
    writeLetterhead(table(QStringLiteral("Silgi")), 0, QSize());
    const QString second = drawnText();
    EXPECT_TRUE(second.startsWith(QStringLiteral("Silgi00000"))) << second.left(60).toStdString();
    EXPECT_EQ(second.size(), first.size());
}

// basligiyazdir and basligionizle draw the same lines at the program's margin, on the
// printer and on the preview page.
TEST_F(LetterheadTest, PrinterAndPreviewPageGetTheSameLetterhead)
{
    writeSimpleLetterhead();
    solmarj = 1500;
    printing::RecordingSurface& printer = recordingPrinter();
    printer.SetCurrentY(780);
    basligiyazdir();
    EXPECT_EQ(lineStarts(printer), QList<QPointF>{QPointF(1500, 780)});

    frmprewive& preview = ui::Windows::get<frmprewive>();
    preview.piconiz->SetSizeTwips(12000, 17000);
    preview.piconiz->SetCurrentY(780);
    basligionizle();
    EXPECT_NEAR(preview.piconiz->CurrentX(), printer.CurrentX(), 1e-6);
    // Dark pixels of the text where the printer drew it.
    int dark = 0;
    const QImage& image = preview.piconiz->image();
    for (int y = 780 / 15; y < 780 / 15 + 18; ++y)
        for (int x = 1500 / 15; x < 1500 / 15 + 120; ++x)
            dark += image.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 30);
}

// The main window's card shows the letterhead rendered on the background of its container;
// without a letterhead file only the background stays.
TEST_F(LetterheadTest, TheCardShowsTheLetterheadOnItsContainersBackground)
{
    QWidget container;
    container.resize(220, 136);
    QPalette green = container.palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    container.setPalette(green);
    container.setAutoFillBackground(true);
    printing::PictureBox card(&container);
    card.SetSizeTwips(3315, 1575);

    baslikresmiyukle(card, container);
    EXPECT_EQ(card.image().pixelColor(150, 60), QColor(0, 128, 0));

    writeLetterhead(rtfStart + QStringLiteral("\\pard\\f0\\fs40\\b WWWWWWWW\\par}"), 0, QSize());
    baslikresmiyukle(card, container);
    int dark = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 150; ++x)
            dark += card.image().pixelColor(x, y).lightness() < 40;
    EXPECT_GT(dark, 100);
    EXPECT_EQ(card.image().pixelColor(200, 100), QColor(0, 128, 0));
}

} // namespace
