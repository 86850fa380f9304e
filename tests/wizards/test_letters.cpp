// The letter wizard: its layout grid and show list kept in record 5, and its print run on a
// recording printer (the parts at their millimetres, the text line by line at the letter's
// left, continuation pages numbered through the run) and to a PDF file read with pdftotext.

#include "WizardFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "platform/controls/Grid.h"
#include "platform/controls/SortedListBox.h"
#include "platform/print/Printer.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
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
#include "wizards/frmwizardLetter.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace wizardtest;

namespace {

using Letters = WizardTest;
using Kind = printing::RecordingSurface::Kind;

// Goes through the window's own double-click handler, so the names land in the chosen list as they
// would for a user. The persons must be stored before this call, because the full list is searched
// as soon as the window is fetched. With no names the wizard opens with nobody chosen. The
// reference is of no use once the wizard has closed, as it does after Print.
frmwizardLetter& letterWizardWithTextFor(const QStringList& names, const QString& text = u"Merhaba"_s)
{
    servicestest::setLockOpen(true);
    auto& wizard = ui::Windows::get<frmwizardLetter>();
    for (const QString& name : names) {
        const auto found = wizard.LstTüm->findItems(name, Qt::MatchExactly);
        // A name missing from the full list is passed over without a failure here; it shows later
        // as a letter that was not printed.
        if (!found.isEmpty())
            wizard.LstTüm_DblClick(found.first());
    }
    wizard.rtfText->SetText(text);
    wizard.rtfText->SetRightMargin(9000); // as an editor hands it in: lines of 9000 twips
    return wizard;
}

// The texts of one page, in order.
QStringList textsOfPage(const printing::RecordingSurface& printer, int page)
{
    // The order is that in which the operations were recorded, not the place on the paper. A page
    // without text gives an empty list, on which first() may not be called.
    QStringList texts;
    for (const auto& operation : printer.operations())
        if (operation.kind == Kind::Text && operation.page == page)
            texts.append(operation.text);
    return texts;
}

// Takes the highest page number carried by a recorded operation. Pages count from 1, so 0 means
// that nothing was recorded.
int pagesOf(const printing::RecordingSurface& printer)
{
    int last = 0;
    for (const auto& operation : printer.operations())
        last = std::max(last, operation.page);
    return last;
}

// The second column holds the values. The pairs 130/16, 130/4 and 4/45 at the end are the points
// where the printing tests below expect the address, the date and the letter's text.
TEST_F(Letters, TheGridAndShowListStartAtTheirDefaults)
{
    auto& wizard = letterWizardWithTextFor({});
    // The null entry is row 4, the font's row. Its default depends on the font of the address box
    // and is compared with that box after the loop, so the loop must skip it.
    const char* const defaults[] = {"20", "4", "8", "16", nullptr, "130", "16", "130", "4", "4", "45"};
    for (int row = 0; row < 11; ++row) {
        if (defaults[row]) {
            EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(row, 1), QString::fromUtf8(defaults[row])) << row;
        }
    }
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(4, 1), wizard.TxtAdres->font().family());
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(0, 0), u"İkon/Sol"_s);
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(10, 0), u"Mektup/Üst"_s);
    ASSERT_EQ(wizard.LstGörüntüle->count(), 5);
    for (int part = 0; part < 5; ++part)
        EXPECT_EQ(wizard.LstGörüntüle->item(part)->checkState(), Qt::Checked);
    // Nobody has been chosen, and without a chosen person there is nothing to print.
    EXPECT_FALSE(wizard.ButYazdır->isEnabled());
    wizard.Butİptal->click();
}

