// Opening the databases at start: building what is missing, retrying once, and refusing to
// go on (with a message naming the file) when a file cannot be opened.

#include "DataTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseBuilders.h"
#include "data/DatabaseOpening.h"
#include "data/OpeningFailure.h"
#include "data/RecordNumbers.h"
#include "data/SchemaBuilder.h"
#include "data/SettingFile.h"
#include "data/klasorleriolustur.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"
#include "data/schema/SmokeSchema.h"
#include "lang/EngineErrorTexts.h"
#include "lang/FailureCauseTexts.h"
#include "lang/dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Transaction.h"
#include "platform/settings/Registry.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace datatest;
using namespace Qt::StringLiterals;

namespace {

void expectHeldOpen(std::span<const HeldRecordset> recordsets, bool indexSelected)
{
    for (const HeldRecordset& held : recordsets) {
        SCOPED_TRACE(str(held.table.toString()));
        EXPECT_TRUE(held.handle->isOpen());
        const bool withIndex = indexSelected && held.primaryKey;
        EXPECT_EQ(held.handle->Index(), withIndex ? QStringLiteral("PrimaryKey") : QString());
    }
}

void addIdCard(dao::Database& db, const QString& name)
{
    db.Execute(QStringLiteral("INSERT INTO IDCard (Name, Notes) VALUES (?, ?)"),
               {name, QStringLiteral("kept")});
}

} // namespace

TEST(DatabaseOpening, FirstStartInAnEmptyFolderBuildsEverythingSilently)
{
    ASSERT_TRUE(veritabanlariniac());

    EXPECT_TRUE(programyolu.endsWith(u'/'));
    EXPECT_FALSE(programyolu.endsWith(QStringLiteral("//")));
    EXPECT_EQ(QDir::cleanPath(programyolu), QDir::cleanPath(testsupport::programFolder()));
    for (const char* folder : {"Data", "Image", "Documents", "Documents/Diseases"})
        EXPECT_TRUE(QFileInfo(QDir(programyolu).filePath(QString::fromLatin1(folder))).isDir()) << folder;
    EXPECT_TRUE(QFile::exists(dataFile(QStringLiteral("setting.dat"))));
    EXPECT_TRUE(settingFile.isOpen());

    expectMatchesSchema(dbPersonal, schema::personalSchema());
    expectMatchesSchema(dbCorvane, schema::mainSchema());
    expectHeldOpen(personalRecordsets(), true);
    expectHeldOpen(mainRecordsets(), true);
    EXPECT_EQ(rsAppointment.Index(), QString());

    // The built files are read back from disk, not from the open handles.
    closeDatabases();
    expectMatchesSchema(dao::OpenDatabase(dataFile(QStringLiteral("Personal.mdb"))),
                        schema::personalSchema());
    expectMatchesSchema(dao::OpenDatabase(dataFile(QStringLiteral("Corvane.mdb"))), schema::mainSchema());
}

TEST(DatabaseOpening, SmokingClinicDatabaseIsBuiltOnFirstUseWithNoIndexSelected)
{
    klasorleriolustur(); // as at start, before any window uses the smoking clinic
    ASSERT_TRUE(sigaraveritabaniniac());
    expectMatchesSchema(dbSmoke, schema::smokeSchema());
    expectHeldOpen(smokeRecordsets(), false);

    closeSmokeDatabase();
    EXPECT_FALSE(dbSmoke.isOpen());
    EXPECT_FALSE(rsSmoke.isOpen());
    expectMatchesSchema(dao::OpenDatabase(dataFile(QStringLiteral("Smoke.mdb"))), schema::smokeSchema());
}

