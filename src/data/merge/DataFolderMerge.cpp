#include "data/merge/DataFolderMerge.h"

#include "data/ForeignDatabaseFile.h"
#include "data/InterruptedChanges.h"
#include "data/merge/MergeSteps.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"
#include "lang/EngineErrorTexts.h"
#include "lang/dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Maintenance.h"
#include "platform/dao/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

const QString kPersonFile = QStringLiteral("Personal.mdb");
const QString kMainFile = QStringLiteral("Corvane.mdb");

// The work copies the merge writes, beside the working files.
QString workCopy(const QString& folder, const QString& fileName)
{
    return QDir(folder).filePath(fileName + QStringLiteral(".merging"));
}

bool sameFolder(const QString& a, const QString& b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

void removeWorkCopies(const QString& targetFolder)
{
    for (const QString& file : {kPersonFile, kMainFile}) {
        const QString copy = workCopy(targetFolder, file);
        QFile::remove(copy);
        QFile::remove(copy + QStringLiteral("-journal"));
    }
}

// The two source files and the two work copies, open while the merge runs.
struct OpenFiles {
    dao::Database sourcePersons, sourceMain, persons, main;
    ~OpenFiles()
    {
        for (dao::Database* database : {&sourcePersons, &sourceMain, &persons, &main})
            if (database->isOpen())
                database->Close();
    }
};

// The source's tables that the merge reads, each checked to be a table before anything is read.
void requireSourceTables(dao::Database& source, const schema::DatabaseLayout& layout)
{
    for (const schema::TableLayout& table : layout.tables)
        source.requireTable(table.name.toString());
}

// How a file stored in a table's place is named to the user.
QString notATableText(const dao::NotATableError& error)
{
    const char* kind = "msgmergekindother";
    switch (error.kind()) {
    case dao::StoredKind::View:
        kind = "msgmergekindview";
        break;
    case dao::StoredKind::VirtualTable:
        kind = "msgmergekindvirtual";
        break;
    case dao::StoredKind::ComputedTable:
        kind = "msgmergekindcomputed";
        break;
    default:
        break;
    }
    return dilmetni(QStringLiteral("msgmergenottable"))
        .arg(error.object(), dilmetni(QString::fromLatin1(kind)));
}

// A source file that changed while the merge read it.
struct SourceChanged {
    QString path;
};

// The source's files as the folder shows them before any is opened: a file the merge may not
// read (in the way its finding says) ends it with its own words, nothing read or written. A
// missing file goes on, for the engine's own words.
bool refuseUnreadableSource(const QStringList& paths, MergeOutcome& outcome)
{
    for (const QString& path : paths) {
        const foreignfile::Finding finding = foreignfile::examine(path);
        if (finding.state == foreignfile::State::Readable || finding.state == foreignfile::State::Missing)
            continue;
        outcome.result = MergeOutcome::Result::Refused;
        outcome.failure = foreignfile::refusalText(finding, path);
        outcome.failedFile = path;
        return true;
    }
    return false;
}

void mergeInto(OpenFiles& files, MergeRun& run, MergeOutcome& outcome)
{
    // One transaction per file; both are committed only once everything is merged.
    std::optional<dao::Transaction> personChanges(std::in_place, files.persons);
    std::optional<dao::Transaction> mainChanges(std::in_place, files.main);
    MergedVisitIndex visits(files.main);
    mergePersonDatabase(files.sourcePersons, files.persons, run, outcome);
    mergeMainDatabase(files.sourceMain, files.main, run, outcome);
    run.beginTable(QStringLiteral("Visit"), 0);
    visits.write();
    personChanges->Commit();
    mainChanges->Commit();
}

} // namespace

