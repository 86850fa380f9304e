#include "support/services/ServicesFixture.h"

#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "data/PersonRecords.h"
#include "platform/settings/Registry.h"
#include "services/HiddenLock.h"
#include "support/services/MadeDataFiles.h"

#include <gtest/gtest.h>

namespace {

// The lock as a main window's toolbar would keep it.
class StandInLock : public HiddenLockHolder {
public:
    bool closed = true;
    bool hiddenLockClosed() const override { return closed; }
};

StandInLock& standInLock()
{
    // The object outlives each test, and so does its closed flag; a test that depends on the lock
    // should set it through setLockOpen rather than count on the initial value.
    static StandInLock lock;
    return lock;
}

} // namespace

namespace servicestest {

// The result of the copy is ignored, since a declined copy leaves the opening to work on the
// folder as it stands. ASSERT_TRUE returns from this function only, so the caller carries on after
// a failure unless it checks for one.
void openDatabases()
{
    // A fresh Data folder holds the files a first start makes, copied (MadeDataFiles.h).
    testsupport::copyMadeDataFiles();
    ASSERT_TRUE(veritabanlariniac());
}

void addPerson(const QString& name, FieldValues fields)
{
    rsIDCard.AddNew();
    rsIDCard.SetField(QStringLiteral("Name"), dao::Value(name));
    for (const auto& [field, value] : fields)
        rsIDCard.SetField(QString::fromUtf8(field), value);
    rsIDCard.Update();
}

void ensureCard(const QString& name)
{
    // The lookup and the stored name both use the trimmed text: " Ali " finds or adds "Ali", and a
    // blank name adds nothing.
    if (!name.trimmed().isEmpty() && !personCardStoredAs(name.trimmed()))
        addPerson(name.trimmed());
}

void addListValue(const QString& table, const QString& value)
{
    // SQL cannot bind a table or field name as a parameter, so the name is put into the statement
    // in quotes while the value is bound.
    dbPersonal.Execute(QStringLiteral("INSERT INTO \"%1\" (\"%1\") VALUES (?)").arg(table),
                       {dao::Value(value)});
}

void addCatalogueEntry(dao::Recordset& catalogue, const QString& keyField, const QString& name)
{
    catalogue.AddNew();
    catalogue.SetField(keyField, dao::Value(name));
    catalogue.Update();
}

void addAppointment(const QString& name, QDate day, const QString& time, const QString& note,
                    const dao::Value& ok)
{
    rsAppointment.AddNew();
    rsAppointment.SetField(QStringLiteral("Name"), dao::Value(name));
    rsAppointment.SetField(QStringLiteral("Date"), dao::Value(day));
    rsAppointment.SetField(QStringLiteral("Time"), dao::Value(time));
    rsAppointment.SetField(QStringLiteral("Explanation"), dao::Value(note));
    rsAppointment.SetField(QStringLiteral("OK"), ok);
    rsAppointment.Update();
}

void addExamination(int number, const QString& name, QDate day, int speciality)
{
    // The caller picks the number and no visit row is touched; addIndexedExamination does both for
    // tests that need the record listed.
    rsPhysicalExam.AddNew();
    rsPhysicalExam.SetField(QStringLiteral("Count"), dao::Value(number));
    rsPhysicalExam.SetField(QStringLiteral("Name"), dao::Value(name));
    rsPhysicalExam.SetField(QStringLiteral("Date"), dao::Value(day));
    rsPhysicalExam.SetField(QStringLiteral("Speciality"), dao::Value::integer(speciality));
    rsPhysicalExam.Update();
}

// An examination as a save leaves it: the row, and its number in the person's index row of
// the section.
qint64 addIndexedExamination(const QString& name, QDate day, int speciality, const QString& section)
{
    return addIndexedRecord(rsPhysicalExam, QStringLiteral("Physical Exam"), name, day, speciality, section);
}

qint64 addIndexedRecord(dao::Recordset& records, const QString& table, const QString& name, QDate day,
                        int speciality, const QString& section)
{
    // AddNumbered supplies the record number and returns it; the callback sets the remaining
    // fields of the same row.
    const qint64 number = dbCorvane.AddNumbered(
        records, table, QStringLiteral("Count"), [&](dao::Recordset& row) {
            row.SetField(QStringLiteral("Name"), dao::Value(name));
            row.SetField(QStringLiteral("Date"), dao::Value(day));
            row.SetField(QStringLiteral("Speciality"), dao::Value::integer(speciality));
        });
    // The index key joins section and trimmed name with one backslash: section "S" and name " Ali
    // " give "S\Ali".
    const QString key = section + QStringLiteral("\\") + name.trimmed();
    rsVisit.Seek(QStringLiteral("="), dao::Value(key));
    const bool fresh = rsVisit.NoMatch();
    // The old list is read before AddNew or Edit starts the change, and a missing row counts as an
    // empty list.
    const QString numbers = fresh ? QString() : rsVisit.Fields(QStringLiteral("Visit Numbers")).toString();
    if (fresh) {
        rsVisit.AddNew();
        rsVisit.SetField(QStringLiteral("spname"), dao::Value(key));
    } else {
        rsVisit.Edit();
    }
    // Each number ends with a semicolon, so the count comes from the old list itself: "12;40;"
    // with record 57 becomes "12;40;57;" and the count 2 + 1 = 3.
    rsVisit.SetField(QStringLiteral("Visit Numbers"), dao::Value(numbers + QString::number(number) + u';'));
    rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(static_cast<int>(numbers.count(u';')) + 1));
    // The date is replaced without a comparison, so records should be added in date order when a
    // test relies on the latest one.
    rsVisit.SetField(QStringLiteral("Last Visit Date"), dao::Value(day));
    rsVisit.Update();
    return number;
}

void addVisit(const QString& key)
{
    // This row gets a count of one but no visit numbers, so it suits tests that need the key to
    // exist and not a record behind it.
    rsVisit.AddNew();
    rsVisit.SetField(QStringLiteral("spname"), dao::Value(key));
    rsVisit.SetField(QStringLiteral("Visit Count"), dao::Value(1));
    rsVisit.Update();
}

dao::Value storedMark(const QString& name)
{
    dao::Recordset row = dbPersonal.OpenRecordset(
        QStringLiteral("SELECT \"Key\" FROM \"IDCard\" WHERE \"Name\" = ?"), {dao::Value(name)});
    // With no matching row a default value is returned, so a caller cannot tell a missing person
    // from an empty mark.
    return row.AtEOF() ? dao::Value() : row.Fields(0);
}

void setMainSetting(const QString& key, const QString& value)
{
    registry::SaveSetting(QStringLiteral("Corvane"), QStringLiteral("Main"), key, value);
}

void setLockOpen(bool open)
{
    standInLock().closed = !open;
    setHiddenLockHolder(&standInLock());
}

} // namespace servicestest
