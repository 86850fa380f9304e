/*
 * Keeps payers, account rows and invoices in one database through SQL with bound values. Readers
 * step through a RowReader and fill plain structs by column position, so the order of a SELECT
 * list matters as much as its names. No rows are cached: each call reads or writes the tables
 * directly. The stored `invoice_num` links the parts: addEntry gives a payment 0, paymentLines
 * finds it by that 0, and saveInvoice replaces it with the new invoice's number. Amounts stay
 * texts in `Account` and become kuruş only where they are summed or offered as payment lines.
 */
#include "accounts/AccountBook.h"

#include "core/DatabaseHandles.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/ValueDay.h"
#include "services/HiddenLock.h"

#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace accounts {

namespace {

// A text that is present but empty is still bound as text; only an absent one becomes the default
// Value.
dao::Value optionalText(const std::optional<QString>& text)
{
    return text ? dao::Value(*text) : dao::Value();
}

dao::Value optionalNumber(const std::optional<qint64>& number)
{
    return number ? dao::Value(*number) : dao::Value();
}

// Null and an empty text come out alike, so a caller that must tell a missing row from an empty
// field has to look at the result of next() instead.
QString textOf(const dao::Value& value)
{
    return value.isNull() ? QString() : value.toString();
}

// The typed text as the beginning of a LIKE pattern, its wildcards made literal by "\".
QString prefixPattern(const QString& typed)
{
    // Typed "5%" becomes "5\%*": the percent sign is escaped, and the star added at the end stays
    // the only live wildcard. An empty text gives "*" alone. The backslash is escaped too, as it
    // would otherwise take away the meaning of the character after it.
    QString pattern;
    for (const QChar c : typed) {
        if (c == u'\\' || c == u'*' || c == u'%' || c == u'?' || c == u'_' || c == u'#' || c == u'[')
            pattern += u'\\';
        pattern += c;
    }
    return pattern + u'*';
}

// Whether a moment falls on a day of the range (`first` invalid: no lower limit).
bool inRange(const QDate& day, const QDate& first, const QDate& last)
{
    // Both ends belong to the range. An invalid day compares lower than every valid one, so
    // against a valid `last` it passes only when there is no lower limit.
    return (!first.isValid() || day >= first) && day <= last;
}

// Leaves out a hidden person's rows while the lock is closed: the condition on `Account`
// rows and its parameters.
QString hiddenCondition(std::vector<dao::Value>& parameters)
{
    // With the lock open the condition is the constant 0 and no parameter is added, so the number
    // of parameters keeps matching the question marks in the SQL.
    if (!isHiddenLockClosed())
        return u"0"_s;
    parameters.emplace_back(hiddenMark());
    // EXISTS gives one 0 or 1 for each account row even when several cards share a name. A join
    // would repeat the row and count its amount more than once in the running balance.
    return uR"(EXISTS (SELECT 1 FROM "IDCard" WHERE "IDCard"."Name" = "Account"."name" AND "IDCard"."Key" = ?))"_s;
}

} // namespace

// Only the reference is stored: the database must outlive the book, and copies of a book work on
// the same database.
AccountBook::AccountBook(dao::Database& database) : database_(database) {}

AccountBook personalBook()
{
    // bookingSaved opens its transaction on this same handle, so writes made through this book
    // inside it belong to that booking.
    return AccountBook(dbPersonal);
}

// --- Payers ---------------------------------------------------------------------------------

namespace {

// The reader must already stand on a row, that is, next() has returned true.
Payer payerOf(dao::RowReader& rows)
{
    return {rows.integer(0),         textOf(rows.value(1)), textOf(rows.value(2)),
            textOf(rows.value(3)),   textOf(rows.value(4)), textOf(rows.value(5))};
}

// payerOf reads these columns as 0 to 5 and fills Payer in its member order. A column added or
// moved here must be changed in both of those places as well.
const QString payerColumns =
    uR"("finance_num", "financier", "address", "telephone", "tax_office", "tax_number")"_s;

} // namespace