// Changes one value of each sort (a whole number, a fraction, a check mark, the font), prints, and
// follows them into the stored record and back into a newly opened wizard. The inner block ends
// the use of the first window, which Print has closed by then.
TEST_F(Letters, PrintStoresTheLayoutInRecordFiveWhichTheNextOpeningShows)
{
    addAddressee(u"Ali"_s, {}, {u"Adres"_s});
    recordingPrinter();
    {
        auto& wizard = letterWizardWithTextFor({u"Ali"_s});
        wizard.GrdÖzellik->setTextMatrix(0, 1, u"25"_s);
        // A negative fraction tells rounding down from cutting off: -3.7 becomes -4, where cutting
        // off would leave -3. The decimal sign is the regional comma.
        wizard.GrdÖzellik->setTextMatrix(10, 1, u"-3,7"_s);
        wizard.LstGörüntüle->item(4)->setCheckState(Qt::Unchecked);
        // The answer has to be in place before the font button is clicked, since the click asks
        // for it at once. The half point in the size is there to show the rounding on storing.
        ui::testing::answerFontDialog([](const ui::FontDialogRequest&) {
            QFont font(u"DejaVu Serif"_s);
            font.setPointSizeF(10.5);
            font.setBold(true);
            return ui::FontDialogAnswer{font, QColor(0, 0, 255)};
        });
        EXPECT_FALSE(wizard.ButFont->isEnabled()) << "the font button belongs to the font's row";
        wizard.GrdÖzellik->setRow(4);
        ASSERT_TRUE(wizard.ButFont->isEnabled());
        wizard.ButFont->click();
        EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(4, 1), u"DejaVu Serif"_s);
        // A desktop font the program does not carry: the job says once what it printed in.
        ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
            EXPECT_EQ(box.text, dilmetni(u"msgbasilanyazitipi"_s).arg(u"DejaVu Serif"_s, u"Liberation Sans"_s));
            return ui::vbOK;
        });
        wizard.ButYazdır->click();
        EXPECT_FALSE(ui::Windows::isLoaded<frmwizardLetter>()) << "Print closes the wizard";
    }
    // Reads the record back into the shared buffer, so that the checks below see what was stored
    // and not what the buffer held before.
    readSettingRecord(5);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), u"frmwizardLetter"_s);
    // Check marks are stored as -1 for on and 0 for off. The fifth entry, switched off above, is
    // i4, and the fourth, left on, is i3.
    EXPECT_EQ(ayartamponu.i3, -1);
    EXPECT_EQ(ayartamponu.i4, 0);
    // The ten numeric rows of the grid fill i5 to i14, with the font's row left out: row 0 is i5
    // and row 10 is i14. Size and bold follow in i15 and i16, the family in s1.
    EXPECT_EQ(ayartamponu.i5, 25);
    EXPECT_EQ(ayartamponu.i14, -4) << "rounded down";
    // A half goes to the even neighbour, so 10.5 gives 10, while 11.5 would give 12.
    EXPECT_EQ(ayartamponu.i15, 10) << "10.5 points round to the even 10";
    EXPECT_EQ(ayartamponu.i16, -1);
    EXPECT_EQ(ayartamponu.s1.trimmed(), u"DejaVu Serif"_s);

    auto& reopened = letterWizardWithTextFor({});
    // A stored number that is not negative comes back with a leading blank in the place of its
    // sign; the -4 of the last row has its minus there instead.
    EXPECT_EQ(reopened.GrdÖzellik->TextMatrix(0, 1), u" 25"_s);
    EXPECT_EQ(reopened.GrdÖzellik->TextMatrix(10, 1), u"-4"_s);
    EXPECT_EQ(reopened.GrdÖzellik->TextMatrix(4, 1), u"DejaVu Serif"_s);
    EXPECT_EQ(reopened.GrdÖzellik->Row(), 4);
    EXPECT_EQ(reopened.LstGörüntüle->item(4)->checkState(), Qt::Unchecked);
    EXPECT_EQ(reopened.LstGörüntüle->item(3)->checkState(), Qt::Checked);
    // The reopened wizard has the rounded size from the record, not the 10.5 that was picked.
    EXPECT_EQ(reopened.TxtAdres->font().pointSize(), 10);
    EXPECT_FALSE(reopened.Picözellik->isVisible());
}

// A record is applied only if the window name in it matches exactly. The one written here differs
// in letter case alone and holds 99 for the first row, so the default 20 in the grid proves that
// it was left aside.
TEST_F(Letters, CancelStoresNothingAndARecordOfAnotherWindowIsNotApplied)
{
    // The buffer is shared, so it is emptied first; otherwise values from an earlier read would be
    // written along with the three set here.
    ayartamponu = ayarkaydi{};
    ayartamponu.formadi = u"frmwizardletter"_s; // letter case differs
    ayartamponu.i5 = 99;
    writeSettingRecord(5);
    auto& wizard = letterWizardWithTextFor({});
    EXPECT_EQ(wizard.GrdÖzellik->TextMatrix(0, 1), u"20"_s);
    wizard.GrdÖzellik->setTextMatrix(0, 1, u"30"_s);
    wizard.Butİptal->click();
    readSettingRecord(5);
    // Still the 99 written at the start: neither the 30 typed into the grid nor the default 20 has
    // replaced it.
    EXPECT_EQ(ayartamponu.i5, 99);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), u"frmwizardletter"_s);
}

