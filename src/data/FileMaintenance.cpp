#include "data/FileMaintenance.h"

#include "core/DatabaseHandles.h"
#include "data/DataFeedback.h"
#include "data/DatabaseOpening.h"
#include "lang/dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Maintenance.h"

#include <QDir>
#include <QFile>

namespace {

void removeTemporary(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

qint64 rowsOf(dao::Database& database, const QString& table)
{
    QString quoted = table;
    quoted.replace(u'"', QStringLiteral("\"\""));
    dao::Recordset count =
        database.OpenRecordset(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(quoted), {});
    return count.Fields(0).toLongLong();
}

// The compacted copy holds the original's tables, each with as many rows.
void checkCopy(const QString& original, const QString& copy)
{
    dao::Database source = dao::OpenDatabase(original);
    dao::Database target = dao::OpenDatabase(copy);
    const QStringList tables = source.TableNames();
    if (target.TableNames() != tables)
        dao::raise(dao::errCannotOpen, copy);
    for (const QString& table : tables) {
        if (rowsOf(source, table) != rowsOf(target, table))
            dao::raise(dao::errCannotOpen, copy);
    }
    target.Close();
    source.Close();
}

} // namespace

QString maintainDatabaseFile(const QString& path)
{
    if (!QFile::exists(path))
        return QString();
    const QString temporary = dataPath(QStringLiteral("NewFile.mdb"));
    QString failure;
    try {
        dao::RepairDatabase(path);
        dao::CompactDatabase(path, temporary);
        checkCopy(path, temporary);
        dao::ReplaceDatabaseFile(temporary, path);
    } catch (const dao::DaoError& error) {
        failure = error.message();
    }
    removeTemporary(temporary);
    return failure;
}

bool dosyabakimiyap()
{
    closeDatabases();
    // The smoking-clinic procedures close their database before they return; should one have
    // left it open, its connection would go on writing into the file that compaction replaces.
    closeSmokeDatabase();

    dataFeedback().showProgress(dilmetni(QStringLiteral("dosyabakimi")));

    QStringList failures;
    auto maintain = [&failures](const QString& fileName) {
        const QString path = dataPath(fileName);
        const QString failure = maintainDatabaseFile(path);
        if (!failure.isEmpty())
            failures << QDir::toNativeSeparators(path) + QStringLiteral(": ") + failure;
    };
    maintain(QStringLiteral("Personal.mdb"));
    maintain(QStringLiteral("Corvane.mdb"));
    // Reopens everything; a file that still cannot be opened is reported there.
    const bool reopened = veritabanlariniac();
    maintain(QStringLiteral("Smoke.mdb"));

    dataFeedback().finishProgress();

    if (!failures.isEmpty())
        dataFeedback().reportWarning(dilmetni(QStringLiteral("msgbakimyapilamadi")) +
                                     QStringLiteral("\r\n\r\n") + failures.join(QStringLiteral("\r\n")));
    return reopened;
}
