// The accounts window: choosing a payer, its payment with the balance shown, the VAT rate
// stored only when it is one, deleting a payer that rows still name, and the statements.

#include "accounts/AccountBook.h"
#include "accounts/frmaccount.h"
#include "accounts/frmekstre.h"
#include "accounts/frmfinansor.h"
#include "accounts/frmhesap.h"
#include "core/DatabaseHandles.h"
#include "accounts/frminvoice.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "lang/dilmetni.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/Printer.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/ServicesFixture.h"
#include "support/TestEnvironment.h"
#include "support/windows/PdfText.h"
#include "exam/ExamFixture.h"
#include "support/TestToday.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using testclock::today;

// Drives the accounts window through its own controls and checks what it shows, books and prints.
// The fixture sets the day, opens the databases and adds two payers; a test then types a payer
// with choose(), which acts on the same window that window() returns, and clicks a button. A click
// that opens a modal window or a message box returns only once that is closed, so its answer is
// registered before the click. Results are read back from the account book, the setting buffer or
// the printed PDF. Each test unloads the window at its end, so the next one loads it anew.
class AccountsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(today);
        servicestest::openDatabases();
        // Payers go in with number 0 and addPayer returns the number they got. Only Acme's is
        // kept; the order test looks Abdul Kerim's up by name.
        acme = book.addPayer({0, u"Acme Sigorta"_s, {}, {}, {}, {}});
        book.addPayer({0, u"Abdul Kerim"_s, {}, {}, {}, {}});
    }

    frmhesap& window() { return ui::Windows::get<frmhesap>(); }
    // Setting the edit text stands for typing: no list entry is picked and no Enter pressed, so
    // the window has to react to the text change itself.
    void choose(const QString& typed) { window().comfinansor->setEditText(typed); }

    // Built with the fixture object, before SetUp opens the databases, so the book may be used
    // only from there on.
    accounts::AccountBook book = accounts::personalBook();
    qint64 acme = 0;
};

// Exact means the whole name, with case ignored: "acme sigorta" finds "Acme Sigorta", while "acme"
// alone finds nobody.
TEST_F(AccountsWindow, ThePayerTypedExactlyIsChosenAndAnyOtherTextChoosesNone)
{
    frmhesap& accounts = window();
    EXPECT_FALSE(accounts.butodeme->isEnabled());
    choose(u"acme sigorta"_s);
    EXPECT_EQ(accounts.lfinno->text(), QString::number(acme));
    EXPECT_TRUE(accounts.butodeme->isEnabled());
    EXPECT_EQ(accounts.comfaturalar->count(), 1) << "only the new-invoice entry";
    // Typed while Acme is still chosen: a mere beginning of the name has to clear that choice, not
    // leave the old number standing.
    choose(u"acme"_s);
    EXPECT_TRUE(accounts.lfinno->text().isEmpty());
    EXPECT_FALSE(accounts.butfatura->isEnabled());
    ui::unload(&accounts);
}