std::vector<Payer> AccountBook::payers() const
{
    // Only a Null name leaves a payer out; one whose name is an empty text is still listed.
    std::vector<Payer> found;
    dao::RowReader rows(database_,
                        u"SELECT "_s + payerColumns +
                            uR"( FROM "Financier" WHERE "financier" IS NOT NULL ORDER BY "finance_num")"_s,
                        {}, dao::RowReader::Through::DatabaseConnection);
    while (rows.next())
        found.push_back(payerOf(rows));
    return found;
}

std::vector<PayerName> AccountBook::payerNames() const
{
    std::vector<PayerName> found;
    dao::RowReader rows(
        database_,
        uR"(SELECT "finance_num", "financier" FROM "Financier" WHERE "financier" IS NOT NULL ORDER BY "finance_num")"_s,
        {}, dao::RowReader::Through::DatabaseConnection);
    while (rows.next()) {
        // The view does not own its bytes, so the name is copied into a QString before next()
        // moves the reader on.
        const QByteArrayView name = rows.utf8(1);
        found.push_back({rows.integer(0), QString::fromUtf8(name.data(), name.size())});
    }
    return found;
}

std::optional<Payer> AccountBook::payer(qint64 number) const
{
    dao::RowReader rows(database_, u"SELECT "_s + payerColumns + uR"( FROM "Financier" WHERE "finance_num" = ?)"_s,
                        {dao::Value(number)}, dao::RowReader::Through::DatabaseConnection);
    // Unlike payers(), this also finds a payer whose name is Null; the name is then empty.
    if (!rows.next())
        return std::nullopt;
    return payerOf(rows);
}

std::optional<qint64> AccountBook::payerNamed(const QString& name) const
{
    // Names need not be unique. With payers 4 and 9 of the same name, the order by number makes 4
    // the answer each time.
    dao::RowReader rows(database_,
                        uR"(SELECT "finance_num" FROM "Financier" WHERE "financier" = ? ORDER BY "finance_num")"_s,
                        {dao::Value(name)}, dao::RowReader::Through::DatabaseConnection);
    if (!rows.next())
        return std::nullopt;
    return rows.integer(0);
}

// The number in `payer` is not used; the database gives the key, which is returned once the insert
// is committed.
qint64 AccountBook::addPayer(const Payer& payer)
{
    dao::Transaction transaction(database_);
    database_.Execute(
        uR"(INSERT INTO "Financier" ("financier", "address", "telephone", "tax_office", "tax_number"))"
        uR"( VALUES (?, ?, ?, ?, ?))"_s,
        {dao::Value(payer.name), dao::Value(payer.address), dao::Value(payer.telephone),
         dao::Value(payer.taxOffice), dao::Value(payer.taxNumber)});
    // last_insert_rowid() belongs to the connection: inserts made by other connections do not
    // change it, but another insert on this one would. It therefore has to be read straight after
    // the INSERT.
    dao::RowReader added(database_, u"SELECT last_insert_rowid()"_s, {}, dao::RowReader::Through::DatabaseConnection);
    added.next();
    const qint64 number = added.integer(0);
    transaction.Commit();
    return number;
}

bool AccountBook::changePayer(const Payer& payer)
{
    // An UPDATE counts the rows it matched, even when the new values equal the old ones, so saving
    // an unchanged payer still gives true.
    return database_.Execute(
               uR"(UPDATE "Financier" SET "financier" = ?, "address" = ?, "telephone" = ?, "tax_office" = ?,)"
               uR"( "tax_number" = ? WHERE "finance_num" = ?)"_s,
               {dao::Value(payer.name), dao::Value(payer.address), dao::Value(payer.telephone),
                dao::Value(payer.taxOffice), dao::Value(payer.taxNumber), dao::Value(payer.number)}) > 0;
}

PayerUse AccountBook::payerUse(qint64 number) const
{
    dao::RowReader rows(database_,
                        uR"(SELECT (SELECT count(*) FROM "Account" WHERE "finance_num" = ?),)"
                        uR"( (SELECT count(*) FROM "Invoice" WHERE "finance_num" = ?))"_s,
                        {dao::Value(number), dao::Value(number)}, dao::RowReader::Through::DatabaseConnection);
    // The outer SELECT names no table and so yields exactly one row, with 0 for a count that finds
    // nothing. That is why the result of next() is not tested.
    rows.next();
    return {rows.integer(0), rows.integer(1)};
}