TEST_F(Letters, EachLetterHasItsPartsAtTheirMillimetresOnASheetOfItsOwn)
{
    // The first person brings the awkward input: stars after the name, which are not printed, an
    // empty and a blank address line, which take no room, and a line with blanks around it, which
    // are cut off.
    addAddressee(u"Ayşe Demir**"_s, u"Sn."_s, {u"Atatürk Cad. 5"_s, u""_s, u" "_s, u"  Çankaya  "_s});
    addAddressee(u"Bora Işık"_s, u""_s, {u""_s, u""_s, u"Ankara"_s});
    // The recorder must be installed before the run, as the checks read everything from its
    // operations.
    auto& printer = recordingPrinter();
    auto& wizard = letterWizardWithTextFor({u"Ayşe Demir**"_s, u"Bora Işık"_s}, u"Ab"_s);
    wizard.PMektupYazdır();
    EXPECT_EQ(endedDocuments(printer), 1) << "one document for the run";
    EXPECT_EQ(pagesOf(printer), 2) << "one sheet per letter";

    const auto* date = drawnText(printer, basic::shortDateText(QDate::currentDate()));
    ASSERT_NE(date, nullptr);
    EXPECT_NEAR(date->at.x(), twipsOf(130), 1);
    EXPECT_NEAR(date->at.y(), twipsOf(4), 1);

    // The form of address is printed with a comma at the address point itself; the name and the
    // address lines stand below it and further right.
    const auto* salutation = drawnText(printer, u"Sn.,"_s);
    ASSERT_NE(salutation, nullptr);
    EXPECT_NEAR(salutation->at.x(), twipsOf(130), 1);
    EXPECT_NEAR(salutation->at.y(), twipsOf(16), 1);
    const auto* name = drawnText(printer, u"Ayşe Demir"_s);
    ASSERT_NE(name, nullptr) << printer.texts().join(u'|').toStdString();
    EXPECT_TRUE(name->font.bold);
    EXPECT_GT(name->at.x(), salutation->at.x()) << "indented by the form of address";
    EXPECT_GT(name->at.y(), salutation->at.y());
    const auto* street = drawnText(printer, u"Atatürk Cad. 5"_s);
    const auto* district = drawnText(printer, u"Çankaya"_s);
    ASSERT_NE(street, nullptr);
    ASSERT_NE(district, nullptr);
    EXPECT_EQ(street->at.x(), name->at.x());
    EXPECT_EQ(district->at.x(), name->at.x());
    // The step from street to district equals the step from name to street, that is one line,
    // although two address lines without content lie between them.
    EXPECT_NEAR(district->at.y() - street->at.y(), street->at.y() - name->at.y(), 1)
        << "no blank line for the empty address lines";
    EXPECT_FALSE(street->font.bold);

    // The name line above the text is a single string with the form of address and no comma, which
    // tells it from the two separate strings of the address part.
    const auto* nameLine = drawnText(printer, u"Sn. Ayşe Demir"_s);
    ASSERT_NE(nameLine, nullptr);
    EXPECT_NEAR(nameLine->at.x(), twipsOf(4), 1);
    EXPECT_NEAR(nameLine->at.y(), twipsOf(45), 1);
    // The text is recorded character by character, so its start is looked up as the single letter
    // A and not as Ab.
    const auto* first = drawnText(printer, u"A"_s);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->at.x(), twipsOf(4), 1);
    EXPECT_GT(first->at.y(), nameLine->at.y());
    EXPECT_EQ(first->page, 1);

    // The second person has no form of address: the name in bold at the address point, the
    // name line the name alone.
    const auto* bora = drawnText(printer, u"Bora Işık"_s);
    ASSERT_NE(bora, nullptr);
    EXPECT_EQ(bora->page, 2);
    EXPECT_TRUE(bora->font.bold);
    EXPECT_NEAR(bora->at.x(), twipsOf(130), 1);
    EXPECT_NEAR(bora->at.y(), twipsOf(16), 1);
    // The last argument skips one match. The name is printed twice on this sheet: first in bold in
    // the address, then as the name line at the letter's left.
    const auto* boraLine = drawnText(printer, u"Bora Işık"_s, 1);
    ASSERT_NE(boraLine, nullptr);
    EXPECT_NEAR(boraLine->at.x(), twipsOf(4), 1);
    // The filter matches parts of strings, so no text on the sheet may contain a comma; an empty
    // form of address must not leave its comma behind.
    EXPECT_EQ(textsOfPage(printer, 2).filter(u","_s).size(), 0);
    EXPECT_NE(drawnText(printer, u"A"_s, 1), nullptr);
}

