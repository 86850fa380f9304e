// The signature under the report: placed by its widest line in the window's font, drawn in
// the chooser's signature font (record 22 of the settings file) or in what the body left.

#include "PrintTestSupport.h"
#include "app/ProgramVariables.h"
#include "data/AyarDosyasi.h"
#include "platform/print/TextMeasure.h"
#include "print/ReportCommands.h"
#include "print/SignatureFont.h"

using namespace printtest;

namespace {

void storeSignatureFont(const printing::FontStyle& font, qint32 color)
{
    ayarkaydinioku(signatureFontRecord);
    putSignatureFont(ayartamponu, font, color);
    ayarkaydiniyaz(signatureFontRecord);
}

using Signature = PrintTest;

// Record 22 written by the chooser: the signature is printed in its font and colour, bold
// and red here, whatever the body's last font; its place is still measured in the window's.
TEST_F(Signature, IsPrintedInTheChoosersFont)
{
    printing::FontStyle chosen;
    chosen.name = QStringLiteral("Times New Roman");
    chosen.size = 14;
    chosen.bold = true;
    storeSignatureFont(chosen, 255);
    imzametni = QStringLiteral("Dr. Kemal Öztürk\r\nKardiyoloji");
    SampleReportWindow window;
    window.setTemplate(5);
    window.fields = {{QStringLiteral("Tanı"), QStringLiteral("normal")}};
    printing::RecordingSurface& printer = recordingPrinter();
    reportPrintCommand(window);

    const Operation* first = findText(printer, QStringLiteral("Dr. Kemal Öztürk"));
    const Operation* second = findText(printer, QStringLiteral("Kardiyoloji"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->font, chosen);
    EXPECT_EQ(first->color, QColor(Qt::red));
    const double left = 8000 - printing::TextMeasure::width(arial(10), QStringLiteral("Dr. Kemal Öztürk"));
    EXPECT_NEAR(first->at.x(), left, 0.01);
    EXPECT_NEAR(second->at.x(), left, 0.01);
    EXPECT_NEAR(second->at.y() - first->at.y(), printing::TextMeasure::lineHeight(chosen), 0.01);
}

// Record 22 never written: the signature keeps "MS Sans Serif" with the size, effects and
// colour of the body's last character.
TEST_F(Signature, WithoutAStoredFontKeepsWhatTheBodyLeft)
{
    imzametni = QStringLiteral("Dr. Kemal Öztürk");
    SampleReportWindow window;
    QFont font = window.font();
    font.setPointSizeF(11);
    font.setItalic(true);
    window.setFont(font);
    window.setTemplate(6);
    window.fields = {{QStringLiteral("Tanı"), QStringLiteral("normal")}};
    printing::RecordingSurface& printer = recordingPrinter();
    reportPrintCommand(window);

    const Operation* signature = findText(printer, QStringLiteral("Dr. Kemal Öztürk"));
    ASSERT_NE(signature, nullptr);
    printing::FontStyle left;
    left.name = QStringLiteral("MS Sans Serif");
    left.size = 11;
    left.italic = true;
    EXPECT_EQ(signature->font, left);
}

// Blanks at a line's end are neither measured nor drawn: the line ends at X 8000.
TEST_F(Signature, IsPlacedWithoutItsTrailingBlanks)
{
    imzametni = QStringLiteral("Dr. Kemal Öztürk     \r\nKardiyoloji   ");
    SampleReportWindow window;
    window.setTemplate(5);
    printing::RecordingSurface& printer = recordingPrinter();
    reportPrintCommand(window);

    const Operation* signature = findText(printer, QStringLiteral("Dr. Kemal Öztürk"));
    ASSERT_NE(signature, nullptr);
    EXPECT_NEAR(signature->at.x(),
                8000 - printing::TextMeasure::width(arial(10), QStringLiteral("Dr. Kemal Öztürk")), 0.01);
    EXPECT_EQ(drawnText(printer), QStringLiteral("Dr. Kemal ÖztürkKardiyoloji"));
}

// An empty report on template 5: nothing in the body, the signature 200 below the two empty
// lines that follow Y 300. A number outside the templates (12, from a damaged record) has no
// heading and starts at the page's top, and being above 5 still signs.
TEST_F(Signature, StandsUnderAnEmptyBodyAndUnderUnknownTemplates)
{
    imzametni = QStringLiteral("Dr. Kemal Öztürk");
    const double line = printing::TextMeasure::lineHeight(arial(10));
    for (const auto& [number, top] : {std::pair{5, 300.0}, std::pair{12, 0.0}}) {
        SampleReportWindow window;
        window.setTemplate(number);
        printing::RecordingSurface& printer = recordingPrinter();
        reportPrintCommand(window);
        const Operation* signature = findText(printer, QStringLiteral("Dr. Kemal Öztürk"));
        ASSERT_NE(signature, nullptr) << number;
        EXPECT_NEAR(signature->at.y(), top + 2 * line + 200, 0.01) << number;
        EXPECT_EQ(textOperations(printer).size(), QStringLiteral("Dr. Kemal Öztürk").size()) << number;
    }
}

// The stored font's fields: the size rounded a half to the even neighbour, the colour as
// signed decimal text, a system colour negative.
TEST_F(Signature, StoresItsFontAsTheSettingsRecordKeepsIt)
{
    struct Row {
        double size;
        qint16 stored;
    };
    for (const Row row : {Row{10.5, 10}, Row{11.5, 12}, Row{9.75, 10}}) {
        ayarkaydi record;
        printing::FontStyle font;
        font.size = row.size;
        font.italic = true;
        putSignatureFont(record, font, 255);
        EXPECT_EQ(record.i15, row.stored) << row.size;
        EXPECT_EQ(record.i17, -1);
        EXPECT_EQ(record.i16, 0);
        EXPECT_EQ(record.s0, QStringLiteral("255"));
        EXPECT_EQ(record.formadi, QStringLiteral("frmpattern"));
    }
    ayarkaydi system;
    putSignatureFont(system, printing::FontStyle(), static_cast<qint32>(0x80000008));
    EXPECT_EQ(system.s0, QStringLiteral("-2147483640"));
}

} // namespace
