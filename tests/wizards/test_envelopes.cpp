// The envelope wizard's layout (its boxes, record 3, the font), its half-size drawing with the
// ruler and the dragging of items, and its printout: one document per person, the address
// block at its millimetres, and envelopes printed to a PDF file read back with pdftotext.

#include "WizardFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "platform/controls/SortedListBox.h"
#include "platform/controls/Twips.h"
#include "platform/print/Printer.h"
#include "lang/dilmetni.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/DialogRequests.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/DarkDesktop.h"
#include "support/windows/PdfInk.h"
#include "support/windows/PdfText.h"
#include "wizards/EnvelopePanel.h"
#include "wizards/frmwizardEnvelop.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wizardtest;

namespace {

using Envelopes = WizardTest;

// Opens the wizard and chooses people as a user would, by double-clicking them in the list of
// everyone. The people must have been added beforehand: a name the list does not show is skipped
// silently, and the test then prints fewer envelopes than it expects.
frmwizardEnvelop& envelopeWizardFor(const QStringList& names)
{
    servicestest::setLockOpen(true);
    auto& wizard = ui::Windows::get<frmwizardEnvelop>();
    for (const QString& name : names) {
        const auto found = wizard.LstTüm->findItems(name, Qt::MatchExactly);
        if (!found.isEmpty())
            wizard.LstTüm_DblClick(found.first());
    }
    return wizard;
}

TEST_F(Envelopes, EachPersonGetsOneDocumentWithTheAddressBlockAtItsMillimetres)
{
    // The stars belong to the stored name and must not be printed. Of the address lines one is
    // empty, one is padded with blanks and one is nothing but blanks, to exercise trimming and the
    // closing of gaps.
    addAddressee(u"Ayşe Demir**"_s, u"Sn."_s, {u"Atatürk Cad. 5"_s, u""_s, u"  Çankaya  "_s, u" "_s});
    addAddressee(u"Bora Işık"_s, u""_s, {u""_s, u""_s, u"Ankara"_s});
    addAddressee(u"Cemil Öz"_s, u"   "_s, {u"Konak"_s});
    auto& printer = recordingPrinter();
    auto& wizard = envelopeWizardFor({u"Ayşe Demir**"_s, u"Bora Işık"_s, u"Cemil Öz"_s});
    ASSERT_TRUE(wizard.PZarfYazdır());
    EXPECT_EQ(endedDocuments(printer), 3);

    // With a salutation: it and "," at the address point, the bold name one line lower at the
    // salutation's width rounded to a whole millimetre, the address lines trimmed below.
    const auto* salutation = drawnText(printer, u"Sn.,"_s);
    ASSERT_NE(salutation, nullptr);
    EXPECT_NEAR(salutation->at.x(), twipsOf(50), 1);
    EXPECT_NEAR(salutation->at.y(), twipsOf(40), 1);
    const auto* name = drawnText(printer, u"Ayşe Demir"_s);
    ASSERT_NE(name, nullptr) << printer.texts().join(u'|').toStdString();
    EXPECT_TRUE(name->font.bold);
    EXPECT_GT(name->at.y(), salutation->at.y());
    // At about 56.69 twips to the millimetre, the name's left edge is rounded to whole millimetres
    // and converted back. Landing within one twip of where it started proves the indent was whole,
    // without the test knowing how wide the salutation is in this font.
    const double indentMm = std::round(name->at.x() / twipsPerMillimetre);
    EXPECT_NEAR(name->at.x(), twipsOf(indentMm), 1) << "the indent is whole millimetres";
    EXPECT_GT(indentMm, 50);
    const auto* street = drawnText(printer, u"Atatürk Cad. 5"_s);
    const auto* district = drawnText(printer, u"Çankaya"_s);
    ASSERT_NE(street, nullptr);
    ASSERT_NE(district, nullptr);
    EXPECT_EQ(street->at.x(), name->at.x());
    // The step from street to district equals the step from name to street, so the empty second
    // address line took up no height.
    EXPECT_NEAR(district->at.y() - street->at.y(), street->at.y() - name->at.y(), 1) << "no blank line";
    EXPECT_FALSE(street->font.bold);

    // Without a salutation the name is the first line, at the address point.
    const auto* bora = drawnText(printer, u"Bora Işık"_s);
    ASSERT_NE(bora, nullptr);
    EXPECT_NEAR(bora->at.x(), twipsOf(50), 1);
    EXPECT_NEAR(bora->at.y(), twipsOf(40), 1);
    // The name and the address line must share a page, which catches an envelope split in two.
    EXPECT_EQ(bora->page, drawnText(printer, u"Ankara"_s)->page);

    // A salutation of blanks prints no line of its own, yet widens the indent.
    const auto* cemil = drawnText(printer, u"Cemil Öz"_s);
    ASSERT_NE(cemil, nullptr);
    EXPECT_NEAR(cemil->at.y(), twipsOf(40), 1);
    EXPECT_EQ(drawnText(printer, u"   ,"_s), nullptr);

    // Covers all three envelopes at once; the stars of the first name are what could turn up here.
    for (const QString& text : printer.texts())
        EXPECT_FALSE(text.endsWith(u'*')) << text.toStdString();
}

TEST_F(Envelopes, ANameNoLongerStoredGetsNoEnvelopeAndIsNamedToTheUser)
{
    addAddressee(u"Ali"_s, {}, {u"Adres"_s});
    addAddressee(u"Veli"_s, {}, {u"Adres"_s});
    auto& printer = recordingPrinter();
    auto& wizard = envelopeWizardFor({u"Ali"_s, u"Veli"_s});
    // The card is deleted after the wizard has chosen it, so the list still holds a name that the
    // database no longer has when printing starts.
    dbPersonal.Execute(u"DELETE FROM IDCard WHERE Name = ?"_s, {dao::Value(u"Veli"_s)});
    QString message;
    ui::testing::answerMessageBox([&message](const ui::MessageBoxRequest& request) {
        message = request.text;
        return ui::vbOK;
    });
    ASSERT_TRUE(wizard.PZarfYazdır());
    EXPECT_EQ(endedDocuments(printer), 1);
    EXPECT_NE(drawnText(printer, u"Ali"_s), nullptr);
    // The missing name stands on a line of its own at the end of the message, while the other
    // person's envelope is printed all the same.
    EXPECT_TRUE(message.endsWith(u"\r\nVeli"_s)) << message.toStdString();
}

TEST_F(Envelopes, PicturesAreLeftOutWhenSwitchedOffAndTheIconFallsBackWithoutItsFile)
{
    addAddressee(u"Ali"_s, {}, {u"Adres"_s});
    auto& printer = recordingPrinter();
    auto& wizard = envelopeWizardFor({u"Ali"_s});
    ASSERT_TRUE(wizard.PZarfYazdır());
    int images = 0;
    for (const auto& operation : printer.operations())
        if (operation.kind == printing::RecordingSurface::Kind::Image) {
            ++images;
            // Without Data/Baslik.ico the main window's empty logo stands at the icon's place.
            EXPECT_NEAR(operation.at.x(), twipsOf(24), 1);
            EXPECT_NEAR(operation.at.y(), twipsOf(8), 1);
            // 480 twips are a third of an inch, or 32 pixels at 15 twips each.
            EXPECT_NEAR(operation.size.width(), 480, 2);
        }
    EXPECT_EQ(images, 1) << "no letterhead picture without Data/Baslik.bmp";

    // Without this the picture of the first printout would still be among the operations and fail
    // the loop below.
    printer.clearRecording();
    // Item 0 of these boxes is "no", so both pictures are switched off.
    wizard.ComGörünür[0]->setCurrentIndex(0);
    wizard.ComGörünür[1]->setCurrentIndex(0);
    ASSERT_TRUE(wizard.PZarfYazdır());
    for (const auto& operation : printer.operations())
        EXPECT_NE(operation.kind, printing::RecordingSurface::Kind::Image);
}

// Five ways to be refused: a word, a negative place, a width of zero, a number that is too large
// and an empty box. In each case the user gets a message and no document is started.
TEST_F(Envelopes, ABoxThatHoldsNoStorableNumberIsRefusedAndNothingIsPrinted)
{
    addAddressee(u"Ali"_s, {}, {u"Adres"_s});
    auto& printer = recordingPrinter();
    auto& wizard = envelopeWizardFor({u"Ali"_s});
    const struct {
        QLineEdit* box;
        QString text;
    } cases[] = {{wizard.TxtSol[2], u"elli"_s}, {wizard.TxtÜst[0], u"-3"_s}, {wizard.TxtEn, u"0"_s},
                 {wizard.TxtSol[1], u"99999"_s}, {wizard.TxtBoy, u""_s}};
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.text.toStdString());
        const QString before = refused.box->text();
        refused.box->setText(refused.text);
        QString message;
        ui::testing::answerMessageBox([&message](const ui::MessageBoxRequest& request) {
            message = request.text;
            return ui::vbOK;
        });
        EXPECT_FALSE(wizard.PZarfYazdır());
        EXPECT_FALSE(message.isEmpty());
        EXPECT_EQ(endedDocuments(printer), 0);
        // Puts the good value back, so the next case is refused for its own box and not for this
        // one. The recorder is shared as well, so the zero documents above hold across all the
        // cases so far.
        refused.box->setText(before);
    }
}