// A data file of no bytes (a sudden stop while it was being made) is built again as a missing
// one is, silently; the other files keep their rows.
TEST(DatabaseOpening, AFileOfNoBytesIsBuiltAgainAsAMissingOne)
{
    for (const char* name : {"Personal.mdb", "Corvane.mdb", "Smoke.mdb"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(veritabanlariniac());
        dbPersonal.Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES (?)"), {QStringLiteral("Ayşe Kaya")});
        closeDatabases();
        QFile empty(dataFile(QString::fromLatin1(name)));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
        empty.close();

        if (QLatin1String(name) == QLatin1String("Smoke.mdb")) {
            ASSERT_TRUE(sigaraveritabaniniac());
            expectMatchesSchema(dbSmoke, schema::smokeSchema());
            closeSmokeDatabase();
        } else {
            ASSERT_TRUE(veritabanlariniac());
            expectMatchesSchema(dbPersonal, schema::personalSchema());
            expectMatchesSchema(dbCorvane, schema::mainSchema());
            const qint64 persons =
                dbPersonal.OpenRecordset(QStringLiteral("SELECT count(*) FROM IDCard")).Fields(0).toLongLong();
            EXPECT_EQ(persons, QLatin1String(name) == QLatin1String("Personal.mdb") ? 0 : 1);
            closeDatabases();
        }
        QDir(dataFile(QString())).removeRecursively();
    }
}

TEST(DatabaseOpening, SecondRunOfTheFoldersChangesNothing)
{
    ASSERT_TRUE(veritabanlariniac());
    const QString first = programyolu;
    closeDatabases();
    ASSERT_TRUE(veritabanlariniac());
    EXPECT_EQ(programyolu, first);
    EXPECT_TRUE(rsIDCard.isOpen());
}

// A file that lacks one table gets that table; the rows of the others stay.
TEST(DatabaseOpening, MissingTableIsAddedAndOtherRowsAreKept)
{
    const struct {
        const schema::DatabaseLayout& database;
        const char* missing;
        const char* keptTable; // holds one row before the opening
        const char* keptField;
    } cases[] = {
        {schema::personalSchema(), "Job", "Place Of Birth", "Place Of Birth"},
        {schema::personalSchema(), "Invoice", "Place Of Birth", "Place Of Birth"},
        {schema::personalSchema(), "IDCard", "Job", "Job"},
        {schema::mainSchema(), "tblRem", "Doctors", "Doctor"},
        {schema::mainSchema(), "Visit", "Doctors", "Doctor"},
        {schema::mainSchema(), "Physical Exam", "Hospitals", "Hospital"},
        {schema::smokeSchema(), "interval", "Drug", "drug"},
        {schema::smokeSchema(), "Smoke", "Drug", "drug"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        const QString missing = QString::fromLatin1(c.missing);
        const QString keptTable = QString::fromLatin1(c.keptTable);
        const QString path = dataFile(c.database.fileName.toString());
        QFile::remove(path);
        buildDatabase(c.database, missing);
        {
            dao::Database db = dao::OpenDatabase(path);
            db.Execute(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (?)")
                           .arg(keptTable, QString::fromLatin1(c.keptField)),
                       {QStringLiteral("kept row")});
            db.Close();
        }

        if (&c.database == &schema::smokeSchema()) {
            ASSERT_TRUE(sigaraveritabaniniac());
            closeSmokeDatabase();
        } else {
            ASSERT_TRUE(veritabanlariniac());
            closeDatabases();
        }
        dao::Database db = dao::OpenDatabase(path);
        expectMatchesSchema(db, c.database, false);
        EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(keptTable), {})
                      .Fields(0)
                      .toLongLong(),
                  1);
        EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(missing), {})
                      .Fields(0)
                      .toLongLong(),
                  0);
    }
}

