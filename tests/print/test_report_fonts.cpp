// A printing window's own font and colour go onto the printer, onto the preview page and
// onto the selection of its report box, with bold forced on for captions.

#include "PrintTestSupport.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/print/WinColor.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/Windows.h"
#include "print/ReportFont.h"
#include "print/frmprewive.h"

using namespace printtest;

namespace {

struct FontCase {
    const char* name;
    const char* family;
    double size;
    bool bold;
    bool italic;
    bool underline;
    bool strikethru;
    QRgb color;
};

void PrintTo(const FontCase& c, std::ostream* out)
{
    *out << c.name;
}

class WindowFonts : public PrintTest, public ::testing::WithParamInterface<FontCase> {};

// The window's font reaches the printer, the preview page and the report box alike: name,
// size with its fraction, the four effects and the colour. Captions (kalinyazisec) are bold
// whatever the window has; values (yazifontusec) take the window's own bold.
TEST_P(WindowFonts, ReachPrinterPreviewAndReportBox)
{
    const FontCase& look = GetParam();
    SampleReportWindow window;
    printing::FontStyle expected;
    expected.name = QString::fromLatin1(look.family);
    expected.size = look.size;
    expected.bold = look.bold;
    expected.italic = look.italic;
    expected.underline = look.underline;
    expected.strikethru = look.strikethru;
    window.setFont(printing::qtFontOf(expected));
    setReportColour(window, printing::winFromColor(QColor(look.color)));

    yaziciyaformfontu(window);
    EXPECT_EQ(printing::Printer().Font(), expected);
    EXPECT_EQ(printing::Printer().ForeQColor(), QColor(look.color));

    onizlemeyeformfontu(window);
    printing::PictureBox& page = *ui::Windows::get<frmprewive>().piconiz;
    EXPECT_EQ(page.Font(), expected);
    EXPECT_EQ(page.ForeQColor(), QColor(look.color));

    richtext::RichTextBox& box = *window.Yazı;
    kalinyazisec(window, box);
    box.SetSelText(QStringLiteral("Tanı : "));
    yazifontusec(window, box);
    box.SetSelText(QStringLiteral("normal"));
    const std::vector<richtext::WalkCharacter> walk = box.CharacterWalk();
    printing::FontStyle caption = expected;
    caption.bold = true;
    EXPECT_EQ(walk.front().font, caption);
    EXPECT_EQ(walk[8].font, expected);
    for (const auto& step : {walk.front(), walk[8]})
        EXPECT_EQ(QColor::fromRgb(qRed(look.color), qGreen(look.color), qBlue(look.color)),
                  QColor(step.color & 0xff, (step.color >> 8) & 0xff, (step.color >> 16) & 0xff));
}

const FontCase kFonts[] = {
    {"PlainWindowFont", "Arial", 10, false, false, false, false, qRgb(0, 0, 0)},
    {"FractionalSize", "Times New Roman", 9.75, false, true, false, false, qRgb(0, 0, 0)},
    {"ColouredUnderlined", "Arial", 12, false, false, true, false, qRgb(200, 30, 40)},
    {"BoldStruckThrough", "Courier New", 8.25, true, false, false, true, qRgb(0, 90, 0)},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowFonts, ::testing::ValuesIn(kFonts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