TEST_F(Envelopes, PrintStoresTheLayoutInRecordThreeWhichTheNextOpeningApplies)
{
    addAddressee(u"Ali"_s, {}, {u"Adres"_s});
    recordingPrinter();
    {
        // The block limits the life of this reference: Print closes the wizard, and the window
        // opened further down is another one.
        auto& wizard = envelopeWizardFor({u"Ali"_s});
        // The starting values, checked first so that what is read back later can be told from the
        // defaults.
        EXPECT_EQ(wizard.TxtEn->text(), u"160"_s);
        EXPECT_EQ(wizard.TxtSol[2]->text(), u"50"_s);
        EXPECT_EQ(wizard.ComGörünür[0]->currentIndex(), 1);
        wizard.TxtEn->setText(u"220"_s);
        wizard.TxtBoy->setText(u"110"_s);
        wizard.TxtÜst[2]->setText(u"55"_s);
        wizard.TxtSol[2]->setText(u"90"_s);
        wizard.ComGörünür[1]->setCurrentIndex(0);
        EXPECT_FALSE(wizard.TxtSol[1]->isEnabled()) << "an item switched off has its places disabled";
        // The answer is laid ready before the button is pressed, because the dialog is answered
        // within the click.
        ui::testing::answerFontDialog([](const ui::FontDialogRequest&) {
            QFont font(u"DejaVu Serif"_s);
            font.setPointSizeF(11.5);
            font.setItalic(true);
            return ui::FontDialogAnswer{font, QColor(0, 0, 255)};
        });
        wizard.ButFont_Click();
        EXPECT_EQ(wizard.TxtFont->text(), u"DejaVu Serif"_s);
        // A desktop font the program does not carry: the job says once what it printed in.
        ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
            EXPECT_EQ(box.text, dilmetni(u"msgbasilanyazitipi"_s).arg(u"DejaVu Serif"_s, u"Liberation Sans"_s));
            return ui::vbOK;
        });
        // Goes through the button and not PZarfYazdır, because closing the window is part of what
        // is tested here. The reference must not be used after this line.
        wizard.ButYazdır->click();
        EXPECT_FALSE(ui::Windows::isLoaded<frmwizardEnvelop>()) << "Print closes the wizard";
    }
    // Loads record 3 into the shared buffer ayartamponu, which the following lines read. i0 and i1
    // are the two visibility boxes, i4 and i7 the top and left of item 2, i8 and i9 the envelope's
    // width and height.
    readSettingRecord(3);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), u"frmwizardEnvelop"_s);
    EXPECT_EQ(ayartamponu.i0, 1);
    EXPECT_EQ(ayartamponu.i1, 0);
    EXPECT_EQ(ayartamponu.i4, 55);
    EXPECT_EQ(ayartamponu.i7, 90);
    EXPECT_EQ(ayartamponu.i8, 220);
    EXPECT_EQ(ayartamponu.i9, 110);
    EXPECT_EQ(ayartamponu.i15, 12) << "11.5 points round to the even 12";
    EXPECT_EQ(ayartamponu.i17, -1);
    // The colour is stored as a decimal number with blue in the highest byte: QColor(0, 0, 255)
    // becomes 0xFF0000, which is "16711680".
    EXPECT_EQ(ayartamponu.s0.trimmed(), QString::number(0xFF0000));

    // Nobody is chosen this time, since only the layout matters. The width of 220 can come from
    // nowhere but the record, the default being 160.
    auto& reopened = envelopeWizardFor({});
    EXPECT_EQ(reopened.TxtEn->text(), u"220"_s);
    EXPECT_EQ(reopened.TxtÜst[2]->text(), u"55"_s);
    EXPECT_EQ(reopened.ComGörünür[1]->currentIndex(), 0);
    EXPECT_FALSE(reopened.TxtÜst[1]->isEnabled());
    EXPECT_TRUE(reopened.TxtÜst[0]->isEnabled());
    EXPECT_EQ(reopened.TxtFont->text(), u"DejaVu Serif"_s);
}

