/*
 * Fills the three databases with rows for two people plus near-miss names, and reads them back so
 * that a test can tell which rows a change touched. storePersonFixture opens the databases and
 * leaves the person and main ones open, which everyRow and rowsNamed rely on; the smoker file is
 * opened only while it is needed. A test would take everyRow before and after a change and compare
 * the two maps, or count one exact name with rowsNamed.
 */
#include "PersonRecordsFixture.h"

#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "platform/dao/Recordset.h"

#include <gtest/gtest.h>

namespace datatest {

namespace {

dao::Database& database(const QString& name)
{
    if (name == QLatin1String("Personal.mdb"))
        return dbPersonal;
    if (name == QLatin1String("Smoke.mdb"))
        return dbSmoke;
    // Every other name falls through to the main database, so a misspelt file name is not noticed
    // here.
    return dbCorvane;
}

QString quoted(const QString& name)
{
    // Needed for names with a blank, such as Physical Exam. The name is not escaped, so it must
    // hold no double quote itself.
    return u'"' + name + u'"';
}

// Stores one smoker card with a row in each of its tables; returns its number.
qint64 storeSmokerCard(const QString& name, const QString& note)
{
    dbSmoke.Execute(QStringLiteral("INSERT INTO Smoke (name) VALUES (?)"), {name});
    // The card just inserted is taken to be the one with the highest number, which ties the rows
    // below to it.
    const qint64 card =
        dbSmoke.OpenRecordset(QStringLiteral("SELECT max(sm_num) FROM Smoke")).Fields(0).toLongLong();
    dbSmoke.Execute(QStringLiteral("INSERT INTO Smoke_Control (sm_num, note) VALUES (?, ?)"), {card, note});
    dbSmoke.Execute(QStringLiteral("INSERT INTO Smoke_Control (sm_num, note) VALUES (?, ?)"),
                    {card, note + QStringLiteral(" 2")});
    for (const char* table : {"Resuld", "prescription", "sec"})
        dbSmoke.Execute(QStringLiteral("INSERT INTO %1 (sm_num) VALUES (?)").arg(quoted(QString::fromLatin1(table))),
                        {card});
    return card;
}

} // namespace

QList<NameTable> mainNameTables()
{
    QList<NameTable> tables;
    for (const char* table : {"Physical Exam", "Vaccine", "Persantil", "Analyze", "Operation", "Gravid",
                              "Gravid Control", "Lens", "Motor", "Echo", "Angio", "Efor", "Pathology"})
        tables.push_back({QString::fromLatin1(table), QStringLiteral("Name")});
    // These two spell the field in lower case and get rows of their own shape in
    // storePersonFixture, which picks them out by table name.
    tables.push_back({QStringLiteral("tblWarn"), QStringLiteral("name")});
    tables.push_back({QStringLiteral("tblRem"), QStringLiteral("name")});
    return tables;
}

void storePersonFixture()
{
    // A failed assertion leaves only this function, so the calling test goes on unless it checks
    // for the failure.
    ASSERT_TRUE(veritabanlariniac());
    // Runs on across tables and people, so no Count value is used twice: twelve tables with two
    // rows for each of two people take 1 to 48, and the near-miss names below get 49 and 50.
    int count = 0;
    for (const QString& person : {ayse, other}) {
        dbPersonal.Execute(QStringLiteral("INSERT INTO IDCard (Name, \"Year of Birth\") VALUES (?, ?)"),
                           {person, QStringLiteral("1970")});
        dbPersonal.Execute(QStringLiteral("INSERT INTO Appointment (Name) VALUES (?)"), {person});
        // At most 25 characters of the name are stored here; both names of the fixture are shorter
        // and stay whole.
        dbPersonal.Execute(QStringLiteral("INSERT INTO Account (name) VALUES (?)"), {person.left(25)});
        for (const NameTable& table : mainNameTables()) {
            if (table.table == QLatin1String("tblWarn")) {
                dbCorvane.Execute(QStringLiteral("INSERT INTO tblWarn (name, warn) VALUES (?, ?)"),
                                  {person, QStringLiteral("Penisilin alerjisi")});
            } else if (table.table == QLatin1String("tblRem")) {
                for (const char* subject : {"Kontrol", "Tahlil"})
                    dbCorvane.Execute(QStringLiteral("INSERT INTO tblRem (name, subject) VALUES (?, ?)"),
                                      {person, QString::fromLatin1(subject)});
            } else if (table.table == QLatin1String("Motor")) {
                dbCorvane.Execute(QStringLiteral("INSERT INTO Motor (Name) VALUES (?)"), {person});
            } else {
                // Two records each, so a table walk that skips a row after a change shows.
                for (int i = 0; i < 2; ++i)
                    dbCorvane.Execute(
                        QStringLiteral("INSERT INTO %1 (Count, Name) VALUES (?, ?)").arg(quoted(table.table)),
                        {++count, person});
            }
        }
        // Visit rows hold the name behind a section prefix, as in "GenMed\Ayşe Kaya", so a change
        // of name has to rewrite only the part after it.
        for (const char* prefix : {"GenMed\\", "GenMedOp\\", "Cardiology\\", "CardiologyEcho\\",
                                   "Internal MedicineAngio\\"})
            dbCorvane.Execute(QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\") VALUES (?, 1)"),
                              {QString::fromLatin1(prefix) + person});
    }
    // Names that are not the person's, however alike.
    for (const QString& near : {QStringLiteral("AYŞE KAYA"), QStringLiteral("Ayşe Kaya ")})
        dbCorvane.Execute(QStringLiteral("INSERT INTO \"Physical Exam\" (Count, Name) VALUES (?, ?)"),
                          {++count, near});
    dbCorvane.Execute(QStringLiteral("INSERT INTO tblRem (name, subject) VALUES (?, ?)"),
                      {QStringLiteral("ayşe kaya"), QStringLiteral("Başka")});
    // Ends in the same text as the person's own rows, so a change that matched only the end of
    // spname would wrongly catch it.
    dbCorvane.Execute(QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\") VALUES (?, 1)"),
                      {QStringLiteral("GenMed\\X\\Ayşe Kaya")});

    ASSERT_TRUE(sigaraveritabaniniac());
    // Stored before the current card, so the attempt marked "(1)" is the older of the two.
    storeSmokerCard(ayse + QStringLiteral("(1)"), QStringLiteral("earlier attempt"));
    storeSmokerCard(ayse, QStringLiteral("current attempt"));
    storeSmokerCard(other, QStringLiteral("other smoker"));
    closeSmokeDatabase();
}

