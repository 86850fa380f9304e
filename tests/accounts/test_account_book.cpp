// The accounts in the person database: rows known by their own keys, look-ups that take typed
// wildcards literally, statements with a running balance that leave hidden persons out while
// the lock is closed, payers, and invoices saved once even from two workstations at a time.

#include "accounts/AccountBook.h"
#include "core/DatabaseHandles.h"
#include "platform/dao/Database.h"
#include "services/HiddenLock.h"
#include "support/services/ServicesFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using accounts::AccountBook;
using accounts::AccountEntry;

namespace {

// A fixed date keeps the expected rows and ranges independent of the day the tests run.
const QDate day(2024, 6, 15);

class Accounts : public ::testing::Test {
protected:
    void SetUp() override { servicestest::openDatabases(); }

    // GoogleTest constructs the fixture before it calls SetUp, so personalBook has to work before
    // this test's databases are opened.
    AccountBook book = accounts::personalBook();

    // Fills the payment amount and leaves the charge empty; charge does the reverse. Payments are
    // stamped 10:00 and charges 9:00, which the statement test relies on to tell entry order from
    // time order.
    qint64 payment(qint64 payer, const QString& amount, const QString& person = {}, QDate on = day)
    {
        return book.addEntry({person, on, QDateTime(on, QTime(10, 0)), std::nullopt, amount, u"Ödeme"_s,
                              u"Dr. Kaya"_s, payer});
    }
    qint64 charge(qint64 payer, const QString& amount, const QString& person = {}, QDate on = day)
    {
        return book.addEntry({person, on, QDateTime(on, QTime(9, 0)), amount, std::nullopt, u"Muayene"_s,
                              std::nullopt, payer});
    }
};

// The foreign row falls between the two own ones, so the payment lines run first, foreign, second.
// Checking the key and the amount of the last line together shows that addEntry returned the key
// of the row it wrote.
TEST_F(Accounts, AnAddedRowIsKnownByItsOwnKeyNotTheHighest)
{
    const qint64 payer = book.addPayer({0, u"Acme"_s, {}, {}, {}, {}});
    const qint64 first = payment(payer, u"10,00"_s);
    // Another workstation adds a row through its own connection meanwhile.
    dao::Database other = dao::OpenDatabase(dbPersonal.Name());
    AccountBook(other).addEntry({{}, day, QDateTime(day, QTime(11, 0)), std::nullopt, u"5,00"_s, u"x"_s, {}, payer});
    const qint64 second = payment(payer, u"20,00"_s);
    EXPECT_NE(first, second);
    const std::vector<accounts::PaymentLine> lines = book.paymentLines(payer, 0);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines.front().row, first);
    EXPECT_EQ(lines.back().row, second);
    // Amounts are typed with a decimal comma and come back in hundredths: "20,00" is 2000.
    EXPECT_EQ(lines.back().amount, 2000);
}

// Look-ups match the beginning of the text. Were % and _ wildcards, "50%" would also find "50 TL"
// and "a_" would also find "axb".
TEST_F(Accounts, TypedWildcardsInALookupMatchThemselves)
{
    const qint64 payer = book.addPayer({0, u"Acme"_s, {}, {}, {}, {}});
    for (const QString& text : {u"50% indirim"_s, u"50 TL"_s, u"a_b"_s, u"axb"_s, u"50% indirim  "_s})
        book.addEntry({{}, day, QDateTime(day, QTime(9, 0)), std::nullopt, u"1,00"_s, text, {}, payer});
    // The text saved with trailing blanks does not appear as a second suggestion.
    EXPECT_EQ(book.lookup(accounts::LookupField::Explanation, u"50%"_s), QStringList{u"50% indirim"_s});
    EXPECT_EQ(book.lookup(accounts::LookupField::Explanation, u"a_"_s), QStringList{u"a_b"_s});
    // A capital A finds both lower-case texts, so letter case does not count.
    EXPECT_EQ(book.lookup(accounts::LookupField::Explanation, u"A"_s), (QStringList{u"a_b"_s, u"axb"_s}));
}

