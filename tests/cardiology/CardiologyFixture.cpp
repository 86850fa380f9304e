/*
 * Seeds cardiology records directly in the database and prepares the two windows that show them.
 * addRecord writes a record and then its visit-index row, storedRecord reads a record back by
 * query, and the open functions put the person's name into a window owned elsewhere. The writers
 * work on the program's global recordsets, so addRecord leaves rsVisit moved.
 */
#include "support/services/ServicesFixture.h"
#include "CardiologyFixture.h"

#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Windows.h"

namespace cardiologytest {

namespace {

// Any name but the exact "Efor" or "Angio" falls through to rsEcho.
dao::Recordset& recordsetOf(const QString& table)
{
    if (table == QLatin1String("Efor"))
        return rsEfor;
    return table == QLatin1String("Angio") ? rsAngio : rsEcho;
}

} // namespace

qint64 addRecord(const QString& table, const QString& name, QDate day, FieldValues fields)
{
    const qint64 number =
        dbCorvane.AddNumbered(recordsetOf(table), table, QStringLiteral("Count"), [&](dao::Recordset& row) {
            row.SetField(QStringLiteral("Name"), dao::Value(name));
            row.SetField(QStringLiteral("Date"), dao::Value(day));
            row.SetField(QStringLiteral("Speciality"), dao::Value::integer(bransturu));
            // The caller's fields go in last, so they can override the three above; the index row
            // still uses the name and day arguments.
            for (const auto& [field, value] : fields)
                row.SetField(QString::fromUtf8(field), value);
        });
    const QString key = aktifbrans + table + QLatin1Char('\\') + name;
    rsVisit.Seek(QStringLiteral("="), dao::Value(key));
    const bool fresh = rsVisit.NoMatch();
    // Read before AddNew or Edit starts changing the row. With "3;" and 1 stored, adding number 7
    // writes "3;7;" and 2; a fresh row gets "7;" and 1.
    const QString numbers = fresh ? QString() : rsVisit.Fields(QStringLiteral("Visit Numbers")).toString();
    const qint64 count = fresh ? 0 : rsVisit.Fields(QStringLiteral("Visit Count")).toLongLong();
    if (fresh) {
        rsVisit.AddNew();
        rsVisit.SetField(QStringLiteral("spname"), dao::Value(key));
    } else {
        rsVisit.Edit();
    }
    rsVisit.SetField(QStringLiteral("Visit Numbers"), dao::Value(numbers + QString::number(number) + u';'));
    rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(count + 1));
    // The latest call wins, even when its day is earlier than the stored one.
    rsVisit.SetField(QStringLiteral("Last Visit Date"), dao::Value(day));
    rsVisit.Update();
    return number;
}

QHash<QString, dao::Value> storedRecord(const QString& table, qint64 count)
{
    QHash<QString, dao::Value> row;
    // A table name cannot be a bound parameter, so it is quoted into the text.
    dao::Recordset found = dbCorvane.OpenRecordset(
        QStringLiteral("SELECT * FROM \"%1\" WHERE \"Count\" = ?").arg(table), {dao::Value(count)});
    if (found.AtEOF())
        return row;
    for (int i = 0; i < found.FieldCount(); ++i)
        row.insert(found.FieldName(i), found.Fields(i));
    return row;
}

void addCenterRows(const QStringList& rows)
{
    for (const QString& text : rows) {
        rsCorvaneCenter.AddNew();
        rsCorvaneCenter.SetField(QStringLiteral("Corvane Center"), dao::Value(text));
        rsCorvaneCenter.Update();
    }
}

frmangio& openAngio(const QString& name)
{
    frmangio& window = ui::Windows::get<frmangio>();
    servicestest::ensureCard(name);
    window.lblisim->setText(name);
    return window;
}

frmecho& openEcho(const QString& name)
{
    frmecho& window = ui::Windows::get<frmecho>();
    servicestest::ensureCard(name);
    window.lblisim->setText(name);
    return window;
}

} // namespace cardiologytest