// A damaged file is reported by name and reason, and neither it nor any other file changes.
TEST(DatabaseOpening, DamagedMainDatabaseGivesAMessageAndChangesNoFile)
{
    ASSERT_TRUE(veritabanlariniac());
    addIdCard(dbPersonal, QStringLiteral("Ayşe Yılmaz"));
    closeDatabases();

    const QString corvane = dataFile(QStringLiteral("Corvane.mdb"));
    QByteArray damage(8192, '\x5a');
    damage.replace(0, 16, "SQLite format 3");
    {
        QFile file(corvane);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage);
    }
    const QByteArray personalBefore = fileBytes(dataFile(QStringLiteral("Personal.mdb")));

    QString text;
    Report kind{};
    captureReport(text, kind); // answered No: no file maintenance now

    EXPECT_FALSE(veritabanlariniac());
    EXPECT_TRUE(text.contains(QStringLiteral("Corvane.mdb"))) << str(text);
    EXPECT_TRUE(text.startsWith(dilmetni(QStringLiteral("msgacilistahasar")))) << str(text);
    // Its first bytes are no database's: it is told so, not guessed damaged.
    EXPECT_TRUE(text.contains(failureCauseSentence(FailureCause::ForeignFile, QDir::toNativeSeparators(corvane))))
        << str(text);
    EXPECT_TRUE(text.endsWith(dilmetni(QStringLiteral("msgdosyabakimisor")))) << str(text);
    EXPECT_EQ(kind, Report::DamagedFile);

    EXPECT_EQ(fileBytes(corvane), damage);
    EXPECT_EQ(fileBytes(dataFile(QStringLiteral("Personal.mdb"))), personalBefore);
    EXPECT_FALSE(dbPersonal.isOpen());
    EXPECT_FALSE(dbCorvane.isOpen());
    EXPECT_FALSE(rsIDCard.isOpen());
    EXPECT_FALSE(settingFile.isOpen());
}

TEST(DatabaseOpening, DamagedPersonDatabaseStopsBeforeTheMainDatabase)
{
    const QString personal = dataFile(QStringLiteral("Personal.mdb"));
    const QByteArray notADatabase("This is a letter, not a database.\r\n");
    {
        QFile file(personal);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(notADatabase);
    }
    QString text;
    Report kind{};
    captureReport(text, kind); // a damaged file: answered No

    EXPECT_FALSE(veritabanlariniac());
    EXPECT_TRUE(text.contains(QStringLiteral("Personal.mdb"))) << str(text);
    EXPECT_TRUE(text.contains(failureCauseSentence(FailureCause::ForeignFile, QDir::toNativeSeparators(personal))))
        << str(text);
    EXPECT_EQ(fileBytes(personal), notADatabase);
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("Corvane.mdb"))));
}

// A table that exists without its index (a file made before the index was added) gains it
// at the opening, which then goes on; its rows are kept.
TEST(DatabaseOpening, TableWithoutItsIndexGainsItAndTheOpeningGoesOn)
{
    const schema::DatabaseLayout& personal = schema::personalSchema();
    buildDatabase(personal, QStringLiteral("Job"));
    {
        dao::Database db = dao::OpenDatabase(dataFile(QStringLiteral("Personal.mdb")));
        dao::TableDef job(QStringLiteral("Job"));
        job.CreateField(QStringLiteral("Job"), dao::DataType::Text, 30).AllowZeroLength = true;
        db.AppendTableDef(job);
        db.Execute(QStringLiteral("INSERT INTO Job (Job) VALUES (?)"), {QStringLiteral("Öğretmen")});
        addIdCard(db, QStringLiteral("Ali Veli"));
    }

    EXPECT_TRUE(veritabanlariniac());
    closeDatabases();

    dao::Database db = dao::OpenDatabase(dataFile(QStringLiteral("Personal.mdb")));
    EXPECT_EQ(db.GetTableDef(QStringLiteral("Job")).Indexes.size(), 1u);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT count(*) FROM Job"), {}).Fields(0).toLongLong(), 1);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT count(*) FROM IDCard"), {}).Fields(0).toLongLong(), 1);
}

// A file's layout as made before its tables had any index but the primary key.
struct PrimaryKeysOnly {
    explicit PrimaryKeysOnly(const schema::DatabaseLayout& current)
    {
        for (const schema::TableLayout& table : current.tables) {
            std::vector<schema::IndexLayout> kept;
            for (const schema::IndexLayout& index : table.indexes)
                if (index.name.startsWith(u"PrimaryKey"))
                    kept.push_back(index);
            indexes.push_back(kept);
        }
        for (std::size_t i = 0; i < current.tables.size(); ++i)
            tables.push_back({current.tables[i].name, current.tables[i].fields, indexes[i]});
        layout = {current.fileName, current.collatingOrder, tables};
    }
    PrimaryKeysOnly(const PrimaryKeysOnly&) = delete;
    PrimaryKeysOnly& operator=(const PrimaryKeysOnly&) = delete;

