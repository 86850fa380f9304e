#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// The appointment book's reads and writes of `Appointment` (person database). An appointment
// is known by its own row, so two appointments of one person on one day are each opened,
// changed and deleted on their own. Every value is bound as a parameter; failures of the
// database reach the caller as dao::DaoError.

// One appointment as the day list shows it.
struct BookedAppointment {
    qint64 row = 0; // the row's own number in the table
    QString name;
    QString time; // as stored: "hh:mm:ss"
    QString explanation;
    QString phone;
    bool came = false;
};

// The entry of the book, as it is to be saved.
struct AppointmentEntry {
    QString name;
    QString time;
    QString explanation;
    QString phone;
    bool came = false;
};

// The appointments of `day`, sorted on their time text by plain character comparison (rows of
// one time in the order they are stored). A hidden person's appointments are left out while
// the hidden-patients lock is closed.
QList<BookedAppointment> dayAppointments(QDate day);

// One appointment of a period and its day.
struct PeriodAppointment {
    QDate day;
    BookedAppointment appointment;
};
// The appointments from `first` to `last`, both days included, by day and then by time text
// (hidden persons as above); none when `first` is after `last`.
QList<PeriodAppointment> periodAppointments(QDate first, QDate last);

// The time text a stored `Time` is written as: hours on the 24-hour clock, minutes and
// seconds, two digits each.
QString storedTimeText(const QString& time);

// The time proposed for a new appointment, "hh:mm": `firstTime` on a day without appointments
// (12:00 when it is no time of day), else the last listed time plus `intervalMinutes`, past
// midnight into the early hours.
QString proposedTime(const QList<BookedAppointment>& day, const QString& firstTime, int intervalMinutes);
// The same with the book's settings "btime" and "intapp", read afresh.
QString proposedTime(const QList<BookedAppointment>& day);

enum class AppointmentSave {
    Saved,
    // Another workstation changed the loaded appointment after the list was read; nothing is
    // written.
    ChangedElsewhere,
    // Another workstation booked the same day and time after the list was read; nothing is
    // written.
    TimeTakenElsewhere,
};

// Saves `entry` on `day` (names, notes and phones trimmed) inside one write transaction:
// over `loaded` when it is given and still stored as it was listed, else as a new row (also
// when `loaded` has been deleted meanwhile). `listed` holds the rows of the day the clerk had
// before them when the entry began: a row of the same day and time that it does not hold was
// saved by another workstation meanwhile, and refuses the save, so of two workstations saving
// one time at once exactly one gets it. The transaction takes the write lock before the check.
AppointmentSave saveAppointment(QDate day, const AppointmentEntry& entry,
                                const std::optional<BookedAppointment>& loaded, const QSet<qint64>& listed);

// Deletes the appointment of that row; false when it was no longer stored.
bool deleteAppointment(qint64 row);
