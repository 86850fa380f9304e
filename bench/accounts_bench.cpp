// The accounts on a large clinic's data folder: 100,000 persons, 2,000,000 account rows and
// 50,000 invoices (the counts can be set by BENCH_PERSONS, BENCH_ACCOUNT_ROWS and
// BENCH_INVOICES). Each path runs through the program (BM_App_*) and as the same queries
// prepared straight on SQLite (BM_Raw_*); the ratios are printed at the end.
//
//   OpenAccounts   the accounts window opened and a payer of 200 rows chosen: the payer list
//                  filled, the payer's invoices listed, the payment window's balance summed
//   Statement      the statement of a payer of 10,000 rows: the rows read with the running
//                  balance and listed in the statement window's grid
//   SaveInvoice    an invoice of 100 payments saved: numbered, and the payments given its
//                  number in one transaction
//
// The data folder is built once and kept in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-accounts-1).

#include "BenchFixtures.h"
#include "MainWindowBench.h"
#include "RatioReporter.h"
#include "RawSqlite.h"
#include "accounts/AccountBook.h"
#include "accounts/frmekstre.h"
#include "accounts/frmhesap.h"
#include "accounts/frminvoice.h"
#include "core/DatabaseHandles.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace {

using benchfixtures::closeWindow;

// A variable that is unset, not a whole number, zero or negative gives the fallback, so
// BENCH_INVOICES=0 still means 50,000. The result is therefore at least 1, which the seeding
// relies on when it takes remainders by these counts.
int countFromEnvironment(const char* name, int fallback)
{
    bool read = false;
    const int value = qEnvironmentVariableIntValue(name, &read);
    return read && value > 0 ? value : fallback;
}

// The total includes the fixed rows of the three measured payers: 200 + 10,000 + 100 = 10,300. The
// default leaves 1,989,700 rows for the spread payers; a total of 10,300 or less leaves them none,
// while the measured payers still get theirs.
const int accountRows = countFromEnvironment("BENCH_ACCOUNT_ROWS", 2000000);
const int invoiceCount = countFromEnvironment("BENCH_INVOICES", 50000);
constexpr int payerCount = 5000;
constexpr int personRows = 200;
constexpr int statementRows = 10000;
constexpr int invoiceLines = 100;

// Built during static initialisation, before main, so the environment must be set before the
// program starts. No examinations are asked for, as the paths measured here read only persons and
// accounts.
const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder = qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-accounts-1"));
    folder.personCount = countFromEnvironment("BENCH_PERSONS", 100000);
    folder.examCount = 0;
    return folder;
}();

// The three payers measured: their numbers follow the spread payers'.
constexpr qint64 personPayer = payerCount + 1;
constexpr qint64 statementPayer = payerCount + 2;
// Must stay the highest payer number: the seeding writes payers from 1 up to this one, 5,003 in
// all.
constexpr qint64 invoicePayer = payerCount + 3;
// The seeding stores this name and BM_App_OpenAccounts types it to choose the payer, so both must
// use the same text.
const QString personPayerName = QStringLiteral("Hesap Açılan Ödeyen");