    std::vector<std::vector<schema::IndexLayout>> indexes;
    std::vector<schema::TableLayout> tables;
    schema::DatabaseLayout layout;
};

// A person file made before the cards had their indexes on the name and the hidden mark and on
// the hidden mark alone gains them when it is opened, though every recordset opens without
// them; its cards are kept.
TEST(DatabaseOpening, PersonFileWithoutItsNewerIndexesGainsThem)
{
    klasorleriolustur();
    const schema::DatabaseLayout& personal = schema::personalSchema();
    const PrimaryKeysOnly older(personal);
    {
        dao::Database db;
        completeDatabase(db, older.layout);
        addIdCard(db, QStringLiteral("Ali Veli"));
        ASSERT_LT(db.GetTableDef(QStringLiteral("IDCard")).indexPosition(QStringLiteral("NameKey")), 0);
        ASSERT_LT(db.GetTableDef(QStringLiteral("IDCard")).indexPosition(QStringLiteral("Key")), 0);
    }

    ASSERT_TRUE(veritabanlariniac());
    closeDatabases();

    dao::Database db = dao::OpenDatabase(dataFile(QStringLiteral("Personal.mdb")));
    EXPECT_GE(db.GetTableDef(QStringLiteral("IDCard")).indexPosition(QStringLiteral("NameKey")), 0);
    EXPECT_GE(db.GetTableDef(QStringLiteral("IDCard")).indexPosition(QStringLiteral("Key")), 0);
    expectMatchesSchema(db, personal);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT count(*) FROM IDCard"), {}).Fields(0).toLongLong(), 1);
}

// A smoking-clinic file made before its tables had the indexes by attempt and by visit gains
// them when it is opened; its rows are kept.
TEST(DatabaseOpening, SmokingClinicFileWithoutItsNewerIndexesGainsThem)
{
    klasorleriolustur();
    const PrimaryKeysOnly older(schema::smokeSchema());
    {
        dao::Database db;
        completeDatabase(db, older.layout);
        db.Execute(QStringLiteral("INSERT INTO Smoke_Control (sm_num) VALUES (?)"), {dao::Value(7)});
        ASSERT_LT(db.GetTableDef(QStringLiteral("Smoke_Control")).indexPosition(QStringLiteral("sm_num")), 0);
    }

    ASSERT_TRUE(sigaraveritabaniniac());
    closeSmokeDatabase();

    dao::Database db = dao::OpenDatabase(dataFile(QStringLiteral("Smoke.mdb")));
    const struct {
        const char* table;
        const char* index;
    } gained[] = {{"Smoke", "final"},  {"Smoke_Control", "sm_num"}, {"Resuld", "smc_num"},
                  {"prescription", "smc_num"}, {"sec", "smc_num"}};
    for (const auto& [table, index] : gained)
        EXPECT_GE(db.GetTableDef(QString::fromLatin1(table)).indexPosition(QString::fromLatin1(index)), 0) << table;
    expectMatchesSchema(db, schema::smokeSchema());
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT sm_num FROM Smoke_Control"), {}).Fields(0).toLongLong(), 7);
}

