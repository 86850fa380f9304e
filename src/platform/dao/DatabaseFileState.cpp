#include "platform/dao/DatabaseFileState.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace dao {

namespace {

// The first bytes of a rollback journal whose header has been written.
constexpr unsigned char journalMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
// The first bytes of every database file of the engine.
constexpr char databaseHeader[] = "SQLite format 3";
// The engine's write lock: the byte after the one its readers and writers take first, 1 GiB in.
constexpr off_t writeLockByte = 0x40000001;

QByteArray firstBytes(const QString& path, qint64 count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(count);
}

// Whether another process holds the engine's write lock on the file.
bool writeLockedElsewhere(const QString& path)
{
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
    const QByteArray header = firstBytes(path, sizeof(databaseHeader));
    return !header.isEmpty() && header != QByteArray(databaseHeader, sizeof(databaseHeader));
}

} // namespace dao