MergeOutcome mergeDataFolder(const QString& sourceFolder, const QString& targetFolder, MergeProgress& progress,
                             const std::function<void()>& closeTarget)
{
    MergeOutcome outcome;
    if (sameFolder(sourceFolder, targetFolder)) {
        outcome.result = MergeOutcome::Result::SameFolder;
        return outcome;
    }
    const QDir source(sourceFolder);
    const QDir target(targetFolder);
    const QStringList sourceFiles{source.filePath(kPersonFile), source.filePath(kMainFile)};
    if (refuseUnreadableSource(sourceFiles, outcome))
        return outcome;
    // Read as unchanging files (no lock taken, nothing written beside them): what they are now
    // is compared with what they were once everything is read.
    QList<QByteArray> identities;
    for (const QString& path : sourceFiles)
        identities << foreignfile::identity(path);
    MergeRun run(progress, outcome);
    // A merge cut short before (a sudden stop) may have left its work copies.
    removeWorkCopies(targetFolder);
    try {
        {
            OpenFiles files;
            files.sourcePersons = dao::OpenDatabaseReadOnly(sourceFiles[0]);
            files.sourceMain = dao::OpenDatabaseReadOnly(sourceFiles[1]);
            requireSourceTables(files.sourcePersons, schema::personalSchema());
            requireSourceTables(files.sourceMain, schema::mainSchema());
            dao::CopyDatabasesTogether({{target.filePath(kPersonFile), workCopy(targetFolder, kPersonFile)},
                                        {target.filePath(kMainFile), workCopy(targetFolder, kMainFile)}});
            files.persons = dao::OpenDatabase(workCopy(targetFolder, kPersonFile));
            files.main = dao::OpenDatabase(workCopy(targetFolder, kMainFile));
            for (dao::Database* database :
                 {&files.sourcePersons, &files.sourceMain, &files.persons, &files.main})
                database->setInterruption([&run] { return run.stopAsked(); });
            mergeInto(files, run, outcome);
        }
        for (qsizetype i = 0; i < sourceFiles.size(); ++i)
            if (foreignfile::identity(sourceFiles[i]) != identities[i])
                throw SourceChanged{sourceFiles[i]};
    } catch (const SourceChanged& changed) {
        removeWorkCopies(targetFolder);
        outcome.result = MergeOutcome::Result::Refused;
        outcome.failure = foreignfile::refusalText({foreignfile::State::ChangedMeanwhile, changed.path}, changed.path);
        outcome.failedFile = changed.path;
        return outcome;
    } catch (const MergeCancelled&) {
        removeWorkCopies(targetFolder);
        outcome.result = MergeOutcome::Result::Cancelled;
    } catch (const dao::NotATableError& error) {
        removeWorkCopies(targetFolder);
        outcome.result = MergeOutcome::Result::Failed;
        outcome.failure = notATableText(error);
        outcome.failedFile = error.filePath();
        return outcome;
    } catch (const dao::DaoError& error) {
        removeWorkCopies(targetFolder);
        // A statement ended by Cancel.
        if (error.number() == dao::errCancelled && run.cancelled()) {
            outcome.result = MergeOutcome::Result::Cancelled;
            return outcome;
        }
        outcome.result = MergeOutcome::Result::Failed;
        outcome.failedTable = run.table();
        outcome.failedRow = run.row();
        outcome.failure = engineErrorMessage(error);
        outcome.failedFile = error.filePath();
        return outcome;
    }
    if (outcome.result == MergeOutcome::Result::Cancelled)
        return outcome;
    if (closeTarget)
        closeTarget();
    try {
        // Once the switch has begun its record finishes it at the next opening, so the work
        // copies stay where they are whatever happens here.
        switchFilesTogether({{workCopy(targetFolder, kPersonFile), target.filePath(kPersonFile)},
                             {workCopy(targetFolder, kMainFile), target.filePath(kMainFile)}});
    } catch (const dao::DaoError& error) {
        outcome.result = MergeOutcome::Result::SwitchUnfinished;
        outcome.failedTable.clear();
        outcome.failedRow = 0;
        outcome.failure = engineErrorMessage(error);
        outcome.failedFile = error.filePath();
        return outcome;
    }
    outcome.result = MergeOutcome::Result::Merged;
    outcome.leftBehind = leftBehindIn(sourceFolder, targetFolder);
    return outcome;
}
