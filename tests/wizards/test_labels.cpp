// The label wizard: the sheet's boxes, record 4 (without the gaps), the refusal of a sheet that
// cannot be laid out, the labels left empty, the printout sheet by sheet, the preview's
// dragging, and labels printed to a PDF file read back with pdftotext.

#include "WizardFixture.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "platform/controls/SortedListBox.h"
#include "platform/controls/Twips.h"
#include "platform/print/Printer.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/DarkDesktop.h"
#include "support/windows/PdfInk.h"
#include "support/windows/PdfText.h"
#include "wizards/LabelOverlay.h"
#include "wizards/frmwizardLabel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace wizardtest;

namespace {

using Labels = WizardTest;

// Stores `count` addressees and returns their names in ascending order. The two-digit padding
// keeps the sorted list in number order, so "Kişi 02" comes before "Kişi 10" and the tests can
// tell each name's label place from its number; that holds up to 99.
QStringList persons(int count)
{
    QStringList names;
    for (int index = 1; index <= count; ++index) {
        const QString name = u"Kişi %1"_s.arg(index, 2, 10, QLatin1Char('0'));
        addAddressee(name, {}, {u"Sokak %1"_s.arg(index)});
        names << name;
    }
    return names;
}

// Opens the label wizard and chooses each name through the list's own double-click handler. A name
// missing from the list is skipped without a failure, so a misspelt one shows only later, as a
// label that was not drawn. An empty list gives a wizard with nobody chosen.
frmwizardLabel& labelWizardFor(const QStringList& names)
{
    servicestest::setLockOpen(true);
    auto& wizard = ui::Windows::get<frmwizardLabel>();
    for (const QString& name : names) {
        const auto found = wizard.LstTüm->findItems(name, Qt::MatchExactly);
        if (!found.isEmpty())
            wizard.LstTüm_DblClick(found.first());
    }
    return wizard;
}

// Checks where a text was drawn, given in millimetres from the page's corner, to within one twip.
// The ASSERT leaves only this helper when the text is missing; the calling test runs on.
void expectAt(const printing::RecordingSurface& printer, const QString& text, double xMm, double yMm)
{
    const auto* drawn = drawnText(printer, text);
    ASSERT_NE(drawn, nullptr) << text.toStdString() << " not in " << printer.texts().join(u'|').toStdString();
    EXPECT_NEAR(drawn->at.x(), xMm * twipsPerMillimetre, 1) << text.toStdString();
    EXPECT_NEAR(drawn->at.y(), yMm * twipsPerMillimetre, 1) << text.toStdString();
}

TEST_F(Labels, LabelsFollowRowByRowAfterTheEmptyOnes)
{
    // The default labels are 77 x 30 mm with gaps of 2 mm, so places repeat every 79 mm across and
    // 32 mm down from the first address at 22, 12. With three labels empty the first name takes
    // the fourth place, second row and second column: 22 + 79 = 101 and 12 + 32 = 44. The next
    // name starts the third row at 22, 12 + 2 x 32 = 76.
    const struct {
        QString answer;
        double firstX, firstY, secondX, secondY;
    } cases[] = {
        {u"0"_s, 22, 12, 101, 12},
        {u"3"_s, 101, 44, 22, 76},
        {u"üç"_s, 22, 12, 101, 12}, // no number: from the first label
        {u"-2"_s, 22, 12, 101, 12},
    };
    const QStringList names = persons(3);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.answer.toStdString());
        auto& printer = recordingPrinter();
        auto& wizard = labelWizardFor(names);
        // Queued before the call, because the question about empty labels comes up while
        // PEtiketYazdır is running.
        ui::testing::answerInputBox(row.answer);
        ASSERT_TRUE(wizard.PEtiketYazdır());
        expectAt(printer, u"Kişi 01"_s, row.firstX, row.firstY);
        expectAt(printer, u"Kişi 02"_s, row.secondX, row.secondY);
        // Closed so that the next round does not begin with a window in which these persons are
        // already chosen.
        ui::unload(&wizard);
    }
    // Cancel at the question prints from the first label too.
    auto& printer = recordingPrinter();
    auto& wizard = labelWizardFor(names);
    ui::testing::cancelInputBox();
    ASSERT_TRUE(wizard.PEtiketYazdır());
    // The third label is the first of the second row: 12 + 32 = 44.
    expectAt(printer, u"Kişi 03"_s, 22, 44);
}

