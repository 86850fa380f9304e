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
#include "lang/dilmetni.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/dao/Database.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/Printer.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/ServicesFixture.h"
#include "support/TestEnvironment.h"
#include "support/windows/PdfText.h"
#include "exam/ExamFixture.h"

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

const QDate today(2024, 6, 15);

class InvoiceWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(today);
        servicestest::openDatabases();
        setVatRate(18);
        payer = book.addPayer({0, u"Acme Sigorta"_s, u"Moda Cad. 5\r\nKadıköy İstanbul"_s, u"0216 555 11 22"_s,
                               u"Kadıköy"_s, u"1234567890"_s});
    }

    static void setVatRate(int rate)
    {
        readSettingRecord(26);
        ayartamponu.i0 = qint16(rate);
        writeSettingRecord(26);
    }

    qint64 pay(const QString& amount, const QString& note)
    {
        return book.addEntry({{}, today, QDateTime(today, QTime(9, 0)), std::nullopt, amount, note, {}, payer});
    }

    frminvoice& open(qint64 invoice)
    {
        frminvoice& window = ui::Windows::get<frminvoice>();
        window.lfinno->setText(QString::number(payer));
        window.lfatno->setText(QString::number(invoice));
        return window;
    }

    accounts::AccountBook book = accounts::personalBook();
    qint64 payer = 0;
};

TEST_F(InvoiceWindow, ShowsEachPaymentNetOfVatWithTheVatAndTotal)
{
    pay(u"100,00"_s, u"Muayene"_s);
    pay(u"10,00"_s, u"Kontrol"_s);
    frminvoice& window = open(0);
    ASSERT_EQ(window.msgrid1->Rows(), 3);
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 0), u"1"_s);
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 2), u"Muayene"_s);
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 3), u"84,75"_s);
    EXPECT_EQ(window.msgrid1->TextMatrix(2, 3), u"8,47"_s);
    EXPECT_EQ(window.lbltoplam->text(), u"110,00"_s);
    EXPECT_EQ(window.lblkdv->text(), u"16,78"_s);
    EXPECT_EQ(window.lblfinansor->text(), u"Acme Sigorta"_s);
    // A removed line stays open for the next invoice.
    window.msgrid1->setRow(2);
    emit window.msgrid1->DblClick();
    EXPECT_EQ(window.msgrid1->Rows(), 2);
    EXPECT_EQ(window.lbltoplam->text(), u"100,00"_s);
    window.buttamam->click();
    EXPECT_FALSE(ui::Windows::isLoaded<frminvoice>());
    ASSERT_EQ(book.invoicesOf(payer).size(), 1U);
    EXPECT_EQ(book.paymentLines(payer, 0).size(), 1U);
}

TEST_F(InvoiceWindow, ASecondWorkstationIsToldAndSeesTheFirstInvoice)
{
    const qint64 a = pay(u"100,00"_s, u"Muayene"_s);
    frminvoice& window = open(0);
    ASSERT_EQ(window.msgrid1->Rows(), 2);
    // Meanwhile another workstation invoices the same payment.
    dao::Database other = dao::OpenDatabase(dbPersonal.Name());
    const accounts::InvoiceSaving theirs = accounts::AccountBook(other).saveInvoice(payer, today, u"B-1"_s, {a});
    ASSERT_NE(theirs.invoice, 0);
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(u"msgfaturabaskayerde"_s));
        return ui::vbOK;
    });
    window.buttamam->click();
    ASSERT_TRUE(ui::Windows::isLoaded<frminvoice>()) << "the window stays, showing that invoice";
    EXPECT_EQ(window.lfatno->text(), QString::number(theirs.invoice));
    EXPECT_EQ(window.txtbelgeno->text(), u"B-1"_s);
    EXPECT_EQ(window.msgrid1->Rows(), 2);
    EXPECT_EQ(book.invoicesOf(payer).size(), 1U);
    window.butiptal->click();
}

TEST_F(InvoiceWindow, ASavedInvoiceChangesOnlyItsDocumentNumber)
{
    const qint64 a = pay(u"50,00"_s, u"Muayene"_s);
    const qint64 invoice = book.saveInvoice(payer, today.addDays(-3), u"A-1"_s, {a}).invoice;
    frminvoice& window = open(invoice);
    EXPECT_EQ(window.txtbelgeno->text(), u"A-1"_s);
    EXPECT_EQ(window.msgrid1->Rows(), 2);
    examtest::enter(window.txtbelgeno);
    examtest::typeInto(window.txtbelgeno, u"A-2"_s);
    window.buttamam->click();
    EXPECT_EQ(book.invoiceDocument(invoice), u"A-2"_s);
    EXPECT_EQ(book.invoicesOf(payer).size(), 1U);
}

TEST_F(InvoiceWindow, PrintsAtTheDesignersLayoutToAPdfReadBack)
{
    pay(u"100,00"_s, u"Muayene"_s);
    pay(u"10,00"_s, u"İlaç"_s);
    // The designer's layout: the total moved up beside the first line, the tax number left out.
    accounts::InvoiceLayout layout = accounts::defaultInvoiceLayout();
    layout[accounts::InvoiceItem::Total].top = 75;
    layout[accounts::InvoiceItem::Total].left = 175;
    layout[accounts::InvoiceItem::TaxNumber].visible = false;
    accounts::writeInvoiceLayout(layout);

    const QString file = QDir(testsupport::programFolder()).filePath(u"invoice.pdf"_s);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    frminvoice& window = open(0);
    window.menuItem(u"mnuprint"_s)->trigger();

    const QString text = windowtest::pdfText(file);
    const QStringList lines = text.split(u'\n');
    SCOPED_TRACE(text.toStdString());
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
    ASSERT_GE(first, 0);
    EXPECT_TRUE(lines[first].contains(u"84,75"_s));
    EXPECT_GT(lines[first].indexOf(u"110,00"_s), lines[first].indexOf(u"84,75"_s));
    // The second line one row lower, the VAT further down.
    const qsizetype second = lineWith(u"İlaç"_s);
    EXPECT_GT(second, first);
    EXPECT_TRUE(lines[second].contains(u"8,47"_s));
    EXPECT_GT(lineWith(u"16,78"_s), second);
}

TEST(InvoiceAddress, BreaksAtLineBreaksAndAtTheFirstBlankPastTheWidth)
{
    EXPECT_EQ(accounts::addressLines(u"a\r\n\r\nb\r\n"_s), (QStringList{u"a"_s, u""_s, u"b"_s}));
    const QStringList long_ = accounts::addressLines(u"Cumhuriyet Caddesi Numara 15 Daire 3 Kadıköy"_s);
    ASSERT_GT(long_.size(), 1);
    EXPECT_EQ(long_.join(u' '), u"Cumhuriyet Caddesi Numara 15 Daire 3 Kadıköy"_s);
    EXPECT_EQ(accounts::addressLines(u"Çokuzunbirsözcükkibölünmezasla"_s).size(), 1);
}

} // namespace
