#include "platform/files/RecordFile.h"

#include "platform/files/FileError.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace files {
namespace {

struct flock lockRequest(short type, qint64 start, qint64 length)
{
    struct flock request;
    std::memset(&request, 0, sizeof request);
    request.l_type = type;
    request.l_whence = SEEK_SET;
    request.l_start = start;
    request.l_len = length;
    return request;
}

// Opens the file for reading and writing, created when missing; with `durable` every write
// reaches the disk before it returns.
int openDescriptor(const QString& path, bool durable)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | (durable ? O_DSYNC : 0), 0666);
    if (fd < 0)
        throw FileError(FileError::PathFileAccessError,
                        u"Cannot open %1: %2"_s.arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    return fd;
}

bool isOnMachineLocalFileSystem(int fd)
{
    struct statfs info;
    return ::fstatfs(fd, &info) == 0 && isMachineLocalFileSystem(qint64(info.f_type));
}

} // namespace

bool isMachineLocalFileSystem(qint64 type)
{
    switch (type) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 too
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

RecordFile::~RecordFile()
{
    close();
}

void RecordFile::open(const QString& path, int recordLength, const RecordBuffer& clearedRecord, Writes writes)
{
    close();
    if (recordLength <= 0)
        throw FileError(FileError::PathFileAccessError, QStringLiteral("Record length must be positive"));
    if (clearedRecord.size() != 0 && clearedRecord.size() != recordLength)
        throw FileError(FileError::PathFileAccessError,
                        QStringLiteral("The cleared record is not one record long"));
    int fd = openDescriptor(path, writes == Writes::Durable);
    if (writes == Writes::SeenAtOnce && !isOnMachineLocalFileSystem(fd)) {
        // Readers on other machines see only what has reached the file's server.
        ::close(fd);
        fd = openDescriptor(path, true);
    }
    fd_ = fd;
    path_ = path;
    recordLength_ = recordLength;
    cleared_ = clearedRecord.size() == 0 ? RecordBuffer(recordLength) : clearedRecord;
}

void RecordFile::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void RecordFile::requireOpen() const
{
    if (fd_ < 0)
        throw FileError(FileError::BadFileMode, QStringLiteral("The record file is not open"));
}

void RecordFile::fail(const QString& what) const
{
    throw FileError(
        FileError::PathFileAccessError,
        QStringLiteral("%1 %2: %3").arg(what, path_, QString::fromLocal8Bit(std::strerror(errno))));
}

qint64 RecordFile::offsetOf(qint64 number) const
{
    if (number < 1)
        throw FileError(FileError::BadRecordNumber, QStringLiteral("Bad record number %1").arg(number));
    return (number - 1) * recordLength_;
}

qint64 RecordFile::recordCount() const
{
    requireOpen();
    struct stat status;
    if (::fstat(fd_, &status) != 0)
        fail(QStringLiteral("Cannot read the size of"));
    return status.st_size / recordLength_;
}

void RecordFile::readAt(qint64 offset, QByteArray& bytes) const
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, size_t(bytes.size() - done), offset + done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("Cannot read"));
        }
        if (got == 0)
            break; // past the end: the rest keeps the cleared records' bytes
        done += got;
    }
}

RecordBuffer RecordFile::read(qint64 number) const
{
    requireOpen();
    const qint64 offset = offsetOf(number);
    QByteArray bytes = cleared_.bytes();
    readAt(offset, bytes);
    return RecordBuffer(bytes);
}

std::vector<RecordBuffer> RecordFile::readRecords(qint64 first, int count) const
{
    requireOpen();
    const qint64 offset = offsetOf(first);
    QByteArray bytes = cleared_.bytes().repeated(std::max(count, 0));
    readAt(offset, bytes);
    std::vector<RecordBuffer> records;
    records.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        records.emplace_back(bytes.mid(qsizetype(i) * recordLength_, recordLength_));
    return records;
}

