/*
 * Carries changes over several database files through a sudden stop by means of two small record
 * files. A file switch writes its list, renames, then removes the list, and recovery replays
 * whatever list it finds. A smoker card step is instead tied to a token stored in the main
 * database, and recovery runs the step only if record and mark agree. Both kinds of work can be
 * repeated without changing the outcome, which is what lets recovery start again from the
 * beginning.
 */
#include "data/InterruptedChanges.h"

#include "core/DatabaseHandles.h"
#include "platform/dao/Database.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Maintenance.h"
#include "platform/dao/Transaction.h"
#include "platform/files/TemporaryFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The mark has one fixed key, so a new change overwrites the token of the one before.
const QString markKey = QStringLiteral("person change");

QString switchRecord()
{
    return dataPath(QStringLiteral("FileSwitch.pending"));
}

QString personChangeRecord()
{
    return dataPath(QStringLiteral("PersonChange.pending"));
}

// Writes the record whole: under a temporary name, flushed, then renamed into place, so a
// record is either complete or absent.
void writeRecord(const QString& path, const QJsonObject& record)
{
    if (!files::writeWholeFile(path, QJsonDocument(record).toJson()))
        dao::raise(dao::errCannotOpenFile, path);
}

// The record, or an empty object when there is none (or only an unreadable one).
QJsonObject readRecord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Text that is not valid JSON gives an empty object, so the callers see an empty file list or
    // an empty token.
    return QJsonDocument::fromJson(file.readAll()).object();
}

void removeRecord(const QString& path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        dao::raise(dao::errCannotOpenFile, path);
}

// Can be run again after stopping midway: with three files and a stop after the first rename, the
// first replacement is gone and is skipped, and the other two are still moved.
void replaceAll(const QJsonArray& files)
{
    for (const QJsonValue& entry : files) {
        const QString replacement = entry[QStringLiteral("replacement")].toString();
        const QString target = entry[QStringLiteral("target")].toString();
        // Already in place when an earlier attempt got this far.
        if (!QFileInfo(replacement).isFile())
            continue;
        // The old file's journal would be played back into the new one.
        QFile::remove(target + QStringLiteral("-journal"));
        dao::ReplaceDatabaseFile(replacement, target);
    }
}

} // namespace

void switchFilesTogether(const std::vector<FileReplacement>& files)
{
    QJsonArray list;
    for (const FileReplacement& file : files)
        list.append(QJsonObject{{QStringLiteral("replacement"), file.replacement},
                                {QStringLiteral("target"), file.target}});
    writeRecord(switchRecord(), QJsonObject{{QStringLiteral("files"), list}});
    // If a rename throws, the removal below is not reached, and the record remains for
    // finishInterruptedChanges.
    replaceAll(list);
    removeRecord(switchRecord());
}

void applySmokerCardStep(dao::Database& smoke, const SmokerCardStep& step)
{
    if (step.newName) {
        smoke.Execute(QStringLiteral("UPDATE Smoke SET name = ? WHERE sm_num = ?"), {*step.newName, step.card});
        return;
    }
    // Running this twice does no harm: a second delete finds no rows, just as a second rename
    // above sets the same name.
    for (const char* table : {"Smoke_Control", "Resuld", "prescription", "sec", "Smoke"})
        smoke.Execute(QStringLiteral("DELETE FROM \"%1\" WHERE sm_num = ?").arg(QLatin1String(table)), {step.card});
}

void recordSmokerCardStep(const QString& token, const SmokerCardStep& step)
{
    QJsonObject record{{QStringLiteral("token"), token}, {QStringLiteral("card"), step.card}};
    if (step.newName)
        record.insert(QStringLiteral("newName"), *step.newName);
    writeRecord(personChangeRecord(), record);
}

void markPersonChange(const QString& token)
{
    dbCorvane.Execute(QStringLiteral("INSERT OR REPLACE INTO main._dao_database (key, value) VALUES (?, ?)"),
                      {markKey, token});
}

void forgetSmokerCardStep()
{
    // The result is ignored here, unlike in removeRecord; a record that stays behind is handled by
    // finishSmokerCardStep.
    QFile::remove(personChangeRecord());
}

void finishSmokerCardStep()
{
    if (!QFileInfo::exists(personChangeRecord()))
        return;
    dao::Database main = dao::OpenDatabase(dataPath(QStringLiteral("Corvane.mdb")));
    // The write lock: a change still at work holds it until its main commit.
    dao::Transaction lock(main);
    // Read only once the lock is held, because another workstation may have finished and removed
    // the record during the wait. The token is then empty and nothing is applied.
    const QJsonObject record = readRecord(personChangeRecord());
    const QString token = record[QStringLiteral("token")].toString();
    dao::Recordset mark =
        main.OpenRecordset(QStringLiteral("SELECT value FROM _dao_database WHERE key = ?"), {markKey});
    // If the record says A but the mark still says B, the main transaction carrying A was never
    // committed, so the step is dropped.
    const bool made = !token.isEmpty() && !mark.AtEOF() && mark.Fields(0).toString() == token;
    if (made) {
        SmokerCardStep step;
        step.card = qint64(record[QStringLiteral("card")].toDouble());
        if (record.contains(QStringLiteral("newName")))
            step.newName = record[QStringLiteral("newName")].toString();
        dao::Database smoke = dao::OpenDatabase(dataPath(QStringLiteral("Smoke.mdb")));
        dao::Transaction work(smoke);
        applySmokerCardStep(smoke, step);
        // Committed before the record is removed, so a stop between the two merely repeats the
        // step.
        work.Commit();
    }
    removeRecord(personChangeRecord());
}

void finishInterruptedChanges()
{
    // The switch comes first because the smoker card step opens database files that the switch may
    // still have to replace.
    if (QFileInfo::exists(switchRecord())) {
        replaceAll(readRecord(switchRecord())[QStringLiteral("files")].toArray());
        removeRecord(switchRecord());
    }
    finishSmokerCardStep();
}