// Whether the payer is still in use is not checked here; payerUse gives a caller the counts to
// decide by beforehand.
bool AccountBook::deletePayer(qint64 number)
{
    return database_.Execute(uR"(DELETE FROM "Financier" WHERE "finance_num" = ?)"_s, {dao::Value(number)}) > 0;
}

Kurus AccountBook::balance(qint64 payer) const
{
    // The amounts are stored as texts, so they are added up here and not by SQL. A charge of
    // "150,00" and a payment of "100,00" give 10000 - 15000 = -5000 kuruş: a negative balance is
    // money owed. A payer without rows has 0.
    Kurus total = 0;
    dao::RowReader rows(database_, uR"(SELECT "lean", "credit" FROM "Account" WHERE "finance_num" = ?)"_s,
                        {dao::Value(payer)}, dao::RowReader::Through::DatabaseConnection);
    while (rows.next())
        total += amountOrZero(textOf(rows.value(1))) - amountOrZero(textOf(rows.value(0)));
    return total;
}

// --- Default payer ----------------------------------------------------------------------------

std::optional<QString> AccountBook::defaultPayerOf(const QString& person) const
{
    dao::RowReader rows(database_, uR"(SELECT "Option3" FROM "IDCard" WHERE "Name" = ?)"_s, {dao::Value(person)},
                        dao::RowReader::Through::DatabaseConnection);
    // A card whose `Option3` is Null gives an empty text, so no value means just one thing: no
    // card has that name.
    if (!rows.next())
        return std::nullopt;
    return textOf(rows.value(0));
}

void AccountBook::setDefaultPayer(const QString& person, std::optional<qint64> payer)
{
    // The number is stored as its decimal digits in a text, the form defaultPayerOf hands back.
    // When no card has the name, nothing is written and the caller is not told.
    database_.Execute(uR"(UPDATE "IDCard" SET "Option3" = ? WHERE "Name" = ?)"_s,
                      {payer ? dao::Value(QString::number(*payer)) : dao::Value(QString()), dao::Value(person)});
}

// --- Rows -----------------------------------------------------------------------------------

QString paymentExplanation(const QString& note, const QString& marker)
{
    const QString tail = u' ' + marker;
    // With the marker "Ödeme" the tail takes 6 characters, which leaves 44 of the 50 for the note.
    // The lower bound of 0 matters because left() with a negative length returns the whole text.
    return note.left(std::max<qsizetype>(0, accountExplanationLength - tail.size())) + tail;
}

qint64 AccountBook::addEntry(const AccountEntry& entry)
{
    // A person's name holds 40 characters where the row's `name` holds 25, and the payment's
    // explanation grows by " Ödeme": the texts are cut to their fields, so that no booking is
    // refused for a long name or note. The statements show them as stored.
    const QString person = entry.person.left(accountNameLength);
    const QString explanation = entry.explanation.left(accountExplanationLength);
    const std::optional<QString> receiver =
        entry.receiver ? std::optional<QString>(entry.receiver->left(accountReceiverLength)) : std::nullopt;
    dao::Transaction transaction(database_);
    // A payment gets `invoice_num` 0, which marks it as open for an invoice; a charge gets no
    // number. Both paymentLines and the UPDATE in saveInvoice depend on this difference.
    database_.Execute(
        uR"(INSERT INTO "Account" ("name", "date", "edittime", "lean", "credit", "explanation", "take_fee",)"
        uR"( "finance_num", "invoice_num") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))"_s,
        {dao::Value(person), dao::Value(entry.date), dao::Value(entry.recorded), optionalText(entry.charge),
         optionalText(entry.payment), dao::Value(explanation), optionalText(receiver),
         optionalNumber(entry.payer), entry.payment ? dao::Value(qint64(0)) : dao::Value()});
    dao::RowReader added(database_, u"SELECT last_insert_rowid()"_s, {}, dao::RowReader::Through::DatabaseConnection);
    added.next();
    const qint64 number = added.integer(0);
    transaction.Commit();
    return number;
}