TEST(EmptyLabels, TheAnswerIsReadAsAWholeNumberWithinOneSheet)
{
    const LabelSheet sheet = defaultLabelSheet(); // 7 x 2
    // Only the leading whole number counts: blanks before it are skipped and reading stops at the
    // first other character, so "1e9" gives 1 and both "2,7" and "2.7" give 2. The result is held
    // between 0 and 13, since 14 empty labels would leave no place on a sheet of 14.
    const struct {
        QString answer;
        int empty;
    } cases[] = {{u"0"_s, 0},   {u"3"_s, 3},    {u"2,7"_s, 2}, {u"2.7"_s, 2},  {u"-4"_s, 0},
                 {u""_s, 0},    {u"beş"_s, 0},  {u"13"_s, 13}, {u"14"_s, 13}, {u"1e9"_s, 1},
                 {u" 5 "_s, 5}, {u"5 adet"_s, 5}};
    for (const auto& row : cases)
        EXPECT_EQ(emptyLabelsOf(row.answer, sheet), row.empty) << row.answer.toStdString();
}

TEST_F(Labels, EachFullSheetIsADocumentAndNoBlankSheetFollows)
{
    const QStringList names = persons(15);
    // Fourteen names fill the 7 x 2 sheet exactly, the case in which a blank second sheet could
    // slip out; the fifteenth name is the first to need another.
    const struct {
        int count;
        int documents;
    } cases[] = {{14, 1}, {15, 2}, {1, 1}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.count);
        auto& printer = recordingPrinter();
        auto& wizard = labelWizardFor(names.mid(0, row.count));
        ui::testing::answerInputBox(u"0"_s);
        ASSERT_TRUE(wizard.PEtiketYazdır());
        EXPECT_EQ(endedDocuments(printer), row.documents);
        ui::unload(&wizard);
    }
    auto& printer = recordingPrinter();
    auto& wizard = labelWizardFor(names);
    ui::testing::answerInputBox(u"0"_s);
    ASSERT_TRUE(wizard.PEtiketYazdır());
    // The fifteenth label opens the second sheet at the first place.
    const auto* last = drawnText(printer, u"Kişi 15"_s);
    ASSERT_NE(last, nullptr);
    // The same place as the first label of the first sheet: the row and column count starts again
    // on each sheet.
    EXPECT_NEAR(last->at.x(), 22 * twipsPerMillimetre, 1);
    EXPECT_NEAR(last->at.y(), 12 * twipsPerMillimetre, 1);
}

TEST_F(Labels, TheAddressBlockPrintsTheSalutationTheBoldNameAndTheFilledLines)
{
    // The stars belong to the stored name but are not printed, and the empty middle line must not
    // leave a gap in the block.
    addAddressee(u"Ayla Tan**"_s, u"Sn."_s, {u"Cad. 3"_s, u""_s, u"Bursa"_s});
    addAddressee(u"Bülent Er"_s, {}, {u"Konak"_s});
    auto& printer = recordingPrinter();
    // The list is searched for exact matches, so the name is given with its stars.
    auto& wizard = labelWizardFor({u"Ayla Tan**"_s, u"Bülent Er"_s});
    ui::testing::answerInputBox(u"0"_s);
    ASSERT_TRUE(wizard.PEtiketYazdır());
    expectAt(printer, u"Sn.,"_s, 22, 12);
    const auto* name = drawnText(printer, u"Ayla Tan"_s);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->font.bold);
    // The salutation takes the address's left edge, and the name follows to its right.
    EXPECT_GT(name->at.x(), 22 * twipsPerMillimetre);
    const auto* street = drawnText(printer, u"Cad. 3"_s);
    const auto* city = drawnText(printer, u"Bursa"_s);
    ASSERT_NE(street, nullptr);
    ASSERT_NE(city, nullptr);
    EXPECT_FALSE(street->font.bold);
    // The address lines align with the name, not with the salutation.
    EXPECT_EQ(street->at.x(), name->at.x());
    // Equal steps from name to street and from street to city show that the empty line was left
    // out; had it been kept, the second step would be twice the first.
    EXPECT_NEAR(city->at.y() - street->at.y(), street->at.y() - name->at.y(), 1);
    // Without a salutation the name itself starts at the address's left edge, here in the second
    // column.
    expectAt(printer, u"Bülent Er"_s, 101, 12);
}

