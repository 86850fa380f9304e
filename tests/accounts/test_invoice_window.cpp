// The invoice window: a payer's open payments as net lines with VAT and total, saved once (a
// second workstation is told and sees the first invoice), and printed at the designer's layout.

#include "accounts/AccountBook.h"
#include "accounts/InvoiceLayout.h"
#include "accounts/InvoicePrintout.h"
#include "accounts/frmhesap.h"
#include "accounts/frminvoice.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "exam/ExamFixture.h"
#include "lang/dilmetni.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/dao/Database.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/RecordingSurface.h"
#include "platform/print/TextMeasure.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/frmpreview1.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/PdfText.h"
#include "support/TestToday.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using testclock::today;

// Drives the invoice window through its labels, grid, buttons and menu items, and checks the
// outcome in the account book, in a PDF read back or in the operations kept by a recording
// printer. The fixture gives its tests a fixed day, open databases, a VAT rate of 18 and one
// payer. A test then adds payments with pay, stores a layout if it needs one, and calls open,
// which fills the window from the payer's number and an invoice number. Answers to message boxes
// and to the preview are set before the click that brings them up. The address test at the end
// uses no window.
class InvoiceWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The printed date is expected as 15.06.2024 further down, so the program's day is fixed
        // here, not taken from the clock.
        examtest::setToday(today);
        servicestest::openDatabases();
        // The nets and VAT expected in the tests are worked out at 18 %, whatever rate the setting
        // record held before.
        setVatRate(18);
        // The address holds a line break on purpose: the PDF test expects its two parts on
        // separate lines. The returned number is what the window and the book's queries take.
        payer = book.addPayer({0, u"Acme Sigorta"_s, u"Moda Cad. 5\r\nKadıköy İstanbul"_s,
                               u"0216 555 11 22"_s, u"Kadıköy"_s, u"1234567890"_s});
    }

    // The record is read into the shared buffer ayartamponu first, so that writing it back changes
    // i0 alone. Without the read, the other fields would be overwritten by whatever the buffer
    // last held.
    static void setVatRate(int rate)
    {
        readSettingRecord(26);
        ayartamponu.i0 = qint16(rate);
        writeSettingRecord(26);
    }

    // Adds a payment of today for the fixture's payer and returns its number, which saveInvoice
    // takes in its list of payments. The amount is text with a decimal comma, as a user types it.
    qint64 pay(const QString& amount, const QString& note)
    {
        return book.addEntry(
            {{}, today, QDateTime(today, QTime(9, 0)), std::nullopt, amount, note, {}, payer});
    }

    // Invoice 0 asks for a new invoice of the payer's open payments; another number shows that
    // saved invoice. Both numbers are handed over as label texts, and the tests read the filled
    // grid straight afterwards.
    frminvoice& open(qint64 invoice)
    {
        frminvoice& window = ui::Windows::get<frminvoice>();
        window.lfinno->setText(QString::number(payer));
        window.lfatno->setText(QString::number(invoice));
        return window;
    }

    // This initializer runs before SetUp opens the databases, so the book may be asked for
    // something only from there on.
    accounts::AccountBook book = accounts::personalBook();
    qint64 payer = 0;
};

TEST_F(InvoiceWindow, ShowsEachPaymentNetOfVatWithTheVatAndTotal)
{
    pay(u"100,00"_s, u"Muayene"_s);
    pay(u"10,00"_s, u"Kontrol"_s);
    frminvoice& window = open(0);
    // Row 0 holds the headings, so two payments make three rows.
    ASSERT_EQ(window.msgrid1->Rows(), 3);
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 0), u"1"_s);
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 2), u"Muayene"_s);
    // At 18 %, 100,00 is 84,75 net and 10,00 is 8,47. Together they make 93,22, and the VAT below
    // is the rest of 110,00: 16,78.
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 3), u"84,75"_s);
    EXPECT_EQ(window.msgrid1->TextMatrix(2, 3), u"8,47"_s);
    EXPECT_EQ(window.lbltoplam->text(), u"110,00"_s);
    EXPECT_EQ(window.lblkdv->text(), u"16,78"_s);
    EXPECT_EQ(window.lblfinansor->text(), u"Acme Sigorta"_s);
    // A removed line stays open for the next invoice.
    window.msgrid1->setRow(2);
    // The signal carries no row; the window removes the grid's current one, which is why setRow
    // comes first.
    emit window.msgrid1->DblClick();
    EXPECT_EQ(window.msgrid1->Rows(), 2);
    EXPECT_EQ(window.lbltoplam->text(), u"100,00"_s);
    window.buttamam->click();
    EXPECT_FALSE(ui::Windows::isLoaded<frminvoice>());
    ASSERT_EQ(book.invoicesOf(payer).size(), 1U);
    // Invoice 0 here lists the payments that are on no invoice yet: only the 10,00 taken off the
    // grid is left.
    EXPECT_EQ(book.paymentLines(payer, 0).size(), 1U);
}