TEST_F(Envelopes, ARecordOfAnotherWindowIsNotAppliedAndCancelStoresNothing)
{
    // The buffer is shared, so it is emptied first to keep values of an earlier record out of the
    // one written here.
    ayartamponu = ayarkaydi{};
    ayartamponu.formadi = u"frmwizardenvelop"_s; // letter case differs
    ayartamponu.i8 = 200;
    writeSettingRecord(3);
    auto& wizard = envelopeWizardFor({});
    // The width stays at the default 160 and not the record's 200, so the window name is compared
    // with its case.
    EXPECT_EQ(wizard.TxtEn->text(), u"160"_s);
    wizard.TxtEn->setText(u"180"_s);
    wizard.Butİptal->click();
    // The buffer still holds the 200 assigned above, so it must be read again for the check to say
    // anything about the stored record. Neither the edited 180 nor the default 160 may have
    // replaced it.
    readSettingRecord(3);
    EXPECT_EQ(ayartamponu.i8, 200);
}

TEST_F(Envelopes, CancellingTheFontDialogChangesNothing)
{
    auto& wizard = envelopeWizardFor({});
    // Both the box showing the font's name and the font applied to the address are remembered,
    // since a cancelled dialog might disturb either.
    const QString before = wizard.TxtFont->text();
    const QFont font = wizard.TxtAdres->font();
    ui::testing::cancelFontDialog();
    wizard.ButFont_Click();
    EXPECT_EQ(wizard.TxtFont->text(), before);
    EXPECT_EQ(wizard.TxtAdres->font(), font);
}