// The payer list: in the order of the names' characters, payers of one name in the order of
// their numbers, each entry carrying its payer's number; a payer without a name is left out.
TEST_F(AccountsWindow, ThePayersAreListedInOrderOfTheirNamesWithTheirNumbers)
{
    // The names are picked so that each ordering rule shows. This one repeats Acme's name under a
    // later number, "acme" follows both because "a" (97) comes after "A" (65), and "Aba" precedes
    // "Abdul Kerim" at the third character, "a" before "d".
    const qint64 second = book.addPayer({0, u"Acme Sigorta"_s, {}, {}, {}, {}});
    const qint64 lower = book.addPayer({0, u"acme"_s, {}, {}, {}, {}});
    const qint64 first = book.addPayer({0, u"Aba"_s, {}, {}, {}, {}});
    // The nameless payer is written by SQL directly. It makes six rows in the table, of which five
    // are expected in the list.
    dbPersonal.Execute(u"INSERT INTO \"Financier\" (\"financier\") VALUES (NULL)"_s);
    const qint64 abdul = *book.payerNamed(u"Abdul Kerim"_s);
    frmhesap& accounts = window();
    QStringList names;
    QList<qint64> numbers;
    for (int at = 0; at < accounts.comfinansor->count(); ++at) {
        names << accounts.comfinansor->itemText(at);
        numbers << accounts.comfinansor->itemData(at).toLongLong();
    }
    EXPECT_EQ(names, (QStringList{u"Aba"_s, u"Abdul Kerim"_s, u"Acme Sigorta"_s, u"Acme Sigorta"_s, u"acme"_s}));
    EXPECT_EQ(numbers, (QList<qint64>{first, abdul, acme, second, lower}));
    // A QComboBox selects its first entry when an empty one is filled, so the window must undo
    // that: nobody is chosen until the user types or picks.
    EXPECT_EQ(accounts.comfinansor->currentIndex(), -1);
    EXPECT_TRUE(accounts.comfinansor->currentText().isEmpty());
    ui::unload(&accounts);
}

// A payer added or renamed in the payer record joins the list or changes its entry there, and
// is chosen by its name at once.
TEST_F(AccountsWindow, APayerAddedOrRenamedInThePayerRecordIsChosenByItsNewName)
{
    frmhesap& accounts = window();
    const int listed = accounts.comfinansor->count();
    ui::testing::answerModal<frmfinansor>([](frmfinansor& record) {
        record.txtfinansor->setText(u"Zeta Vakfı"_s);
        record.buttamam->click();
    });
    accounts.butekle->click();
    const std::optional<qint64> zeta = book.payerNamed(u"Zeta Vakfı"_s);
    ASSERT_TRUE(zeta.has_value());
    ASSERT_EQ(accounts.comfinansor->count(), listed + 1);
    // Zeta sorts after both payers of the fixture, so index 2, the old count, is its place by name
    // as well as by arrival.
    EXPECT_EQ(accounts.comfinansor->itemText(listed), u"Zeta Vakfı"_s);
    EXPECT_EQ(accounts.comfinansor->itemData(listed).toLongLong(), *zeta);
    choose(u"zeta vakfı"_s);
    EXPECT_EQ(accounts.lfinno->text(), QString::number(*zeta));

    // The edit button works on the chosen payer, so Acme is chosen before the click.
    choose(u"Acme Sigorta"_s);
    ui::testing::answerModal<frmfinansor>([](frmfinansor& record) {
        record.txtfinansor->setText(u"Acme Hayat"_s);
        record.buttamam->click();
    });
    accounts.butduzen->click();
    // Looked up by number, since the entry's text is what changes. The count below stays the same,
    // which shows the entry was renamed in place and not added a second time.
    const int at = accounts.comfinansor->findData(acme);
    ASSERT_GE(at, 0);
    EXPECT_EQ(accounts.comfinansor->itemText(at), u"Acme Hayat"_s);
    EXPECT_EQ(accounts.comfinansor->count(), listed + 1);
    // The old name must no longer lead to the payer, though the number behind it still exists.
    choose(u"Acme Sigorta"_s);
    EXPECT_TRUE(accounts.lfinno->text().isEmpty());
    choose(u"Acme Hayat"_s);
    EXPECT_EQ(accounts.lfinno->text(), QString::number(acme));
    ui::unload(&accounts);
}

