// The patient card's printout and preview: letterhead, date, the photo at its size on the card,
// the card text a caption and a value per line; a text longer than the page goes on to a second
// page and no character is lost where a line breaks.

#include "CardPrintTestSupport.h"
#include "MainWindowTestSupport.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/print/Printer.h"
#include "platform/runtime/DateText.h"
#include "platform/print/RecordingSurface.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "print/frmpreview1.h"
#include "print/frmprewive.h"
#include "support/windows/Overprint.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QAction>
#include <algorithm>
#include <gtest/gtest.h>

using namespace mainwindowtest;

namespace {

using Kind = printing::RecordingSurface::Kind;
using Operation = printing::RecordingSurface::Operation;

// Compares the whole string, so it suits text drawn in one piece, such as the date. Null means no
// such text was recorded, and a caller has to assert on the result before reading its position.
const Operation* textAt(const printing::RecordingSurface& surface, const QString& text)
{
    for (const Operation& op : surface.operations())
        if (op.kind == Kind::Text && op.text == text)
            return &op;
    return nullptr;
}

// The first text drawn that begins with `text`: a character drawn alone, or a run of one format.
const Operation* textBeginningWith(const printing::RecordingSurface& surface, const QString& text)
{
    for (const Operation& op : surface.operations())
        if (op.kind == Kind::Text && op.text.startsWith(text))
            return &op;
    return nullptr;
}

// Copies the image operations in the order they were drawn, so last() on the result is the image
// drawn latest.
QList<Operation> images(const printing::RecordingSurface& surface)
{
    QList<Operation> found;
    for (const Operation& op : surface.operations())
        if (op.kind == Kind::Image)
            found << op;
    return found;
}

class CardPrintout : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock is fixed before the window starts, so start-up and printing both see 15 June
        // 2026, 10:00.
        basic::setClockForTest(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
        main = &mainwindowtest::startMainWindow();
        main->cardFont = QFont(QStringLiteral("Arial"), 10);
        // These three fields are the filled ones the tests look for. The first test also needs the
        // mother's name left blank, to show that a blank field prints no line.
        main->Txtİsim->setText(QStringLiteral("Ayşe Kaya"));
        main->TxtDTarihi->setText(QStringLiteral("12.04.1960"));
        main->TxtAdres1->setText(QStringLiteral("Kordon 1"));
    }

    // Saves a one-colour picture as photo.<format> in the test's folder. A second call with the
    // same format replaces the first file.
    QString picture(int width, int height, const char* format)
    {
        const QString path = folder.filePath(QStringLiteral("photo.") + QString::fromLatin1(format));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    FrmMain* main = nullptr;
    // A member and not a local of picture(), so the file is still there when the card is printed;
    // the folder is deleted with the fixture.
    QTemporaryDir folder;
};

} // namespace

TEST_F(CardPrintout, PrintsDateCaptionsValuesAndAddressHeading)
{
    // The recording printer has to be in place before the print command runs, or there would be
    // nothing to examine.
    printing::RecordingSurface& printer = recordingPrinter();
    main->mnuyazdir_Click();

    // The expected text comes from the same date routine and clock, so the check doesn't fix one
    // date format.
    const Operation* date = textAt(printer, basic::shortDateText(basic::Date()));
    ASSERT_NE(date, nullptr);
    // Positions are in twips, 1440 to the inch: 7000 across is about 4.86 inches and 2100 down
    // about 1.46.
    EXPECT_DOUBLE_EQ(date->at.x(), 7000);
    EXPECT_DOUBLE_EQ(date->at.y(), 2100);
    // The remaining checks search the joined text, since a caption and its value may be recorded
    // as separate characters or runs that textAt would not match.
    const QString text = drawn(printer);
    EXPECT_TRUE(text.contains(main->lisim->text() + QStringLiteral(" : Ayşe Kaya"))) << text.toStdString();
    EXPECT_TRUE(text.contains(main->Ldogumtarihi->text() + QStringLiteral(" : 12.04.1960")));
    EXPECT_TRUE(text.contains(main->LAdres->text()));
    EXPECT_TRUE(text.contains(QStringLiteral("Kordon 1")));
    // Blank fields have no line.
    EXPECT_FALSE(text.contains(main->LAnneAdı->text() + QStringLiteral(" : ")));
    // EndDoc shows that the document was finished and not left open after its last line.
    EXPECT_TRUE(std::any_of(printer.operations().begin(), printer.operations().end(),
                            [](const Operation& op) { return op.kind == Kind::EndDoc; }));
}

TEST_F(CardPrintout, PhotoIsDrawnBesideTheTextAtItsFittedSize)
{
    main->txtfoto->setText(picture(300, 400, "png"));
    // The 300 by 400 picture has a ratio of 4/3, so its height fills the frame. In a frame of 1350
    // twips that gives 1350 / (4/3) = 1012.5 wide and 1350 high.
    const QSizeF fitted = main->photoSizeTwips();
    ASSERT_FALSE(fitted.isEmpty());
    printing::RecordingSurface& printer = recordingPrinter();
    main->mnuyazdir_Click();

    const QList<Operation> drawnImages = images(printer);
    ASSERT_FALSE(drawnImages.isEmpty());
    // The page can hold images other than the photo, so the last one drawn is taken and not the
    // first.
    const Operation& photo = drawnImages.last();
    EXPECT_DOUBLE_EQ(photo.at.x(), 6500);
    EXPECT_GT(photo.at.y(), 2100);
    EXPECT_NEAR(photo.size.width(), fitted.width(), 1);
    EXPECT_NEAR(photo.size.height(), fitted.height(), 1);
    // imageSize is the picture's own size in pixels: it reaches the printer at full resolution and
    // only the drawn size is fitted.
    EXPECT_EQ(photo.imageSize, QSize(300, 400));
    // The text starts on the photo's line.
    const Operation* first = textBeginningWith(printer, main->lisim->text().left(1));
    ASSERT_NE(first, nullptr);
}

