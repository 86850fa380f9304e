// The appointment book and the reminders on a large clinic's data folder: 100,000 persons,
// 500,000 appointments and 200,000 reminders to call (BENCH_PERSONS, BENCH_APPOINTMENTS and
// BENCH_REMINDERS set other counts). Each path runs through the program (BM_App_*) and as the
// same queries prepared straight on SQLite (BM_Raw_*); the ratios are printed at the end.
//
//   OpenDay        the book's list of one day of 100 appointments
//   SaveAndDelete  an appointment saved on that day and deleted again
//   PeriodMonth    the period list of one month
//   CallList       the call list of one day of 100 reminders
//
// The data folder is built once and kept in the folder named by BENCH_DATA_FOLDER (default
// /tmp/corvane-bench-appointments-1).

#include "BenchFixtures.h"
#include "ClinicBench.h"
#include "RatioReporter.h"
#include "RawSqlite.h"
#include "appointments/ReminderBook.h"
#include "appointments/frmCalList.h"
#include "appointments/frmallap.h"
#include "appointments/frmappoint.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "platform/controls/Grid.h"
#include "platform/ui/Windows.h"
#include "services/AppointmentBook.h"
#include "services/HiddenLock.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Gives the fallback when the variable is unset, is not a whole number, or is zero or negative:
// BENCH_REMINDERS=0 still yields 200,000. The counts are used as loop bounds and as a modulus, so
// they must stay positive.
int countFromEnvironment(const char* name, int fallback)
{
    bool read = false;
    const int value = qEnvironmentVariableIntValue(name, &read);
    return read && value > 0 ? value : fallback;
}

// These constants are initialised at run time from top to bottom, before main. The days further
// down are computed from the counts and firstDay, so they have to stay below them.
const int appointmentCount = countFromEnvironment("BENCH_APPOINTMENTS", 500000);
const int reminderCount = countFromEnvironment("BENCH_REMINDERS", 200000);
// Row i falls on day i / perDay in both tables. With 500,000 appointments that fills 5,000
// consecutive days, and the benchmarks check their results against this number.
constexpr int perDay = 100;
const QDate firstDay(2015, 1, 1);

const benchfixtures::ClinicFolder clinic = [] {
    benchfixtures::ClinicFolder folder;
    folder.folder =
        qEnvironmentVariable("BENCH_DATA_FOLDER", QStringLiteral("/tmp/corvane-bench-appointments-1"));
    folder.personCount = countFromEnvironment("BENCH_PERSONS", 100000);
    folder.examCount = 0;
    return folder;
}();

// The day measured: one in the middle of the appointments.
const QDate measuredDay = firstDay.addDays(appointmentCount / perDay / 2);
// With 200,000 reminders this is 200000 / 100 / 2 = 1,000 days after the first day, 2017-09-27.
// The appointments run longer, so their own middle lies elsewhere, at 2021-11-05.
const QDate reminderDay = firstDay.addDays(reminderCount / perDay / 2);

// Gives text such as "2021-11-05 00:00:00". The raw queries compare dates as text: equality needs
// exactly this form, and its fixed width makes text order the same as date order.
QByteArray storedDay(QDate day)
{
    return day.toString(Qt::ISODate).toUtf8() + " 00:00:00";
}