TEST_F(Envelopes, TheDrawingPlacesTheItemsAtHalfSizeAndOkWritesTheirMillimetresBack)
{
    addAddressee(u"Ayşe*"_s, u"Dr."_s, {u"Adres 1"_s, u"Adres 2"_s});
    auto& wizard = envelopeWizardFor({u"Ayşe*"_s});
    wizard.butonizleme->click();
    EXPECT_FALSE(wizard.piconiz->isHidden());
    // The drawing counts 57 twips to the millimetre and halves the result: 160 mm wide gives 80 *
    // 57 = 4560, and 80 mm high gives 2280. The address at 50 and 40 mm likewise lands at 1425 and
    // 1140. All four are whole multiples of 15 twips, so the conversion from pixels is exact.
    EXPECT_EQ(controls::pixelsToTwips(wizard.PicZarf->width()), 4560);
    EXPECT_EQ(controls::pixelsToTwips(wizard.PicZarf->height()), 2280);
    EXPECT_EQ(controls::pixelsToTwips(wizard.ImgAdres->x()), 1425);
    EXPECT_EQ(controls::pixelsToTwips(wizard.ImgAdres->y()), 1140);
    EXPECT_GT(wizard.ImgAdres->width(), 0);
    // The stamp at the top right corner.
    EXPECT_NEAR(controls::pixelsToTwips(wizard.ImgPul->x()), 4560 - 615 - 100, controls::TwipsPerPixel);
    // The ruler: 1 to 16 across and 1 to 8 down, the last at the envelope's edge.
    ASSERT_EQ(wizard.piconiz->topTicks().size(), 16);
    // One tick for each centimetre of the envelope, 285 twips apart. The drawing itself begins 200
    // twips in, which is why the last tick is not at 4560.
    EXPECT_EQ(wizard.piconiz->topTicks().last(), 200 + 4560);
    EXPECT_EQ(wizard.piconiz->leftTicks().size(), 8);

    // Dragged with the mouse: taken 150 twips inside, released at 1305 twips of the drawing.
    const QPoint grab(10, 4);
    QTest::mousePress(wizard.ImgAdres, Qt::LeftButton, {}, grab);
    // A mouse event carries a position relative to the widget it goes to, so the point in the
    // drawing is translated first. The item's new place is the release point less the grab point:
    // 87 - 10 = 77 pixels, or 1155 twips, across and 4 - 4 = 0 down.
    const QPoint release = wizard.ImgAdres->mapFrom(wizard.PicZarf, QPoint(87, 4));
    QTest::mouseRelease(wizard.ImgAdres, Qt::LeftButton, {}, release);
    EXPECT_EQ(controls::pixelsToTwips(wizard.ImgAdres->x()), 1155);
    EXPECT_EQ(wizard.ImgAdres->y(), 0) << "never above the drawing";
    // A release outside the drawing moves nothing.
    QTest::mousePress(wizard.ImgAdres, Qt::LeftButton, {}, grab);
    // Pixel (2, 2) of the surrounding panel lies in its margin, before the 200 twips at which the
    // drawing begins.
    QTest::mouseRelease(wizard.ImgAdres, Qt::LeftButton, {}, wizard.ImgAdres->mapFrom(wizard.piconiz, QPoint(2, 2)));
    EXPECT_EQ(controls::pixelsToTwips(wizard.ImgAdres->x()), 1155);

    wizard.ButTamam->click();
    EXPECT_TRUE(wizard.piconiz->isHidden());
    // Back to full size: 1155 * 2 / 57 = 40.53, rounded to 41.
    EXPECT_EQ(wizard.TxtSol[2]->text(), u"41"_s) << "1155 twips are 40.53 mm";
    EXPECT_EQ(wizard.TxtÜst[2]->text(), u"0"_s);
    // Items that were not dragged must come back unchanged although the drawing works in whole
    // pixels. 24 mm is 684 twips or 45.6 pixels, and both 45 and 46 pixels read back as 24.
    EXPECT_EQ(wizard.TxtSol[1]->text(), u"24"_s);
    EXPECT_EQ(wizard.TxtÜst[0]->text(), u"16"_s);
}

