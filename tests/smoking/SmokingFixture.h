#pragma once

#include "exam/ExamFixture.h"
#include "smoking/SmokeVisitStore.h"

class frmsmokcontrol;

// The smoking clinic's tests work on a loaded main window with a person on its card, and on
// attempts and visits written straight into Data/Smoke.mdb, as another session would have
// left them.
namespace smokingtest {

// The person whose card the tests of the smoker card, its visits and the drug picker load.
inline const QString person = QStringLiteral("Deniz Ak");

using examtest::loadMain;
using examtest::setToday;

// Adds an attempt row for a name; returns its key.
qint64 addAttempt(const QString& name, int relapse, const QString& final = QString(),
                  const QString& height = QString());
// Adds a visit of an attempt on a day; returns its key.
qint64 addVisit(qint64 attempt, QDate day, const QString& complaint = QString());
// Adds a catalogue test, drug or side effect; returns its key.
qint64 addTest(const QString& name, const QString& unit, int position);
qint64 addDrug(const QString& name, const QString& dosage = QString());
qint64 addSideEffect(const QString& name);
// The number of rows of a table of Data/Smoke.mdb, optionally under a condition with one
// parameter ("smc_num = ?").
qint64 countRows(const QString& table, const QString& condition = QString(), const dao::Value& value = {});
// One field of the row of a table whose key field has a value.
dao::Value fieldOf(const QString& table, const QString& keyField, qint64 key, const QString& field);

// The visit window loaded for a person, as its opener leaves it just before showing it.
frmsmokcontrol& openVisitWindow(const QString& name);

} // namespace smokingtest
