// The results window's printout: the grid under the template's heading as a table, the
// heading row bold and underlined, continuing on a second page instead of running off the
// first.

#include "LaboratoryFixture.h"
#include "core/ProgramVariables.h"
#include "laboratory/frmtest.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "print/frmpreview1.h"
#include "recordkit/WindowReportFont.h"
#include "support/windows/Overprint.h"

#include <QAction>
#include <gtest/gtest.h>
#include <map>

using namespace labtest;

namespace {

using Kind = printing::RecordingSurface::Kind;

const QString printoutPerson = QStringLiteral("Ayşe Tan**");

printing::RecordingSurface& recordingPrinter()
{
    auto surface = std::make_unique<printing::RecordingSurface>();
    printing::RecordingSurface& recording = *surface;
    printing::InstallPrinter(std::move(surface));
    return recording;
}

class ResultsPrintout : public LaboratoryTest {
protected:
    void SetUp() override
    {
        LaboratoryTest::SetUp();
        putOnCard(printoutPerson);
        for (int n = 1; n <= 80; ++n)
            addResult({printoutPerson, QDate(2024, 1, 1).addDays(n),
                       QStringLiteral("T%1").arg(n, 2, 10, QLatin1Char('0')), QString::number(n),
                       QStringLiteral("u"), QStringLiteral("10"), QStringLiteral("70")});
    }
};

TEST_F(ResultsPrintout, EightyResultsContinueOnASecondPageInGridOrder)
{
    printing::RecordingSurface& printer = recordingPrinter();
    frmtest& window = openResults();
    printing::FontStyle font = windowFontStyle(window);
    font.name = QStringLiteral("Arial");
    font.size = 12;
    setWindowReportFont(window, font, 0);
    window.lblsablonno->setText(QStringLiteral("7")); // name line and signature

    window.menuItem(QStringLiteral("mnuyazdır"))->trigger();

    // Each test name is printed once, in the grid's order, the first ones on page 1 and the
    // rest on page 2; nothing is printed below the foot of the printable page.
    // The columns stand where the heading row puts them.
    std::vector<double> columnX;
    for (const auto& op : printer.operations())
        if (op.kind == Kind::Text && op.page == 1 && op.font.underline)
            columnX.push_back(op.at.x());
    ASSERT_GE(columnX.size(), 3u);
    std::map<int, QStringList> namesByPage;
    double lowest = 0;
    bool headerBoldUnderlined = false;
    for (const auto& op : printer.operations()) {
        if (op.kind != Kind::Text)
            continue;
        lowest = std::max(lowest, op.at.y());
        if (op.text.size() == 3 && op.text.startsWith(u'T') && op.at.x() == columnX[1])
            namesByPage[op.page] << op.text;
        if (op.text == QStringLiteral("Test") && op.page == 1)
            headerBoldUnderlined = op.font.bold && op.font.underline;
    }
    ASSERT_EQ(namesByPage.size(), 2u);
    QStringList all = namesByPage[1] + namesByPage[2];
    QStringList expected;
    for (int n = 1; n <= 80; ++n)
        expected << QStringLiteral("T%1").arg(n, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(all, expected);
    EXPECT_GT(namesByPage[1].size(), 40);
    EXPECT_TRUE(headerBoldUnderlined);
    EXPECT_LT(lowest, printing::RecordingSurface::a4HeightTwips - 2 * printing::RecordingSurface::edgeTwips);

    // The marks reach the paper: 5 is low, 75 would be high but the grid stops at 80 ≥ 71.
    QStringList results;
    for (const auto& op : printer.operations())
        if (op.kind == Kind::Text && op.at.x() == columnX[2])
            results << op.text;
    EXPECT_TRUE(results.contains(QStringLiteral("5 L")));
    EXPECT_TRUE(results.contains(QStringLiteral("71 H")));
    EXPECT_TRUE(results.contains(QStringLiteral("40   ")));

    // The name line carries the name without its stars, on both pages.
    int nameLines = 0;
    for (const auto& op : printer.operations())
        if (op.kind == Kind::Text && op.text == QStringLiteral("Ayşe Tan"))
            ++nameLines;
    EXPECT_EQ(nameLines, 2);
    EXPECT_EQ(printer.operations().back().kind, Kind::EndDoc);
}

TEST_F(ResultsPrintout, ThePreviewShowsTheSamePagesInTheMultiPagePreview)
{
    recordingPrinter();
    frmtest& window = openResults();
    printing::FontStyle font = windowFontStyle(window);
    font.name = QStringLiteral("Arial");
    font.size = 12;
    setWindowReportFont(window, font, 0);
    int pages = 0;
    ui::testing::answerModal<frmpreview1>([&pages](frmpreview1& preview) {
        pages = preview.pageCount();
        preview.close();
    });
    window.menuItem(QStringLiteral("mnuonizleme"))->trigger();
    EXPECT_EQ(pages, 2);
}

// No text of the results printout stands over another under any template, for a person whose
// name fills its 40 characters, a letterhead of five lines and results with long test names,
// units and limits.
TEST_F(LaboratoryTest, ResultsPrintoutOverprintsNothingUnderAnyTemplate)
{
    const QString name = windowtest::fortyCharacterName();
    putOnCard(name);
    addResult({name, QDate(2024, 6, 1), QStringLiteral("Thyroid Stimulating Hormone Ultrasensitive"),
               QStringLiteral("1234567,891 yüksek bulundu, tekrarı önerilir"), QStringLiteral("mIU/ml/lt."),
               QStringLiteral("0,27000000"), QStringLiteral("4,20000000")});
    addResult({name, QDate(2024, 6, 2), QStringLiteral("Glucose"), QStringLiteral("95"), QStringLiteral("mg/dl"),
               QStringLiteral("70"), QStringLiteral("110")});
    windowtest::writeFiveLineLetterhead();
    imzametni = QStringLiteral("Dr. Ayşe Öztürk\r\nBiyokimya Uzmanı");
    for (int number = 0; number <= 9; ++number) {
        printing::RecordingSurface& printer = recordingPrinter();
        frmtest& window = openResults();
        window.lblsablonno->setText(QString::number(number));
        window.menuItem(QStringLiteral("mnuyazdır"))->trigger();
        EXPECT_FALSE(printer.texts().isEmpty());
        EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList()) << "template " << number;
        ui::unload(&window);
    }
}

} // namespace
