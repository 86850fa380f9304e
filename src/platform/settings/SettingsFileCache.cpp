#include "platform/settings/SettingsFileCache.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QTemporaryFile>
#include <sys/stat.h>
#include <time.h>

namespace registry {
namespace {

// How long after its last change a file's status is trusted to reveal any further change.
// File times are taken from a clock that moves in steps of up to a few milliseconds, so two
// writes within one step can leave the same times (and, of the same length, the same size).
// A second leaves room for that step and for small clock differences of a file server.
constexpr qint64 settledAfterNanoseconds = 1'000'000'000;

// Files kept at most; more (each test's own settings folder, say) starts the cache afresh.
constexpr qsizetype keptFiles = 16;

struct FileStatus {
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStatus& other) const
    {
        return present == other.present && device == other.device && inode == other.inode &&
               size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec && changed.tv_sec == other.changed.tv_sec &&
               changed.tv_nsec == other.changed.tv_nsec;
    }
};

FileStatus statusOf(const struct stat& info)
{
    return {true, info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

FileStatus statusOfPath(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return statusOf(info);
}

qint64 nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The file's bytes with the status they were read under. `settled` when the status can be
// trusted on its own from now on: the file did not change while it was read and its last
// change is old enough that any later change shows in its times. A missing file is settled:
// it shows up as present once written.
struct FileRead {
    FileStatus status;
    QByteArray bytes;
    bool settled = false;
};

FileRead readFile(const QString& path)
{
    FileRead read;
    timespec started{};
    clock_gettime(CLOCK_REALTIME, &started);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.status = statusOfPath(path);
        read.settled = !read.status.present;
        return read;
    }
    struct stat before;
    struct stat after;
    if (::fstat(file.handle(), &before) != 0)
        return read;
    read.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || ::fstat(file.handle(), &after) != 0) {
        read.bytes.clear();
        return read;
    }
    read.status = statusOf(before);
    // The change time moves with every change of the file and cannot be set back.
    read.settled = read.status == statusOf(after) &&
                   nanoseconds(before.st_ctim) + settledAfterNanoseconds < nanoseconds(started);
    return read;
}

// The contents of `bytes`, parsed by QSettings. QSettings keeps the files it has read in a
// cache of its own, trusted while a file keeps its size and its modification time to the
// millisecond, so reading `path` itself could give back what an earlier version held. A copy
// under a name never used before in this process is always read afresh. Null when no copy
// can be made.
std::shared_ptr<const StoredSettings> parse(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return std::make_shared<StoredSettings>();
    static quint64 copies = 0;
    QTemporaryFile copy(
        QDir(QDir::tempPath()).filePath(QStringLiteral("corvane-settings-%1-XXXXXX.ini").arg(++copies)));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return nullptr;
    QSettings store(copy.fileName(), QSettings::IniFormat);
    return std::make_shared<StoredSettings>(store);
}

struct KeptFile {
    FileStatus status;
    bool settled = false;
    QByteArray bytes;
    std::shared_ptr<const StoredSettings> contents;
};

} // namespace

std::shared_ptr<const StoredSettings> readSettingsFile(const QString& path)
{
    static QMutex mutex;
    static QHash<QString, KeptFile> kept;
    const QMutexLocker lock(&mutex);

    auto file = kept.find(path);
    if (file != kept.end() && file->settled && file->status == statusOfPath(path))
        return file->contents;

    FileRead read = readFile(path);
    if (file == kept.end() || file->bytes != read.bytes) {
        auto contents = parse(read.bytes);
        if (!contents) {
            // Without a copy the file is read through QSettings as it stands, and not kept.
            kept.remove(path);
            QSettings store(path, QSettings::IniFormat);
            return std::make_shared<StoredSettings>(store);
        }
        if (file == kept.end()) {
            if (kept.size() >= keptFiles)
                kept.clear();
            file = kept.insert(path, {});
        }
        file->bytes = std::move(read.bytes);
        file->contents = std::move(contents);
    }
    file->status = read.status;
    file->settled = read.settled;
    return file->contents;
}

} // namespace registry
