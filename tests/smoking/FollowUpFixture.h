#pragma once

#include "platform/dao/Value.h"

#include <QDate>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

class FrmMain;

// The follow-up and values tests work on a loaded main window (the databases open, a person on the
// card) and on attempts, visits and a control calendar written straight into Data/Smoke.mdb, as
// the visit window would have left them.
namespace followuptest {

using FieldValues = std::initializer_list<std::pair<const char*, dao::Value>>;

// Loads the main window with a person on its card: the birth entry and the sex list position.
FrmMain& loadMain(const QString& name, const QString& birth, int sexIndex);
void setToday(QDate today);

// Adds an attempt of `name` (its `final` the empty text unless given); returns its `sm_num`.
qint64 addAttempt(const QString& name, FieldValues fields = {});
// Adds a control visit of an attempt on a day.
void addVisit(qint64 attempt, QDate day, FieldValues fields = {});
// The control calendar: row n (from 1) holds the days after the n-th visit.
void setCalendar(const std::vector<int>& days);
// A long list of `count` attempts quit on `quit` with the result `result`, for the lists read a
// slice at a time: their names come in runs of seven attempts of one name ("Kişi 12"), every
// third run written in small letters ("kişi 15"), which the file's collating order ties with its
// capitals; the first three have no name at all; every attempt has a visit on its quit day and
// every other one a second a week later, but every tenth has none.
void addLongList(int count, QDate quit, const QString& result);
// A card of the person registry, hidden ("¬") or not, with a sex ("0", "1", "2").
void addCard(const QString& name, const QString& sex, bool hidden = false);

} // namespace followuptest
