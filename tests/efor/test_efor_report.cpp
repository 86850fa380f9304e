// The exercise-ECG report: its fixed run of 23 lines whatever the fields hold, the captions in
// both languages, and the page printed to a PDF file read back.

#include "EforFixture.h"
#include "core/ProgramVariables.h"
#include "efor/frmefor.h"
#include "lang/dilmetni.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterChoice.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/ReportCommands.h"
#include "support/TestEnvironment.h"
#include "support/windows/Overprint.h"
#include "support/TestToday.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using examtest::typeInto;

namespace {

// The star belongs to the stored name. The printing test expects "Deniz Ak" on the page without
// it.
const QString reportPerson = u"Deniz Ak*"_s;
using testclock::today;

class EforReport : public ::testing::Test {
protected:
    // The report's target of 166 rests on these two values: with today in 2024 and a birth year of
    // 1970 the age is 54, and 220 - 54 = 166. Changing either one changes the expected lines
    // below.
    void SetUp() override
    {
        examtest::setToday(today);
        examtest::loadMain(reportPerson, u"1970"_s);
    }

    static frmefor& typedTest()
    {
        frmefor& window = efortest::openEfor(reportPerson);
        typeInto(window.txtkulilaç, u"aspirin"_s);
        typeInto(window.txtUyprotokol, u"Bruce"_s);
        typeInto(window.txtUlaşılanKH, u"140"_s);
        // The reached heart rate is the one box that is also left after typing, and the one from
        // which the report derives a further figure, the ratio of target to reached.
        windowtest::leave(window.txtUlaşılanKH);
        typeInto(window.TxttestiSN, u"target reached"_s);
        typeInto(window.txtEKG0, u"sinus rhythm"_s);
        // The arrhythmia boxes stay hidden until their finding is ticked, so the tick comes before
        // the typing.
        window.LAritmi->setChecked(true);
        typeInto(window.txtAritmitipi, u"VES"_s);
        typeInto(window.txtsistol0, u"120"_s);
        typeInto(window.txtdiastol0, u"80"_s);
        typeInto(window.txtsistolmax, u"180"_s);
        typeInto(window.txtdiastolmax, u"90"_s);
        typeInto(window.txtUlaşılanMet, u"10,1"_s);
        typeInto(window.txtEgzersizSüresi, u"9 min"_s);
        typeInto(window.txtSTYükselmesi, u"none"_s);
        typeInto(window.txtYorum, u"negative for ischaemia"_s);
        return window;
    }