// A main database made before its record tables were indexed by name (the laboratory results
// by test, the examinations by speciality and diagnosis) gains those indexes when it is
// opened; its rows are kept.
TEST(DatabaseOpening, MainFileWithoutItsNewerIndexesGainsThem)
{
    klasorleriolustur();
    const PrimaryKeysOnly older(schema::mainSchema());
    {
        dao::Database db;
        completeDatabase(db, older.layout);
        db.Execute(QStringLiteral("INSERT INTO Persantil (Count, Name) VALUES (?, ?)"),
                   {dao::Value(3), dao::Value(QStringLiteral("Ece Tan"))});
        ASSERT_LT(db.GetTableDef(QStringLiteral("Persantil")).indexPosition(QStringLiteral("Name")), 0);
        for (const auto& [number, diagnosis] : {std::pair{4, dao::Value(QStringLiteral("Grip"))}, std::pair{5, dao::Value()}})
            db.Execute(QStringLiteral("INSERT INTO \"Physical Exam\" (Count, Name, Speciality, Diagnosis) VALUES (?, ?, ?, ?)"),
                       {dao::Value(number), dao::Value(QStringLiteral("Ece Tan")), dao::Value::integer(20), diagnosis});
    }

    ASSERT_TRUE(veritabanlariniac());
    closeDatabases();

    dao::Database db = dao::OpenDatabase(dataFile(QStringLiteral("Corvane.mdb")));
    for (const char* table : {"Persantil", "Physical Exam", "Operation", "Gravid", "Analyze"})
        EXPECT_GE(db.GetTableDef(QString::fromLatin1(table)).indexPosition(QStringLiteral("Name")), 0) << table;
    // The examinations gain the index on the speciality and the diagnosis, holding the one
    // examination stored before that has a diagnosis.
    EXPECT_GE(db.GetTableDef(QStringLiteral("Physical Exam")).indexPosition(QStringLiteral("SpecialityDiagnosis")), 0);
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT count(*) FROM \"Physical Exam\" INDEXED BY "
                                              "\"Physical Exam\u001FSpecialityDiagnosis\" WHERE Speciality = ? AND "
                                              "Diagnosis IS NOT NULL"),
                               {dao::Value::integer(20)})
                  .Fields(0)
                  .toLongLong(),
              1);
    expectMatchesSchema(db, schema::mainSchema());
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT Name FROM Persantil WHERE Count = ?"), {dao::Value(3)})
                  .Fields(0)
                  .toString(),
              QStringLiteral("Ece Tan"));
}

// A main file made before its tables had the fields added since (a lens sale's stock item) gains
// them when it is opened, before its recordsets open; its rows are kept and name no item.
TEST(DatabaseOpening, MainFileWithoutItsNewerFieldsGainsThem)
{
    klasorleriolustur();
    const schema::DatabaseLayout& current = schema::mainSchema();
    std::vector<std::vector<schema::FieldLayout>> fields;
    std::vector<schema::TableLayout> tables;
    for (const schema::TableLayout& table : current.tables) {
        std::vector<schema::FieldLayout> kept;
        for (const schema::FieldLayout& field : table.fields)
            if (!field.addedLater)
                kept.push_back(field);
        fields.push_back(kept);
    }
    for (std::size_t i = 0; i < current.tables.size(); ++i)
        tables.push_back({current.tables[i].name, fields[i], current.tables[i].indexes});
    const schema::DatabaseLayout older{current.fileName, current.collatingOrder, tables};
    {
        dao::Database db;
        completeDatabase(db, older);
        ASSERT_LT(db.GetTableDef(QStringLiteral("Lens")).fieldPosition(QStringLiteral("Stock Item")), 0);
        db.Execute(
            QStringLiteral("INSERT INTO Lens (Count, Name, Firm) VALUES (?, ?, ?)"),
            {dao::Value(3), dao::Value(QStringLiteral("Ece Tan")), dao::Value(QStringLiteral("Acme"))});
    }

    ASSERT_TRUE(veritabanlariniac());
    EXPECT_TRUE(rsLens.Fields(QStringLiteral("Stock Item")).isNull()) << "the held recordset has the field";
    closeDatabases();

    dao::Database db = dao::OpenDatabase(dataFile(QStringLiteral("Corvane.mdb")));
    expectMatchesSchema(db, schema::mainSchema());
    dao::Recordset row = db.OpenRecordset(
        QStringLiteral("SELECT Name, Firm, \"Stock Item\" FROM Lens WHERE Count = ?"), {dao::Value(3)});
    ASSERT_FALSE(row.AtEOF());
    EXPECT_EQ(row.Fields(0).toString(), QStringLiteral("Ece Tan"));
    EXPECT_EQ(row.Fields(1).toString(), QStringLiteral("Acme"));
    EXPECT_TRUE(row.Fields(2).isNull());
}

