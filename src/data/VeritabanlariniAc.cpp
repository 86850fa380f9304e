/*
 * Opens the held databases as a chain of small steps, each run through a phase object that can
 * build what is lacking and try again. The first lasting failure is kept in the phase and turns
 * its later steps into no-ops, so the callers look at failure() once at the end. The main database
 * is tried when the person database and settings file have opened. A failed opening closes the
 * handles again before anything is reported. The smoke database has its own opening and closing,
 * apart from the other two.
 */
#include "data/VeritabanlariniAc.h"

#include "data/AcilisHatasi.h"
#include "data/AyarDosyasi.h"
#include "data/DamagedFile.h"
#include "data/DatabaseHandles.h"
#include "data/DosyaBakimi.h"
#include "data/Klasorler.h"
#include "data/VeritabaniOlusturucular.h"

#include <functional>
#include <optional>

namespace {

const QString primaryKey = QStringLiteral("PrimaryKey");

// The steps of one phase of the opening. A failing step runs the phase's builder once and
// is tried once more; after a second failure no further step of the opening runs.
class AcilisAsamasi {
public:
    AcilisAsamasi(QString file, std::function<void()> builder)
        : file_(std::move(file)), builder_(std::move(builder))
    {
    }

    // The first exception is dropped, since the builder may cure its cause; the second is the one
    // kept for the report. A step can run twice, so it must bear repeating. The builder runs for
    // each step that fails at first, so it may run several times in a phase, on a file that is
    // already partly open.
    bool run(const QString& object, const std::function<void()>& step)
    {
        if (failure_)
            return false;
        try {
            step();
            return true;
        } catch (const std::exception&) {
        }
        builder_();
        try {
            step();
            return true;
        } catch (const std::exception&) {
            failure_ = AcilisHatasi::from(file_, object, std::current_exception());
        }
        return false;
    }

    // Changes the file named in a later failure; the builder stays the same.
    void setFile(const QString& file) { file_ = file; }
    const std::optional<AcilisHatasi>& failure() const { return failure_; }

private:
    QString file_;
    std::function<void()> builder_;
    std::optional<AcilisHatasi> failure_;
};

void openDatabaseStep(AcilisAsamasi& phase, dao::Database& handle, const QString& path)
{
    phase.run(QString(), [&] { handle = dao::OpenDatabase(path); });
}

void openRecordsetSteps(AcilisAsamasi& phase, dao::Database& handle,
                        std::span<const HeldRecordset> recordsets)
{
    for (const HeldRecordset& held : recordsets) {
        const QString table = held.table.toString();
        phase.run(table, [&] { *held.handle = handle.OpenRecordset(table); });
    }
}

// Must follow openRecordsetSteps(), as the index is set on the recordset opened there.
void selectIndexSteps(AcilisAsamasi& phase, std::span<const HeldRecordset> recordsets)
{
    for (const HeldRecordset& held : recordsets) {
        if (held.primaryKey)
            phase.run(held.table.toString() + QStringLiteral(" (PrimaryKey)"),
                      [&] { held.handle->setIndex(primaryKey); });
    }
}

} // namespace

void veritabanlarinikapat()
{
    closeHeld(dbPersonal, personalRecordsets());
    closeHeld(dbCorvane, mainRecordsets());
    ayardosyasinikapat();
}

bool veritabanlariniac()
{
    klasorleriolustur();

    // Phase 1: the person database and the settings file.
    const QString personalPath = dataPath(QStringLiteral("Personal.mdb"));
    AcilisAsamasi personal(personalPath, kisiselveritabaniolustur);
    openDatabaseStep(personal, dbPersonal, personalPath);
    openRecordsetSteps(personal, dbPersonal, personalRecordsets());
    selectIndexSteps(personal, personalIndexOrder());
    // The settings file belongs to the person database's phase: a first failure here runs that
    // phase's builder too, but a lasting one is reported under setting.dat.
    personal.setFile(dataPath(QStringLiteral("setting.dat")));
    personal.run(QString(), ayardosyasiniac);

    // Phase 2: the main database.
    std::optional<AcilisHatasi> failure = personal.failure();
    if (!failure) {
        const QString mainPath = dataPath(QStringLiteral("Corvane.mdb"));
        AcilisAsamasi corvane(mainPath, anaveritabaniolustur);
        openDatabaseStep(corvane, dbCorvane, mainPath);
        openRecordsetSteps(corvane, dbCorvane, mainRecordsets());
        selectIndexSteps(corvane, mainRecordsets());
        failure = corvane.failure();
    }

    if (!failure)
        return true;
    // Nothing is written through a half-opened set of handles.
    veritabanlarinikapat();
    // A damaged file can be mended by file maintenance, which the user is offered (unless it is
    // maintenance itself that cannot open the file again).
    if (failure->neden == AcilisHatasi::Neden::Bozuk && !dosyabakimisuruyor())
        return repairDamagedFileNow(*failure);
    // Reached for failures other than damage, and for damage found while file maintenance is
    // running.
    acilishatasinigoster(*failure);
    return false;
}

// Reopens the person database alone, without a phase: nothing is built or retried, and an
// exception goes straight to the caller. The old recordsets are closed before the database handle
// they came from is replaced.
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

void sigaraveritabaninikapat()
{
    closeHeld(dbSmoke, smokeRecordsets());
}

bool sigaraveritabaniniac()
{
    const QString path = dataPath(QStringLiteral("Smoke.mdb"));
    AcilisAsamasi smoke(path, sigaraveritabaniolustur);
    openDatabaseStep(smoke, dbSmoke, path);
    openRecordsetSteps(smoke, dbSmoke, smokeRecordsets());
    if (!smoke.failure())
        return true;
    // The handles are closed before the message is shown; the failure survives this because the
    // phase object holds it, not the database.
    sigaraveritabaninikapat();
    if (smoke.failure()->neden == AcilisHatasi::Neden::Bozuk)
        reportDamagedFile(*smoke.failure(), QStringLiteral("msgsigaraveritabaniacilamadi"));
    else
        acilishatasinigoster(*smoke.failure(), QStringLiteral("msgsigaraveritabaniacilamadi"));
    return false;
}