    static QStringList composed(frmefor& window)
    {
        // The text box is emptied first, so that nothing from an earlier composition gets into the
        // result. Line ends are brought to a bare line feed before splitting, or lines could keep
        // a carriage return and fail the comparison.
        window.Yazı->SetText(QString());
        window.Yazılar();
        return window.Yazı->Text().replace(u"\r\n"_s, u"\n"_s).split(u'\n');
    }
};

TEST_F(EforReport, AnEmptyTestGivesEveryLineWithItsCaption)
{
    frmefor& window = efortest::openEfor(reportPerson);
    // The list has 26 entries: 23 lines with text, two blank lines between the blocks, and a last
    // empty entry that `split` yields after the final line break. The lists are compared whole, so
    // a line that is missing, added or moved fails the test. An empty pressure pair still prints
    // its slash.
    const QStringList expected{
        u"Kullanılan İlaçlar : "_s, u"Uygulanan Protokol : "_s, u"Kalb Hızı"_s, u"\t\tHedef : 166"_s,
        u"\t\tUlaşılan : "_s, u"\t\tHedef/Ulaşılan : "_s, u"Testi Sonlandırma Nedeni : "_s,
        u"Başlangıç EKG si : "_s, u"Göğüs Ağrısı : "_s, u"Aritmi"_s, u"\t\tTipi : "_s, u"\t\tZamanı : "_s,
        u"Başlangıç Kan Basıncı : /"_s, u"Maximum Kan Basıncı : /"_s, u"Ulaşılan MET : "_s,
        u"Egzersiz Süresi : "_s, u"Diğer : "_s, QString(), u"\tST Değişikliği"_s, u"1mm ve Üzeri Çökme"_s,
        u"\t\tTipi : "_s, u"\t\tZamanı : "_s, u"ST Yükselmesi : "_s, QString(), u"Yorum : "_s, QString()};
    EXPECT_EQ(composed(window), expected);
}

TEST_F(EforReport, TheFiguresAndPressuresReadAsTyped)
{
    frmefor& window = typedTest();
    const QStringList lines = composed(window);
    // 166 / 140 is 1.18571..., shown as 1,185: the figure is cut after three decimals, where
    // rounding would give 1,186. The lines are looked up one by one, so their order is not checked
    // here.
    for (const QString& line : {u"\t\tHedef : 166"_s, u"\t\tUlaşılan : 140"_s, u"\t\tHedef/Ulaşılan : 1,185"_s,
                                u"\t\tTipi : VES"_s, u"Başlangıç Kan Basıncı : 120/80"_s,
                                u"Maximum Kan Basıncı : 180/90"_s, u"Yorum : negative for ischaemia"_s})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
}

TEST_F(EforReport, InEnglishOnlyTheTranslatedCaptionsChange)
{
    // The language is switched before the window is opened and the report composed. The last two
    // captions in the list stay Turkish in the English report too.
    examtest::useLanguage(u"en"_s);
    frmefor& window = efortest::openEfor(reportPerson);
    const QStringList lines = composed(window);
    for (const QString& line : {u"Startet ECG : "_s, u"Chest Pain : "_s, u"Started Tansion : /"_s,
                                u"Commentary : "_s, u"Kalb Hızı"_s, u"ST Yükselmesi : "_s})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
}

TEST_F(EforReport, PrintingWritesThePageToAPdfFileReadBack)
{
    const QString file = QDir(testsupport::programFolder()).filePath(u"efor.pdf"_s);
    printing::InstallPrinter(nullptr);
    // The choice carries the path of the PDF, the same one that is read back after printing.
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    frmefor& window = typedTest();
    window.lblsablonno->setText(u"7"_s);
    imzametni = u"Dr. Ayşe Öztürk"_s;
    // The typed test is not saved: the user is asked first and prints it unsaved.
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(u"msgkayityapilsinmi"_s));
        return ui::vbNo;
    });

    window.menuItem(u"mnuyazdır"_s)->trigger();

    const QString text = windowtest::pdfText(file);
    // `at` moves past each part found, so the parts must stand on the page in this order. A part
    // that occurs only before the previous one counts as missing.
    qsizetype at = 0;
    for (const QString& part :
         {u"Deniz Ak"_s, u"15.06.2024"_s, u"Kullanılan İlaçlar : aspirin"_s, u"Kalb Hızı"_s, u"Hedef : 166"_s,
          u"Hedef/Ulaşılan : 1,185"_s, u"Başlangıç Kan Basıncı : 120/80"_s, u"ST Değişikliği"_s,
          u"Yorum : negative for ischaemia"_s, u"Dr. Ayşe Öztürk"_s}) {
        const qsizetype found = text.indexOf(part, at);
        ASSERT_GE(found, 0) << part.toStdString() << " in:\n" << text.toStdString();
        at = found + part.size();
    }
    EXPECT_FALSE(text.contains(u"Ak*"_s));
}

// No text of the exercise-ECG report stands over another under any template, for a person
// whose name fills its 40 characters and a letterhead of five lines.
TEST(EforReportOverprint, NoTextStandsOverAnotherUnderAnyTemplate)
{
    // This test does not use the `EforReport` fixture, so it sets the day and loads the main
    // window itself.
    examtest::setToday(QDate(2024, 6, 15));
    examtest::loadMain(windowtest::fortyCharacterName(), u"1970"_s);
    windowtest::writeFiveLineLetterhead();
    imzametni = u"Dr. Ayşe Öztürk\r\nKardiyoloji Uzmanı"_s;
    for (int number = 0; number <= 9; ++number) {
        frmefor& window = efortest::openEfor(windowtest::fortyCharacterName());
        window.lblsablonno->setText(QString::number(number));
        auto recording = std::make_unique<printing::RecordingSurface>();
        // The reference is taken before the surface is moved into the printer, which owns it from
        // then on. It stays good for this pass only, as the next pass installs another surface.
        const printing::RecordingSurface& printer = *recording;
        printing::InstallPrinter(std::move(recording));
        reportPrintCommand(window);
        // An empty page has no overlapping texts and would pass the check below, so the page must
        // first be shown to hold something.
        EXPECT_FALSE(printer.texts().isEmpty());
        EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList()) << "template " << number;
        // The window is unloaded so that the next template does not start from this one's window.
        ui::unload(&window);
    }
}

} // namespace