void RecordFile::write(qint64 number, const RecordBuffer& record)
{
    requireOpen();
    const qint64 offset = offsetOf(number);
    if (record.size() != recordLength_)
        throw FileError(FileError::PathFileAccessError,
                        QStringLiteral("A record of %1 bytes for a file of %2-byte records")
                            .arg(record.size())
                            .arg(recordLength_));
    qint64 done = 0;
    while (done < recordLength_) {
        const ssize_t put =
            ::pwrite(fd_, record.bytes().constData() + done, recordLength_ - done, offset + done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("Cannot write"));
        }
        done += put;
    }
}

void RecordFile::writeField(qint64 number, int offset, const QByteArray& bytes)
{
    requireOpen();
    if (offset < 0 || offset + bytes.size() > recordLength_)
        throw FileError(FileError::PathFileAccessError,
                        QStringLiteral("A field of %1 bytes at %2 for a file of %3-byte records")
                            .arg(bytes.size())
                            .arg(offset)
                            .arg(recordLength_));
    if (number > recordCount()) {
        RecordBuffer record = read(number);
        QByteArray whole = record.bytes();
        whole.replace(offset, bytes.size(), bytes);
        write(number, RecordBuffer(whole));
        return;
    }
    const qint64 start = offsetOf(number) + offset;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(fd_, bytes.constData() + done, size_t(bytes.size() - done), start + done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("Cannot write"));
        }
        done += put;
    }
}

void RecordFile::modify(qint64 number, const std::function<void(RecordBuffer&)>& change)
{
    RecordBuffer record = read(number);
    change(record);
    write(number, record);
}

bool RecordFile::tryLockRange(qint64 start, qint64 length, LockKind kind)
{
    requireOpen();
    struct flock request = lockRequest(kind == LockKind::Shared ? F_RDLCK : F_WRLCK, start, length);
    if (::fcntl(fd_, F_OFD_SETLK, &request) == 0)
        return true;
    if (errno == EAGAIN || errno == EACCES)
        return false;
    fail(QStringLiteral("Cannot lock"));
}

bool RecordFile::lockRange(qint64 start, qint64 length, LockKind kind, int timeoutMs)
{
    // The waiting lock of the system (F_OFD_SETLKW) cannot be given up after a time, so the
    // lock is tried again after short pauses that grow to 20 ms.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::chrono::milliseconds pause(1);
    while (!tryLockRange(start, length, kind)) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    return true;
}

void RecordFile::unlockRange(qint64 start, qint64 length)
{
    requireOpen();
    struct flock request = lockRequest(F_UNLCK, start, length);
    if (::fcntl(fd_, F_OFD_SETLK, &request) != 0)
        fail(QStringLiteral("Cannot unlock"));
}

bool RecordFile::isRangeLockedElsewhere(qint64 start, qint64 length) const
{
    requireOpen();
    // Asks whether an exclusive lock could be taken: any other holder's lock, shared or
    // exclusive, would stand in its way; this handle's own locks never do.
    struct flock request = lockRequest(F_WRLCK, start, length);
    if (::fcntl(fd_, F_OFD_GETLK, &request) != 0)
        fail(QStringLiteral("Cannot test the locks of"));
    return request.l_type != F_UNLCK;
}

bool RecordFile::isReplacedAtPath() const
{
    requireOpen();
    struct stat opened;
    if (::fstat(fd_, &opened) != 0)
        fail(QStringLiteral("Cannot read the status of"));
    struct stat named;
    if (::stat(QFile::encodeName(path_).constData(), &named) != 0)
        return true;
    return opened.st_dev != named.st_dev || opened.st_ino != named.st_ino;
}

void replaceFile(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw FileError(FileError::PathFileAccessError,
                        QStringLiteral("Cannot rename %1 to %2: %3")
                            .arg(from, to, QString::fromLocal8Bit(std::strerror(errno))));
    // The folder's new entry reaches the disk too, so the replacement survives a crash.
    const QByteArray folder = QFile::encodeName(QFileInfo(to).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace files
