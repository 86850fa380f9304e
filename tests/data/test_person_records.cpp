// Renaming and deleting a person: every row of the person in the three databases changes, or,
// when anything refuses, none does and the user is told why.

#include "DataTestSupport.h"
#include "PersonRecordsFixture.h"
#include "core/DatabaseHandles.h"
#include "data/DatabaseOpening.h"
#include "data/PersonRecords.h"
#include "lang/dilmetni.h"

#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace datatest;

namespace {

// The current smoker card's number and name, and its control visits' card numbers.
QStringList smokerCards()
{
    // Opens the smoking file into the shared handle dbSmoke. It is closed again before the
    // function returns, so the helper does not keep the file open while a test goes on.
    EXPECT_TRUE(sigaraveritabaniniac());
    QStringList cards;
    dao::Recordset rows = dbSmoke.OpenRecordset(QStringLiteral("SELECT sm_num, name FROM Smoke ORDER BY sm_num"));
    for (; !rows.AtEOF(); rows.MoveNext())
        cards << rows.Fields(0).toString() + u' ' + rows.Fields(1).toString();
    closeSmokeDatabase();
    return cards;
}

int smokeRowsOfCard(const QString& table, qint64 card)
{
    EXPECT_TRUE(sigaraveritabaniniac());
    // The table name is put into the text because SQL takes no parameter in its place; the card
    // number is bound. count(*) gives one row even when nothing matches, so Fields(0) can be read
    // without testing for the end.
    const int rows = int(dbSmoke
                             .OpenRecordset(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE sm_num = ?").arg(table),
                                            {card})
                             .Fields(0)
                             .toLongLong());
    closeSmokeDatabase();
    return rows;
}

// Every row of the tables, except those of the tables named and the smoking file's tally of the
// attempts (which its triggers write with every change of an attempt), is as it was.
void expectUnchangedBesides(const QMap<QString, QStringList>& before, const QMap<QString, QStringList>& after,
                            const QStringList& changed)
{
    // Walks the tables of the first snapshot, keyed by file name, slash and table name. For a
    // table gone from the second snapshot value() yields an empty list, so the comparison fails if
    // the table had rows.
    for (auto table = before.begin(); table != before.end(); ++table) {
        if (!changed.contains(table.key()) && table.key() != u"Smoke.mdb/Smoke_Tally") {
            EXPECT_EQ(after.value(table.key()), table.value()) << str(table.key());
        }
    }
}

// Another workstation in the middle of a write to a file of the Data folder.
class HeldFile {
public:
    explicit HeldFile(const QString& name)
    {
        // Opened without SQLITE_OPEN_CREATE, so a wrong name makes the BEGIN below fail instead of
        // leaving a new empty file in the folder.
        sqlite3_open_v2(dataFile(name).toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything; a plain
        // BEGIN would lock nothing until its first statement, and the change under test would not
        // be refused.
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~HeldFile()
    {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db_);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    sqlite3* db_ = nullptr;
};

} // namespace

class PersonRecords : public ::testing::Test {
protected:
    void SetUp() override { storePersonFixture(); }
};

TEST_F(PersonRecords, RenameCarriesTheNewNameToEveryRowOfThePersonAndNoOther)
{
    const auto before = everyRow();
    ASSERT_TRUE(renamePerson(ayse, renamed));

    EXPECT_EQ(rowsNamed(QStringLiteral("Personal.mdb"), QStringLiteral("IDCard"), QStringLiteral("Name"), ayse), 0);
    EXPECT_EQ(rowsNamed(QStringLiteral("Personal.mdb"), QStringLiteral("IDCard"), QStringLiteral("Name"), renamed),
              1);
    // Besides the visit keys, checks each table and field that holds a person's name in the main
    // database: the old name is gone and the new one is there. Requiring at least one row for both
    // persons shows that the table was not simply emptied.
    for (const NameTable& table : mainNameTables()) {
        const int had = rowsNamed(QStringLiteral("Corvane.mdb"), table.table, table.field, renamed);
        EXPECT_EQ(rowsNamed(QStringLiteral("Corvane.mdb"), table.table, table.field, ayse), 0) << str(table.table);
        EXPECT_GE(had, 1) << str(table.table);
        // The other person's rows keep their name.
        EXPECT_GE(rowsNamed(QStringLiteral("Corvane.mdb"), table.table, table.field, other), 1) << str(table.table);
    }
    // Every visit key of every section and kind, and only the person's.
    QStringList keys;
    dao::Recordset visits = dbCorvane.OpenRecordset(QStringLiteral("SELECT spname FROM Visit ORDER BY spname"));
    for (; !visits.AtEOF(); visits.MoveNext())
        keys << visits.Fields(0).toString();
    // A visit key is the section and kind, one backslash, then the name, so "CardiologyEcho\\" in
    // the source is 15 characters long. The rename must keep this beginning and replace only what
    // follows it.
    for (const char* prefix :
         {"GenMed\\", "GenMedOp\\", "Cardiology\\", "CardiologyEcho\\", "Internal MedicineAngio\\"}) {
        EXPECT_TRUE(keys.contains(QString::fromLatin1(prefix) + renamed)) << prefix;
        EXPECT_FALSE(keys.contains(QString::fromLatin1(prefix) + ayse)) << prefix;
        EXPECT_TRUE(keys.contains(QString::fromLatin1(prefix) + other)) << prefix;
    }
    // This key also ends in a backslash and the old name, but its name part is "X\Ayşe Kaya".
    // Matching the end of the key alone would rename it by mistake.
    EXPECT_TRUE(keys.contains(QStringLiteral("GenMed\\X\\Ayşe Kaya")));
    // Near names are not the person's.
    EXPECT_EQ(rowsNamed(QStringLiteral("Corvane.mdb"), QStringLiteral("Physical Exam"), QStringLiteral("Name"),
                        QStringLiteral("AYŞE KAYA")),
              1);
    // A blank at the end makes another name: names are compared exactly here, with nothing
    // trimmed.
    EXPECT_EQ(rowsNamed(QStringLiteral("Corvane.mdb"), QStringLiteral("Physical Exam"), QStringLiteral("Name"),
                        QStringLiteral("Ayşe Kaya ")),
              1);
    EXPECT_EQ(rowsNamed(QStringLiteral("Corvane.mdb"), QStringLiteral("tblRem"), QStringLiteral("name"),
                        QStringLiteral("ayşe kaya")),
              1);
    // The current smoker card follows; the earlier attempt, appointments and accounts keep the
    // old name.
    EXPECT_EQ(smokerCards(), (QStringList{QStringLiteral("1 Ayşe Kaya(1)"), QStringLiteral("2 Ayşe Demir"),
                                          QStringLiteral("3 Ali Veli")}));
    // The control visits hang on the card number and not on a name, so card 2 keeps both of them
    // through the rename.
    EXPECT_EQ(smokeRowsOfCard(QStringLiteral("Smoke_Control"), 2), 2);
    EXPECT_EQ(rowsNamed(QStringLiteral("Personal.mdb"), QStringLiteral("Appointment"), QStringLiteral("Name"), ayse),
              1);
    EXPECT_EQ(rowsNamed(QStringLiteral("Personal.mdb"), QStringLiteral("Account"), QStringLiteral("name"), ayse), 1);

    const auto after = everyRow();
    QStringList changed{QStringLiteral("Personal.mdb/IDCard"), QStringLiteral("Corvane.mdb/Visit"),
                        QStringLiteral("Smoke.mdb/Smoke")};
    for (const NameTable& table : mainNameTables())
        changed << QStringLiteral("Corvane.mdb/") + table.table;
    expectUnchangedBesides(before, after, changed);
}

// A name of exactly the name fields' 40 characters is taken, and so is a visit key that it
// brings to exactly its field's 64 characters; one character more is refused (see the refusals).
TEST_F(PersonRecords, ANameOfExactlyTheFieldsSizeIsTaken)
{
    const QString forty = QStringLiteral("Muhammed Şükrü Abdurrahmanoğlu Çağlayanç");
    ASSERT_EQ(forty.size(), 40);
    const QString longKind = QStringLiteral("Internal MedicineAngioX\\");
    // 24 characters of prefix and 40 of name make 64. Sizes are counted in characters: the Turkish
    // letters take two bytes each in UTF-8, so a limit in bytes would refuse this name.
    ASSERT_EQ(longKind.size() + forty.size(), 64);
    // Inserted under the old name, so the key is short at first and reaches the field's full size
    // only through the rename.
    dbCorvane.Execute(QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\") VALUES (?, 1)"), {longKind + ayse});
    ASSERT_TRUE(renamePerson(ayse, forty));
    EXPECT_EQ(rowsNamed(QStringLiteral("Personal.mdb"), QStringLiteral("IDCard"), QStringLiteral("Name"), forty), 1);
    EXPECT_GE(rowsNamed(QStringLiteral("Corvane.mdb"), QStringLiteral("Physical Exam"), QStringLiteral("Name"), forty),
              1);
    EXPECT_EQ(rowsNamed(QStringLiteral("Corvane.mdb"), QStringLiteral("Physical Exam"), QStringLiteral("Name"), ayse),
              0);
    EXPECT_EQ(int(dbCorvane.OpenRecordset(QStringLiteral("SELECT count(*) FROM Visit WHERE spname = ?"),
                                          {longKind + forty})
                      .Fields(0)
                      .toLongLong()),
              1);
}

TEST_F(PersonRecords, ANameThatDiffersOnlyInLetterCaseIsTakenByThePersonsOwnRows)
{
    // A warning note stored under the new name in another letter case counts as taken (see the
    // refusals). Here the row found is the person's own, and the check has to leave it out, or a
    // mere change of letter case would be impossible.
    ASSERT_TRUE(renamePerson(ayse, QStringLiteral("AYŞE kaya")));
    EXPECT_EQ(rowsNamed(QStringLiteral("Corvane.mdb"), QStringLiteral("tblWarn"), QStringLiteral("name"),
                        QStringLiteral("AYŞE kaya")),
              1);
    EXPECT_EQ(rowsNamed(QStringLiteral("Corvane.mdb"), QStringLiteral("Motor"), QStringLiteral("Name"),
                        QStringLiteral("AYŞE kaya")),
              1);
    EXPECT_EQ(rowsNamed(QStringLiteral("Personal.mdb"), QStringLiteral("IDCard"), QStringLiteral("Name"),
                        QStringLiteral("AYŞE kaya")),
              1);
}

TEST_F(PersonRecords, DeleteRemovesThePersonsCardRecordsNotesRemindersAndCurrentSmokerCard)
{
    const auto before = everyRow();
    ASSERT_TRUE(deletePerson(ayse, true));

    EXPECT_FALSE(personCardExists(ayse));
    EXPECT_TRUE(personCardExists(other));
    for (const NameTable& table : mainNameTables()) {
        EXPECT_EQ(rowsNamed(QStringLiteral("Corvane.mdb"), table.table, table.field, ayse), 0) << str(table.table);
        EXPECT_GE(rowsNamed(QStringLiteral("Corvane.mdb"), table.table, table.field, other), 1) << str(table.table);
    }
    dao::Recordset visits = dbCorvane.OpenRecordset(QStringLiteral("SELECT spname FROM Visit ORDER BY spname"));
    QStringList keys;
    for (; !visits.AtEOF(); visits.MoveNext())
        keys << visits.Fields(0).toString();
    // Passes over the key of "X\Ayşe Kaya", which ends the same way but belongs to another name
    // and must still be there.
    for (const QString& key : keys)
        EXPECT_FALSE(key.endsWith(u'\\' + ayse) && !key.endsWith(QStringLiteral("X\\Ayşe Kaya"))) << str(key);
    EXPECT_TRUE(keys.contains(QStringLiteral("GenMed\\X\\Ayşe Kaya")));
    EXPECT_TRUE(keys.contains(QStringLiteral("GenMed\\") + other));
    // Only card 2, whose name is exactly the person's, goes. The earlier attempt on card 1 stays,
    // together with its rows in the four tables below.
    EXPECT_EQ(smokerCards(), (QStringList{QStringLiteral("1 Ayşe Kaya(1)"), QStringLiteral("3 Ali Veli")}));
    for (const char* table : {"Smoke_Control", "Resuld", "prescription", "sec"}) {
        EXPECT_EQ(smokeRowsOfCard(QString::fromLatin1(table), 2), 0) << table;
        EXPECT_GE(smokeRowsOfCard(QString::fromLatin1(table), 1), 1) << table;
        EXPECT_GE(smokeRowsOfCard(QString::fromLatin1(table), 3), 1) << table;
    }
    // A person entered later under the same name starts without the old note and reminders.
    EXPECT_EQ(rowsNamed(QStringLiteral("Corvane.mdb"), QStringLiteral("tblWarn"), QStringLiteral("name"), ayse), 0);
    EXPECT_EQ(rowsNamed(QStringLiteral("Personal.mdb"), QStringLiteral("Appointment"), QStringLiteral("Name"), ayse),
              1);
    const auto after = everyRow();
    QStringList changed{QStringLiteral("Personal.mdb/IDCard"), QStringLiteral("Corvane.mdb/Visit")};
    for (const NameTable& table : mainNameTables())
        changed << QStringLiteral("Corvane.mdb/") + table.table;
    for (const char* table : {"Smoke", "Smoke_Control", "Resuld", "prescription", "sec"})
        changed << QStringLiteral("Smoke.mdb/") + QString::fromLatin1(table);
    expectUnchangedBesides(before, after, changed);
}

TEST_F(PersonRecords, DeleteWithoutTheSmokingClinicLeavesSmokeMdbAlone)
{
    // Comparing bytes is stricter than comparing rows: even a write that left the rows as they are
    // could show.
    const QByteArray smoke = fileBytes(dataFile(QStringLiteral("Smoke.mdb")));
    ASSERT_TRUE(deletePerson(ayse, false));
    EXPECT_FALSE(personCardExists(ayse));
    EXPECT_EQ(fileBytes(dataFile(QStringLiteral("Smoke.mdb"))), smoke);
}

// --- Refusals: nothing changes anywhere, and the user is told why -----------------------------

namespace {

struct Refusal {
    const char* name;
    bool rename; // else delete
    QString newName;
    std::function<void()> arrange;      // before the change, after the snapshot's reading
    const char* heldFile;               // a file another workstation is writing, or nullptr
    // May be empty; then only the opening of the message is checked.
    QStringList expectedText;           // language keys the message holds
};

// A case is named by its name in the test's output.
[[maybe_unused]] void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

void insertMain(const QString& sql, const std::vector<dao::Value>& values)
{
    dbCorvane.Execute(sql, values);
}

std::vector<Refusal> refusals()
{
    const QString fortyOne(41, u'a');
    // 36 characters fit a name field of 40, but with the 30 characters of "Internal
    // MedicineSomeLongKind\" they make a visit key of 66, over its limit of 64.
    const QString thirtySix(36, u'b');
    // Returns a function instead of acting at once, because refusals() runs when the tests are
    // registered, before a fixture has stored its databases. The copied pointers stay valid, since
    // they point to string literals.
    const auto failOn = [](const char* database, const char* table, const char* action) {
        return [=] {
            // RAISE(ABORT) undoes only the statement that fired the trigger. What the transaction
            // changed before it stays until a rollback, so these cases show whether the earlier
            // tables are restored too.
            const QString sql = QStringLiteral("CREATE TRIGGER refuse AFTER %1 ON \"%2\" BEGIN "
                                               "SELECT RAISE(ABORT, 'disk refused'); END")
                                    .arg(QString::fromLatin1(action), QString::fromLatin1(table));
            if (QString::fromLatin1(database) == QLatin1String("Smoke.mdb")) {
                ASSERT_TRUE(sigaraveritabaniniac());
                dbSmoke.Execute(sql);
                closeSmokeDatabase();
            } else {
                dbCorvane.Execute(sql);
            }
        };
    };
    // The main and person databases refuse their commit (a deferred rule of the file is broken
    // by the change), after the smoking-clinic database has committed its part.
    const auto failAtCommit = [](const char* action) {
        return [=] {
            // SQLite checks foreign keys only where this is switched on, and the setting belongs
            // to the connection. It is therefore made on dbCorvane itself and not on a connection
            // of the test's own.
            dbCorvane.Execute(QStringLiteral("PRAGMA foreign_keys = ON"));
            dbCorvane.Execute(QStringLiteral("CREATE TABLE refusedParent (id INTEGER PRIMARY KEY)"));
            dbCorvane.Execute(QStringLiteral("CREATE TABLE refusedChild (parent INTEGER REFERENCES "
                                             "refusedParent(id) DEFERRABLE INITIALLY DEFERRED)"));
            // refusedParent stays empty, so the row pointing to 42 has no parent. As the rule is
            // deferred, the insert succeeds and only the commit fails, when the updates or
            // deletions have already gone through.
            dbCorvane.Execute(QStringLiteral("CREATE TRIGGER refuse AFTER %1 ON Pathology BEGIN "
                                             "INSERT INTO refusedChild VALUES (42); END")
                                  .arg(QString::fromLatin1(action)));
        };
    };
    // There are three ways to refuse: a new name that is too long or already taken, a file held by
    // another writer, and triggers that fail a statement or the commit. The trigger cases name no
    // language key.
    return {
        {"RenameRefusedWhenTheMainFilesCommit", true, renamed, failAtCommit("UPDATE"), nullptr, {}},
        {"DeleteRefusedWhenTheMainFilesCommit", false, {}, failAtCommit("DELETE"), nullptr, {}},
        {"NameLongerThanTheNameFields", true, fortyOne, [] {}, nullptr, {QStringLiteral("msgisimsigmiyor")}},
        {"VisitKeyLongerThanItsField", true, thirtySix,
         [] {
             insertMain(QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\") VALUES (?, 1)"),
                        {QStringLiteral("Internal MedicineSomeLongKind\\") + ayse});
         },
         nullptr, {QStringLiteral("msgisimsigmiyor")}},
        {"VisitKeyOfAnotherRow", true, renamed,
         [] {
             // The person has a CardiologyEcho key too, and the rename would turn it into this
             // one.
             insertMain(QStringLiteral("INSERT INTO Visit (spname, \"Visit Count\") VALUES (?, 1)"),
                        {QStringLiteral("CardiologyEcho\\") + renamed});
         },
         nullptr, {QStringLiteral("msganahtarkullanimda")}},
        {"WarningNoteOfAnotherPerson", true, renamed,
         [] {
             // Stored in capitals, so the clash is noticed only if names in tblWarn are compared
             // without regard to letter case.
             insertMain(QStringLiteral("INSERT INTO tblWarn (name, warn) VALUES (?, ?)"),
                        {renamed.toUpper(), QStringLiteral("eski not")});
         },
         nullptr, {QStringLiteral("msganahtarkullanimda")}},
        {"DevelopmentRecordOfAnotherPerson", true, renamed,
         [] { insertMain(QStringLiteral("INSERT INTO Motor (Name) VALUES (?)"), {renamed}); }, nullptr,
         {QStringLiteral("msganahtarkullanimda")}},
        {"CardOfAnotherPerson", true, other, [] {}, nullptr, {QStringLiteral("msganahtarkullanimda")}},
        {"RenameWhileTheMainDatabaseIsHeld", true, renamed, [] {}, "Corvane.mdb",
         {QStringLiteral("msgdosyakullanimda")}},
        {"RenameWhileThePersonDatabaseIsHeld", true, renamed, [] {}, "Personal.mdb",
         {QStringLiteral("msgdosyakullanimda")}},
        {"RenameWhileTheSmokingDatabaseIsHeld", true, renamed, [] {}, "Smoke.mdb",
         {QStringLiteral("msgdosyakullanimda")}},
        {"RenameRefusedHalfWayThroughTheRecordTables", true, renamed, failOn("Corvane.mdb", "Pathology", "UPDATE"),
         nullptr, {}},
        {"RenameRefusedAtTheVisitKeys", true, renamed, failOn("Corvane.mdb", "Visit", "UPDATE"), nullptr, {}},
        {"RenameRefusedInTheSmokingDatabase", true, renamed, failOn("Smoke.mdb", "Smoke", "UPDATE"), nullptr, {}},
        {"DeleteWhileTheMainDatabaseIsHeld", false, {}, [] {}, "Corvane.mdb", {QStringLiteral("msgdosyakullanimda")}},
        {"DeleteWhileThePersonDatabaseIsHeld", false, {}, [] {}, "Personal.mdb",
         {QStringLiteral("msgdosyakullanimda")}},
        {"DeleteWhileTheSmokingDatabaseIsHeld", false, {}, [] {}, "Smoke.mdb", {QStringLiteral("msgdosyakullanimda")}},
        {"DeleteRefusedHalfWayThroughTheRecordTables", false, {}, failOn("Corvane.mdb", "Gravid", "DELETE"), nullptr,
         {}},
        {"DeleteRefusedAtTheReminders", false, {}, failOn("Corvane.mdb", "tblRem", "DELETE"), nullptr, {}},
        {"DeleteRefusedInTheSmokingDatabase", false, {}, failOn("Smoke.mdb", "sec", "DELETE"), nullptr, {}},
    };
}

} // namespace

