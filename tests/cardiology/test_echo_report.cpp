// The echocardiography report: the general items, the measurements two to a line with their
// normal ranges, the Doppler values, the comment and the diagnosis, then the legend of
// abbreviations, compared with a fixture text; and the page printed to a PDF file read back.

#include "CardiologyFixture.h"
#include "cardiology/frmecho.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/RecordingSurface.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "print/frmprewive.h"
#include "support/TestEnvironment.h"
#include "support/TestToday.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <gtest/gtest.h>

using namespace cardiologytest;
using examtest::pdfText;
using examtest::typeInto;

namespace {

// The asterisk belongs to the name under which the person is loaded; the PDF test expects the
// printed page to show "Deniz Ak" without it.
const QString echoPerson = QStringLiteral("Deniz Ak*");
using testclock::today;

// The person is loaded afresh before each test, and the static helpers then fill the window, read
// the expected text and compose the report.
class EchoReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The PDF test looks for 15.06.2024 on the page, so the day is fixed here instead of being
        // taken from the machine's clock.
        examtest::setToday(today);
        examtest::loadMain(echoPerson, QStringLiteral("15.03.1990"));
    }

    // A record as the user types it: general data, some measurements, Doppler, comment.
    static frmecho& typedRecord()
    {
        // The caller gets a reference to the window that openEcho hands out and does not own it.
        frmecho& echo = openEcho(echoPerson);
        typeInto(echo.txtboy, QStringLiteral("175"));
        typeInto(echo.txtkilo, QStringLiteral("70"));
        // Height and weight must both be in their boxes before the index is worked out. 70 / (1.75
        // × 1.75) is 22.857, and the PDF test looks for "22,85", the leading digits and not the
        // rounded 22,86.
        echo.BMIHesapla();
        typeInto(echo.txtkayıtno, QStringLiteral("E-12"));
        typeInto(echo.txtGönDr, QStringLiteral("Dr. Kaya"));
        typeInto(echo.txtyöntem, QStringLiteral("M-mode, 2D"));
        typeInto(echo.txtpencere, QStringLiteral("parasternal"));
        // Measurements are typed with a decimal comma, and the report is expected to repeat them
        // as typed, "3,1" and "2,0" with their last digits kept.
        typeInto(echo.txtaortkökü, QStringLiteral("3,1"));
        typeInto(echo.txtsolvçy, QStringLiteral("2,0"));
        typeInto(echo.txtsolatriyum, QStringLiteral("3,5"));
        typeInto(echo.txtatımoranı, QStringLiteral("60"));
        typeInto(echo.txtAYBYZ, QStringLiteral("400"));
        typeInto(echo.txtmitrale, QStringLiteral("0,8"));
        typeInto(echo.txtyorum, QStringLiteral("normal systolic function"));
        typeInto(echo.txtteşhis, QStringLiteral("normal echocardiogram"));
        return echo;
    }

    // Text mode turns the file's line breaks into plain "\n", the form composed() also gives, so
    // the comparison does not depend on how the fixture was checked out. A file that does not open
    // fails the test here without stopping it, and the text read is then empty.
    static QString fixture(const char* name)
    {
        QFile file(testsupport::testSourceFolder() + QStringLiteral("/cardiology/data/") + QString::fromUtf8(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << name;
        return QString::fromUtf8(file.readAll());
    }

    // Composes the report through the window's own Yazılar and reads it back from the box Yazı.
    // The box is emptied first, so the result depends on the record alone and a second call in the
    // same test starts from the same state.
    static QString composed(frmecho& echo)
    {
        echo.Yazı->SetText(QString());
        echo.Yazılar();
        return echo.Yazı->Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
};

TEST_F(EchoReport, MeasurementsStandTwoToALineWithTheirRangesAndTheLegend)
{
    frmecho& echo = typedRecord();
    // The whole text is compared, so a moved caption, a changed range or one blank more makes the
    // test fail; the fixture has to change together with typedRecord().
    EXPECT_EQ(composed(echo), fixture("echo_report.txt"));
}

TEST_F(EchoReport, AnEmptyRecordStillGivesEveryCaptionAndRange)
{
    frmecho& echo = openEcho(echoPerson);
    // After the split, contains() compares whole lines, so each expected string must match from
    // its first character to its last. With no value typed, the blank before it and the blank
    // after it meet: "Aortkökü :  (2,2-3,6)" has two blanks after the colon. The tab parts the two
    // measurements of one line.
    const QStringList lines = composed(echo).split(u'\n');
    // The first measurement line: the aortic root with its range, then the outflow tract.
    EXPECT_TRUE(lines.contains(QStringLiteral("Aortkökü :  (2,2-3,6)\tSol Ventrikül Çıkış Yolu : ")))
        << composed(echo).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Boy :  cm")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Kilo :  kg")));
}

