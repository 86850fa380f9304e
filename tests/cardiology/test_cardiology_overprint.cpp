// No text of the cardiology printouts stands over another, for a person whose name fills its 40
// characters and a letterhead of five lines: the echocardiography report under every template,
// the angiography printout (its own heading and text) and its preview page's procedure on a
// recording.

#include "CardiologyFixture.h"
#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "core/ProgramVariables.h"
#include "platform/controls/Label.h"
#include "platform/print/Printer.h"
#include "platform/print/RecordingSurface.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/ReportPage.h"
#include "support/windows/Overprint.h"

#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace cardiologytest;
using examtest::typeInto;

namespace {

class CardiologyOverprint : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(QDate(2024, 6, 15));
        examtest::loadMain(windowtest::fortyCharacterName(), QStringLiteral("15.03.1960"));
        windowtest::writeFiveLineLetterhead();
        imzametni = QStringLiteral("Dr. Ayşe Öztürk\r\nKardiyoloji Uzmanı");
    }

    static printing::RecordingSurface& recordingPrinter()
    {
        auto recording = std::make_unique<printing::RecordingSurface>();
        printing::RecordingSurface& printer = *recording;
        printing::InstallPrinter(std::move(recording));
        return printer;
    }
};

TEST_F(CardiologyOverprint, TheEchocardiographyReportUnderEveryTemplate)
{
    for (int number = 0; number <= 9; ++number) {
        frmecho& echo = openEcho(windowtest::fortyCharacterName());
        typeInto(echo.txtyorum, QStringLiteral("normal systolic function"));
        echo.lblsablonno->setText(QString::number(number));
        printing::RecordingSurface& printer = recordingPrinter();
        ui::testing::answerMessageBox(ui::vbNo); // printed unsaved
        echo.menuItem(QStringLiteral("mnuyazdır"))->trigger();
        EXPECT_FALSE(printer.texts().isEmpty());
        EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList()) << "template " << number;
        ui::testing::answerMessageBox(ui::vbNo); // closed unsaved
        ui::unload(&echo);
    }
}

TEST_F(CardiologyOverprint, TheAngiographyPrintoutAndItsPreviewPage)
{
    for (int number = 0; number <= 9; ++number) {
        frmangio& angio = openAngio(windowtest::fortyCharacterName());
        typeInto(angio.txtendikasyon, QStringLiteral("stable angina"));
        angio.lblsablonno->setText(QString::number(number));
        printing::RecordingSurface& printer = recordingPrinter();
        ui::testing::answerMessageBox(ui::vbNo); // printed unsaved
        angio.menuItem(QStringLiteral("mnuyazdir"))->trigger();
        EXPECT_FALSE(printer.texts().isEmpty());
        EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList()) << "printout, template " << number;

        // The preview's page, drawn on a recording by the same procedure.
        printing::RecordingSurface page;
        angio.Yazı->SetText(QString());
        drawReport(angio, page);
        EXPECT_EQ(windowtest::overprintedTexts(page), QStringList()) << "preview, template " << number;
        ui::testing::answerMessageBox(ui::vbNo); // closed unsaved
        ui::unload(&angio);
    }
}

} // namespace
