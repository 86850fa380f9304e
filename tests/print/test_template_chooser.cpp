// The template chooser: its list and sample page, the signature font it keeps in record 22,
// and what it hands back to the window that opened it (only on OK).

#include "PrintTestSupport.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "platform/controls/Label.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "print/PageTemplates.h"
#include "print/ReportCommands.h"
#include "print/SignatureFont.h"
#include "print/frmpattern.h"
#include "windowkit/MainWindowLink.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace printtest;

namespace {

using TemplateChooser = PrintTest;

QByteArray storedRecord22()
{
    readSettingRecord(signatureFontRecord);
    return settingRecordBytes(ayartamponu);
}

TEST_F(TemplateChooser, ListsTheTenTemplatesByTheirElements)
{
    frmpattern& chooser = ui::Windows::get<frmpattern>();
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Şablon"));
    ASSERT_EQ(chooser.List1->count(), 10);
    EXPECT_EQ(chooser.List1->item(0)->text(), QStringLiteral("Metin"));
    EXPECT_EQ(chooser.List1->item(3)->text(), QStringLiteral("Başlık, İsim, Tarih"));
    EXPECT_EQ(chooser.List1->item(8)->text(), QStringLiteral("Başlık, İmza"));
    EXPECT_EQ(chooser.List1->item(9)->text(), QStringLiteral("Başlık, İsim, Tarih, İmza"));
    EXPECT_EQ(chooser.List1->currentRow(), 0);
    EXPECT_EQ(chooser.lblsablonno->text(), QStringLiteral("0"));
    EXPECT_EQ(chooser.Butİptal->text(), QStringLiteral("İptal"));
    EXPECT_EQ(chooser.butfont->text(), QStringLiteral("Yazı Tipi"));

    chooser.List1->setCurrentRow(7);
    EXPECT_EQ(chooser.lblsablonno->text(), QStringLiteral("7"));
    EXPECT_EQ(chooser.lblicerik->text(), QStringLiteral("İsim, Tarih, İmza"));
}

struct SampleCase {
    const char* name;
    int number;
    bool letterhead;
    bool nameLine;
    int bodyTop;
    bool signature;
};

void PrintTo(const SampleCase& c, std::ostream* out)
{
    *out << c.name;
}

class SamplePage : public PrintTest, public ::testing::WithParamInterface<SampleCase> {};

// The sample page shows the chosen template's elements; the body stands at 100 without
// header space and at 900 with it.
TEST_P(SamplePage, ShowsTheTemplatesElements)
{
    const SampleCase& sample = GetParam();
    frmpattern& chooser = ui::Windows::get<frmpattern>();
    chooser.List1->setCurrentRow(sample.number == 0 ? 1 : 0);
    chooser.List1->setCurrentRow(sample.number);
    EXPECT_EQ(!chooser.Imgicon->isHidden(), sample.letterhead);
    EXPECT_EQ(!chooser.ImgBaşlık->isHidden(), sample.letterhead);
    EXPECT_EQ(!chooser.imgisim->isHidden(), sample.nameLine);
    EXPECT_EQ(!chooser.imgtarih->isHidden(), sample.nameLine);
    EXPECT_NEAR(chooser.imgmetin->y() * 15, sample.bodyTop, 8) << "twips, to the nearest pixel";
    EXPECT_EQ(!chooser.imgimza->isHidden(), sample.signature);
}

// clang-format off
const SampleCase kSamples[] = {
    {"Text", 0, false, false, 100, false},
    {"TopSpace", 1, false, false, 900, false},
    {"NameAndDate", 2, false, true, 900, false},
    {"LetterheadNameAndDate", 3, true, true, 900, false},
    {"Letterhead", 4, true, false, 900, false},
    {"Signature", 5, false, false, 100, true},
    {"TopSpaceSignature", 6, false, false, 900, true},
    {"NameDateSignature", 7, false, true, 900, true},
    {"LetterheadSignature", 8, true, false, 900, true},
    {"AllFour", 9, true, true, 900, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Templates, SamplePage, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.name); });

// A number outside the templates leaves the sample page as it was.
TEST_F(TemplateChooser, ANumberOutsideTheTemplatesLeavesTheSampleAlone)
{
    frmpattern& chooser = ui::Windows::get<frmpattern>();
    chooser.List1->setCurrentRow(8);
    chooser.lblsablonno->setText(QStringLiteral("12"));
    EXPECT_FALSE(chooser.Imgicon->isHidden());
    EXPECT_TRUE(chooser.imgisim->isHidden());
    EXPECT_FALSE(chooser.imgimza->isHidden());
    EXPECT_NEAR(chooser.imgmetin->y() * 15, 900, 8);
}