// Takes both success codes because a finished step returns SQLITE_DONE while sqlite3_exec returns
// SQLITE_OK. Anything else ends the run before seed() creates its marker.
void check(int code, sqlite3* db)
{
    if (code != SQLITE_DONE && code != SQLITE_OK) {
        std::fprintf(stderr, "write failed: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
}

// The appointments and reminders, written once through SQLite, each table in one transaction.
void seed()
{
    // Only the marker's existence is tested, not the counts the folder was filled with. Other
    // counts move the measured days but leave existing rows as they are, so another size needs
    // another folder.
    const QString marker = clinic.folder + QStringLiteral("/Data/appointments-complete");
    if (QFile::exists(marker))
        return;
    // The program's handles are closed while the raw connections write and are opened again at the
    // end. The early return above skips both steps.
    closeDatabases();
    {
        // The braces limit the connection's life: it is gone before the other file is written and
        // before the program reopens its databases.
        benchfixtures::RawConnection raw(clinic.dataFile("Personal.mdb"));
        // Without an enclosing transaction each INSERT would commit by itself, which for hundreds
        // of thousands of rows takes far longer.
        sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* row = raw.prepare("INSERT INTO Appointment (Name, Date, Time, Explanation, Phone, OK) "
                                        "VALUES (?, ?, ?, 'kontrol', '0212', ?)");
        for (int i = 0; i < appointmentCount; ++i) {
            const QByteArray person = benchfixtures::personName(i % clinic.personCount).toUtf8();
            // Row 250,123 goes to person 50,123 of 100,000, on day 2,501 after the first, in slot
            // 23 of that day.
            const QByteArray day = storedDay(firstDay.addDays(i / perDay));
            // Slots are five minutes apart from 08:00: slot 23 is 09:55 and the last, slot 99, is
            // 16:15. The save benchmarks depend on 23:30 lying after all of them.
            const QByteArray time =
                QTime(8, 0).addSecs(qint64(i % perDay) * 300).toString(u"HH:mm:ss").toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy, since these byte arrays last only
            // for one turn of the loop.
            sqlite3_bind_text(row, 1, person.constData(), int(person.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(row, 2, day.constData(), int(day.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(row, 3, time.constData(), int(time.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(row, 4, i % 3 == 0 ? 1 : 0);
            check(sqlite3_step(row), raw.db);
            // A stepped statement must be reset before new values can be bound to it.
            sqlite3_reset(row);
        }
        // Statements are finalized while their connection is still open, as SQLite needs this to
        // close it fully.
        sqlite3_finalize(row);
        check(sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr), raw.db);
    }
    {
        benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
        sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* row = raw.prepare("INSERT INTO tblRem (name, rem_date, subject, explanation, outcome) "
                                        "VALUES (?, ?, 'kontrol', 'ara', ?)");
        for (int i = 0; i < reminderCount; ++i) {
            const QByteArray person = benchfixtures::personName(i % clinic.personCount).toUtf8();
            const QByteArray day = storedDay(firstDay.addDays(i / perDay));
            sqlite3_bind_text(row, 1, person.constData(), int(person.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(row, 2, day.constData(), int(day.size()), SQLITE_TRANSIENT);
            // Even rows get an empty outcome and odd rows a filled one, so each full day holds 50
            // of either kind. The call list benchmarks expect all 100. The literals outlive the
            // statement, so SQLITE_STATIC needs no copy.
            sqlite3_bind_text(row, 3, i % 2 == 0 ? "" : "aradım", -1, SQLITE_STATIC);
            check(sqlite3_step(row), raw.db);
            sqlite3_reset(row);
        }
        sqlite3_finalize(row);
        check(sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr), raw.db);
    }
    // Created last, after both commits, so a seeding that aborts on the way is not taken for a
    // complete one.
    QFile file(marker);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    if (!veritabanlariniac())
        std::abort();
}

// Reads every column of the current row as text, as a list shows it.
void readColumns(sqlite3_stmt* row)
{
    for (int column = 0; column < sqlite3_column_count(row); ++column) {
        // A NULL column gives a null pointer with length 0, which becomes a null QString.
        QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                                         sqlite3_column_bytes(row, column));
        // Keeps the compiler from dropping the conversion, whose result nothing else uses.
        benchmark::DoNotOptimize(text);
    }
}

// Steps a statement to its end, reading every row.
int readAll(sqlite3_stmt* statement)
{
    int rows = 0;
    // Any code other than SQLITE_ROW ends the loop, errors included, so a failed read shows up
    // only as a smaller count for the caller to compare.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        readColumns(statement);
        ++rows;
    }
    // Leaves the statement ready for the next binding and run.
    sqlite3_reset(statement);
    return rows;
}

// The hidden-person condition of the program's queries, on the raw side too.
constexpr const char* visible = " AND NOT EXISTS (SELECT 1 FROM IDCard WHERE IDCard.Name = Appointment.Name "
                                "AND IDCard.Key = '¬')";

void BM_App_OpenDay(benchmark::State& state)
{
    frmappoint& book = ui::Windows::get<frmappoint>();
    int turn = 0;
    for (auto _ : state) {
        // Another day each turn: choosing the day shown lists nothing anew.
        book.chooseDay(measuredDay.addDays(++turn % 2));
        // The grid counts one row more than the appointments it lists, hence 101 for a full day.
        if (book.msgrid1->Rows() != perDay + 1)
            state.SkipWithError("the day was not listed");
    }
    ui::unload(&book);
}

void BM_Raw_OpenDay(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Personal.mdb"));
    sqlite3_stmt* day = raw.prepare(
        (QByteArray("SELECT _rowid_, Name, Time, Explanation, Phone, OK FROM Appointment WHERE Date = ?") +
         visible + " ORDER BY Time")
            .constData());
    int turn = 0;
    for (auto _ : state) {
        // Alternates between the same two days as the program's side: the first turn reads the day
        // after measuredDay, the second measuredDay itself. The text is built inside the timed
        // loop.
        const QByteArray shown = storedDay(measuredDay.addDays(++turn % 2));
        sqlite3_bind_text(day, 1, shown.constData(), int(shown.size()), SQLITE_TRANSIENT);
        if (readAll(day) != perDay)
            state.SkipWithError("the day was not read");
    }
    sqlite3_finalize(day);
}

void BM_App_SaveAndDelete(benchmark::State& state)
{
    // The rows listed before the loop are handed to every save. The set stays true because each
    // pass deletes the appointment it added.
    const QList<BookedAppointment> listed = dayAppointments(measuredDay);
    QSet<qint64> rows;
    for (const BookedAppointment& appointment : listed)
        rows.insert(appointment.row);
    for (auto _ : state) {
        const AppointmentEntry entry{benchfixtures::personName(7), QStringLiteral("23:30:00"),
                                     QStringLiteral("yeni"), QString(), false};
        if (saveAppointment(measuredDay, entry, std::nullopt, rows) != AppointmentSave::Saved)
            state.SkipWithError("not saved");
        // The day is listed again to find the new row's number. 23:30 is later than every seeded
        // time, so in a list ordered by time the new appointment comes last.
        const QList<BookedAppointment> after = dayAppointments(measuredDay);
        if (!deleteAppointment(after.last().row))
            state.SkipWithError("not deleted");
    }
}

void BM_Raw_SaveAndDelete(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Personal.mdb"));
    // Looks for appointments already in the slot. The result is read but not used; the query is
    // there for its cost.
    sqlite3_stmt* taken = raw.prepare("SELECT _rowid_ FROM Appointment WHERE Date = ? AND Time = ?");
    sqlite3_stmt* insert = raw.prepare("INSERT INTO Appointment (Name, Date, Time, Explanation, Phone, OK) "
                                       "VALUES (?, ?, '23:30:00', 'yeni', '', 0)");
    sqlite3_stmt* day = raw.prepare(
        (QByteArray("SELECT _rowid_, Name, Time, Explanation, Phone, OK FROM Appointment WHERE Date = ?") +
         visible)
            .constData());
    sqlite3_stmt* remove = raw.prepare("DELETE FROM Appointment WHERE _rowid_ = ?");
    const QByteArray shown = storedDay(measuredDay);
    const QByteArray person = benchfixtures::personName(7).toUtf8();
    for (auto _ : state) {
        // The write lock is taken before the slot is looked up, so no other connection can fill it
        // between the lookup and the insert.
        sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(taken, 1, shown.constData(), int(shown.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(taken, 2, "23:30:00", -1, SQLITE_STATIC);
        readAll(taken);
        sqlite3_bind_text(insert, 1, person.constData(), int(person.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, shown.constData(), int(shown.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        // Has to be read before this connection inserts anything else, as SQLite keeps only the
        // latest number.
        const qint64 row = sqlite3_last_insert_rowid(raw.db);
        sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_bind_text(day, 1, shown.constData(), int(shown.size()), SQLITE_TRANSIENT);
        readAll(day);
        sqlite3_bind_int64(remove, 1, row);
        // Runs outside the explicit transaction and so commits by itself: every pass costs two
        // commits.
        sqlite3_step(remove);
        sqlite3_reset(remove);
    }
    for (sqlite3_stmt* statement : {taken, insert, day, remove})
        sqlite3_finalize(statement);
}

void BM_App_PeriodMonth(benchmark::State& state)
{
    frmallap& list = ui::Windows::get<frmallap>();
    list.dpt1->setDate(measuredDay);
    list.dpt2->setDate(measuredDay.addMonths(1));
    for (auto _ : state) {
        // The row count is read straight after the click, so the listing must be finished when
        // click() returns.
        list.ButListele->click();
        // 28 days is a floor that holds for any month. From 2021-11-05 to 2021-12-05, both ends
        // included, there are 31 days and 3,100 appointments.
        if (list.msgrid1->Rows() < perDay * 28)
            state.SkipWithError("the month was not listed");
    }
    ui::unload(&list);
}

void BM_Raw_PeriodMonth(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Personal.mdb"));
    sqlite3_stmt* period =
        raw.prepare((QByteArray("SELECT _rowid_, Name, Time, Explanation, Phone, OK, Date FROM "
                                "Appointment WHERE Date >= ? AND Date <= ?") +
                     visible + " ORDER BY Date, Time")
                        .constData());
    const QByteArray first = storedDay(measuredDay);
    const QByteArray last = storedDay(measuredDay.addMonths(1));
    for (auto _ : state) {
        sqlite3_bind_text(period, 1, first.constData(), int(first.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(period, 2, last.constData(), int(last.size()), SQLITE_TRANSIENT);
        // Since the period starts in the middle of the data, 2,800 rows after it need a folder of
        // at least 5,600 appointments.
        if (readAll(period) < perDay * 28)
            state.SkipWithError("the month was not read");
    }
    sqlite3_finalize(period);
}

void BM_App_CallList(benchmark::State& state)
{
    for (auto _ : state) {
        const QList<CallReminder> list = dayReminders(reminderDay, false);
        if (list.size() != perDay)
            state.SkipWithError("the day's reminders were not listed");
        benchmark::DoNotOptimize(list);
    }
}

void BM_Raw_CallList(benchmark::State& state)
{
    benchfixtures::RawConnection raw(clinic.dataFile("Corvane.mdb"));
    sqlite3_stmt* day = raw.prepare("SELECT id, name, rem_date, subject, explanation, outcome FROM tblRem "
                                    "WHERE rem_date >= ? AND rem_date < ? ORDER BY name");
    // Reminders and person cards are in different database files, so hidden persons are looked up
    // through a second connection, once per reminder, instead of by a condition inside the query.
    benchfixtures::RawConnection persons(clinic.dataFile("Personal.mdb"));
    sqlite3_stmt* hidden = persons.prepare("SELECT 1 FROM IDCard WHERE Name = ? AND Key = '¬'");
    const QByteArray first = storedDay(reminderDay);
    // The upper bound is the next day and is itself excluded, so any time of day stored with the
    // date would still match.
    const QByteArray next = storedDay(reminderDay.addDays(1));
    for (auto _ : state) {
        sqlite3_bind_text(day, 1, first.constData(), int(first.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(day, 2, next.constData(), int(next.size()), SQLITE_TRANSIENT);
        int rows = 0;
        while (sqlite3_step(day) == SQLITE_ROW) {
            readColumns(day);
            // The name is copied from the current row of the outer statement; SQLite's pointer to
            // it holds only until that statement moves on.
            sqlite3_bind_text(hidden, 1, reinterpret_cast<const char*>(sqlite3_column_text(day, 1)), -1,
                              SQLITE_TRANSIENT);
            // The answer is not used to drop a row: the lookup only adds its cost, and all 100
            // reminders are counted.
            readAll(hidden);
            ++rows;
        }
        sqlite3_reset(day);
        if (rows != perDay)
            state.SkipWithError("the day's reminders were not read");
    }
    sqlite3_finalize(day);
    sqlite3_finalize(hidden);
}

// Both sides of a pair run the same fixed number of times. Twenty turns show each of the two
// alternating days ten times.
BENCHMARK(BM_App_OpenDay)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Raw_OpenDay)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_App_SaveAndDelete)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Raw_SaveAndDelete)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_App_PeriodMonth)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Raw_PeriodMonth)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_App_CallList)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Raw_CallList)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    // seed() writes into existing tables, so the clinic folder and its databases must be in place
    // when prepare is called.
    return benchfixtures::runClinicBenchmarks<QApplication>(argc, argv, clinic, {.prepare = [] {
                                                                seed();
                                                                istasyonsayisi = QStringLiteral("1");
                                                            }});
}
