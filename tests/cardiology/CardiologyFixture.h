#pragma once

#include "exam/ExamFixture.h"

#include <QStringList>

class frmangio;
class frmecho;

// The cardiology windows' tests work, as the examination window's do, on a loaded main
// window with a person on its card, and on records written straight into `Angio` and `Echo`
// with their rows of the visit index.
namespace cardiologytest {

// The person whose card the tests of the cardiology records and their pictures load.
inline const QString person = QStringLiteral("Nur Demir");

using examtest::FieldValues;

// Writes a record of a table ("Angio", "Echo", "Efor") under the next number and lists it in the
// person's index row of that kind, as a save does. Returns its number.
qint64 addRecord(const QString& table, const QString& name, QDate day, FieldValues fields = {});
// The stored row of a table's record; empty when there is none.
QHash<QString, dao::Value> storedRecord(const QString& table, qint64 count);
// Rows of `Corvane Center`, as the value-list editor leaves them ("#yntM-mode").
void addCenterRows(const QStringList& rows);

// The windows loaded for a person, as their opener leaves them just before showing them.
frmangio& openAngio(const QString& name);
frmecho& openEcho(const QString& name);

} // namespace cardiologytest