TEST_F(EchoReport, InEnglishTheCaptionsChangeButRangesAndLegendStayTurkish)
{
    // The language is switched before the window opens, so the window is both built and composed
    // under English.
    examtest::useLanguage(QStringLiteral("en"));
    frmecho& echo = openEcho(echoPerson);
    typeInto(echo.txtsolvsistol, QStringLiteral("3"));
    const QString text = composed(echo);
    // The expected caption is spelled as the report writes it; correcting the spelling here alone
    // would make the test fail.
    EXPECT_TRUE(text.contains(QStringLiteral("Left Ventricul(Systol) : 3 (2,3-3,9)"))) << text.toStdString();
    // This caption has to come out in Turkish although the language is English.
    EXPECT_TRUE(text.contains(QStringLiteral("Kalp Hızı(atım/mn) : ")));
    // The legend must be the very last part of the text. This line takes its wording from the
    // language table, while the next one pins the Turkish words themselves, so a translated table
    // entry would be noticed.
    EXPECT_TRUE(text.endsWith(dilmetni(QStringLiteral("ekokisaltmalar"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Kısaltmalar:\n   MDZ = Mitral deselerasyon zamanı")));
}

TEST_F(EchoReport, PrintingWritesThePageToAPdfFileReadBack)
{
    const QString file = QDir(testsupport::programFolder()).filePath(QStringLiteral("eko.pdf"));
    // No recording surface stands in for the printer here, and the choice names a file, so the
    // page ends up in eko.pdf, where the test can read it.
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    frmecho& echo = typedRecord();
    echo.lblsablonno->setText(QStringLiteral("7"));
    // The signature text is a variable of the program and not a box of the window; it is expected
    // as the last of the parts sought on the page.
    imzametni = QStringLiteral("Dr. Ayşe Öztürk");
    // The typed record is not saved: the user is asked first and prints it unsaved.
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        // The answer is prepared before the menu item is triggered, because the question comes up
        // during trigger(). Checking the text makes sure that it is the save question that gets
        // "No" and not some other box.
        EXPECT_EQ(box.text, dilmetni(QStringLiteral("msgkayityapilsinmi")));
        return ui::vbNo;
    });

    echo.menuItem(QStringLiteral("mnuyazdır"))->trigger();

    const QString text = pdfText(file);
    // Each search starts where the previous part ended, so the loop checks the order on the page
    // as well as the presence of the parts: a signature printed above the diagnosis would not be
    // found.
    qsizetype at = 0;
    for (const QString& part :
         {QStringLiteral("Deniz Ak"), QStringLiteral("15.06.2024"), QStringLiteral("Boy : 175 cm"),
          QStringLiteral("VKİ : 22,85"), QStringLiteral("Aortkökü : 3,1 (2,2-3,6)"),
          QStringLiteral("Sol Ventrikül Çıkış Yolu : 2,0"), QStringLiteral("Teşhis : normal echocardiogram"),
          QStringLiteral("Kısaltmalar:"), QStringLiteral("Dr. Ayşe Öztürk")}) {
        const qsizetype found = text.indexOf(part, at);
        // indexOf gives -1 for a missing part. Stopping here keeps that value out of the next
        // starting position and shows the full page text once.
        ASSERT_GE(found, 0) << part.toStdString() << " in:\n" << text.toStdString();
        at = found + part.size();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Ak*")));
}

TEST_F(EchoReport, CancellingTheSaveQuestionPrintsNothing)
{
    auto recording = std::make_unique<printing::RecordingSurface>();
    // The reference is taken before the move, since the pointer is empty afterwards. The surface
    // itself stays at the same address, so the test can still look at it through the reference
    // while the printing code owns it.
    const printing::RecordingSurface& printer = *recording;
    printing::InstallPrinter(std::move(recording));
    frmecho& echo = typedRecord();
    // Cancel differs from the "No" of the test above: "No" prints the unsaved record, while Cancel
    // must leave the surface without a single operation.
    ui::testing::answerMessageBox(ui::vbCancel);
    echo.menuItem(QStringLiteral("mnuyazdır"))->trigger();
    EXPECT_TRUE(printer.operations().isEmpty());
}

TEST_F(EchoReport, ComposingAndPreviewingAStoredRecordAsksNothing)
{
    // The record is stored before the window opens and is then selected by the number addRecord
    // returns, so the window shows a saved visit with nothing typed over it.
    const qint64 stored = addRecord(QStringLiteral("Echo"), echoPerson, QDate(2024, 5, 2),
                                    {{"Aorta", dao::Value(QStringLiteral("3,3"))}});
    frmecho& echo = openEcho(echoPerson);
    ASSERT_TRUE(echo.selectVisit(stored));
    QString previewed;
    // The handler is set before the trigger because a modal window holds up its caller until it is
    // closed; close() lets trigger() return. If no preview appears, previewed stays empty and does
    // not match the expected title.
    ui::testing::answerModal<frmprewive>([&previewed](frmprewive& preview) {
        previewed = preview.windowTitle();
        preview.close();
    });
    echo.menuItem(QStringLiteral("mnuonizleme"))->trigger();
    EXPECT_EQ(previewed, dilmetni(QStringLiteral("onizleme")));
}

} // namespace
