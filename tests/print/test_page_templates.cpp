// The ten page templates printed from a record window: which elements each page carries and
// where they stand on the printer's page.

#include "PrintTestSupport.h"
#include "app/ProgramVariables.h"
#include "platform/print/TextMeasure.h"
#include "print/ReportCommands.h"

#include <QLabel>
#include <cmath>

using namespace printtest;

namespace {

struct TemplateCase {
    const char* name;
    int number;
    bool letterhead;
    bool nameLine;
    double bodyTop; // where the two empty lines above the body begin
    bool signature;
};

void PrintTo(const TemplateCase& page, std::ostream* out)
{
    *out << page.name;
}

class PageTemplates : public PrintTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(PageTemplates, PrintTheirElementsAtTheirPlaces)
{
    const TemplateCase& page = GetParam();
    writeSimpleLetterhead(4800, QSize(960, 720));
    imzametni = QStringLiteral("Dr. Kemal Öztürk\r\nKardiyoloji");
    SampleReportWindow window;
    window.lblisim->setText(QStringLiteral("Ayşe Yılmaz**"));
    window.fields = {{QStringLiteral("Şikayet"), QStringLiteral("Baş ağrısı")}};
    window.setTemplate(page.number);
    printing::RecordingSurface& printer = recordingPrinter();

    reportPrintCommand(window);

    const double line = printing::TextMeasure::lineHeight(arial(10));
    // Logo and letterhead text: the logo centred over the rendered letterhead's 4800 twips
    // from the margin, the text right under the logo.
    const QList<Operation> images = imageOperations(printer);
    const Operation* letterhead = findText(printer, QStringLiteral("Corvane Kliniği"));
    if (page.letterhead) {
        ASSERT_EQ(images.size(), 1);
        EXPECT_EQ(images[0].at, QPointF(3120, 300));
        EXPECT_EQ(images[0].size, QSizeF(960, 720));
        ASSERT_NE(letterhead, nullptr);
        EXPECT_EQ(letterhead->at, QPointF(1200, 1020));
    } else {
        EXPECT_TRUE(images.isEmpty());
        EXPECT_EQ(letterhead, nullptr);
    }

    // Name and date line at Y 2100: the caption at the margin, ": " and the name without its
    // asterisks at the next print zone, the date at X 7000.
    const Operation* caption = findText(printer, QStringLiteral("İsim"));
    const Operation* name = findText(printer, QStringLiteral(": Ayşe Yılmaz"));
    const Operation* date = findText(printer, QStringLiteral("15.03.2024"));
    if (page.nameLine) {
        ASSERT_TRUE(caption && name && date);
        EXPECT_EQ(caption->at, QPointF(1200, 2100));
        const double zone = 14 * printing::TextMeasure::averageCharWidth(arial(10));
        const double afterCaption = 1200 + printing::TextMeasure::width(arial(10), QStringLiteral("İsim"));
        EXPECT_NEAR(name->at.x(), (std::floor(afterCaption / zone) + 1) * zone, 0.01);
        EXPECT_EQ(name->at.y(), 2100);
        EXPECT_EQ(date->at, QPointF(7000, 2100));
        EXPECT_FALSE(drawnText(printer).contains(QStringLiteral("Yılmaz*")));
    } else {
        EXPECT_EQ(caption, nullptr);
        EXPECT_EQ(date, nullptr);
    }

    // The body two empty lines of the window's font below its start, at the margin.
    const Operation* body = findText(printer, QStringLiteral("Şikayet : Baş ağrısı"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->at.x(), 1200);
    EXPECT_NEAR(body->at.y(), page.bodyTop + 2 * line, 0.01);
    EXPECT_TRUE(body->font.bold);

    // The signature 200 below the body's line, its wider line ending at X 8000 in the
    // window's font, the second line one line lower at the same X.
    const Operation* signature = findText(printer, QStringLiteral("Dr. Kemal Öztürk"));
    const Operation* department = findText(printer, QStringLiteral("Kardiyoloji"));
    if (page.signature) {
        ASSERT_TRUE(signature && department);
        const double wider = printing::TextMeasure::width(arial(10), QStringLiteral("Dr. Kemal Öztürk"));
        EXPECT_NEAR(signature->at.x(), 8000 - wider, 0.01);
        EXPECT_NEAR(signature->at.y(), body->at.y() + line + 200, 0.01);
        EXPECT_NEAR(department->at.x(), 8000 - wider, 0.01);
        EXPECT_GT(department->at.y(), signature->at.y());
    } else {
        EXPECT_EQ(signature, nullptr);
    }
    EXPECT_EQ(printer.operations().last().kind, Kind::EndDoc);
}

// clang-format off
const TemplateCase kTemplates[] = {
    {"Text", 0, false, false, 300, false},
    {"TopSpace", 1, false, false, 2700, false},
    {"NameAndDate", 2, false, true, 2700, false},
    {"LetterheadNameAndDate", 3, true, true, 2700, false},
    {"Letterhead", 4, true, false, 2700, false},
    {"Signature", 5, false, false, 300, true},
    {"TopSpaceSignature", 6, false, false, 2700, true},
    {"NameDateSignature", 7, false, true, 2700, true},
    {"LetterheadSignature", 8, true, false, 2700, true},
    {"AllFour", 9, true, true, 2700, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Ten, PageTemplates, ::testing::ValuesIn(kTemplates),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