TEST_F(InvoiceWindow, ASecondWorkstationIsToldAndSeesTheFirstInvoice)
{
    const qint64 a = pay(u"100,00"_s, u"Muayene"_s);
    // The window must be filled before the other workstation saves, so that it still offers a
    // payment which is no longer open when OK is clicked.
    frminvoice& window = open(0);
    ASSERT_EQ(window.msgrid1->Rows(), 2);
    // Meanwhile another workstation invoices the same payment.
    dao::Database other = dao::OpenDatabase(dbPersonal.Name());
    // A second book on its own connection to the same database plays the other workstation and
    // takes payment a first.
    const accounts::InvoiceSaving theirs =
        accounts::AccountBook(other).saveInvoice(payer, today, u"B-1"_s, {a});
    ASSERT_NE(theirs.invoice, 0);
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(u"msgfaturabaskayerde"_s));
        return ui::vbOK;
    });
    window.buttamam->click();
    ASSERT_TRUE(ui::Windows::isLoaded<frminvoice>()) << "the window stays, showing that invoice";
    // The window has turned from a new invoice, number 0, to the one saved by the other
    // workstation. The single invoice counted below shows that OK saved no second one.
    EXPECT_EQ(window.lfatno->text(), QString::number(theirs.invoice));
    EXPECT_EQ(window.txtbelgeno->text(), u"B-1"_s);
    EXPECT_EQ(window.msgrid1->Rows(), 2);
    EXPECT_EQ(book.invoicesOf(payer).size(), 1U);
    window.butiptal->click();
}

TEST_F(InvoiceWindow, ASavedInvoiceChangesOnlyItsDocumentNumber)
{
    const qint64 a = pay(u"50,00"_s, u"Muayene"_s);
    // Saved through the book with an earlier date, so the window opens on an invoice that already
    // exists.
    const qint64 invoice = book.saveInvoice(payer, today.addDays(-3), u"A-1"_s, {a}).invoice;
    frminvoice& window = open(invoice);
    EXPECT_EQ(window.txtbelgeno->text(), u"A-1"_s);
    EXPECT_EQ(window.msgrid1->Rows(), 2);
    examtest::enter(window.txtbelgeno);
    examtest::typeInto(window.txtbelgeno, u"A-2"_s);
    window.buttamam->click();
    EXPECT_EQ(book.invoiceDocument(invoice), u"A-2"_s);
    // OK renamed the invoice in place; a count of 2 would mean it had been saved as a new one.
    EXPECT_EQ(book.invoicesOf(payer).size(), 1U);
}

TEST_F(InvoiceWindow, PrintsAtTheDesignersLayoutToAPdfReadBack)
{
    pay(u"100,00"_s, u"Muayene"_s);
    pay(u"10,00"_s, u"İlaç"_s);
    // The designer's layout: the total moved up beside the first line, the tax number left out.
    accounts::InvoiceLayout layout = accounts::defaultInvoiceLayout();
    // The first line stands 75 mm down in the default layout, so this top puts the total on the
    // same line of text, and 175 mm from the left puts it past the amount.
    layout[accounts::InvoiceItem::Total].top = 75;
    layout[accounts::InvoiceItem::Total].left = 175;
    layout[accounts::InvoiceItem::TaxNumber].visible = false;
    accounts::writeInvoiceLayout(layout);

    const QString file = QDir(testsupport::programFolder()).filePath(u"invoice.pdf"_s);
    // No recording surface is installed here, so the output goes to the file named in the printer
    // choice.
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    frminvoice& window = open(0);
    window.menuItem(u"mnuprint"_s)->trigger();

    const QString text = windowtest::pdfText(file);
    const QStringList lines = text.split(u'\n');
    SCOPED_TRACE(text.toStdString());
    // Gives the first line containing the text, or -1. A missing text therefore also fails the
    // greater-than checks below, and -1 itself is the expected answer for the tax number.
    const auto lineWith = [&lines](const QString& part) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].contains(part))
                return i;
        return qsizetype(-1);
    };
    // The payer's name above its address, broken at its line break.
    ASSERT_GE(lineWith(u"Acme Sigorta"_s), 0) << text.toStdString();
    EXPECT_EQ(lineWith(u"Moda Cad. 5"_s), lineWith(u"Acme Sigorta"_s) + 1);
    EXPECT_GT(lineWith(u"Kadıköy İstanbul"_s), lineWith(u"Moda Cad. 5"_s));
    EXPECT_GE(lineWith(u"15.06.2024"_s), 0);
    EXPECT_EQ(lineWith(u"1234567890"_s), -1) << "the tax number is left out";
    // The first line, with the total at its height right of its amount.
    const qsizetype first = lineWith(u"Muayene"_s);
    // This stops the test when the line is missing, since the number is used as an index next.
    ASSERT_GE(first, 0);
    EXPECT_TRUE(lines[first].contains(u"84,75"_s));
    EXPECT_GT(lines[first].indexOf(u"110,00"_s), lines[first].indexOf(u"84,75"_s));
    // The second line one row lower, the VAT further down.
    const qsizetype second = lineWith(u"İlaç"_s);
    EXPECT_GT(second, first);
    EXPECT_TRUE(lines[second].contains(u"8,47"_s));
    EXPECT_GT(lineWith(u"16,78"_s), second);
}