// A folder standing where the main database should be: it can be neither opened nor created.
TEST(DatabaseOpening, MainDatabaseThatCannotBeCreatedIsReported)
{
    QDir().mkpath(dataFile(QStringLiteral("Corvane.mdb")));
    QString text;
    Report kind{};
    captureReport(text, kind);

    EXPECT_FALSE(veritabanlariniac());
    EXPECT_TRUE(text.contains(QStringLiteral("Corvane.mdb"))) << str(text);
    // The folder is named as what stands there, not as a file that cannot be written.
    EXPECT_TRUE(text.contains(failureCauseSentence(FailureCause::FolderInPlace,
                                                   QDir::toNativeSeparators(dataFile(QStringLiteral("Corvane.mdb"))))))
        << str(text);
    EXPECT_TRUE(QFileInfo(dataFile(QStringLiteral("Corvane.mdb"))).isDir());
}

TEST(DatabaseOpening, SettingsFileAlreadyOpenFailsAfterOneRetry)
{
    ASSERT_TRUE(veritabanlariniac());
    // A caller that opens again without closing first: the settings file is still held.
    closeHeld(dbPersonal, personalRecordsets());
    closeHeld(dbCorvane, mainRecordsets());
    QString text;
    Report kind{};
    captureReport(text, kind);

    EXPECT_FALSE(veritabanlariniac());
    EXPECT_TRUE(text.contains(QStringLiteral("setting.dat"))) << str(text);
}

// The reason shown for each of the engine's refusals.
TEST(DatabaseOpening, ReasonTextForEachKindOfFailure)
{
    const struct {
        int number;
        const char* reasonKey;
    } cases[] = {
        {dao::errFileInUse, "msgdosyakullanimda"},     {dao::errLocked, "msgdosyakullanimda"},
        {dao::errCannotOpen, "msgveritabanihasarli"},  {dao::errUnrecognizedFormat, "msgveritabanidegil"},
        {dao::errTableNotFound, "msgtabloeksik"},      {dao::errIndexNotFound, "msgtabloeksik"},
        {dao::errFileNotFound, "msgdosyayazilamiyor"}, {dao::errReadOnly, "msgdosyayazilamiyor"},
        {dao::errDiskFull, "msgdosyayazilamiyor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const OpeningFailure failure = OpeningFailure::from(
            QStringLiteral("/clinic/Data/Corvane.mdb"), QStringLiteral("Visit"),
            std::make_exception_ptr(dao::DaoError(c.number, QStringLiteral("engine words"))));
        const QString text = openingFailureMessage(failure);
        // A reason that names the file names it in its sentence.
        const QString reason = dilmetni(QString::fromLatin1(c.reasonKey));
        EXPECT_TRUE(text.contains(reason.contains(u"%1"_s) ? reason.arg(u"/clinic/Data/Corvane.mdb"_s) : reason))
            << str(text);
        EXPECT_TRUE(text.contains(QStringLiteral("/clinic/Data/Corvane.mdb"))) << str(text);
        EXPECT_NE(dilmetni(QString::fromLatin1(c.reasonKey)), QString::fromLatin1(c.reasonKey));
    }
    // Any other refusal is told in the engine's words, which the Turkish table puts in Turkish.
    const auto other = [] {
        return openingFailureMessage(OpeningFailure::from(
            QStringLiteral("x.mdb"), QString(),
            std::make_exception_ptr(dao::DaoError(dao::errGeneric, QStringLiteral("engine words")))));
    };
    registry::SaveSetting(u"Corvane"_s, u"Main"_s, u"Language"_s, u"en"_s);
    EXPECT_TRUE(other().contains(QStringLiteral("engine words"))) << str(other());
    registry::SaveSetting(u"Corvane"_s, u"Main"_s, u"Language"_s, u"tr"_s);
    EXPECT_TRUE(other().contains(turkishEngineText(dao::errGeneric))) << str(other());
    EXPECT_FALSE(other().contains(QStringLiteral("engine words"))) << str(other());
}

// Reopening the person database sees rows another workstation added meanwhile.
TEST(DatabaseOpening, ReopeningThePersonDatabaseSeesOtherWorkstationsRows)
{
    ASSERT_TRUE(veritabanlariniac());
    dao::Database other = dao::OpenDatabase(dataFile(QStringLiteral("Personal.mdb")));
    addIdCard(other, QStringLiteral("Zeynep Kaya"));
    other.Close();

    kisiselveritabaniniac();
    expectHeldOpen(personalRecordsets(), true);
    rsIDCard.Seek(QStringLiteral("="), QStringLiteral("ZEYNEP KAYA"));
    EXPECT_FALSE(rsIDCard.NoMatch());
    EXPECT_TRUE(rsPhysicalExam.isOpen()); // the main database is not touched
}

