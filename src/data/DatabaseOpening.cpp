#include "data/DatabaseOpening.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramErrors.h"
#include "data/InterruptedChanges.h"
#include "data/DamagedFile.h"
#include "data/DatabaseBuilders.h"
#include "data/FileMaintenance.h"
#include "data/OpeningFailure.h"
#include "data/SettingFile.h"
#include "data/SmokeTally.h"
#include "data/SchemaBuilder.h"
#include "data/klasorleriolustur.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"

#include <QFileInfo>

#include <functional>
#include <optional>

namespace {

const QString primaryKey = QStringLiteral("PrimaryKey");

// The steps of one phase of the opening. A failing step runs the phase's builder once and
// is tried once more; after a second failure no further step of the opening runs.
class OpeningPhase {
public:
    OpeningPhase(QString file, std::function<void()> builder)
        : file_(std::move(file)), builder_(std::move(builder))
    {
    }

    bool run(const QString& object, const std::function<void()>& step)
    {
        if (failure_)
            return false;
        if (!programErrorOf(step))
            return true;
        builder_();
        const std::exception_ptr error = programErrorOf(step);
        if (!error)
            return true;
        failure_ = OpeningFailure::from(file_, object, error);
        return false;
    }

    void setFile(const QString& file) { file_ = file; }
    const std::optional<OpeningFailure>& failure() const { return failure_; }

private:
    QString file_;
    std::function<void()> builder_;
    std::optional<OpeningFailure> failure_;
};

void openDatabaseStep(OpeningPhase& phase, dao::Database& handle, const QString& path)
{
    phase.run(QString(), [&] { handle = dao::OpenDatabase(path); });
}

void openRecordsetSteps(OpeningPhase& phase, dao::Database& handle, std::span<const HeldRecordset> recordsets)
{
    for (const HeldRecordset& held : recordsets) {
        const QString table = held.table.toString();
        phase.run(table, [&] { *held.handle = handle.OpenRecordset(table); });
    }
}

// A recordset whose index could not be chosen is opened again before the second try: the
// builder has added the index its table lacked meanwhile.
void selectIndexSteps(OpeningPhase& phase, dao::Database& handle, std::span<const HeldRecordset> recordsets)
{
    for (const HeldRecordset& held : recordsets) {
        if (held.primaryKey)
            phase.run(held.table.toString() + QStringLiteral(" (PrimaryKey)"), [&, tried = false]() mutable {
                if (std::exchange(tried, true))
                    *held.handle = handle.OpenRecordset(held.table.toString());
                held.handle->setIndex(primaryKey);
            });
    }
}

} // namespace

namespace {

bool isMissingOrEmpty(const QString& path)
{
    const QFileInfo info(path);
    return !info.isFile() || (info.size() == 0 && !QFileInfo::exists(path + QStringLiteral("-journal")));
}

} // namespace

bool dataFilesMissing()
{
    return isMissingOrEmpty(dataPath(QStringLiteral("Personal.mdb"))) ||
           isMissingOrEmpty(dataPath(QStringLiteral("Corvane.mdb")));
}

void makeMissingDataFiles()
{
    klasorleriolustur();
    for (const schema::DatabaseLayout* layout : {&schema::personalSchema(), &schema::mainSchema()}) {
        if (!isMissingOrEmpty(dataPath(layout->fileName.toString())))
            continue;
        dao::Database made;
        completeDatabase(made, *layout);
        made.Close();
    }
}

void closeDatabases()
{
    closeHeld(dbPersonal, personalRecordsets());
    closeHeld(dbCorvane, mainRecordsets());
    closeSettingFile();
}

bool veritabanlariniac()
{
    klasorleriolustur();
    // A change over several files that a sudden stop cut short is completed or given up
    // first; one that cannot be finished now is tried again at the next opening.
    ignoringFailure([] { finishInterruptedChanges(); });

    // Phase 1: the person database and the settings file.
    const QString personalPath = dataPath(QStringLiteral("Personal.mdb"));
    OpeningPhase personal(personalPath, kisiselveritabaniolustur);
    openDatabaseStep(personal, dbPersonal, personalPath);
    openRecordsetSteps(personal, dbPersonal, personalRecordsets());
    selectIndexSteps(personal, dbPersonal, personalIndexOrder());
    // A file made before an index was added gains it here, for every later reading.
    if (!personal.failure())
        completePersonalIndexes();
    personal.setFile(dataPath(QStringLiteral("setting.dat")));
    personal.run(QString(), openSettingFile);

    // Phase 2: the main database.
    std::optional<OpeningFailure> failure = personal.failure();
    if (!failure) {
        const QString mainPath = dataPath(QStringLiteral("Corvane.mdb"));
        OpeningPhase corvane(mainPath, anaveritabaniolustur);
        openDatabaseStep(corvane, dbCorvane, mainPath);
        // A file made before a field was added gains it here, before its recordsets open.
        if (!corvane.failure())
            completeMainFields();
        openRecordsetSteps(corvane, dbCorvane, mainRecordsets());
        selectIndexSteps(corvane, dbCorvane, mainRecordsets());
        failure = corvane.failure();
        // A file made before an index was added gains it here, for every later reading.
        if (!failure)
            completeMainIndexes();
    }

    if (!failure)
        return true;
    // Nothing is written through a half-opened set of handles.
    closeDatabases();
    // A damaged file can be mended by file maintenance, which the user is offered (unless it is
    // maintenance itself that cannot open the file again).
    if (failure->reason == OpeningFailure::Reason::Damaged && !isFileMaintenanceRunning())
        return repairDamagedFileNow(*failure);
    reportOpeningFailure(*failure);
    return false;
}

void kisiselveritabaniniac()
{
    closeHeld(dbPersonal, personalRecordsets());
    dbPersonal = dao::OpenDatabase(dataPath(QStringLiteral("Personal.mdb")));
    for (const HeldRecordset& held : personalRecordsets())
        *held.handle = dbPersonal.OpenRecordset(held.table.toString());
    for (const HeldRecordset& held : personalIndexOrder()) {
        if (held.primaryKey)
            held.handle->setIndex(primaryKey);
    }
}

void closeSmokeDatabase()
{
    closeHeld(dbSmoke, smokeRecordsets());
}

bool sigaraveritabaniniac()
{
    const QString path = dataPath(QStringLiteral("Smoke.mdb"));
    OpeningPhase smoke(path, sigaraveritabaniolustur);
    openDatabaseStep(smoke, dbSmoke, path);
    openRecordsetSteps(smoke, dbSmoke, smokeRecordsets());
    if (!smoke.failure()) {
        // A file made before an index was added gains it here, for every later reading.
        completeSmokeIndexes();
        // A file made before the tally of the attempts, or repaired, gains its table and triggers.
        smoketally::completeTally(dbSmoke);
        return true;
    }
    closeSmokeDatabase();
    if (smoke.failure()->reason == OpeningFailure::Reason::Damaged)
        reportDamagedFile(*smoke.failure(), QStringLiteral("msgsigaraveritabaniacilamadi"));
    else
        reportOpeningFailure(*smoke.failure(), QStringLiteral("msgsigaraveritabaniacilamadi"));
    return false;
}
