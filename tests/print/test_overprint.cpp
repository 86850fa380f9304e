// No printout of the engine draws one text over another, for a person whose name fills its
// 40 characters and a letterhead of five lines, taller than the place kept for it: the report
// page under every template, the list printout under every template and the patient card's
// page. What does not fit where it belongs moves down or to the right.

#include "PrintTestSupport.h"
#include "core/ProgramVariables.h"
#include "platform/richtext/RichTextBox.h"
#include "print/CardPage.h"
#include "print/ListPrintout.h"
#include "print/ReportCommands.h"
#include "support/windows/Overprint.h"

#include <string>

using namespace printtest;

namespace {

class NoOverprint : public PrintTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        windowtest::writeFiveLineLetterhead();
        imzametni = QStringLiteral("Dr. Ayşe Öztürk\r\nKardiyoloji Uzmanı");
    }
};

TEST_P(NoOverprint, TheReportPage)
{
    SampleReportWindow window;
    window.lblisim->setText(windowtest::fortyCharacterName());
    window.fields = {{QStringLiteral("Şikayet"), QStringLiteral("Göğüs ağrısı, çarpıntı")},
                     {QStringLiteral("Tanı"), QStringLiteral("Stabil angina pektoris")}};
    window.setTemplate(GetParam());
    printing::RecordingSurface& printer = recordingPrinter();
    reportPrintCommand(window);
    EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList());
}

TEST_P(NoOverprint, TheListPrintout)
{
    ListPrintout printout;
    printout.headers = {QStringLiteral("İsim"), QStringLiteral("DoğumTarihi/Cinsiyet"),
                        QStringLiteral("DoğumYeri"), QStringLiteral("email"), QStringLiteral("Telefon")};
    printout.rows = {{windowtest::fortyCharacterName(), QStringLiteral("15.03.1961  Erkek"),
                      QStringLiteral("Afyonkarahisar Merkez"),
                      QStringLiteral("muhammed.abdurrahmanoglu@example.com"),
                      QStringLiteral("0216 555 12 34 / 0532 111 22 33")}};
    printout.font.font = arial(10);
    printout.templateNumber = GetParam();
    printing::RecordingSurface& printer = recordingPrinter();
    drawListPrintout(printer, printout, printablePage);
    EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, NoOverprint, ::testing::Range(0, 10),
                         [](const auto& info) { return "Template" + std::to_string(info.param); });

using NoOverprintOnTheCard = NoOverprint;

TEST_F(NoOverprintOnTheCard, TheCardPage)
{
    richtext::RichTextBox text;
    text.SetSelFontName(QStringLiteral("Arial"));
    text.SetSelFontSize(10);
    text.SetSelText(QStringLiteral("İsim : ") + windowtest::fortyCharacterName() +
                    QStringLiteral("\nDoğum Tarihi : 15.03.1961\nAdres : Atatürk Caddesi No: 12\n"));
    CardPage card;
    card.text = &text;
    card.font.font = arial(10);
    printing::RecordingSurface& printer = recordingPrinter();
    drawCardPage(printer, card, solmarj, cardPrinterDateLeft, printableBottom);
    EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList());
}

} // namespace