// The sample name line shows the patient open on the main window's card.
TEST_F(TemplateChooser, TheSampleNameIsThePatientOnTheCard)
{
    QWidget main;
    auto* name = new QLineEdit(&main);
    name->setObjectName(QStringLiteral("Txtİsim"));
    name->setText(QStringLiteral("Ayşe Yılmaz"));
    connectMainWindow(&main);
    frmpattern& chooser = ui::Windows::get<frmpattern>();
    EXPECT_EQ(chooser.imgisim->text(), QStringLiteral("İsim\t: Ayşe Yılmaz"));
    ui::unload(&chooser);
    connectMainWindow(nullptr);
}

// OK hands back the number, the text (lines ended by CR LF as the settings record keeps
// them) and the font, which record 22 keeps for every printout.
TEST_F(TemplateChooser, OkHandsTheChoiceBack)
{
    imzametni = QStringLiteral("Dr. Kemal Öztürk");
    SampleReportWindow window;
    window.setTemplate(2);
    // The chooser is shown, and over it the font dialog.
    ui::testing::answerModal<frmpattern>([](frmpattern& chooser) {
        // The chooser opens on the window's template and signature.
        EXPECT_EQ(chooser.List1->currentRow(), 2);
        EXPECT_EQ(chooser.txtimza->toPlainText(), QStringLiteral("Dr. Kemal Öztürk"));
        chooser.List1->setCurrentRow(9);
        chooser.txtimza->setPlainText(QStringLiteral("Dr. Ayşe Öztürk\nKardiyoloji"));
        QTest::mouseClick(chooser.butfont, Qt::LeftButton);
        QTest::mouseClick(chooser.ButTamam, Qt::LeftButton);
    });

    ui::testing::answerFontDialog([](const ui::FontDialogRequest& request) {
        EXPECT_EQ(request.flags, 0x10103);
        // Its title and the words of its boxes are the user's language's.
        EXPECT_EQ(request.texts.title, QStringLiteral("Yazı Tipi"));
        EXPECT_EQ(request.texts.strikeOut, QStringLiteral("Üstü Çizili"));
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(11.5);
        font.setBold(true);
        return std::optional<ui::FontDialogAnswer>(ui::FontDialogAnswer{font, QColor(255, 0, 0)});
    });

    EXPECT_TRUE(chooseTemplate(window, *window.lblsablonno));

    EXPECT_EQ(window.lblsablonno->text(), QStringLiteral("9"));
    EXPECT_EQ(sablonno, 9);
    EXPECT_EQ(imzametni, QStringLiteral("Dr. Ayşe Öztürk\r\nKardiyoloji"));
    readSettingRecord(signatureFontRecord);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), QStringLiteral("frmpattern"));
    EXPECT_EQ(ayartamponu.i15, 12);
    EXPECT_EQ(ayartamponu.i16, -1);
    EXPECT_EQ(ayartamponu.i17, 0);
    EXPECT_EQ(ayartamponu.s0.trimmed(), QStringLiteral("255"));
    EXPECT_EQ(ayartamponu.s1.trimmed(), QStringLiteral("Times New Roman"));
    EXPECT_FALSE(ui::Windows::isLoaded<frmpattern>());

    // The next opening shows the signature in the stored font.
    frmpattern& again = ui::Windows::get<frmpattern>();
    EXPECT_EQ(again.txtimza->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(again.txtimza->font().pointSizeF(), 12);
    EXPECT_TRUE(again.txtimza->font().bold());
    EXPECT_EQ(again.signatureColor(), 255);
}

// Cancel after changing the template, the text and the font: the window keeps its own
// template, the program's template number, signature and record 22 stay as they were.
TEST_F(TemplateChooser, CancelKeepsTheWindowsTemplateAndSignature)
{
    sablonno = 5;
    imzametni = QStringLiteral("Dr. Kemal Öztürk");
    SampleReportWindow window;
    window.setTemplate(3);
    const QByteArray before = storedRecord22();
    ui::testing::answerModal<frmpattern>([](frmpattern& chooser) {
        chooser.List1->setCurrentRow(8);
        chooser.txtimza->setPlainText(QStringLiteral("Başka biri"));
        QTest::mouseClick(chooser.butfont, Qt::LeftButton);
        QTest::mouseClick(chooser.Butİptal, Qt::LeftButton);
    });

    ui::testing::answerFontDialog([](const ui::FontDialogRequest&) {
        return std::optional<ui::FontDialogAnswer>(
            ui::FontDialogAnswer{QFont(QStringLiteral("Arial"), 20), Qt::blue});
    });

    EXPECT_FALSE(chooseTemplate(window, *window.lblsablonno));

    EXPECT_EQ(window.lblsablonno->text(), QStringLiteral("3"));
    EXPECT_EQ(sablonno, 5);
    EXPECT_EQ(imzametni, QStringLiteral("Dr. Kemal Öztürk"));
    EXPECT_EQ(storedRecord22(), before);

    // Closing the window by its close box is a Cancel as well.
    ui::testing::answerModal<frmpattern>([](frmpattern& chooser) {
        chooser.List1->setCurrentRow(1);
        chooser.close();
    });
    reportTemplateCommand(window);
    EXPECT_EQ(window.lblsablonno->text(), QStringLiteral("3"));
}