TEST_F(AccountsWindow, APaymentShowsTheBalanceRedWhileThePayerOwes)
{
    // A charge of 40,00 without a payment puts the payer at -40,00. The 40 typed in the payment
    // window brings the balance to 0.
    book.addEntry({{}, today, QDateTime(today, QTime(9, 0)), u"40,00"_s, std::nullopt, u"Muayene"_s, {}, acme});
    frmhesap& accounts = window();
    choose(u"Acme Sigorta"_s);
    ui::testing::answerModal<frmaccount>([](frmaccount& payment) {
        EXPECT_EQ(payment.lblbakiye->text(), u"-40,00"_s);
        EXPECT_EQ(payment.lblbakiye->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_TRUE(payment.lblisim->isHidden());
        examtest::typeInto(payment.txtucret, u"40"_s);
        payment.buttamam->click();
    });
    accounts.butodeme->click();
    EXPECT_EQ(book.balance(acme), 0);
    ui::unload(&accounts);
}

TEST_F(AccountsWindow, AVatRateOutOfRangeIsRefusedAndNotStored)
{
    frmhesap& accounts = window();
    choose(u"Acme Sigorta"_s);
    accounts.txtkdv->setText(u"100"_s);
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(u"msgkdvorani"_s));
        return ui::vbOK;
    });
    accounts.butfatura->click();
    // The refusal has to stop the click before the invoice window is loaded.
    EXPECT_FALSE(ui::Windows::isLoaded<frminvoice>());
    // Reading record 26 fills the shared buffer ayartamponu, whose i0 holds the rate. The buffer
    // shows the stored value only after a fresh read, hence one before each check.
    readSettingRecord(26);
    EXPECT_EQ(ayartamponu.i0, 0);
    accounts.txtkdv->setText(u"18"_s);
    ui::testing::answerModal<frminvoice>([](frminvoice& invoice) {
        EXPECT_EQ(invoice.txtkdv->text(), u"18"_s);
        // The invoice is cancelled, yet 18 is expected in the record afterwards: the rate is
        // stored by the click on the invoice button, not by saving an invoice.
        invoice.butiptal->click();
    });
    accounts.butfatura->click();
    readSettingRecord(26);
    EXPECT_EQ(ayartamponu.i0, 18);
    ui::unload(&accounts);
}

TEST_F(AccountsWindow, APayerThatRowsNameIsDeletedOnlyWhenTheUserIsToldAndChooses)
{
    book.addEntry({{}, today, QDateTime(today, QTime(9, 0)), std::nullopt, u"5,00"_s, u"Ödeme"_s, {}, acme});
    frmhesap& accounts = window();
    choose(u"Acme Sigorta"_s);
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        // The message is filled with 1 and 0 while a single entry names the payer, and it ends
        // with the payer's name.
        EXPECT_TRUE(box.text.startsWith(dilmetni(u"msgfinansorkullaniliyor"_s).arg(1).arg(0))) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith(u"Acme Sigorta"_s));
        return ui::vbNo;
    });
    accounts.butsil->click();
    EXPECT_TRUE(book.payer(acme));
    // The first answer was No and kept the payer, so the second click asks again and needs an
    // answer of its own.
    ui::testing::answerMessageBox(ui::vbYes);
    accounts.butsil->click();
    EXPECT_FALSE(book.payer(acme));
    EXPECT_TRUE(accounts.lfinno->text().isEmpty());
    EXPECT_EQ(accounts.comfinansor->findData(acme), -1);
    // Its rows stay in the general statement.
    EXPECT_EQ(book.statement(std::nullopt, QDate(), today).size(), 1U);
    ui::unload(&accounts);
}