QStringList AccountBook::lookup(LookupField field, const QString& typed) const
{
    // A column name cannot be bound as a parameter, so it is put into the SQL itself. It comes
    // from these three fixed words; the typed text goes in as a bound pattern.
    const QString column = field == LookupField::Charge        ? u"lean"_s
                           : field == LookupField::Explanation ? u"explanation"_s
                                                               : u"take_fee"_s;
    QStringList values;
    QString previous;
    bool first = true;
    dao::RowReader rows(database_,
                        u"SELECT \""_s + column + u"\" FROM \"Account\" WHERE \""_s + column +
                            u"\" LIKE ? ESCAPE '\\' ORDER BY \""_s + column + u"\""_s,
                        {dao::Value(prefixPattern(typed))}, dao::RowReader::Through::DatabaseConnection);
    while (rows.next()) {
        const QString value = textOf(rows.value(0));
        // Amounts count as stored; explanations without their surrounding blanks; receivers
        // also without letter case.
        QString compared = field == LookupField::Charge ? value : value.trimmed();
        if (field == LookupField::Receiver)
            compared = compared.toUpper();
        // Each value is compared only with the row before it, so the ORDER BY is what brings
        // duplicates together. For receivers, "Cash" followed by "CASH " lists just "Cash", as
        // first stored. Without `first`, a blank value at the start would equal the empty
        // `previous` and be dropped.
        if (first || compared != previous)
            values << value;
        previous = compared;
        first = false;
    }
    return values;
}

// --- Statements -------------------------------------------------------------------------------

std::vector<StatementRow> AccountBook::statement(std::optional<qint64> payer, QDate first, QDate last) const
{
    std::vector<dao::Value> parameters;
    // The condition stands in the SELECT list, ahead of the WHERE, so its parameter has to be
    // added before the payer's. It becomes column 6, a flag on the row, and does not filter rows
    // in SQL.
    const QString hidden = hiddenCondition(parameters);
    QString sql = uR"(SELECT "date", "edittime", "explanation", "name", "lean", "credit", )"_s + hidden +
                  uR"( FROM "Account")"_s;
    if (payer) {
        sql += uR"( WHERE "finance_num" = ?)"_s;
        parameters.emplace_back(*payer);
    }
    // The order is that of entry, not of date: a row booked later with an earlier date still
    // changes the balance only from its own place on.
    sql += uR"( ORDER BY "ac_num")"_s;

    std::vector<StatementRow> listed;
    Kurus balance = 0;
    dao::RowReader rows(database_, sql, parameters, dao::RowReader::Through::DatabaseConnection);
    while (rows.next()) {
        const QString charge = textOf(rows.value(4));
        const QString payment = textOf(rows.value(5));
        // The balance is carried on before any row is skipped. If a charge of 150,00 lies before
        // `first` and a payment of 100,00 inside the range, only the payment is listed, with a
        // balance of -5000. Without a payer, the balance runs over the rows of all payers
        // together.
        balance += amountOrZero(payment) - amountOrZero(charge);
        if (rows.integer(6) != 0 || !inRange(dao::dayOf(rows.value(0)), first, last))
            continue;
        listed.push_back({rows.value(1).toDateTime(), textOf(rows.value(2)), textOf(rows.value(3)), charge, payment,
                          balance});
    }
    return listed;
}

std::vector<InvoiceListRow> AccountBook::invoiceList(QDate first, QDate last) const
{
    std::vector<InvoiceListRow> listed;
    // deletePayer leaves a payer's invoices in place; the inner join is what keeps them out of
    // this list. `finance_num` exists in both tables and needs its table name.
    dao::RowReader rows(database_,
                        uR"(SELECT "Invoice"."date", "invoice_num", "document", "financier", "Invoice"."finance_num")"
                        uR"( FROM "Invoice" JOIN "Financier" ON "Financier"."finance_num" = "Invoice"."finance_num")"
                        uR"( ORDER BY "invoice_num")"_s,
                        {}, dao::RowReader::Through::DatabaseConnection);
    while (rows.next()) {
        const QDate day = dao::dayOf(rows.value(0));
        if (!inRange(day, first, last))
            continue;
        listed.push_back({day, rows.integer(1), textOf(rows.value(2)), textOf(rows.value(3)), rows.integer(4)});
    }
    return listed;
}

