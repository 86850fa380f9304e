/*
 * Builds the two database files once per process, keeps their bytes in memory and writes them into
 * a test's empty Data folder. copyMadeDataFiles first checks the folder, then takes the bytes from
 * madeFiles and hands each file to writeCopy, which fills a temporary file beside the target
 * before putting it in place.
 */
#include "support/services/MadeDataFiles.h"

#include "data/SchemaBuilder.h"
#include "data/schema/MainSchema.h"
#include "data/schema/PersonalSchema.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/SharedFolder.h"
#include "platform/files/TemporaryFiles.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace testsupport {

namespace {

// The bytes of each made file by name, made at the first call.
const QMap<QString, QByteArray>& madeFiles()
{
    // The static keeps whatever the first call produced. After a failed build that is an empty
    // map, so later calls in the process get it too and do not try again.
    static const QMap<QString, QByteArray> files = [] {
        QMap<QString, QByteArray> made;
        // The folder is removed when the lambda returns, which is why the files are read into
        // memory here.
        const QTemporaryDir scratch;
        for (const schema::DatabaseLayout* layout : {&schema::personalSchema(), &schema::mainSchema()}) {
            const QString name = layout->fileName.toString();
            const QString path = QDir(scratch.path()).filePath(name);
            makeWholeDatabase(path, *layout);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << "the data file " << name.toStdString() << " could not be made";
                return QMap<QString, QByteArray>();
            }
            made.insert(name, file.readAll());
        }
        // Only the two files: no journal or other file beside them.
        const QStringList left =
            QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // A mismatch fails the running test, but the bytes are still returned and used.
        if (left.size() != made.size())
            ADD_FAILURE() << "making the data files left " << left.join(u' ').toStdString();
        return made;
    }();
    return files;
}

bool writeCopy(const QString& path, const QByteArray& bytes)
{
    const QString temporary = files::temporaryPathBeside(path);
    // SQLite's mode for the files it makes, through the rule it makes them by (platform/dao).
    const int fd = files::openSharing(QFile::encodeName(temporary).constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // O_EXCL makes the open fail when the temporary name already exists, so an existing file is
    // never written over.
    if (fd < 0)
        return false;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t part = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (part <= 0)
            break;
        written += part;
    }
    // The close stands first in the condition so that the descriptor is released even after a
    // short write.
    const bool whole = ::close(fd) == 0 && written == bytes.size();
    // An incomplete file never reaches its final name: placing is tried only for a whole one, and
    // the temporary file is removed in either failure.
    if (!whole || !files::placeFileWhereNone(temporary, path)) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

} // namespace

bool copyMadeDataFiles()
{
    const QString own = programFolder();
    // The test's folder must also be the one the program itself resolves, otherwise the copies
    // would land where the program does not look.
    if (own.isEmpty() || QDir::cleanPath(own) != files::programFolder() || anyChildProcessAlive())
        return false;
    const QDir data(QDir(own).filePath(QStringLiteral("Data")));
    // Hidden and system entries count as content too, so a single leftover of that kind is enough
    // to decline.
    if (!data.exists() || !data.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return false;
    const QMap<QString, QByteArray>& made = madeFiles();
    if (made.isEmpty())
        return false;
    for (auto file = made.cbegin(); file != made.cend(); ++file)
        if (!writeCopy(data.filePath(file.key()), file.value())) {
            ADD_FAILURE() << "the made data file " << file.key().toStdString() << " could not be copied";
            return false;
        }
    return true;
}

} // namespace testsupport