TEST_F(AccountsWindow, ADoubleClickOrEnterOnTheInvoiceListOpensThatInvoice)
{
    const qint64 payment = book.addEntry(
        {{}, today, QDateTime(today, QTime(9, 0)), std::nullopt, u"50,00"_s, u"Ödeme"_s, {}, acme});
    // An invoice is made from the numbers of the payments it covers, so the payment is booked
    // first.
    const qint64 invoice = book.saveInvoice(acme, today, u"A-17"_s, {payment}).invoice;
    for (const bool byKey : {false, true}) {
        QStringList opened;
        ui::testing::answerModal<frmekstre>([&opened, byKey](frmekstre& list) {
            controls::Grid& grid = *list.msgrid1;
            // The heading row and the one invoice.
            ASSERT_EQ(grid.Rows(), 2);
            // Registered inside the outer handler, while the list is open, because the invoice
            // window opens on top of it.
            ui::testing::answerModal<frminvoice>([&opened](frminvoice& shown) {
                opened << shown.lfinno->text() + u'/' + shown.lfatno->text();
                shown.butiptal->click();
            });
            // Row 0 is the heading, so the invoice is row 1. visualRect gives viewport
            // coordinates, which is why the mouse events go to the viewport.
            const QPoint row = grid.visualRect(grid.gridModel()->index(1, 1)).center();
            if (byKey) {
                // The click makes the invoice's row current, so that Enter has a row to open. The
                // key goes to the grid itself.
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, row);
                QTest::keyClick(&grid, Qt::Key_Return);
            } else {
                // As the mouse makes it: a click, the second press, its release.
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, row);
                QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, row);
                QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, row);
            }
            list.close();
        });
        showInvoiceList(window(), today.addDays(-1), today);
        // Exactly one entry, payer and invoice number: the release that ends a double click must
        // not open the invoice again.
        EXPECT_EQ(opened, QStringList({QString::number(acme) + u'/' + QString::number(invoice)}))
            << (byKey ? "Enter" : "double click");
    }
    ui::unload(&window());
}

TEST_F(AccountsWindow, AStatementOfManyRowsPrintsOnSeveralPagesWithItsBalances)
{
    for (int i = 0; i < 120; ++i)
        book.addEntry({u"Ali Veli"_s, today, QDateTime(today, QTime(9, 0)), u"1,25"_s, std::nullopt,
                       u"Muayene"_s, {}, acme});
    const QString file = QDir(testsupport::programFolder()).filePath(u"statement.pdf"_s);
    printing::InstallPrinter(nullptr);
    // The choice names the output file, so the printout lands where the test reads it. It has to
    // be set before the print action is triggered.
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    frmhesap& accounts = window();
    choose(u"Acme Sigorta"_s);
    ui::testing::answerModal<frmekstre>([](frmekstre& statement) {
        EXPECT_EQ(statement.windowTitle(), u"Acme Sigorta"_s);
        // 120 entries and the heading. The balance runs on from row to row, so the last one shows
        // 120 × 1,25 = 150,00 owed.
        ASSERT_EQ(statement.msgrid1->Rows(), 121);
        EXPECT_EQ(statement.msgrid1->TextMatrix(1, 1), u"Muayene (Ali Veli)"_s);
        EXPECT_EQ(statement.msgrid1->TextMatrix(120, 4), u"-150,00"_s);
        statement.findChild<QAction*>(u"mnuprint"_s)->trigger();
        statement.close();
    });
    accounts.butekstre->click();
    const QString text = windowtest::pdfText(file);
    EXPECT_GE(text.count(u'\f'), 2) << "several pages";
    EXPECT_TRUE(text.contains(u"-150,00"_s));
    EXPECT_TRUE(text.contains(dilmetni(u"bakiye"_s)));
    EXPECT_TRUE(text.trimmed().startsWith(u"Acme Sigorta"_s)) << "the caption heads the printout";
    EXPECT_TRUE(text.contains(dilmetni(u"dokumtarihi"_s) + u" : "_s));
    // The second page is numbered on a line of its own, the first is not.
    const auto numberLine = [](int page) {
        // MultilineOption lets ^ and $ match at each line, so only a number standing alone between
        // dashes, such as "- 2 -", counts and an amount like "-150,00" does not.
        return QRegularExpression(uR"(^\s*-\s*%1\s*-\s*$)"_s.arg(page), QRegularExpression::MultilineOption);
    };
    EXPECT_TRUE(text.contains(numberLine(2)));
    EXPECT_FALSE(text.contains(numberLine(1)));
    ui::unload(&accounts);
}

} // namespace