// Accepts the success codes of both sqlite3_step and sqlite3_exec. Any other code ends the
// process, so a failed insert or commit during seeding never reaches the marker file, and a
// transaction still open is rolled back by SQLite.
void check(int code, sqlite3* db)
{
    if (code != SQLITE_DONE && code != SQLITE_OK) {
        std::fprintf(stderr, "write failed: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
}

// The payers, rows and invoices, written once through SQLite in one transaction.
void seedAccounts()
{
    // The marker says only that seeding finished, not with which counts. A folder that has it is
    // used as it stands, so other values of BENCH_ACCOUNT_ROWS or BENCH_INVOICES take effect only
    // in a folder not yet seeded.
    const QString marker = clinic.folder + QStringLiteral("/Data/accounts-complete");
    if (QFile::exists(marker))
        return;
    std::fprintf(stderr, "Adding %d account rows and %d invoices ...\n", accountRows, invoiceCount);
    QElapsedTimer timer;
    timer.start();
    benchfixtures::RawConnection raw(clinic.dataFile("Personal.mdb"));
    // A single transaction spares a commit, with its wait for the disk, on each of some two
    // million inserts.
    sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* payer = raw.prepare("INSERT INTO Financier (finance_num, financier) VALUES (?, ?)");
    for (qint64 i = 1; i <= invoicePayer; ++i) {
        const QByteArray name = i == personPayer      ? personPayerName.toUtf8()
                                : i == statementPayer ? QByteArray("Ekstre Ödeyen")
                                : i == invoicePayer   ? QByteArray("Fatura Ödeyen")
                                                      : "Ödeyen " + QByteArray::number(i);
        sqlite3_bind_int64(payer, 1, i);
        sqlite3_bind_text(payer, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        check(sqlite3_step(payer), raw.db);
        sqlite3_reset(payer);
    }
    sqlite3_finalize(payer);
    sqlite3_stmt* row = raw.prepare("INSERT INTO Account (name, date, edittime, lean, credit, explanation, "
                                    "take_fee, finance_num, invoice_num) VALUES (?, ?, ?, ?, ?, ?, 'Dr. Kaya', ?, ?)");
    qint64 written = 0;
    // The index i settles the person, the date and the kind of row: even is a charge, odd a
    // payment. For i = 3001 the date is 2015-01-02 (3001 % 3000 = 1) and the row is a payment. The
    // invoice argument is stored for payments only; a charge gets NULL.
    const auto add = [&](qint64 payerNumber, int i, qint64 invoice) {
        const QByteArray person = benchfixtures::personName(i % clinic.personCount).left(25).toUtf8();
        // The dates run from 2015-01-01 to 2023-03-19 and then repeat, so all of them fall before
        // the clock set for the run and before the end date of the statement benchmark.
        const QByteArray date =
            QDate(2015, 1, 1).addDays(i % 3000).toString(Qt::ISODate).toUtf8() + " 00:00:00";
        const bool charge = i % 2 == 0;
        sqlite3_bind_text(row, 1, person.constData(), int(person.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(row, 2, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(row, 3, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        if (charge) {
            sqlite3_bind_text(row, 4, "150,00", -1, SQLITE_STATIC);
            // sqlite3_reset keeps the bound values, so the column that does not apply must be set
            // to NULL on each row; otherwise a charge would carry the credit of the payment before
            // it.
            sqlite3_bind_null(row, 5);
            sqlite3_bind_text(row, 6, "Muayene", -1, SQLITE_STATIC);
            sqlite3_bind_null(row, 8);
        } else {
            sqlite3_bind_null(row, 4);
            sqlite3_bind_text(row, 5, "150,00", -1, SQLITE_STATIC);
            sqlite3_bind_text(row, 6, "Muayene Ödeme", -1, SQLITE_STATIC);
            sqlite3_bind_int64(row, 8, invoice);
        }
        sqlite3_bind_int64(row, 7, payerNumber);
        check(sqlite3_step(row), raw.db);
        sqlite3_reset(row);
        ++written;
    };
    const int spread = accountRows - personRows - statementRows - invoiceLines;
    // Every second row is a payment; the payments of the spread payers are invoiced, one
    // invoice to every 20 payments of a payer.
    for (int i = 0; i < spread; ++i) {
        // 7919 shares no factor with 5,000, so 5,000 rows in a row reach each spread payer once:
        // rows 0, 1 and 2 go to payers 1, 2920 and 839. The product is taken in 64 bits because it
        // passes the range of int well before the last row.
        const qint64 payerNumber = 1 + (qint64(i) * 7919) % payerCount;
        // Payments take the invoices in turn, from 1 to invoiceCount: row 1 goes to invoice 1, row
        // 99,999 to invoice 50,000, and row 100,001 starts again at invoice 1.
        add(payerNumber, i, i % 2 == 0 ? 0 : 1 + (qint64(i / 2) % invoiceCount));
    }
    // Half of these rows are charges and half payments of the same amount, so this payer's balance
    // comes to zero. The same holds for the statement payer.
    for (int i = 0; i < personRows; ++i)
        add(personPayer, i, 0);
    for (int i = 0; i < statementRows; ++i)
        add(statementPayer, i, 0);
    // 2 * i + 1 is odd for every i, which makes each row a payment; invoice number 0 leaves it
    // open for the save benchmarks to collect.
    for (int i = 0; i < invoiceLines; ++i)
        add(invoicePayer, 2 * i + 1, 0); // payments only, open
    sqlite3_finalize(row);
    sqlite3_stmt* invoice =
        raw.prepare("INSERT INTO Invoice (invoice_num, finance_num, date, edittime, document) VALUES (?, ?, ?, ?, ?)");
    for (qint64 i = 1; i <= invoiceCount; ++i) {
        const QByteArray date = QDate(2015, 1, 1).addDays(int(i % 3000)).toString(Qt::ISODate).toUtf8() + " 00:00:00";
        const QByteArray document = "F-" + QByteArray::number(i);
        sqlite3_bind_int64(invoice, 1, i);
        // Invoice 1 is the only one given to a measured payer. The others go to payers 1 to 5,000,
        // so personPayer has exactly one invoice, as both OpenAccounts benchmarks check, and
        // invoicePayer starts with none.
        sqlite3_bind_int64(invoice, 2, i == 1 ? personPayer : 1 + (i * 31) % payerCount);
        sqlite3_bind_text(invoice, 3, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(invoice, 4, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(invoice, 5, document.constData(), int(document.size()), SQLITE_TRANSIENT);
        check(sqlite3_step(invoice), raw.db);
        sqlite3_reset(invoice);
    }
    sqlite3_finalize(invoice);
    check(sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr), raw.db);
    // Gathers the statistics SQLite's planner uses to choose indexes. They are kept in the
    // database, so the program and the raw queries both plan with them.
    sqlite3_exec(raw.db, "ANALYZE", nullptr, nullptr, nullptr);
    // Created last, after the commit has succeeded, so a run stopped while inserting leaves no
    // marker and its rows are rolled back.
    QFile file(marker);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    std::fprintf(stderr, "Added %lld rows in %.1f s\n", written, double(timer.elapsed()) / 1000.0);
}

// Copies the text at once, because SQLite's pointer holds only until the statement is stepped,
// reset or finalized. A NULL column gives a null QString.
QString columnText(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

// Reads an amount as the program stores it, for the raw side's sums.
qint64 rawAmount(sqlite3_stmt* statement, int column)
{
    // Each seeded row has NULL in either lean or credit, so this case is met on every row summed.
    // Other values go through the program's own amount parser, which keeps the parsing cost alike
    // on both sides.
    if (sqlite3_column_type(statement, column) == SQLITE_NULL)
        return 0;
    return accounts::amountOrZero(columnText(statement, column));
}

// Each turn opens the window anew, since the window is closed at the end of the turn with the
// timing paused. Opening, choosing the payer and summing the balance are all timed.
void BM_App_OpenAccounts(benchmark::State& state)
{
    accounts::Kurus balance = 0;
    for (auto _ : state) {
        frmhesap& window = ui::Windows::get<frmhesap>();
        window.comfinansor->setEditText(personPayerName);
        // Read straight after the name is set, with no turn of the event loop between, so the
        // window must have put the payer's number in lfinno by then.
        balance = accounts::personalBook().balance(window.lfinno->text().toLongLong());
        // One entry more than the single invoice seeded for this payer.
        if (window.comfaturalar->count() != 2)
            state.SkipWithError("the payer's invoice was not listed");
        state.PauseTiming();
        closeWindow<frmhesap>();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(balance);
}

// The statements are prepared once outside the loop, so only binding, stepping and reading the
// rows are timed, not the compiling of the SQL.
void BM_Raw_OpenAccounts(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Personal.mdb"));
    sqlite3_stmt* payers = raw.prepare(
        "SELECT finance_num, financier, address, telephone, tax_office, tax_number FROM Financier "
        "WHERE financier IS NOT NULL ORDER BY finance_num");
    sqlite3_stmt* invoices = raw.prepare("SELECT date, invoice_num FROM Invoice WHERE finance_num = ? ORDER BY invoice_num");
    sqlite3_stmt* rows = raw.prepare("SELECT lean, credit FROM Account WHERE finance_num = ?");
    for (auto _ : state) {
        QStringList names;
        while (sqlite3_step(payers) == SQLITE_ROW)
            names << columnText(payers, 1);
        sqlite3_reset(payers);
        // The query returns the payers by number; the sort by name is done in memory and is part
        // of the time measured.
        names.sort();
        int listed = 0;
        sqlite3_bind_int64(invoices, 1, personPayer);
        while (sqlite3_step(invoices) == SQLITE_ROW)
            ++listed;
        sqlite3_reset(invoices);
        qint64 balance = 0;
        sqlite3_bind_int64(rows, 1, personPayer);
        while (sqlite3_step(rows) == SQLITE_ROW)
            balance += rawAmount(rows, 1) - rawAmount(rows, 0);
        sqlite3_reset(rows);
        benchmark::DoNotOptimize(balance);
        if (listed != 1)
            state.SkipWithError("the invoice was not read");
    }
    sqlite3_finalize(payers);
    sqlite3_finalize(invoices);
    sqlite3_finalize(rows);
}

void BM_App_Statement(benchmark::State& state)
{
    for (auto _ : state) {
        frmekstre& window = ui::Windows::get<frmekstre>();
        // The end date lies beyond the last seeded date, and the check below expects all 10,000
        // rows, plus one more grid row.
        window.fillStatement(accounts::personalBook().statement(statementPayer, QDate(), QDate(2030, 1, 1)));
        if (window.msgrid1->Rows() != statementRows + 1)
            state.SkipWithError("the rows were not listed");
        state.PauseTiming();
        closeWindow<frmekstre>();
        state.ResumeTiming();
    }
}

void BM_Raw_Statement(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Personal.mdb"));
    // The rows of a hidden person are looked for, as the program does while the lock is closed.
    sqlite3_stmt* rows = raw.prepare("SELECT date, edittime, explanation, name, lean, credit, EXISTS (SELECT 1 "
                                     "FROM IDCard WHERE IDCard.Name = Account.name AND IDCard.Key = '¬') "
                                     "FROM Account WHERE finance_num = ? ORDER BY ac_num");
    for (auto _ : state) {
        struct Line {
            QString recorded, explanation, charge, payment, balance;
        };
        std::vector<Line> lines;
        qint64 balance = 0;
        sqlite3_bind_int64(rows, 1, statementPayer);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            // Added before the hidden test, so a hidden person's row is left out of the list but
            // still counts in the balances shown after it.
            balance += rawAmount(rows, 5) - rawAmount(rows, 4);
            if (sqlite3_column_int(rows, 6) != 0)
                continue;
            lines.push_back({columnText(rows, 1), columnText(rows, 2) + QStringLiteral(" (") + columnText(rows, 3) + u')',
                             columnText(rows, 4), columnText(rows, 5), accounts::amountText(balance)});
        }
        sqlite3_reset(rows);
        if (lines.size() != std::size_t(statementRows))
            state.SkipWithError("the rows were not read");
        benchmark::DoNotOptimize(lines);
    }
    sqlite3_finalize(rows);
}

// Opens the payer's new invoice (its 100 open payments) with the timing paused.
frminvoice& openNewInvoice()
{
    frminvoice& window = ui::Windows::get<frminvoice>();
    window.lfinno->setText(QString::number(invoicePayer));
    // Zero is also the number that open payments carry in Account, the value reopenPayments puts
    // back.
    window.lfatno->setText(QStringLiteral("0"));
    return window;
}

// Gives the payer's payments back to no invoice and removes the invoices a run saved.
void reopenPayments()
{
    // All of this payer's rows are payments, so the update can cover them without a test for
    // charges, which are seeded with NULL instead of 0.
    dbPersonal.Execute(QStringLiteral("UPDATE Account SET invoice_num = 0 WHERE finance_num = ?"),
                       {dao::Value(invoicePayer)});
    dbPersonal.Execute(QStringLiteral("DELETE FROM Invoice WHERE finance_num = ?"), {dao::Value(invoicePayer)});
}

// Saving uses up the open payments, so each turn first reopens them with the timing paused. Only
// the click is timed, and the timing is resumed before the turn ends because the next one begins
// by pausing it.
void BM_App_SaveInvoice(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        reopenPayments();
        frminvoice& window = openNewInvoice();
        if (window.msgrid1->Rows() != invoiceLines + 1)
            state.SkipWithError("the payments were not listed");
        state.ResumeTiming();
        window.buttamam->click();
        state.PauseTiming();
        // Objects given to deleteLater wait for the event loop, which does not run between turns.
        // Deleting them here keeps that cost out of the timed part and clears them before the next
        // invoice is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (accounts::personalBook().paymentLines(invoicePayer, 0).size() != 0)
            state.SkipWithError("the invoice was not saved");
        state.ResumeTiming();
    }
    // Undoes the last turn's save, so the kept folder again holds 100 open payments and no invoice
    // for this payer.
    reopenPayments();
}

void BM_Raw_SaveInvoice(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Personal.mdb"));
    // The test on credit leaves out NULL as well as empty text, since a comparison with NULL is
    // not true in SQL.
    sqlite3_stmt* open = raw.prepare("SELECT ac_num FROM Account WHERE finance_num = ? AND invoice_num = 0 "
                                     "AND credit <> '' ORDER BY ac_num");
    sqlite3_stmt* taken = raw.prepare("SELECT invoice_num FROM Account WHERE ac_num = ?");
    sqlite3_stmt* insert =
        raw.prepare("INSERT INTO Invoice (finance_num, date, edittime, document) VALUES (?, ?, ?, '')");
    sqlite3_stmt* give = raw.prepare("UPDATE Account SET invoice_num = ? WHERE ac_num = ? AND invoice_num = 0");
    sqlite3_stmt* reopen = raw.prepare("UPDATE Account SET invoice_num = 0 WHERE finance_num = ?");
    sqlite3_stmt* remove = raw.prepare("DELETE FROM Invoice WHERE finance_num = ?");
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_bind_int64(reopen, 1, invoicePayer);
        sqlite3_step(reopen);
        sqlite3_reset(reopen);
        sqlite3_bind_int64(remove, 1, invoicePayer);
        sqlite3_step(remove);
        sqlite3_reset(remove);
        // The row numbers are collected in full before the transaction, so the updates do not
        // change rows that a running SELECT is still reading.
        std::vector<qint64> rows;
        sqlite3_bind_int64(open, 1, invoicePayer);
        while (sqlite3_step(open) == SQLITE_ROW)
            rows.push_back(sqlite3_column_int64(open, 0));
        sqlite3_reset(open);
        state.ResumeTiming();
        sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const qint64 row : rows) {
            // Each payment's present invoice number is read and not used further; the 100 lookups
            // are there as part of the measured work.
            sqlite3_bind_int64(taken, 1, row);
            sqlite3_step(taken);
            benchmark::DoNotOptimize(sqlite3_column_int64(taken, 0));
            sqlite3_reset(taken);
        }
        sqlite3_bind_int64(insert, 1, invoicePayer);
        // The same day as the clock is set to for the program's side.
        sqlite3_bind_text(insert, 2, "2024-06-15 00:00:00", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, "2024-06-15 00:00:00", -1, SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        // The insert names no invoice_num; the row id SQLite gave the new row is taken as the
        // invoice's number.
        const qint64 number = sqlite3_last_insert_rowid(raw.db);
        for (const qint64 row : rows) {
            sqlite3_bind_int64(give, 1, number);
            // The statement changes a payment only while its invoice number is still 0, so one
            // that already belongs to an invoice would keep it.
            sqlite3_bind_int64(give, 2, row);
            sqlite3_step(give);
            sqlite3_reset(give);
        }
        check(sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr), raw.db);
        if (rows.size() != std::size_t(invoiceLines))
            state.SkipWithError("the payments were not read");
    }
    sqlite3_bind_int64(reopen, 1, invoicePayer);
    sqlite3_step(reopen);
    sqlite3_bind_int64(remove, 1, invoicePayer);
    sqlite3_step(remove);
    for (sqlite3_stmt* statement : {open, taken, insert, give, reopen, remove})
        sqlite3_finalize(statement);
}

// Fixed counts give both sides of a pair the same number of turns. They also bound the run: with a
// minimum time instead, the library would add turns until the timed part sufficed, and the untimed
// work of each turn would come on top.
BENCHMARK(BM_App_OpenAccounts)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Raw_OpenAccounts)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_App_Statement)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Raw_Statement)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_App_SaveInvoice)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Raw_SaveInvoice)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

static void prepareAccountsBench()
{
    seedAccounts();
    // A fixed clock keeps the program's idea of today the same from run to run. The seeding does
    // not depend on it, as its dates are counted from 2015-01-01.
    basic::setClockForTest(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
}

int main(int argc, char** argv)
{
    return benchfixtures::runMainWindowBenchmarks(argc, argv, clinic, {.prepare = prepareAccountsBench});
}