TEST_F(Envelopes, EnvelopesPrintedToAPdfFileReadBack)
{
    addAddressee(u"Şükrü Çağlar*"_s, u"Sayın"_s, {u"Gül Sok. 7"_s, u"Kadıköy"_s, u"İstanbul"_s});
    addAddressee(u"Ömer Işıl"_s, {}, {u"Bağdat Cad. 1"_s});
    const QString file = QDir(testsupport::programFolder()).filePath(u"zarf.pdf"_s);
    // Takes away any recording printer a previous test installed, so that the printer choice
    // below, with its file name, decides where the job goes.
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    // Two people are stored but one is chosen, so the single page expected below also shows that
    // the other gets no envelope.
    auto& wizard = envelopeWizardFor({u"Şükrü Çağlar*"_s});
    ASSERT_TRUE(wizard.PZarfYazdır());
    ASSERT_TRUE(QFile::exists(file));
    const QString text = windowtest::pdfText(file);
    // pdftotext ends each page with a form feed, so counting them counts the pages.
    EXPECT_EQ(text.count(u'\f'), 1) << "one page";
    const QStringList order{u"Sayın,"_s, u"Şükrü Çağlar"_s, u"Gül Sok. 7"_s, u"Kadıköy"_s, u"İstanbul"_s};
    // Starting at -1 lets the first part stand at position 0. A part that is missing gives -1,
    // which is never greater than the last position, so absence fails as well as wrong order.
    qsizetype at = -1;
    for (const QString& part : order) {
        const qsizetype found = text.indexOf(part);
        EXPECT_GT(found, at) << part.toStdString() << " in:\n" << text.toStdString();
        at = found;
    }
    EXPECT_FALSE(text.contains(u"Çağlar*"_s));
    // The address's lines stand one under the other at one left edge.
    const QStringList lines = text.split(u'\n');
    qsizetype nameColumn = -1;
    // Compares character columns in the extracted text. The name's line has to come before the
    // district's; otherwise nameColumn is still -1 and the comparison fails.
    for (const QString& line : lines) {
        if (line.contains(u"Şükrü"_s))
            nameColumn = line.indexOf(u"Şükrü"_s);
        if (line.contains(u"Kadıköy"_s)) {
            EXPECT_EQ(line.indexOf(u"Kadıköy"_s), nameColumn);
        }
    }
}

// On a desktop of a dark palette the envelopes print dark on white paper.
TEST_F(Envelopes, EnvelopesPrintDarkOnWhitePaperOnADarkDesktop)
{
    // Held to the end of the test, so the dark palette is in force both when the wizard is built
    // and when it prints.
    const windowtest::DarkDesktopScope dark;
    addAddressee(u"Şükrü Çağlar"_s, u"Sayın"_s, {u"Gül Sok. 7"_s, u"Kadıköy"_s});
    const QString file = QDir(testsupport::programFolder()).filePath(u"koyu-zarf.pdf"_s);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    auto& wizard = envelopeWizardFor({u"Şükrü Çağlar"_s});
    ASSERT_TRUE(wizard.PZarfYazdır());
    int words = 0;
    EXPECT_EQ(windowtest::unreadWords(file, &words).join(u'\n').toStdString(), "");
    // An empty list of unread words would also come from a blank page, so a minimum number of
    // words must have been looked at.
    EXPECT_GE(words, 4);
}

} // namespace
