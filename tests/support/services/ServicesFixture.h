#pragma once

#include "platform/dao/Value.h"

#include <QDate>
#include <QString>
#include <initializer_list>
#include <utility>

// Small fixtures for the shared services and the windows above them: the databases opened on
// the test's fresh Data folder, rows written into them, settings, and the hidden-patients lock.
namespace dao {
class Recordset;
}

namespace servicestest {

using FieldValues = std::initializer_list<std::pair<const char*, dao::Value>>;

// Opens the databases (the test fails when they cannot be opened).
void openDatabases();

// Adds a person card named `name` with the given fields.
void addPerson(const QString& name, FieldValues fields = {});
// Adds a card named `name` unless one is stored under that name: a record window saves only
// for a person whose card is stored under the window's name.
void ensureCard(const QString& name);
// Adds a row to a value list of the person database (its table and field share the name).
void addListValue(const QString& table, const QString& value);
// Adds an entry named `name` to a catalogue (the drugs, the tests), its name in `keyField`.
void addCatalogueEntry(dao::Recordset& catalogue, const QString& keyField, const QString& name);
// Adds an appointment; `ok` Null leaves the field empty.
void addAppointment(const QString& name, QDate day, const QString& time, const QString& note,
                    const dao::Value& ok);
// Adds an examination.
void addExamination(int number, const QString& name, QDate day, int speciality);
// An examination as a save leaves it: the row under the next record number, and that number in
// the person's index row of the section. Returns the record number.
qint64 addIndexedExamination(const QString& name, QDate day, int speciality, const QString& section);
// The same for a record of `table`, read and written through `records`.
qint64 addIndexedRecord(dao::Recordset& records, const QString& table, const QString& name, QDate day,
                        int speciality, const QString& section);
// Adds a visit-index row.
void addVisit(const QString& key);

// The stored mark of a person ("Key"), Null when the field is empty or the person missing.
dao::Value storedMark(const QString& name);

// A setting of section "Main".
void setMainSetting(const QString& key, const QString& value);

// Opens or closes the hidden-patients lock while there is no main window to keep it: a
// stand-in holder is registered until the test ends.
void setLockOpen(bool open);

} // namespace servicestest
