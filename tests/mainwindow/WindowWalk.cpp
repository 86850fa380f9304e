#include "WindowWalk.h"

#include "core/DatabaseHandles.h"
#include "data/MessageFiles.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "support/TestEnvironment.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace windowwalk {

// Every row of every table of a database that holds the clinic's data (not the tables the
// database layer keeps its schema in), as text, table by table.
QStringList rowsOf(dao::Database& database)
{
    QStringList tables;
    for (dao::Recordset names = database.OpenRecordset(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
             "AND name NOT LIKE '\\_%' ESCAPE '\\' ORDER BY name"));
         !names.AtEOF(); names.MoveNext())
        tables << names.Fields(0).toString();
    QStringList rows;
    for (const QString& table : tables) {
        QStringList read;
        try {
            for (dao::Recordset row =
                     database.OpenRecordset(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
                 !row.AtEOF(); row.MoveNext()) {
                QStringList fields{table};
                for (int field = 0; field < row.FieldCount(); ++field)
                    fields << row.Fields(field).toString();
                read << fields.join(QLatin1Char('\x1f'));
            }
        } catch (const dao::DaoError& error) {
            // A table damaged in the file stands as one row that says so.
            if (error.number() != dao::errCannotOpen)
                throw;
            read = {table + QStringLiteral("\x1f(damaged)")};
        }
        rows << read;
    }
    rows.sort();
    return rows;
}

// The rows of the smoking clinic's database; none while it has not been made (a window that
// first needs it makes it empty).
QStringList smokeRows()
{
    const QString path = QDir(testsupport::programFolder()).filePath(QStringLiteral("Data/Smoke.mdb"));
    if (!QFile::exists(path))
        return {};
    dao::Database smoke = dao::OpenDatabase(path);
    QStringList rows = rowsOf(smoke);
    smoke.Close();
    return rows;
}

// The program's data folder copied to `to` (emptied first), as it stands with the databases closed.
void copyFolder(const QString& from, const QString& to)
{
    // The smoking clinic's database is held open while its windows use it: closed too, so that no
    // handle reads a file put back under it.
    if (dbSmoke.isOpen())
        dbSmoke.Close();
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString copy = QDir(to).filePath(QDir(from).relativeFilePath(path));
        QDir().mkpath(QFileInfo(copy).path());
        ASSERT_TRUE(QFile::copy(path, copy)) << path.toStdString();
    }
}

QString dataFolder()
{
    return QDir(testsupport::programFolder()).filePath(QStringLiteral("Data"));
}

// The bytes of the message file; none while it has not been made.
QByteArray messageFileBytes()
{
    QFile file(messageFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Stored storedNow()
{
    return {rowsOf(dbPersonal), rowsOf(dbCorvane), smokeRows(), messageFileBytes()};
}

std::string differences(const Stored& one, const Stored& other)
{
    QStringList lines;
    const auto compare = [&lines](const QStringList& a, const QStringList& b) {
        for (const QString& row : a)
            if (!b.contains(row))
                lines << QStringLiteral("- ") + row;
        for (const QString& row : b)
            if (!a.contains(row))
                lines << QStringLiteral("+ ") + row;
    };
    compare(one.personal, other.personal);
    compare(one.main, other.main);
    compare(one.smoke, other.smoke);
    if (one.messages != other.messages)
        lines << QStringLiteral("the message file");
    return lines.join(QLatin1Char('\n')).replace(QLatin1Char('\x1f'), QLatin1Char('|')).toStdString();
}

QAction* actionNamed(QWidget& window, const QString& name)
{
    for (QAction* action : window.findChildren<QAction*>(name))
        return action;
    return nullptr;
}

// Types into every box of the window that takes text, as the user types, each box clicked into
// first: a digit, which a box of numbers takes too.
void typeIntoEveryBox(QWidget& window, const QString& typed, bool alsoFilled)
{
    QApplication::setActiveWindow(&window);
    const auto typable = [](QWidget* box) {
        return box->isVisibleTo(box->window()) && box->isEnabled() &&
               !qobject_cast<QAbstractSpinBox*>(box->parentWidget());
    };
    const auto type = [&typed](QWidget* box) {
        box->setFocus(Qt::MouseFocusReason);
        // Clicked after its text: what is typed goes on at the end.
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->end(false);
        QTest::keyClicks(box, typed);
    };
    for (QLineEdit* box : window.findChildren<QLineEdit*>())
        if (typable(box) && !box->isReadOnly() && (alsoFilled || box->text().size() < 2))
            type(box);
    for (QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>())
        if (typable(box) && !box->isReadOnly())
            type(box);
    for (QTextEdit* box : window.findChildren<QTextEdit*>())
        if (typable(box) && !box->isReadOnly())
            type(box);
}

bool someBoxEndsWith(QWidget& window, const QString& text)
{
    for (QLineEdit* box : window.findChildren<QLineEdit*>())
        if (box->isVisibleTo(&window) && box->text().endsWith(text))
            return true;
    for (QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>())
        if (box->isVisibleTo(&window) && box->toPlainText().endsWith(text))
            return true;
    return false;
}

} // namespace windowwalk
