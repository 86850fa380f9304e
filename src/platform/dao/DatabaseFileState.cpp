#include "platform/dao/DatabaseFileState.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dao {

namespace {

// The first bytes of a rollback journal whose header has been written.
constexpr unsigned char journalMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
// The first bytes of every database file of the engine.
constexpr char databaseHeader[] = "SQLite format 3";
// The engine's write lock: the byte after the one its readers and writers take first, 1 GiB in.
constexpr off_t writeLockByte = 0x40000001;

// Whether this process holds the file open (through SQLite or otherwise). Closing any
// descriptor of a file drops every lock the process holds on it, SQLite's among them, so a file
// open here is never opened and closed beside its connections; its descriptors are looked at
// without opening the file.
bool openHere(const QString& path)
{
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return false;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    if (!descriptors.exists())
        return true; // no way to tell: taken as open
    for (const QString& name : descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat open {};
        if (::stat(QFile::encodeName(descriptors.filePath(name)).constData(), &open) == 0 &&
            open.st_dev == file.st_dev && open.st_ino == file.st_ino)
            return true;
    }
    return false;
}

QByteArray firstBytes(const QString& path, qint64 count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(count);
}

// Whether another process holds the engine's write lock on the file; a file open here is
// taken as written (its own connection undoes a change cut short).
bool writeLockedElsewhere(const QString& path)
{
    if (openHere(path))
        return true;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = writeLockByte;
    probe.l_len = 1;
    const bool locked = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

} // namespace

bool hasUnfinishedChange(const QString& path)
{
    const QString journal = path + QStringLiteral("-journal");
    const QByteArray header = firstBytes(journal, sizeof(journalMagic));
    if (header != QByteArray(reinterpret_cast<const char*>(journalMagic), sizeof(journalMagic)))
        return false;
    return !writeLockedElsewhere(path);
}

bool isForeignFile(const QString& path)
{
    if (openHere(path))
        return false;
    const QByteArray header = firstBytes(path, sizeof(databaseHeader));
    return !header.isEmpty() && header != QByteArray(databaseHeader, sizeof(databaseHeader));
}

} // namespace dao
