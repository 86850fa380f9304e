#include "data/merge/LeftBehind.h"

#include "data/ForeignDatabaseFile.h"
#include "data/schema/SmokeSchema.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <optional>

namespace {

qint64 rowsOf(dao::Database& database, QStringView table)
{
    return database.OpenRecordset(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table))
        .Fields(0)
        .toLongLong();
}

// The smoking clinic's file when it holds any record of the clinic's.
std::optional<LeftBehind> smokingClinic(const QString& sourceFolder)
{
    const QString path = QDir(sourceFolder).filePath(schema::smokeSchema().fileName.toString());
    const foreignfile::Finding finding = foreignfile::examine(path);
    // A file of no bytes with nothing beside it holds no record.
    if (finding.state == foreignfile::State::Missing || finding.state == foreignfile::State::Empty)
        return std::nullopt;
    LeftBehind left{LeftBehind::Kind::SmokingClinic, path, -1, -1};
    // A file the merge may not read (ForeignDatabaseFile.h) is named without counts, unopened.
    if (finding.state != foreignfile::State::Readable) {
        qInfo("merge: %s not counted: %s", qUtf8Printable(path),
              qUtf8Printable(foreignfile::refusalText(finding, path)));
        return left;
    }
    try {
        dao::Database database = dao::OpenDatabaseReadOnly(path);
        qint64 rows = 0;
        for (const schema::TableLayout& table : schema::smokeSchema().tables) {
            // A table derived from the others holds no record of the clinic's.
            if (table.derived)
                continue;
            try {
                const qint64 count = rowsOf(database, table.name);
                rows += count;
                if (table.name == u"Smoke")
                    left.count = count;
                else if (table.name == u"Smoke_Control")
                    left.visits = count;
            } catch (const dao::DaoError& error) {
                // A table the other installation never built holds nothing to leave behind.
                qInfo("merge: %s of %s not counted: %s", qUtf8Printable(table.name.toString()),
                      qUtf8Printable(path), qUtf8Printable(error.message()));
            }
        }
        database.Close();
        if (rows == 0)
            return std::nullopt;
        left.count = std::max<qint64>(left.count, 0);
        left.visits = std::max<qint64>(left.visits, 0);
    } catch (const dao::DaoError& error) {
        // A file that cannot be read is still not carried over: it is named without counts.
        qInfo("merge: %s cannot be read: %s", qUtf8Printable(path), qUtf8Printable(error.message()));
    }
    return left;
}

// The Documents folder beside a Data folder, when there is one.
std::optional<QDir> documentsBeside(const QString& dataFolder)
{
    QDir folder(dataFolder);
    if (!folder.cdUp() || !folder.cd(QStringLiteral("Documents")))
        return std::nullopt;
    return folder;
}

// The Documents folder beside the source's Data folder when it holds any file and is not the
// target's own (two Data folders of one program folder share it).
std::optional<LeftBehind> documents(const QString& sourceFolder, const QString& targetFolder)
{
    const std::optional<QDir> source = documentsBeside(sourceFolder);
    if (!source)
        return std::nullopt;
    const std::optional<QDir> target = documentsBeside(targetFolder);
    if (target && target->canonicalPath() == source->canonicalPath())
        return std::nullopt;
    const QDir& folder = *source;
    qint64 files = 0;
    for (QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext(); it.next())
        ++files;
    if (files == 0)
        return std::nullopt;
    return LeftBehind{LeftBehind::Kind::Documents, QDir::cleanPath(folder.path()), files, 0};
}

} // namespace

std::vector<LeftBehind> leftBehindIn(const QString& sourceFolder, const QString& targetFolder)
{
    std::vector<LeftBehind> left;
    for (const auto& found : {smokingClinic(sourceFolder), documents(sourceFolder, targetFolder)})
        if (found)
            left.push_back(*found);
    return left;
}
