#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <vector>

namespace dao {
class Value;
}

// What the reminders read and delete of the appointment book (`Appointment` of the person
// database). Days and names are bound as parameters; failures reach the caller as
// dao::DaoError.

struct OpenAppointment {
    QString name;
    QString time;
    QString explanation;
};

// Whether the book holds any appointment.
bool hasAppointments();

// The condition on `Appointment` rows that leaves out the appointments of hidden persons while
// the hidden-patients lock is closed ("1" while it is open); its value is added to `parameters`.
QString visibleAppointmentCondition(std::vector<dao::Value>& parameters);

// The appointments of `day` whose person has not come (`OK` holds a value other than 1; an
// appointment without one is left out), in the order they are stored; a hidden person's are
// left out while the lock is closed.
QList<OpenAppointment> openAppointments(QDate day);

// Whether an appointment is dated before `today`.
bool hasPastAppointments(QDate today);

// How many appointments are dated before `today`.
qint64 pastAppointmentCount(QDate today);

// Deletes every appointment dated before today (dates compared without their time of day);
// returns how many.
qint64 deletePastAppointments();
