/*
 * Writes whole files by way of a marked temporary name in the target's own folder, and moves a
 * finished file to a name that must still be free. A save asks the write gate, creates the
 * temporary file, settles its group and mode, writes and flushes it, then renames it over the
 * target. It reports trouble by its return value, while the move throws FileError.
 */
#include "platform/files/TemporaryFiles.h"

#include "platform/files/FileError.h"
#include "platform/files/NativeNames.h"
#include "platform/files/RecordFile.h"
#include "platform/files/SharedFolder.h"
#include "platform/files/WriteGate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// isTemporaryFileName spells this mark out in its own pattern, so both must change together or
// leftovers are no longer recognised.
const QString mark = QStringLiteral(".corvane-temp-");
constexpr int suffixLength = 6;

QString randomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    // The array's size counts the closing NUL, so one is taken off; bounded() excludes its limit,
    // which leaves indexes 0 to 61.
    for (int i = 0; i < suffixLength; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return suffix;
}

// Reads errno, so callers take the text before close or unlink can overwrite it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    // write() may take fewer bytes than asked: of 10 bytes, a first call that puts 4 leaves the
    // next to start at offset 4 with 6 to go.
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += put;
    }
    return true;
}

} // namespace

QString temporaryPathBeside(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + mark + randomSuffix());
}

bool isTemporaryFileName(const QString& fileName)
{
    static const QRegularExpression name(QStringLiteral("^\\..+\\.corvane-temp-[A-Za-z0-9]{%1}(-journal)?$").arg(suffixLength));
    return name.match(fileName).hasMatch();
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    auto failed = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // The program may refuse every write into the shared folder: nothing is written then.
    if (const QString refusal = writeRefusal(); !refusal.isEmpty())
        return failed(refusal);
    QString temporary;
    int fd = -1;
    // O_EXCL makes a taken name fail with EEXIST, which draws another suffix, up to ten in all;
    // another error ends the save at once.
    for (int attempt = 0; attempt < 10 && fd < 0; ++attempt) {
        temporary = temporaryPathBeside(path);
        fd = ::open(nativePath(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return failed(systemError());
    }
    if (fd < 0)
        return failed(systemError());
    const QByteArray temporaryName = nativePath(temporary);
    // The file takes the group and mode of the one it replaces, or its shared folder's.
    shareAs(fd, path);
    // Flushed before the rename, so the final name is not given to data still waiting in memory.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const QString writeError = written ? QString() : systemError();
    ::close(fd);
    if (!written) {
        ::unlink(temporaryName.constData());
        return failed(writeError);
    }
    try {
        replaceFile(temporary, path);
    } catch (const FileError& refusal) {
        ::unlink(temporaryName.constData());
        return failed(QString::fromUtf8(refusal.what()));
    }
    return true;
}

bool placeFileWhereNone(const QString& from, const QString& to)
{
    requireWriteAllowed();
    const QByteArray source = nativePath(from);
    const QByteArray target = nativePath(to);
    auto refused = [&from, &to]() -> bool {
        throw FileError(FileError::PathFileAccessError,
                        QStringLiteral("Cannot put %1 in the place of %2: %3").arg(from, to, systemError()));
    };
    // The kernel tests for the target and renames in one operation, so a file made there meanwhile
    // is not overwritten.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return refused();
    // A file system without that kind of rename (some network and FUSE ones): a second name,
    // which is refused as well while one exists, then the first name dropped.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return true;
    }
    if (errno == EEXIST)
        return false;
    return refused();
}

} // namespace files