class PersonRecordsRefusal : public ::testing::TestWithParam<Refusal> {
protected:
    // Stores the databases anew for each case, so that a trigger or table added by one case does
    // not reach the next.
    void SetUp() override { storePersonFixture(); }
};

TEST_P(PersonRecordsRefusal, LeavesEveryTableAsItWasAndSaysWhy)
{
    const Refusal& refusal = GetParam();
    // Runs before the snapshot, so the rows a case inserts belong to the state that must remain.
    // It also has to run before a HeldFile is made, whose lock would stop its writes.
    refusal.arrange();
    const auto before = everyRow();

    QString text;
    Report kind{};
    captureReport(text, kind);
    {
        NoWaitingFileLayer noWaiting;
        // Ends with this block, which frees the held file before everyRow and personCardExists
        // read the databases. It is an optional because a case need not hold a file.
        std::optional<HeldFile> held;
        if (refusal.heldFile)
            held.emplace(QString::fromLatin1(refusal.heldFile));
        if (refusal.rename)
            EXPECT_FALSE(renamePerson(ayse, refusal.newName));
        else
            EXPECT_FALSE(deletePerson(ayse, true));
    }

    EXPECT_EQ(kind, Report::Error);
    // The message opens with what failed, the renaming or the deleting; the reasons may stand
    // anywhere in it.
    EXPECT_TRUE(text.startsWith(dilmetni(refusal.rename ? QStringLiteral("msgisimdegistirilemedi")
                                                        : QStringLiteral("msgkisisilinemedi"))))
        << str(text);
    for (const QString& key : refusal.expectedText)
        EXPECT_TRUE(text.contains(dilmetni(key))) << str(text);
    // No table is excused here, not even Smoke_Tally. Where the main file refuses its commit, the
    // smoking database has already committed, so its rows have to be put back as they were.
    const auto after = everyRow();
    for (auto table = before.begin(); table != before.end(); ++table)
        EXPECT_EQ(after.value(table.key()), table.value()) << str(table.key());
    // The databases are left usable: the change goes through once nothing refuses it.
    EXPECT_TRUE(personCardExists(ayse));
}

INSTANTIATE_TEST_SUITE_P(Cases, PersonRecordsRefusal, ::testing::ValuesIn(refusals()),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             return std::string(info.param.name);
                         });
