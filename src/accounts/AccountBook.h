#pragma once

#include "accounts/Amounts.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace dao {
class Database;
}

// The accounts in the person database: payers (`Financier`), the charge and payment rows of
// `Account` and the invoices (`Invoice`). Every statement binds its values as parameters; a
// row added is known by the key it was given, never as the highest in its table.
namespace accounts {

struct Payer {
    qint64 number = 0; // `finance_num`
    QString name;      // `financier`
    QString address;
    QString telephone;
    QString taxOffice;
    QString taxNumber;
};

// A payer as the payer boxes list it: its number and name.
struct PayerName {
    qint64 number = 0;
    QString name;
};

// The lengths of the texts of `Account` and of a payer's name in `Financier`.
constexpr qsizetype accountNameLength = 25;
constexpr qsizetype accountExplanationLength = 50;
constexpr qsizetype accountReceiverLength = 40;
constexpr qsizetype amountLength = 20;
constexpr qsizetype payerNameLength = 40;

// The explanation of a patient's payment: the note, one blank and the payment's marker
// ("Ödeme"), within the field's length. A long note is cut, never the marker, so a statement
// always shows which row is the payment.
QString paymentExplanation(const QString& note, const QString& marker);

// One row of `Account`: a charge (`lean`) or a payment (`credit`, `invoice_num` 0); texts
// longer than their fields are cut to them.
struct AccountEntry {
    QString person; // `name`; empty for a payment booked for a payer alone
    QDate date;
    QDateTime recorded; // `edittime`
    std::optional<QString> charge;  // `lean`
    std::optional<QString> payment; // `credit`
    QString explanation;
    std::optional<QString> receiver; // `take_fee`
    std::optional<qint64> payer;     // `finance_num`
};

// A row of a statement: the row as stored and the balance after it.
struct StatementRow {
    QDateTime recorded;
    QString explanation;
    QString person;
    QString charge;
    QString payment;
    Kurus balance = 0;
};

struct InvoiceListRow {
    QDate date;
    qint64 number = 0;
    QString document;
    QString payer;
    qint64 payerNumber = 0;
};

// A payment offered as a line of an invoice.
struct PaymentLine {
    qint64 row = 0; // `ac_num`
    QDate date;
    QString explanation;
    Kurus amount = 0;
};

// How many rows name a payer.
struct PayerUse {
    qint64 accountRows = 0;
    qint64 invoices = 0;
};

// The outcome of saving a new invoice: its number, or, when another workstation invoiced
// some of its payments meanwhile, nothing saved and the number of the invoice that took them.
struct InvoiceSaving {
    qint64 invoice = 0;
    qint64 takenBy = 0;
};

// The look-up lists of the fee window: the field whose stored values begin with a typed text.
enum class LookupField { Charge, Explanation, Receiver };

class AccountBook {
public:
    explicit AccountBook(dao::Database& database);

    // --- Payers ----------------------------------------------------------------------------
    // Every payer that has a name, in the order of their numbers.
    std::vector<Payer> payers() const;
    // The same payers with their numbers and names only, read in one forward pass: what the
    // payer boxes list (a clinic may have thousands).
    std::vector<PayerName> payerNames() const;
    std::optional<Payer> payer(qint64 number) const;
    // The first payer of that name, letter case ignored.
    std::optional<qint64> payerNamed(const QString& name) const;
    // Adds a payer and returns its number.
    qint64 addPayer(const Payer& payer);
    // Writes a payer's fields; false when there is no such payer.
    bool changePayer(const Payer& payer);
    PayerUse payerUse(qint64 number) const;
    // Deletes the payer's row; its account rows and invoices stay. False when it was gone.
    bool deletePayer(qint64 number);
    // The payer's balance: payments less charges over all its rows.
    Kurus balance(qint64 payer) const;

    // --- The person's default payer (`Option3` of `IDCard`) ----------------------------------
    // None when the person has no card; an empty text when the card names no payer.
    std::optional<QString> defaultPayerOf(const QString& person) const;
    void setDefaultPayer(const QString& person, std::optional<qint64> payer);

    // --- Rows ------------------------------------------------------------------------------
    // Adds a row and returns its `ac_num`.
    qint64 addEntry(const AccountEntry& entry);
    // The distinct stored values of a field beginning with the typed text (letter case
    // ignored; "%", "_", "*", "?", "#" and "[" typed match themselves), in the field's order.
    QStringList lookup(LookupField field, const QString& typed) const;

    // --- Statements ------------------------------------------------------------------------
    // The rows of a payer (or of all payers) in the order of entry, the balance running over
    // every row; listed are those dated from `first` (no limit when invalid) to `last`, and
    // while the hidden-patients lock is closed none of a hidden person.
    std::vector<StatementRow> statement(std::optional<qint64> payer, QDate first, QDate last) const;
    // The invoices dated in the range whose payer exists, in the order of their numbers.
    std::vector<InvoiceListRow> invoiceList(QDate first, QDate last) const;

    // --- Invoices --------------------------------------------------------------------------
    // The payer's invoices: date and number, in the order of their numbers.
    std::vector<std::pair<QDate, qint64>> invoicesOf(qint64 payer) const;
    // The payer's payments not yet invoiced (invoice 0) or those of a saved invoice.
    std::vector<PaymentLine> paymentLines(qint64 payer, qint64 invoice) const;
    std::optional<QString> invoiceDocument(qint64 invoice) const;
    // Saves a new invoice of the payer holding the rows, in one write transaction: the rows
    // must still be open; the invoice is added and numbered and the rows take its number.
    InvoiceSaving saveInvoice(qint64 payer, QDate date, const QString& document, const std::vector<qint64>& rows);
    // Sets a saved invoice's document number; false when there is no such invoice.
    bool setInvoiceDocument(qint64 invoice, const QString& document);

private:
    dao::Database& database_;
};

// The book of the program's person database.
AccountBook personalBook();

} // namespace accounts
