#include "platform/settings/SettingsFileCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QTemporaryFile>
#include <cerrno>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <time.h>
#include <unistd.h>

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

// File systems whose files other machines change: a watch on this machine does not see their
// changes, so only the file's status and its age tell.
bool isNetworkFileSystem(const QString& folder)
{
    struct statfs info;
    if (::statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return true;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE
    case 0x5346414FUL: // AFS
    case 0x00C36400UL: // Ceph
    case 0x01021997UL: // 9P
    case 0x73757245UL: // Coda
        return true;
    default:
        return false;
    }
}

// The watch on the folders of the kept files: every change made on this machine to a file of
// a watched folder (by this process, another one, QSettings' replacing rename or a plain
// write) is reported, so a kept file whose folder is watched and of which no change has been
// reported since it was read is known to be as it was, however recent its last change.
class FolderWatch {
public:
    FolderWatch() : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~FolderWatch()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Watches the folder of `path`; false when it cannot be watched, its changes could also
    // come from another machine, or the file is a link to one elsewhere.
    bool watch(const QString& path)
    {
        const QFileInfo file(path);
        if (descriptor_ < 0 || file.isSymLink())
            return false;
        const QString folder = file.absolutePath();
        if (const auto known = folders_.constFind(folder); known != folders_.constEnd())
            return *known >= 0;
        int watch = -1;
        if (!isNetworkFileSystem(folder))
            watch = inotify_add_watch(descriptor_, QFile::encodeName(folder).constData(),
                                      IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                                          IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF);
        folders_.insert(folder, watch);
        if (watch >= 0)
            watched_.insert(watch, folder);
        return watch >= 0;
    }

    // Takes the changes reported since the last call: calls `changed` with the path of each
    // file changed, or with an empty path when anything may have changed.
    template <typename Changed> void takeChanges(Changed changed)
    {
        if (descriptor_ < 0)
            return;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t length = ::read(descriptor_, buffer, sizeof buffer);
            if (length <= 0) {
                if (length < 0 && errno == EINTR)
                    continue;
                return;
            }
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                const auto folder = watched_.constFind(event->wd);
                if ((event->mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) ||
                    folder == watched_.constEnd()) {
                    // The folder itself went, or events were lost: nothing kept is trusted.
                    changed(QString());
                    if (event->mask & IN_IGNORED)
                        forget(event->wd);
                    continue;
                }
                if (event->len > 0)
                    changed(QDir::cleanPath(*folder + QLatin1Char('/') + QFile::decodeName(event->name)));
            }
        }
    }

private:
    void forget(int watch)
    {
        const auto folder = watched_.find(watch);
        if (folder == watched_.end())
            return;
        folders_.remove(*folder);
        watched_.erase(folder);
    }

    int descriptor_;
    QHash<QString, int> folders_; // absolute folder -> watch (-1: not watched)
    QHash<int, QString> watched_;
};

struct KeptFile {
    FileStatus status;
    // The status can be trusted on its own from now on.
    bool settled = false;
    // The folder was watched before the file was read, and no change of it has been reported
    // since.
    bool unchangedSinceRead = false;
    QByteArray bytes;
    std::shared_ptr<const StoredSettings> contents;
};

} // namespace

std::shared_ptr<const StoredSettings> readSettingsFile(const QString& path)
{
    static QMutex mutex;
    static QHash<QString, KeptFile> kept;
    static FolderWatch watch;
    const QMutexLocker lock(&mutex);

    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    watch.takeChanges([](const QString& changed) {
        if (changed.isEmpty()) {
            for (KeptFile& file : kept)
                file.unchangedSinceRead = false;
        } else if (const auto file = kept.find(changed); file != kept.end()) {
            file->unchangedSinceRead = false;
        }
    });
    auto file = kept.find(absolute);
    if (file != kept.end() && (file->settled || file->unchangedSinceRead) &&
        file->status == statusOfPath(absolute))
        return file->contents;

    // Watched before the read, so a change made while it reads is reported at the next one.
    const bool watched = watch.watch(absolute);
    FileRead read = readFile(absolute);
    if (file == kept.end() || file->bytes != read.bytes) {
        auto contents = parse(read.bytes);
        if (!contents) {
            // Without a copy the file is read through QSettings as it stands, and not kept.
            kept.remove(absolute);
            QSettings store(absolute, QSettings::IniFormat);
            return std::make_shared<StoredSettings>(store);
        }
        if (file == kept.end()) {
            if (kept.size() >= keptFiles)
                kept.clear();
            file = kept.insert(absolute, {});
        }
        file->bytes = std::move(read.bytes);
        file->contents = std::move(contents);
    }
    file->status = read.status;
    file->settled = read.settled;
    file->unchangedSinceRead = watched;
    return file->contents;
}

} // namespace registry