TEST_F(Letters, WithEveryPartOffALetterHoldsOnlyItsTextAtTheLettersPlace)
{
    addAddressee(u"Ali"_s, u"Bay"_s, {u"Adres"_s});
    auto& printer = recordingPrinter();
    auto& wizard = letterWizardWithTextFor({u"Ali"_s}, u"xy"_s);
    for (int part = 0; part < 5; ++part)
        wizard.LstGörüntüle->item(part)->setCheckState(Qt::Unchecked);
    wizard.PMektupYazdır();
    // The whole list is compared, so a date, an address or a name line that was still printed
    // would fail here. The two characters appear as separate entries.
    EXPECT_EQ(printer.texts(), QStringList({u"x"_s, u"y"_s}));
    for (const auto& operation : printer.operations())
        EXPECT_NE(operation.kind, Kind::Image);
    const auto* first = drawnText(printer, u"x"_s);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->at.x(), twipsOf(4), 1);
    // Without the name line the text itself begins at 45 mm; with it, as in the test before, the
    // text begins lower.
    EXPECT_NEAR(first->at.y(), twipsOf(45), 1);
}

TEST_F(Letters, ALongTextGoesOnToPagesNumberedThroughTheRun)
{
    addAddressee(u"Ali"_s, {}, {u"Adres"_s});
    addAddressee(u"Veli"_s, {}, {u"Adres"_s});
    auto& printer = recordingPrinter();
    // The line text, the names and the address contain no digits, so that the search for page
    // counts below cannot take them for numbers.
    QStringList lines;
    for (int line = 0; line < 120; ++line)
        lines.append(u"satir"_s);
    auto& wizard = letterWizardWithTextFor({u"Ali"_s, u"Veli"_s}, lines.join(u'\n'));
    wizard.PMektupYazdır();

    // The page counts are the only whole numbers printed; each stands at the middle of the page,
    // 5 mm from the top, with the text going on two lines lower at the letter's left.
    QList<const printing::RecordingSurface::Operation*> counts;
    // toInt sets the flag, and the comma expression hands that flag to the condition. A date has
    // separators and does not convert, so it is not collected.
    for (const auto& operation : printer.operations())
        if (bool number = false; operation.kind == Kind::Text && (operation.text.toInt(&number), number))
            counts.append(&operation);
    ASSERT_GE(counts.size(), 2);
    // The first half of the counts belongs to the first letter. With two continuation pages each,
    // the counts would run from 1 to 4, counts[1] would stand on sheet 3, and the second letter
    // would begin on sheet 4.
    const int perLetter = static_cast<int>(counts.size()) / 2;
    ASSERT_EQ(counts.size(), 2 * perLetter) << "both letters have as many continuation pages";
    for (int index = 0; index < counts.size(); ++index) {
        EXPECT_EQ(counts[index]->text, QString::number(index + 1)) << "not restarted for the second letter";
        EXPECT_NEAR(counts[index]->at.y(), twipsOf(5), 1);
        // The page width is turned into millimetres with 56.5, halved and turned back into twips
        // with twipsPerMillimetre. The result is half the width only as far as the two factors
        // agree.
        EXPECT_NEAR(counts[index]->at.x(), printing::RecordingSurface::a4WidthTwips / 56.5 / 2 * twipsPerMillimetre,
                    1);
        const QStringList page = textsOfPage(printer, counts[index]->page);
        // The count is the first text recorded on its page, ahead of the text that goes on below
        // it.
        EXPECT_EQ(page.first(), counts[index]->text);
        EXPECT_FALSE(page.contains(u"Ali"_s)) << "continuation pages carry no address";
    }
    const auto* secondLetter = drawnText(printer, u"Veli"_s);
    ASSERT_NE(secondLetter, nullptr);
    EXPECT_EQ(secondLetter->page, counts[perLetter - 1]->page + 1) << "the next letter on a sheet of its own";
    // Every character of the text is printed at the letter's left or to its right, above the
    // bottom margin.
    for (const auto& operation : printer.operations()) {
        // Each line of the text has one s, its first letter, so these operations mark the line
        // starts and can be held to the letter's left.
        if (operation.kind != Kind::Text || operation.text != u"s"_s)
            continue;
        EXPECT_NEAR(operation.at.x(), twipsOf(4), 1);
        EXPECT_LT(operation.at.y(), printing::RecordingSurface::a4HeightTwips - 2 * printing::RecordingSurface::edgeTwips);
    }
}