// The balance is payments less charges, in hundredths: -10000 + 3000 = -7000, then -7010 and -7030
// after the two small charges. The payment of 70,30 a day later lies outside the range but brings
// balance() to 0.
TEST_F(Accounts, TheStatementRunsItsBalanceOverEveryRowAndListsTheRange)
{
    const qint64 payer = book.addPayer({0, u"Acme"_s, {}, {}, {}, {}});
    charge(payer, u"100,00"_s, u"Ali Veli"_s, day.addDays(-40));
    payment(payer, u"30,00"_s, u"Ali Veli"_s, day);
    charge(payer, u"0,10"_s, {}, day);
    charge(payer, u"0,20"_s, {}, day);
    payment(payer, u"70,30"_s, {}, day.addDays(1));
    const std::vector<accounts::StatementRow> rows = book.statement(payer, day, day);
    // The first row is the 10:00 payment although the charges are stamped 9:00: within a day, rows
    // stand in the order they were added. By time, the first balance would be -10010.
    ASSERT_EQ(rows.size(), 3U);
    // The row dated before the range is not listed, but its charge is in the balance.
    EXPECT_EQ(rows[0].balance, -7000);
    EXPECT_EQ(rows[0].person, u"Ali Veli"_s);
    EXPECT_EQ(rows[0].payment, u"30,00"_s);
    EXPECT_TRUE(rows[0].charge.isEmpty());
    EXPECT_EQ(rows[2].balance, -7030);
    EXPECT_EQ(book.balance(payer), 0);
    // A range that ends before it starts gives no rows.
    EXPECT_TRUE(book.statement(payer, day.addDays(1), day).empty());
}

TEST_F(Accounts, HiddenPersonsAreLeftOutOfStatementsWhileTheLockIsClosed)
{
    servicestest::addPerson(u"Gizli Kişi"_s, {{"Key", dao::Value(hiddenMark())}});
    servicestest::addPerson(u"Açık Kişi"_s);
    const qint64 payer = book.addPayer({0, u"Acme"_s, {}, {}, {}, {}});
    charge(payer, u"10,00"_s, u"Gizli Kişi"_s);
    charge(payer, u"20,00"_s, u"Açık Kişi"_s);
    servicestest::setLockOpen(false);
    // No payer means the rows of all payers, and a null first date sets no lower limit.
    std::vector<accounts::StatementRow> rows = book.statement(std::nullopt, QDate(), day);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].person, u"Açık Kişi"_s);
    // 10,00 for the hidden person and 20,00 for the other make -3000, so closing the lock removes
    // a row from the list but not from the sum.
    EXPECT_EQ(rows[0].balance, -3000) << "the payer's balance still holds every row";
    servicestest::setLockOpen(true);
    rows = book.statement(std::nullopt, QDate(), day);
    EXPECT_EQ(rows.size(), 2U);
}

TEST_F(Accounts, APayersUseCountsItsRowsAndInvoices)
{
    const qint64 payer = book.addPayer({0, u"Acme"_s, {}, {}, {}, {}});
    const qint64 row = payment(payer, u"10,00"_s);
    charge(payer, u"10,00"_s);
    book.saveInvoice(payer, day, u"A-1"_s, {row});
    const accounts::PayerUse use = book.payerUse(payer);
    EXPECT_EQ(use.accountRows, 2);
    EXPECT_EQ(use.invoices, 1);
    EXPECT_TRUE(book.deletePayer(payer));
    EXPECT_FALSE(book.deletePayer(payer)) << "deleted meanwhile: nothing else is deleted";
    // Deleting a payer leaves its account rows in place, still counted under its old number.
    EXPECT_EQ(book.payerUse(payer).accountRows, 2);
}