// --- Invoices ---------------------------------------------------------------------------------

std::vector<std::pair<QDate, qint64>> AccountBook::invoicesOf(qint64 payer) const
{
    std::vector<std::pair<QDate, qint64>> found;
    dao::RowReader rows(database_,
                        uR"(SELECT "date", "invoice_num" FROM "Invoice" WHERE "finance_num" = ? ORDER BY "invoice_num")"_s,
                        {dao::Value(payer)}, dao::RowReader::Through::DatabaseConnection);
    while (rows.next())
        found.emplace_back(dao::dayOf(rows.value(0)), rows.integer(1));
    return found;
}

std::vector<PaymentLine> AccountBook::paymentLines(qint64 payer, qint64 invoice) const
{
    std::vector<PaymentLine> lines;
    // The test on `credit` keeps charges out: comparing Null with '' is not true in SQL, so a Null
    // credit is dropped along with an empty one.
    dao::RowReader rows(database_,
                        uR"(SELECT "ac_num", "date", "explanation", "credit" FROM "Account")"
                        uR"( WHERE "finance_num" = ? AND "invoice_num" = ? AND "credit" <> '' ORDER BY "ac_num")"_s,
                        {dao::Value(payer), dao::Value(invoice)}, dao::RowReader::Through::DatabaseConnection);
    while (rows.next())
        lines.push_back({rows.integer(0), dao::dayOf(rows.value(1)), textOf(rows.value(2)),
                         amountOrZero(textOf(rows.value(3)))});
    return lines;
}

std::optional<QString> AccountBook::invoiceDocument(qint64 invoice) const
{
    dao::RowReader rows(database_, uR"(SELECT "document" FROM "Invoice" WHERE "invoice_num" = ?)"_s,
                        {dao::Value(invoice)}, dao::RowReader::Through::DatabaseConnection);
    if (!rows.next())
        return std::nullopt;
    return textOf(rows.value(0));
}

InvoiceSaving AccountBook::saveInvoice(qint64 payer, QDate date, const QString& document,
                                       const std::vector<qint64>& rows)
{
    // The write lock is taken at once: what is checked below stays true until the commit,
    // so two workstations never invoice the same payment.
    dao::Transaction transaction(database_);
    // All rows are checked before the first write. If one already belongs to invoice 7, the result
    // is {0, 7}, and the function leaves without Commit.
    for (const qint64 row : rows) {
        dao::RowReader taken(database_, uR"(SELECT "invoice_num" FROM "Account" WHERE "ac_num" = ?)"_s,
                             {dao::Value(row)}, dao::RowReader::Through::DatabaseConnection);
        if (taken.next() && taken.integer(0) != 0)
            return {0, taken.integer(0)};
    }
    // `edittime` holds only the day of saving, with the time set to midnight; `date` is the
    // invoice date chosen by the caller.
    database_.Execute(uR"(INSERT INTO "Invoice" ("finance_num", "date", "edittime", "document") VALUES (?, ?, ?, ?))"_s,
                      {dao::Value(payer), dao::Value(date), dao::Value(QDateTime(QDate::currentDate(), QTime(0, 0))),
                       dao::Value(document)});
    dao::RowReader added(database_, u"SELECT last_insert_rowid()"_s, {}, dao::RowReader::Through::DatabaseConnection);
    added.next();
    const qint64 invoice = added.integer(0);
    for (const qint64 row : rows)
        database_.Execute(uR"(UPDATE "Account" SET "invoice_num" = ? WHERE "ac_num" = ? AND "invoice_num" = 0)"_s,
                          {dao::Value(invoice), dao::Value(row)});
    transaction.Commit();
    return {invoice, 0};
}

bool AccountBook::setInvoiceDocument(qint64 invoice, const QString& document)
{
    return database_.Execute(uR"(UPDATE "Invoice" SET "document" = ? WHERE "invoice_num" = ?)"_s,
                             {dao::Value(document), dao::Value(invoice)}) > 0;
}

} // namespace accounts