TEST_F(Labels, ASheetThatCannotBeLaidOutIsRefusedInTheDesigner)
{
    const QStringList names = persons(1);
    auto& printer = recordingPrinter();
    auto& wizard = labelWizardFor(names);
    // Each case spoils one box of an otherwise valid sheet. A fraction is refused for the number
    // of columns, and an empty box or letters are refused as well as numbers out of range.
    const struct {
        QLineEdit* box;
        QString text;
    } cases[] = {{wizard.TxtSıra, u"0"_s},   {wizard.TxtSütun, u"0"_s}, {wizard.TxtSütun, u"1,5"_s},
                 {wizard.TxtEn, u"0"_s},     {wizard.TxtEn, u"400"_s},  {wizard.TxtBoy, u"500"_s},
                 {wizard.TxtYatay, u"x"_s},  {wizard.txtüst[1], u""_s}, {wizard.TxtDüşey, u"-1"_s},
                 // Ten rows of 30 mm: the first label fits, the sheet is taller than the page.
                 {wizard.TxtSıra, u"10"_s},
                 // Three columns of 77 mm: the first label fits, the sheet is wider than the page.
                 {wizard.TxtSütun, u"3"_s}};
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.text.toStdString());
        // Put back at the end of the round, so that each refusal comes from one box alone.
        const QString before = refused.box->text();
        refused.box->setText(refused.text);
        int messages = 0;
        ui::testing::answerMessageBox([&messages](const ui::MessageBoxRequest&) {
            ++messages;
            return ui::vbOK;
        });
        // No answer is queued for the question about empty labels: the sheet has to be refused
        // before it is asked.
        EXPECT_FALSE(wizard.PEtiketYazdır());
        // An answer serves one message box, so the preview needs its own. Both add to the same
        // counter, which is why two messages are expected.
        ui::testing::answerMessageBox([&messages](const ui::MessageBoxRequest&) {
            ++messages;
            return ui::vbOK;
        });
        wizard.butonizleme_Click();
        EXPECT_EQ(messages, 2) << "refused by Print and by the preview";
        EXPECT_TRUE(wizard.piconiz->isHidden());
        // The recording printer is shared by all the cases, so anything drawn in one round would
        // also fail the later ones.
        EXPECT_EQ(endedDocuments(printer), 0);
        EXPECT_TRUE(printer.texts().isEmpty());
        refused.box->setText(before);
    }
}