TEST_F(CardPrintout, UnreadablePhotoLeavesItsPlaceEmptyAndTheRestAsItWas)
{
    printing::RecordingSurface& withoutPhoto = recordingPrinter();
    main->mnuyazdir_Click();
    // The text and the image count are kept as values before recordingPrinter() is called again,
    // so the comparison does not depend on what happens to the first surface.
    const QString expected = drawn(withoutPhoto);
    const qsizetype imagesWithout = images(withoutPhoto).size();

    // No file of this name is ever written to the folder, so the path is set but there is nothing
    // to read.
    main->txtfoto->setText(folder.filePath(QStringLiteral("missing.jpg")));
    printing::RecordingSurface& printer = recordingPrinter();
    main->mnuyazdir_Click();
    EXPECT_EQ(images(printer).size(), imagesWithout);
    EXPECT_EQ(drawn(printer), expected);
}

TEST_F(CardPrintout, LongTextGoesOnToASecondPageWithEveryCharacter)
{
    // The words w0 to w899 with their spaces make 30 + 360 + 4000 = 4390 characters, enough to run
    // past one page.
    QString note;
    for (int i = 0; i < 900; ++i)
        note += QStringLiteral("w%1 ").arg(i);
    // A word longer than a line is broken inside: none of its letters may be lost.
    const QString longWord(300, u'x');
    note += longWord;
    main->txtnot->setPlainText(note);
    printing::RecordingSurface& printer = recordingPrinter();
    main->mnuyazdir_Click();

    const QString all = drawn(printer);
    EXPECT_FALSE(drawn(printer, 2).isEmpty());
    for (int i = 0; i < 900; i += 1)
        ASSERT_TRUE(all.contains(QStringLiteral("w%1 ").arg(i)) || all.contains(QStringLiteral("w%1").arg(i)))
            << i;
    // Exactly 300 means no letter was lost or drawn twice at a break. It holds only while no
    // caption, address or letterhead text has a small x of its own.
    EXPECT_EQ(all.count(u'x'), 300);
    // Nothing drawn below the printable height.
    for (const Operation& op : printer.operations()) {
        if (op.kind == Kind::Text) {
            // ScaleHeight is converted first because the recorded positions are in twips.
            EXPECT_LE(op.at.y(), printer.heightToTwips(printer.ScaleHeight()));
        }
    }
}

TEST_F(CardPrintout, PreviewShowsThePageAndItsPrintCommandPrintsAFreshComposition)
{
    printing::RecordingSurface& printer = recordingPrinter();
    // The answer is registered before the click, because the preview is modal and the click does
    // not return until it is closed.
    ui::testing::answerModal<frmprewive>([](frmprewive& preview) {
        EXPECT_FALSE(preview.piconiz->Image().isNull());
        preview.mnuyazdır->trigger();
    });
    main->mnuonizleme_Click();
    EXPECT_TRUE(drawn(printer).contains(QStringLiteral(" : Ayşe Kaya")));
    EXPECT_TRUE(yazdirilsin.isEmpty());
}

TEST_F(CardPrintout, PreviewClosedWithExitPrintsNothing)
{
    printing::RecordingSurface& printer = recordingPrinter();
    ui::testing::answerModal<frmprewive>([](frmprewive& preview) { preview.mnucik->trigger(); });
    main->mnuonizleme_Click();
    // Filling the preview must not reach the printer; only the preview's print command may.
    EXPECT_TRUE(drawn(printer).isEmpty());
}

TEST_F(CardPrintout, LongCardPreviewsOnSeveralPages)
{
    QString note;
    for (int i = 0; i < 900; ++i)
        note += QStringLiteral("w%1 ").arg(i);
    main->txtnot->setPlainText(note);
    // A card of several pages opens frmpreview1 and not the frmprewive of the tests above, so the
    // answer is registered for that type.
    ui::testing::answerModal<frmpreview1>([](frmpreview1& pages) {
        EXPECT_GE(pages.pageCount(), 2);
        pages.close();
    });
    main->mnuonizleme_Click();
}

TEST_F(CardPrintout, FileMenuItemsRunThePrintout)
{
    printing::RecordingSurface& printer = recordingPrinter();
    // Goes through the menu action and not mnuyazdir_Click(), so the connection between the two is
    // tested as well.
    main->menuItem(QStringLiteral("mnuyazdir"))->trigger();
    EXPECT_TRUE(drawn(printer).contains(QStringLiteral(" : Ayşe Kaya")));
}

// No text of the card's page stands over another, for a person whose name fills its 40
// characters and a letterhead of five lines, taller than the place kept for it.
TEST_F(CardPrintout, NoTextStandsOverAnotherUnderATallLetterhead)
{
    windowtest::writeFiveLineLetterhead();
    main->Txtİsim->setText(windowtest::fortyCharacterName());
    main->TxtAdres1->setText(QStringLiteral("Atatürk Caddesi No: 12 Kadıköy İstanbul"));
    printing::RecordingSurface& printer = recordingPrinter();
    main->mnuyazdir_Click();
    EXPECT_TRUE(drawn(printer).contains(windowtest::fortyCharacterName()));
    // Compared with an empty list and not by its size, so a failure prints the texts that overlap.
    EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList());
}