// Whether a preview page has anything drawn inside a rectangle given in twips.
bool inkedWithin(const printing::Picture& page, const QRectF& twips)
{
    const QImage& image = page.image();
    // The top left pixel serves as the paper's colour, so that corner of the page has to be blank.
    const QRgb paper = image.pixel(0, 0);
    // The extra pixel makes up for the fractions cut off and gives even a tiny rectangle some
    // area. Clipping to the image keeps pixel() in range; a rectangle wholly outside comes out
    // empty and counts as blank.
    const QRect pixels =
        QRect(int(twips.left() / page.twipsPerPixelX()), int(twips.top() / page.twipsPerPixelY()),
              int(twips.width() / page.twipsPerPixelX()) + 1, int(twips.height() / page.twipsPerPixelY()) + 1)
            .intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (image.pixel(x, y) != paper)
                return true;
    return false;
}

// The preview opens on its one page at 100%, a page of the layout's size on which every text
// the printer gets stands where the printer puts it (57 twips to the millimetre) and nothing
// else is drawn. Print there prints the invoice once, drawn anew; leaving prints nothing.
TEST_F(InvoiceWindow, ThePreviewShowsThePrintedPageAndPrintsItOnRequest)
{
    pay(u"100,00"_s, u"Muayene"_s);
    pay(u"10,00"_s, u"İlaç"_s);
    accounts::InvoiceLayout layout = accounts::defaultInvoiceLayout();
    // The default page is 210 by 300 mm. Another size shows that the preview takes its page from
    // the stored layout.
    layout.width = 180;
    layout.height = 260;
    layout[accounts::InvoiceItem::Date].left = 120;
    accounts::writeInvoiceLayout(layout);
    frminvoice& window = open(0);

    auto recording = std::make_unique<printing::RecordingSurface>();
    // The reference is taken before the surface is moved into the printer, which then owns it; it
    // stays valid as long as that surface is installed.
    const printing::RecordingSurface& printer = *recording;
    printing::InstallPrinter(std::move(recording));
    window.menuItem(u"mnuprint"_s)->trigger();
    QList<printing::RecordingSurface::Operation> printed;
    // Blank texts are left out because they leave no ink, and each text kept here must show some
    // on the preview page.
    for (const auto& operation : printer.operations())
        if (operation.kind == printing::RecordingSurface::Kind::Text && !operation.text.trimmed().isEmpty())
            printed << operation;
    ASSERT_GE(printed.size(), 10);
    EXPECT_EQ(printer.operations().last().page, 1);
    // Marks where the first printout ends: leaving the preview must not raise this count, and the
    // printout made from the preview is read from here on.
    const qsizetype printedOperations = printer.operations().size();

    struct Shown {
        int pages = 0;
        QString lastPage, pageNumber, zoom;
        bool earlier = true, later = true;
        printing::Picture page;
    };
    // Opens the preview, copies what it shows and leaves by Print or Exit. The copy is taken
    // before the button is pressed, while the form is still open, and its values follow the order
    // of Shown's fields.
    const auto preview = [&window](bool print) {
        Shown shown;
        ui::testing::answerModal<frmpreview1>([&shown, print](frmpreview1& seen) {
            shown = {seen.pageCount(),
                     seen.pagenoTag(),
                     seen.pageno->text(),
                     seen.txtsize->text(),
                     seen.Toolbar1->ButtonEnabled(u"pre"_s),
                     seen.Toolbar1->ButtonEnabled(u"post"_s),
                     seen.pageCount() > 0 ? seen.page(1) : printing::Picture()};
            seen.Toolbar1->Button(print ? u"print"_s : u"exitt"_s)->trigger();
        });
        window.menuItem(u"mnuprintpreview"_s)->trigger();
        return shown;
    };

    const Shown left = preview(false);
    EXPECT_EQ(left.pages, 1);
    EXPECT_EQ(left.lastPage, u"1"_s);
    EXPECT_EQ(left.pageNumber, u"1"_s);
    EXPECT_EQ(left.zoom, u"100%"_s);
    EXPECT_FALSE(left.earlier);
    EXPECT_FALSE(left.later);
    EXPECT_EQ(printer.operations().size(), printedOperations) << "leaving the preview prints nothing";
    EXPECT_TRUE(yazdirilsin.isEmpty());
    ASSERT_FALSE(left.page.isNull());
    // 180 mm are 10260 twips and 260 mm are 14820; the 15 allowed are one pixel at 96 dots per
    // inch.
    EXPECT_NEAR(left.page.Width(), 180 * 57, 15);
    EXPECT_NEAR(left.page.Height(), 260 * 57, 15);

    // Each printed text stands on the preview page at its place; apart from them it is blank.
    const double toPreview = 57 / (1440.0 / 25.4);
    QList<QRectF> texts;
    for (const auto& text : printed) {
        SCOPED_TRACE(text.text.toStdString());
        // The printer counts 56.69 twips to the millimetre and the preview 57, so places and sizes
        // are stretched alike: 120 mm is 6803 twips on the printer and 6840 here.
        const QRectF place(text.at * toPreview,
                           QSizeF(printing::TextMeasure::width(text.font, text.text) * toPreview,
                                  printing::TextMeasure::lineHeight(text.font) * toPreview));
        EXPECT_TRUE(inkedWithin(left.page, place));
        // The 60 twips added on each side keep strokes that reach slightly past the measured box
        // from counting as stray ink.
        texts << place.adjusted(-60, -60, 60, 60);
    }
    const printing::Picture& page = left.page;
    for (int y = 0; y < page.image().height(); y += 4)
        for (int x = 0; x < page.image().width(); x += 4) {
            const QRectF pixel(x * page.twipsPerPixelX(), y * page.twipsPerPixelY(), page.twipsPerPixelX(),
                               page.twipsPerPixelY());
            if (std::none_of(texts.cbegin(), texts.cend(),
                             [&pixel](const QRectF& t) { return t.intersects(pixel); })) {
                // The assertion ends the test at the first stray spot instead of reporting each
                // one.
                ASSERT_FALSE(inkedWithin(page, pixel)) << "ink at " << x << "," << y;
            }
        }

    const Shown printedAgain = preview(true);
    EXPECT_EQ(printedAgain.pages, 1);
    EXPECT_TRUE(yazdirilsin.isEmpty());
    QStringList again;
    for (qsizetype i = printedOperations; i < printer.operations().size(); ++i)
        if (printer.operations()[i].kind == printing::RecordingSurface::Kind::Text)
            again << printer.operations()[i].text;
    EXPECT_EQ(again.count(u"Acme Sigorta"_s), 1);
    EXPECT_EQ(again.count(u"Muayene"_s), 1);
    // The print job was closed, and on its first page.
    EXPECT_EQ(printer.operations().last().kind, printing::RecordingSurface::Kind::EndDoc);
    EXPECT_EQ(printer.operations().last().page, 1);
    window.butiptal->click();
}

TEST(InvoiceAddress, BreaksAtLineBreaksAndAtTheFirstBlankPastTheWidth)
{
    // An empty line inside the address is kept, while the line break at its end adds none.
    EXPECT_EQ(accounts::addressLines(u"a\r\n\r\nb\r\n"_s), (QStringList{u"a"_s, u""_s, u"b"_s}));
    const QStringList long_ = accounts::addressLines(u"Cumhuriyet Caddesi Numara 15 Daire 3 Kadıköy"_s);
    ASSERT_GT(long_.size(), 1);
    // Joining with blanks gives the text back, so a break replaces one blank and no word is cut.
    EXPECT_EQ(long_.join(u' '), u"Cumhuriyet Caddesi Numara 15 Daire 3 Kadıköy"_s);
    EXPECT_EQ(accounts::addressLines(u"Çokuzunbirsözcükkibölünmezasla"_s).size(), 1);
}

} // namespace