TEST_F(Labels, PrintStoresTheSheetButNotTheGaps)
{
    const QStringList names = persons(1);
    recordingPrinter();
    {
        // With no sheet stored yet, the boxes open with the defaults. The block ends the
        // reference's life here, because the click on the print button closes the window it refers
        // to.
        auto& wizard = labelWizardFor(names);
        EXPECT_EQ(wizard.TxtSıra->text(), u"7"_s);
        EXPECT_EQ(wizard.TxtFont->text(), u"MS Sans Serif"_s);
        wizard.TxtSıra->setText(u"8"_s);
        wizard.TxtSütun->setText(u"3"_s);
        wizard.TxtEn->setText(u"63,5"_s);
        // Three columns of 63.5 mm without gaps from 6 mm on: no wider than the printable page.
        wizard.TxtYatay->setText(u"0"_s);
        wizard.TxtDüşey->setText(u"0"_s);
        // Margins and address places of four different values, so none can come back in
        // another's place.
        wizard.txtüst[0]->setText(u"4"_s);
        wizard.TxtSol[0]->setText(u"6"_s);
        wizard.txtüst[1]->setText(u"12"_s);
        wizard.TxtSol[1]->setText(u"25"_s);
        ui::testing::answerInputBox(u"0"_s);
        wizard.ButYazdır->click();
        EXPECT_FALSE(ui::Windows::isLoaded<frmwizardLabel>());
    }
    // Reads the record back from the file into the shared buffer ayartamponu, so the checks see
    // what was stored and not what the wizard held.
    readSettingRecord(4);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), u"frmwizardLabel"_s);
    EXPECT_EQ(ayartamponu.i0, 8);
    EXPECT_EQ(ayartamponu.i1, 3);
    EXPECT_EQ(ayartamponu.i2, 64) << "63.5 to the even 64";
    EXPECT_EQ(ayartamponu.i15, 8);
    // A new window takes its boxes from the stored record. The width was stored as a whole number,
    // so "63,5" returns as 64, while the gaps typed as 0 return to the default 2.
    auto& reopened = labelWizardFor({});
    EXPECT_EQ(reopened.TxtSıra->text(), u"8"_s);
    EXPECT_EQ(reopened.TxtEn->text(), u"64"_s);
    EXPECT_EQ(reopened.TxtYatay->text(), u"2"_s);
    EXPECT_EQ(reopened.TxtDüşey->text(), u"2"_s);
    EXPECT_EQ(reopened.txtüst[0]->text(), u"4"_s) << "top margin";
    EXPECT_EQ(reopened.TxtSol[0]->text(), u"6"_s) << "left margin";
    EXPECT_EQ(reopened.txtüst[1]->text(), u"12"_s) << "address top";
    EXPECT_EQ(reopened.TxtSol[1]->text(), u"25"_s) << "address left";
}

TEST_F(Labels, ThePreviewShowsTheFirstLabelAndOkTakesTheDraggedAddressBack)
{
    addAddressee(u"Ali"_s, u"Sn."_s, {u"Adres"_s});
    auto& wizard = labelWizardFor({u"Ali"_s});
    wizard.butonizleme->click();
    EXPECT_FALSE(wizard.piconiz->isHidden());
    // The preview uses 28.5 twips to the millimetre: the margin of 2 mm gives 57 and the width of
    // 77 mm gives 2194.5. Neither is a whole number of 15-twip pixels, hence the tolerance. The
    // address at 20 and 10 mm gives 570 and 285, exactly 38 and 19 pixels, and is compared
    // exactly.
    EXPECT_NEAR(controls::pixelsToTwips(wizard.PicEtiket->x()), 57, controls::TwipsPerPixel);
    EXPECT_NEAR(controls::pixelsToTwips(wizard.PicEtiket->width()), 2194.5, controls::TwipsPerPixel);
    EXPECT_EQ(controls::pixelsToTwips(wizard.ImgAdres->x()), 570);
    EXPECT_EQ(controls::pixelsToTwips(wizard.ImgAdres->y()), 285);
    ASSERT_GT(wizard.ImgAdres->width(), 0);
    // Taken one pixel inside its top left and released so that it stands 600 twips from the
    // label's left and 300 from its top.
    QTest::mousePress(wizard.ImgAdres, Qt::LeftButton, {}, QPoint(1, 1));
    // The release point less the grab point is 40, 20 pixels, or 600, 300 twips. Divided by 28.5
    // that is 21.05 and 10.53 mm, which OK writes back as 21 and 11. The point is mapped into the
    // picture because mouse events carry the coordinates of the widget that receives them.
    QTest::mouseRelease(wizard.ImgAdres, Qt::LeftButton, {}, wizard.ImgAdres->mapFrom(wizard.PicEtiket, QPoint(41, 21)));
    wizard.ButTamam->click();
    EXPECT_TRUE(wizard.piconiz->isHidden());
    EXPECT_EQ(wizard.TxtSol[1]->text(), u"21"_s);
    EXPECT_EQ(wizard.txtüst[1]->text(), u"11"_s);
}

