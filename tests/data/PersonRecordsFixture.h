#pragma once

// A person with rows in every table that carries a person's name, in the three databases, and
// the means to see every table before and after a change.

#include <QMap>
#include <QString>
#include <QStringList>

namespace datatest {

// The person of the fixture, and another whose rows a change of the first must not touch.
inline const QString ayse = QStringLiteral("Ayşe Kaya");
inline const QString other = QStringLiteral("Ali Veli");
// The name the fixture's person is renamed to.
inline const QString renamed = QStringLiteral("Ayşe Demir");

// The main database's tables that carry the person's name (table, name field).
struct NameTable {
    QString table;
    QString field;
};
QList<NameTable> mainNameTables();

// Opens the databases and stores, for `ayse` and for `other`: the card, a row in each of the
// thirteen record tables, the development record, a warning note, two reminders, visit rows of
// two speciality sections and several kinds, an appointment and an account entry; and in
// Data/Smoke.mdb the current smoker card of each with a row in each of its four tables, and a
// card of an earlier attempt of `ayse` with its own rows. Also rows of names that differ from
// `ayse` only by letter case or a trailing blank, and of a person called "X\Ayşe Kaya".
void storePersonFixture();

// Every row of every table of the three databases, as text, table by table.
QMap<QString, QStringList> everyRow();

// Rows of a table whose field holds `name` exactly.
int rowsNamed(const QString& database, const QString& table, const QString& field, const QString& name);

} // namespace datatest