TEST_F(Letters, APersonNoLongerStoredGetsNoLetterAndIsNamedToTheUser)
{
    addAddressee(u"Ali"_s, {}, {u"Adres"_s});
    addAddressee(u"Veli"_s, {}, {u"Adres"_s});
    auto& printer = recordingPrinter();
    auto& wizard = letterWizardWithTextFor({u"Ali"_s, u"Veli"_s});
    // Deleted after the choice was made: the name is still in the wizard's chosen list, but the
    // run no longer finds its record.
    dbPersonal.Execute(u"DELETE FROM IDCard WHERE Name = ?"_s, {dao::Value(u"Ali"_s)});
    QString message;
    ui::testing::answerMessageBox([&message](const ui::MessageBoxRequest& request) {
        message = request.text;
        return ui::vbOK;
    });
    wizard.PMektupYazdır();
    EXPECT_EQ(endedDocuments(printer), 1);
    // The missing person does not take up an empty sheet, and the run goes on to the next name.
    EXPECT_EQ(pagesOf(printer), 1);
    EXPECT_NE(drawnText(printer, u"Veli"_s), nullptr);
    // The message ends with the missing name on a line of its own; Veli, who got a letter, does
    // not follow it.
    EXPECT_TRUE(message.endsWith(u"\r\nAli"_s)) << message.toStdString();
}

TEST_F(Letters, LettersPrintedToAPdfFileReadBack)
{
    addAddressee(u"Şükrü Çağlar*"_s, u"Sayın"_s, {u"Gül Sok. 7"_s, u"Kadıköy"_s, u"İstanbul"_s});
    addAddressee(u"Ömer Işıl"_s, {}, {u"Bağdat Cad. 1"_s});
    const QString file = QDir(testsupport::programFolder()).filePath(u"mektup.pdf"_s);
    // Takes the recorder away, so that the run goes to the file named in the printer choice set
    // next.
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    auto& wizard =
        letterWizardWithTextFor({u"Şükrü Çağlar*"_s, u"Ömer Işıl"_s}, u"Randevunuz yarın saat onda."_s);
    wizard.PMektupYazdır();
    ASSERT_TRUE(QFile::exists(file));
    const QString text = windowtest::pdfText(file);
    // pdftotext ends each page with a form feed, so the number of form feeds is the number of
    // sheets.
    EXPECT_EQ(text.count(u'\f'), 2) << "two sheets";
    // The chosen list is in the regional alphabet: Ö before Ş.
    const QStringList order{u"Ömer Işıl"_s, u"Bağdat Cad. 1"_s,    u"Randevunuz yarın saat onda."_s,
                            u"Sayın,"_s,    u"Şükrü Çağlar"_s,     u"Gül Sok. 7"_s,
                            u"Kadıköy"_s,   u"İstanbul"_s,         u"Sayın Şükrü Çağlar"_s,
                            u"Randevunuz yarın saat onda."_s};
    // Each search begins behind the previous hit, so the sentence at the end of both letters has
    // to be found twice. A miss returns -1 and fails the check, while the maximum keeps the old
    // position: after a hit at 40 the next search still starts at 41.
    qsizetype at = -1;
    for (const QString& part : order) {
        const qsizetype found = text.indexOf(part, at + 1);
        EXPECT_GT(found, at) << part.toStdString() << " in:\n" << text.toStdString();
        at = std::max(at, found);
    }
    EXPECT_FALSE(text.contains(u"Çağlar*"_s));
    EXPECT_EQ(text.count(u"Randevunuz yarın saat onda."_s), 2);
}

// On a desktop of a dark palette the letters print dark on white paper.
TEST_F(Letters, LettersPrintDarkOnWhitePaperOnADarkDesktop)
{
    const windowtest::DarkDesktopScope dark;
    addAddressee(u"Ömer Işıl"_s, u"Sayın"_s, {u"Bağdat Cad. 1"_s});
    const QString file = QDir(testsupport::programFolder()).filePath(u"koyu-mektup.pdf"_s);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    auto& wizard = letterWizardWithTextFor({u"Ömer Işıl"_s}, u"Randevunuz yarın saat onda."_s);
    wizard.PMektupYazdır();
    int words = 0;
    // Comparing the joined words with an empty string makes a failure print the words that could
    // not be read.
    EXPECT_EQ(windowtest::unreadWords(file, &words).join(u'\n').toStdString(), "");
    // Without a lower bound, a file with no words at all would give the same empty list and pass.
    EXPECT_GE(words, 6);
}

} // namespace