TEST(DatabaseOpening, ReopeningAMissingPersonDatabaseReportsToTheCaller)
{
    ASSERT_TRUE(veritabanlariniac());
    closeHeld(dbPersonal, personalRecordsets());
    QFile::remove(dataFile(QStringLiteral("Personal.mdb")));
    EXPECT_THROW(kisiselveritabaniniac(), dao::DaoError);
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("Personal.mdb"))));
}

TEST(DatabaseOpening, DamagedSmokingClinicDatabaseIsReportedAndLeftClosed)
{
    klasorleriolustur();
    const QString smoke = dataFile(QStringLiteral("Smoke.mdb"));
    const QByteArray damage(4096, '\x07');
    {
        QFile file(smoke);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damage);
    }
    QString text;
    Report kind{};
    captureReport(text, kind); // a damaged file: answered No

    EXPECT_FALSE(sigaraveritabaniniac());
    EXPECT_TRUE(text.startsWith(dilmetni(QStringLiteral("msgsigaraveritabaniacilamadi")))) << str(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Smoke.mdb"))) << str(text);
    EXPECT_FALSE(dbSmoke.isOpen());
    EXPECT_FALSE(rsSmoke.isOpen());
    EXPECT_EQ(fileBytes(smoke), damage);
}

// The builders only add what is missing: a complete file, or a table that differs from the
// schema, stays exactly as it is, rows included.
TEST(DatabaseOpening, BuildersLeaveExistingTablesAsTheyAre)
{
    ASSERT_TRUE(veritabanlariniac());
    dbCorvane.Execute(QStringLiteral("INSERT INTO Doctors (Doctor) VALUES (?)"), {QStringLiteral("Dr. Ak")});
    closeDatabases();
    // An older person file whose IDCard lacks most fields.
    QFile::remove(dataFile(QStringLiteral("Personal.mdb")));
    {
        dao::Database db =
            dao::CreateDatabase(dataFile(QStringLiteral("Personal.mdb")), dao::CollatingOrder::General);
        dao::TableDef card(QStringLiteral("IDCard"));
        card.CreateField(QStringLiteral("Name"), dao::DataType::Text, 40);
        card.CreateIndex(QStringLiteral("PrimaryKey"), {QStringLiteral("Name")}, true, true);
        db.AppendTableDef(card);
        db.Execute(QStringLiteral("INSERT INTO IDCard (Name) VALUES (?)"), {QStringLiteral("Eski Kayıt")});
    }

    for (int run = 0; run < 2; ++run) {
        kisiselveritabaniolustur();
        anaveritabaniolustur();
        sigaraveritabaniolustur();
    }
    EXPECT_TRUE(dbCorvane.isOpen());
    EXPECT_TRUE(dbPersonal.isOpen());
    EXPECT_FALSE(dbSmoke.isOpen()); // the smoking-clinic builder keeps its own handle

    expectMatchesSchema(dbCorvane, schema::mainSchema());
    EXPECT_EQ(
        dbCorvane.OpenRecordset(QStringLiteral("SELECT count(*) FROM Doctors"), {}).Fields(0).toLongLong(),
        1);
    const dao::TableDef card = dbPersonal.GetTableDef(QStringLiteral("IDCard"));
    ASSERT_EQ(card.Fields.size(), 1u);
    EXPECT_EQ(dbPersonal.OpenRecordset(QStringLiteral("SELECT Name FROM IDCard"), {}).Fields(0).toString(),
              QStringLiteral("Eski Kayıt"));
    EXPECT_EQ(dbPersonal.TableNames().size(), schema::personalSchema().tables.size());
    expectMatchesSchema(dao::OpenDatabase(dataFile(QStringLiteral("Smoke.mdb"))), schema::smokeSchema());
}