TEST_F(Labels, CancellingTheFontDialogChangesNothing)
{
    auto& wizard = labelWizardFor({});
    // A copy taken before the dialog, so that a font changed by the handler would show in the
    // comparison.
    const QFont font = wizard.TxtAdres->font();
    ui::testing::cancelFontDialog();
    wizard.ButFont_Click();
    EXPECT_EQ(wizard.TxtFont->text(), u"MS Sans Serif"_s);
    EXPECT_EQ(wizard.TxtAdres->font(), font);
}

TEST_F(Labels, LabelsPrintedToAPdfFileReadBackInTheirColumns)
{
    addAddressee(u"Şule Ağar"_s, {}, {u"Çiçek Sok. 4"_s, u"Üsküdar"_s});
    addAddressee(u"Gökhan Irmak*"_s, u"Dr."_s, {u"Lale Cad. 9"_s});
    const QString file = QDir(testsupport::programFolder()).filePath(u"etiket.pdf"_s);
    printing::InstallPrinter(nullptr);
    // This run writes a real PDF to the named file, so the checks read the file's text instead of
    // recorded drawing operations.
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    auto& wizard = labelWizardFor({u"Şule Ağar"_s, u"Gökhan Irmak*"_s});
    ui::testing::answerInputBox(u"0"_s);
    ASSERT_TRUE(wizard.PEtiketYazdır());
    ASSERT_TRUE(QFile::exists(file));
    const QString text = windowtest::pdfText(file);
    // pdftotext ends every page with a form feed, so their number is the number of sheets.
    EXPECT_EQ(text.count(u'\f'), 1) << "one sheet";
    // Gökhan sorts first, so his label stands left of Şule's on the first row.
    qsizetype gokhan = -1;
    // -1 stands for a name not found. The two checks below fail for it as well, since Gökhan's
    // column must be at least 0 and Şule's greater than that.
    qsizetype sule = -1;
    for (const QString& line : text.split(u'\n')) {
        if (line.contains(u"Gökhan Irmak"_s))
            gokhan = line.indexOf(u"Gökhan"_s);
        if (line.contains(u"Şule Ağar"_s))
            sule = line.indexOf(u"Şule"_s);
    }
    EXPECT_GE(gokhan, 0) << text.toStdString();
    EXPECT_GT(sule, gokhan) << text.toStdString();
    for (const QString& part : {u"Dr.,"_s, u"Lale Cad. 9"_s, u"Çiçek Sok. 4"_s, u"Üsküdar"_s})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    EXPECT_FALSE(text.contains(u"Irmak*"_s));
}

// On a desktop of a dark palette the labels print dark on white paper.
TEST_F(Labels, LabelsPrintDarkOnWhitePaperOnADarkDesktop)
{
    // Set up before the wizard is created, so that its controls are built under the dark palette,
    // and kept until the test ends.
    const windowtest::DarkDesktopScope dark;
    addAddressee(u"Şule Ağar"_s, u"Dr."_s, {u"Çiçek Sok. 4"_s, u"Üsküdar"_s});
    const QString file = QDir(testsupport::programFolder()).filePath(u"koyu-etiket.pdf"_s);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    auto& wizard = labelWizardFor({u"Şule Ağar"_s});
    ui::testing::answerInputBox(u"0"_s);
    ASSERT_TRUE(wizard.PEtiketYazdır());
    int words = 0;
    EXPECT_EQ(windowtest::unreadWords(file, &words).join(u'\n').toStdString(), "");
    // An empty list of unread words would also come from a blank page; the word count rules that
    // out.
    EXPECT_GE(words, 4);
}

} // namespace