// A payer's payment lines are asked for by invoice, with 0 for those on no invoice yet. Saving
// moves a from the open list to the new invoice and leaves b open; the charge is in neither list,
// as it is no payment.
TEST_F(Accounts, ASavedInvoiceTakesItsPaymentsOnce)
{
    const qint64 payer = book.addPayer({0, u"Acme"_s, {}, {}, {}, {}});
    const qint64 a = payment(payer, u"10,00"_s);
    const qint64 b = payment(payer, u"20,00"_s);
    charge(payer, u"30,00"_s);
    const accounts::InvoiceSaving saved = book.saveInvoice(payer, day, u"A-1"_s, {a});
    ASSERT_NE(saved.invoice, 0);
    EXPECT_EQ(saved.takenBy, 0);
    EXPECT_EQ(book.paymentLines(payer, saved.invoice).size(), 1U);
    ASSERT_EQ(book.paymentLines(payer, 0).size(), 1U);
    EXPECT_EQ(book.paymentLines(payer, 0).front().row, b);
    EXPECT_EQ(book.invoiceDocument(saved.invoice), u"A-1"_s);
    EXPECT_EQ(book.invoicesOf(payer).size(), 1U);
}

// Plays the two workstations in turn over two connections, without threads. What counts is that
// both have listed a and b as open before either saves, so the second save works from an outdated
// list.
TEST_F(Accounts, TwoWorkstationsInvoicingOnePayerMakeOneInvoice)
{
    const qint64 payer = book.addPayer({0, u"Acme"_s, {}, {}, {}, {}});
    const qint64 a = payment(payer, u"10,00"_s);
    const qint64 b = payment(payer, u"20,00"_s);
    // Both workstations list the same open payments ...
    dao::Database secondFile = dao::OpenDatabase(dbPersonal.Name());
    AccountBook second(secondFile);
    ASSERT_EQ(second.paymentLines(payer, 0).size(), 2U);
    ASSERT_EQ(book.paymentLines(payer, 0).size(), 2U);
    // ... the second saves first; the first is told which invoice took them.
    const accounts::InvoiceSaving theirs = second.saveInvoice(payer, day, u"B-7"_s, {a, b});
    ASSERT_NE(theirs.invoice, 0);
    const accounts::InvoiceSaving ours = book.saveInvoice(payer, day, u"A-1"_s, {a, b});
    // A refused save returns invoice 0 and names the invoice that holds the payments in takenBy; a
    // successful one does the opposite.
    EXPECT_EQ(ours.invoice, 0);
    EXPECT_EQ(ours.takenBy, theirs.invoice);
    EXPECT_EQ(book.invoicesOf(payer).size(), 1U) << "no second invoice was added";
    EXPECT_EQ(book.paymentLines(payer, theirs.invoice).size(), 2U);
}

// Three answers must stay apart: a number as text, an empty text for a known person without a
// payer, and nullopt for a person who is not found.
TEST_F(Accounts, ThePersonsDefaultPayerIsItsNumberOrEmpty)
{
    servicestest::addPerson(u"Ali Veli"_s);
    EXPECT_EQ(book.defaultPayerOf(u"Ali Veli"_s), QString());
    EXPECT_EQ(book.defaultPayerOf(u"Nobody"_s), std::nullopt);
    const qint64 payer = book.addPayer({0, u"Ali Veli"_s, {}, {}, {}, {}});
    book.setDefaultPayer(u"Ali Veli"_s, payer);
    EXPECT_EQ(book.defaultPayerOf(u"Ali Veli"_s), QString::number(payer));
    EXPECT_EQ(book.payerNamed(u"ali veli"_s), payer) << "letter case is ignored";
    // Clearing the payer leads back to the empty text, not to nullopt, since the person still
    // exists.
    book.setDefaultPayer(u"Ali Veli"_s, std::nullopt);
    EXPECT_EQ(book.defaultPayerOf(u"Ali Veli"_s), QString());
}

} // namespace