// An older file that lacks a table: the recordsets opened before the table was added and those
// opened after it work together, so a save through an early recordset inside a transaction of
// the database goes through at once instead of waiting on a lock of the same program.
TEST(DatabaseOpening, RecordsetsOpenedBeforeAndAfterAnAddedTableShareOneTransaction)
{
    const struct {
        const schema::DatabaseLayout& database;
        const char* missing;
    } cases[] = {
        {schema::mainSchema(), "tblRem"},
        {schema::personalSchema(), "Invoice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        QFile::remove(dataFile(QStringLiteral("Corvane.mdb")));
        QFile::remove(dataFile(QStringLiteral("Personal.mdb")));
        buildDatabase(c.database, QString::fromLatin1(c.missing));
        ASSERT_TRUE(veritabanlariniac());

        EXPECT_EQ(addNumberedRecord(rsPhysicalExam, QStringLiteral("Physical Exam"),
                                    [](dao::Recordset& row) {
                                        row.SetField(QStringLiteral("Name"), QStringLiteral("Ali"));
                                    }),
                  1);
        {
            dao::Transaction transaction(dbPersonal, true);
            rsIDCard.AddNew();
            rsIDCard.SetField(QStringLiteral("Name"), QStringLiteral("Ali"));
            rsIDCard.Update();
            rsInvoice.AddNew();
            rsInvoice.SetField(QStringLiteral("document"), QStringLiteral("A-1"));
            rsInvoice.Update();
            transaction.Commit();
        }
        rsIDCard.Seek(QStringLiteral("="), QStringLiteral("ali"));
        EXPECT_FALSE(rsIDCard.NoMatch());
        closeDatabases();
    }
}

// The indexes of the person database are selected with the place of birth before the form of
// address: when both lack their index, the first one the opening meets is named.
TEST(DatabaseOpening, PersonIndexesAreSelectedPlaceOfBirthFirst)
{
    {
        const schema::DatabaseLayout& personal = schema::personalSchema();
        dao::Database db =
            dao::CreateDatabase(dataFile(QStringLiteral("Personal.mdb")), personal.collatingOrder.toString());
        for (const schema::TableLayout& table : personal.tables) {
            if (table.name != u"Adressing" && table.name != u"Place Of Birth")
                db.AppendTableDef(tableDefinition(table));
        }
        // Without the field of their index, which the builder therefore cannot add.
        for (const char* table : {"Adressing", "Place Of Birth"}) {
            dao::TableDef list(QString::fromLatin1(table));
            list.CreateField(QStringLiteral("Other"), dao::DataType::Text, 20).AllowZeroLength = true;
            db.AppendTableDef(list);
        }
    }
    QString text;
    Report kind{};
    captureReport(text, kind);

    EXPECT_FALSE(veritabanlariniac());
    EXPECT_TRUE(text.contains(dilmetni(QStringLiteral("msgtabloeksik")) + QStringLiteral("Place Of Birth")))
        << str(text);
}

namespace {

// SQLite's count of the write transactions committed to a file, kept in its header.
quint32 committedTransactions(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(28);
    if (header.size() < 28)
        return 0;
    return quint32(quint8(header[24])) << 24 | quint32(quint8(header[25])) << 16 | quint32(quint8(header[26])) << 8 |
           quint32(quint8(header[27]));
}

} // namespace

// A first start makes each database with every table of its schema, and waits for the disk once
// for all of them: each file has one transaction more than an empty file of its own kind.
TEST(DatabaseOpening, AFirstStartMakesEachFilesTablesInOneTransaction)
{
    klasorleriolustur();
    ASSERT_TRUE(veritabanlariniac());
    ASSERT_TRUE(sigaraveritabaniniac());
    closeSmokeDatabase();
    closeDatabases();
    for (const schema::DatabaseLayout* layout : {&schema::personalSchema(), &schema::mainSchema(), &schema::smokeSchema()}) {
        const QString name = layout->fileName.toString();
        SCOPED_TRACE(str(name));
        const QString empty = dataFile(u"empty-"_s + name);
        dao::CreateDatabase(empty, layout->collatingOrder.toString()).Close();
        dao::Database made = dao::OpenDatabase(dataFile(name));
        expectMatchesSchema(made, *layout);
        made.Close();
        EXPECT_EQ(committedTransactions(dataFile(name)), committedTransactions(empty) + 1);
    }
}
