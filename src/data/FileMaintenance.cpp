#include "data/FileMaintenance.h"

#include "core/DatabaseHandles.h"
#include "data/DataFeedback.h"
#include "data/DatabaseOpening.h"
#include "lang/EngineErrorTexts.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/dao/DamageCheck.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Maintenance.h"
#include "platform/files/SharedFolder.h"
#include "platform/files/WriteGate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

void removeTemporary(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// The compacted copy holds the original's tables, each with as many rows.
void checkCopy(const QString& original, const QString& copy)
{
    const auto before = dao::CountRows(original);
    const auto after = dao::CountRows(copy);
    if (before.isEmpty() || before != after)
        dao::raise(dao::errCannotOpen, copy);
    for (const auto& rows : before) {
        if (!rows)
            dao::raise(dao::errCannotOpen, original);
    }
}

// A name in Data for the damaged original, with the day and time it was kept:
// "Corvane.mdb" becomes "Corvane-damaged-20240501-103015.mdb".
QString keptCopyPath(const QString& path)
{
    const QFileInfo original(path);
    const QString stem = original.completeBaseName() + QStringLiteral("-damaged-") +
                         basic::Now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = original.dir().filePath(stem + QStringLiteral(".") + original.suffix());
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = original.dir().filePath(QStringLiteral("%1-%2.%3").arg(stem).arg(n).arg(original.suffix()));
    return copy;
}

void noteLosses(DatabaseMaintenance& result, const QHash<QString, std::optional<qint64>>& before,
                const QString& path)
{
    const auto after = dao::CountRows(path);
    for (auto table = before.begin(); table != before.end(); ++table) {
        const qint64 saved = after.value(table.key()).value_or(0);
        if (!table.value() || *table.value() > saved)
            result.losses.push_back({table.key(), table.value(), saved});
    }
    std::sort(result.losses.begin(), result.losses.end(),
              [](const auto& a, const auto& b) { return a.table < b.table; });
}

// The part of the message after the work about one database.
QString reportOf(const QString& path, const DatabaseMaintenance& done)
{
    QString text = QDir::toNativeSeparators(path);
    if (!done.problems.isEmpty()) {
        text += QStringLiteral("\r\n") + dilmetni(QStringLiteral("msgbakimbutunluk"));
        for (const QString& problem : done.problems) {
            for (const QString& line : problem.split(u'\n', Qt::SkipEmptyParts))
                text += QStringLiteral("\r\n   ") + line;
        }
    }
    if (!done.keptCopy.isEmpty())
        text += QStringLiteral("\r\n") + dilmetni(QStringLiteral("msgbakimkopya")) +
                QDir::toNativeSeparators(done.keptCopy);
    if (!done.problems.isEmpty() && done.failure.isEmpty()) {
        if (done.losses.empty())
            text += QStringLiteral("\r\n") + dilmetni(QStringLiteral("msgbakimkayipyok"));
        else
            text += QStringLiteral("\r\n") + dilmetni(QStringLiteral("msgbakimkayiplar"));
        for (const auto& loss : done.losses) {
            text += QStringLiteral("\r\n   ") + loss.table + QStringLiteral(": ");
            text += loss.before
                        ? QStringLiteral("%1 / %2").arg(*loss.before - loss.after).arg(*loss.before)
                        : dilmetni(QStringLiteral("msgbakimsayilamadi")) + QString::number(loss.after);
        }
    }
    if (!done.failure.isEmpty())
        text += QStringLiteral("\r\n") + dilmetni(QStringLiteral("msgbakimbirakildi")) + done.failure;
    return text;
}

bool running = false;

// The steps of the whole maintenance, for the progress bar: three for each of the three
// databases and the reopening.
constexpr int maintenanceSteps = 10;

} // namespace

DatabaseMaintenance maintainDatabaseFile(const QString& path, const std::function<void()>& stepDone)
{
    constexpr int steps = 3;
    int taken = 0;
    auto step = [&stepDone, &taken] {
        ++taken;
        if (stepDone)
            stepDone();
    };
    // Whatever happens, the progress bar moves on by all three steps.
    auto remainingSteps = [&step, &taken] {
        while (taken < steps)
            step();
    };
    DatabaseMaintenance result;
    if (!QFile::exists(path)) {
        remainingSteps();
        return result;
    }
    const QString temporary = dataPath(QStringLiteral("NewFile.mdb"));
    try {
        result.problems = dao::CheckIntegrity(path);
        step();
        if (!result.problems.isEmpty()) {
            // The damaged original is kept as it is before the repair writes a new file in its
            // place; without that copy nothing is repaired.
            const auto before = dao::CountRows(path);
            const QString copy = keptCopyPath(path);
            if (const QString refusal = files::admitWrite(); !refusal.isEmpty()) {
                result.failure = refusal;
                remainingSteps();
                return result;
            }
            if (!QFile::copy(path, copy)) {
                result.failure =
                    dilmetni(QStringLiteral("msgbakimkopyalanamadi")) + QDir::toNativeSeparators(copy);
                remainingSteps();
                return result;
            }
            files::shareAs(copy, copy);
            result.keptCopy = copy;
            dao::RepairDatabase(path);
            noteLosses(result, before, path);
        }
        step();
        dao::CompactDatabase(path, temporary);
        checkCopy(path, temporary);
        dao::ReplaceDatabaseFile(temporary, path);
    } catch (const dao::DaoError& error) {
        result.failure = engineErrorMessage(error);
    }
    removeTemporary(temporary);
    remainingSteps();
    return result;
}

bool isFileMaintenanceRunning()
{
    return running;
}

bool dosyabakimiyap()
{
    running = true;
    struct NotRunning {
        ~NotRunning() { running = false; }
    } notRunning;
    closeDatabases();
    // The smoking-clinic procedures close their database before they return; should one have
    // left it open, its connection would go on writing into the file that compaction replaces.
    closeSmokeDatabase();

    // The progress window moves on after each step, so it shows how far the work has come.
    DataFeedback& feedback = dataFeedback();
    feedback.showProgress(dilmetni(QStringLiteral("dosyabakimi")));
    int stepsDone = 0;
    auto stepDone = [&feedback, &stepsDone] { feedback.setProgress(++stepsDone, maintenanceSteps); };

    QStringList reports;
    bool damaged = false;
    auto maintain = [&](const QString& fileName) {
        const QString path = dataPath(fileName);
        const DatabaseMaintenance done = maintainDatabaseFile(path, stepDone);
        if (!done.problems.isEmpty() || !done.failure.isEmpty())
            reports << reportOf(path, done);
        damaged = damaged || !done.problems.isEmpty();
    };
    maintain(QStringLiteral("Personal.mdb"));
    maintain(QStringLiteral("Corvane.mdb"));
    // Reopens everything; a file that still cannot be opened is reported there.
    const bool reopened = veritabanlariniac();
    stepDone();
    maintain(QStringLiteral("Smoke.mdb"));

    feedback.finishProgress();

    if (!reports.isEmpty())
        feedback.reportWarning(
            dilmetni(damaged ? QStringLiteral("msgbakimhasarbuldu") : QStringLiteral("msgbakimyapilamadi")) +
            QStringLiteral("\r\n\r\n") + reports.join(QStringLiteral("\r\n\r\n")));
    return reopened;
}