QMap<QString, QStringList> everyRow()
{
    QMap<QString, QStringList> rows;
    const bool smokeWasOpen = dbSmoke.isOpen();
    if (!smokeWasOpen) {
        // EXPECT rather than ASSERT, because a function that returns a value cannot use
        // GoogleTest's fatal assertions.
        EXPECT_TRUE(sigaraveritabaniniac());
    }
    for (const QString& file : {QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb"),
                                QStringLiteral("Smoke.mdb")}) {
        dao::Database& db = database(file);
        for (const QString& table : db.TableNames()) {
            // The row number fixes the order, so two snapshots of unchanged tables compare equal.
            dao::Recordset all =
                db.OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY _rowid_").arg(quoted(table)));
            // Looking up the key creates its entry, so a table without rows still appears, with an
            // empty list.
            QStringList& lines = rows[file + u'/' + table];
            for (; !all.AtEOF(); all.MoveNext()) {
                QStringList values;
                // Null gets a mark of its own, so a change from Null to an empty text shows up in
                // the comparison.
                for (int i = 0; i < all.FieldCount(); ++i)
                    values << (all.Fields(i).isNull() ? QStringLiteral("<null>") : all.Fields(i).toString());
                lines << values.join(u'|');
            }
        }
    }
    // Leaves the smoker database open or closed as the caller had it.
    if (!smokeWasOpen)
        closeSmokeDatabase();
    return rows;
}

int rowsNamed(const QString& file, const QString& table, const QString& field, const QString& name)
{
    const bool smoke = file == QLatin1String("Smoke.mdb");
    if (smoke) {
        EXPECT_TRUE(sigaraveritabaniniac());
    }
    // The explicit BINARY collation overrides the column's own, so "AYŞE KAYA" or a name with a
    // trailing blank is not counted as "Ayşe Kaya".
    const int found = int(database(file)
                              .OpenRecordset(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? COLLATE BINARY")
                                                 .arg(quoted(table), quoted(field)),
                                             {name})
                              .Fields(0)
                              .toLongLong());
    if (smoke)
        closeSmokeDatabase();
    return found;
}

} // namespace datatest
