#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

class QAction;
class QWidget;
namespace dao {
class Database;
}

// What the walks over every window share: the stored data read back whole, the data folder kept
// and put back, and the user's typing into a window.
namespace windowwalk {

// Every row of every table of a database that holds the clinic's data (not the tables the
// database layer keeps its schema in), as text, table by table, sorted; a table damaged in the file
// as one row that names it damaged.
QStringList rowsOf(dao::Database& database);

// Everything the program stores: the rows of its databases (the smoking clinic's, none while it
// has not been made) and the bytes of the message file.
struct Stored {
    QStringList personal;
    QStringList main;
    QStringList smoke;
    QByteArray messages;
    bool operator==(const Stored&) const = default;
};
Stored storedNow();
// The rows that differ between two readings, for a failure's message.
std::string differences(const Stored& one, const Stored& other);

// The program's data folder, and a copy of a folder to `to` (emptied first), made and put back
// with the databases closed.
QString dataFolder();
void copyFolder(const QString& from, const QString& to);

// The window's menu item of the name, or null.
QAction* actionNamed(QWidget& window, const QString& name);

// Types into every box of the window that takes text, as the user types, each box clicked into
// first (a one-line box after its text, so the typing goes on at its end): a digit, which a box of numbers takes too (a box holding two characters or more is left,
// unless `alsoFilled`).
void typeIntoEveryBox(QWidget& window, const QString& typed = QStringLiteral("1"), bool alsoFilled = false);

// Whether a box of the window shown that takes text ends with `text`.
bool someBoxEndsWith(QWidget& window, const QString& text);

} // namespace windowwalk