// A cancelled font dialog leaves the signature's font and colour as they were.
TEST_F(TemplateChooser, ACancelledFontDialogChangesNothing)
{
    frmpattern& chooser = ui::Windows::get<frmpattern>();
    const QFont before = chooser.txtimza->font();
    const qint32 colour = chooser.signatureColor();
    ui::testing::cancelFontDialog();
    QTest::mouseClick(chooser.butfont, Qt::LeftButton);
    EXPECT_EQ(chooser.txtimza->font(), before);
    EXPECT_EQ(chooser.signatureColor(), colour);
}

// The list windows name the templates without the name, show no sample name and no
// description.
TEST_F(TemplateChooser, ListWindowsSeeTheTemplatesWithoutTheName)
{
    SampleReportWindow window;
    window.setTemplate(3);
    ui::testing::answerModal<frmpattern>([](frmpattern& chooser) {
        EXPECT_EQ(chooser.List1->count(), 10);
        EXPECT_EQ(chooser.List1->item(3)->text(), QStringLiteral("Başlık, Tarih"));
        EXPECT_EQ(chooser.List1->item(7)->text(), QStringLiteral("Tarih, İmza"));
        EXPECT_EQ(chooser.List1->currentRow(), 3);
        EXPECT_TRUE(chooser.imgisim->text().isEmpty());
        EXPECT_TRUE(chooser.lblaciklama->isHidden());
        EXPECT_TRUE(chooser.lblicerik->isHidden());
        QTest::mouseClick(chooser.ButTamam, Qt::LeftButton);
    });
    reportTemplateCommand(window, TemplateNames::List);
    EXPECT_EQ(window.lblsablonno->text(), QStringLiteral("3"));
}

// A click on the sample letterhead opens the options window over the chooser.
TEST_F(TemplateChooser, TheSampleLetterheadOpensTheOptions)
{
    QWidget* openedOver = nullptr;
    frmpattern::optionsOpener = [&openedOver](QWidget& owner) { openedOver = &owner; };
    frmpattern& chooser = ui::Windows::get<frmpattern>();
    chooser.List1->setCurrentRow(4);
    QTest::mouseClick(chooser.ImgBaşlık, Qt::LeftButton);
    EXPECT_EQ(openedOver, &chooser);
}

} // namespace

// The signature box holds no more than the settings record's text of 50 characters, a line
// break counting as its two: typing past it, or pasting a longer text, keeps the first 50,
// and OK hands back exactly what the box shows, as the next opening reads it.
TEST_F(TemplateChooser, TheSignatureBoxHoldsNoMoreThanItsField)
{
    imzametni.clear();
    frmpattern& chooser = ui::Windows::get<frmpattern>();
    chooser.show();
    chooser.txtimza->setFocus();
    const QString fortyEight(48, QLatin1Char('a'));
    QTest::keyClicks(chooser.txtimza, fortyEight + QStringLiteral("bcd"));
    EXPECT_EQ(chooser.txtimza->toPlainText(), fortyEight + QStringLiteral("bc"));

    chooser.txtimza->setPlainText(QStringLiteral("Dr. Ayşe Öztürk\n") + QString(40, QLatin1Char('x')));
    EXPECT_EQ(chooser.txtimza->toPlainText(), QStringLiteral("Dr. Ayşe Öztürk\n") + QString(33, QLatin1Char('x')))
        << "15 letters, a line break of two and 33 more";

    QTest::mouseClick(chooser.ButTamam, Qt::LeftButton);
    EXPECT_EQ(imzametni.size(), 50);
    EXPECT_EQ(imzametni, QStringLiteral("Dr. Ayşe Öztürk\r\n") + QString(33, QLatin1Char('x')));
}

// A signature read from a window's settings record is filled up with blanks to 50 characters:
// the chooser shows it without them, and what is typed after it is kept.
TEST_F(TemplateChooser, AStoredSignatureIsShownWithoutItsFillingBlanks)
{
    imzametni = QStringLiteral("Dr. Kemal Öztürk").leftJustified(50, QLatin1Char(' '));
    SampleReportWindow window;
    window.setTemplate(7);
    ui::testing::answerModal<frmpattern>([](frmpattern& chooser) {
        EXPECT_EQ(chooser.txtimza->toPlainText(), QStringLiteral("Dr. Kemal Öztürk"));
        chooser.txtimza->setFocus();
        chooser.txtimza->moveCursor(QTextCursor::End);
        QTest::keyClicks(chooser.txtimza, QStringLiteral(" Uzm."));
        EXPECT_EQ(chooser.txtimza->toPlainText(), QStringLiteral("Dr. Kemal Öztürk Uzm."));
        QTest::mouseClick(chooser.ButTamam, Qt::LeftButton);
    });
    EXPECT_TRUE(chooseTemplate(window, *window.lblsablonno));
    EXPECT_EQ(imzametni.trimmed(), QStringLiteral("Dr. Kemal Öztürk Uzm."));
}
