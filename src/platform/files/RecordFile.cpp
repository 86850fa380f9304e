#include "platform/files/RecordFile.h"

#include "platform/files/FileError.h"
#include "platform/files/NativeNames.h"
#include "platform/files/SharedFolder.h"
#include "platform/files/WriteGate.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <map>
#include <mutex>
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

// Opens the file for reading and writing, created (shared as its folder shares) when missing;
// with `durable` every write reaches the disk before it returns.
int openDescriptor(const QString& path, bool durable)
{
    const int fd = openSharing(nativePath(path).constData(),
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

// Sets or releases a lock of `type` on the open file description `fd` without waiting;
// false when another holder's lock conflicts, errno kept for any other failure.
bool setLock(int fd, short type, qint64 start, qint64 length, bool& conflict)
{
    struct flock request = lockRequest(type, start, length);
    conflict = false;
    if (::fcntl(fd, F_OFD_SETLK, &request) == 0)
        return true;
    conflict = errno == EAGAIN || errno == EACCES;
    return false;
}

// Tries the lock after short pauses that grow to 20 ms, for at most `timeoutMs`: the waiting
// lock of the system (F_OFD_SETLKW) cannot be given up after a time. False on a conflict that
// outlasts the time or on a failure of the system (errno set).
bool waitForLock(int fd, short type, qint64 start, qint64 length, int timeoutMs, bool& conflict)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::chrono::milliseconds pause(1);
    while (!setLock(fd, type, start, length, conflict)) {
        if (!conflict || Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    return true;
}

// The stand-in files of keepLocksWithinProcess: one unnamed file per file locked, by device
// and inode, open for the rest of the process.
struct LocalLocks {
    std::mutex mutex;
    bool on = false;
    std::map<std::pair<dev_t, ino_t>, int> standIns;
};

LocalLocks& localLocks()
{
    static LocalLocks instance;
    return instance;
}

// A new open file description of the stand-in of the file open as `fd`, or -1 while locks
// are not kept within the process (the file's own descriptor then takes them).
int localLockDescriptor(int fd)
{
    LocalLocks& locks = localLocks();
    std::lock_guard<std::mutex> hold(locks.mutex);
    if (!locks.on)
        return -1;
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return -1;
    const std::pair<dev_t, ino_t> key(status.st_dev, status.st_ino);
    auto found = locks.standIns.find(key);
    if (found == locks.standIns.end()) {
        const int standIn = ::open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (standIn < 0)
            return -1;
        found = locks.standIns.emplace(key, standIn).first;
    }
    // Opened again through its descriptor's name, each opening is a description of its own,
    // so its locks meet those of the other openings in this process.
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(found->second);
    return ::open(name.constData(), O_RDWR | O_CLOEXEC);
}

std::atomic<int>& testRecordLockWaitMs()
{
    static std::atomic<int> ms{0};
    return ms;
}

int recordLockWaitMilliseconds()
{
    const int test = testRecordLockWaitMs();
    return test > 0 ? test : RecordFile::recordLockWaitMs;
}

} // namespace

void setRecordLockWaitForTest(int ms)
{
    testRecordLockWaitMs() = ms;
}

void keepLocksWithinProcess(bool on)
{
    LocalLocks& locks = localLocks();
    std::lock_guard<std::mutex> hold(locks.mutex);
    locks.on = on;
}

class RecordFile::RecordLock {
public:
    RecordLock(const RecordFile& file, qint64 first, qint64 count, LockKind kind)
    {
        if (file.recordLocks_ != RecordLocks::PerRecord || count <= 0)
            return;
        start_ = recordLockStart + first;
        length_ = count;
        bool conflict = false;
        if (!waitForLock(file.lockFd_, kind == LockKind::Shared ? F_RDLCK : F_WRLCK, start_, length_,
                         recordLockWaitMilliseconds(), conflict)) {
            if (conflict)
                throw FileError(FileError::PermissionDenied,
                                QStringLiteral("%1 is kept locked by another workstation").arg(file.path_));
            file.fail(QStringLiteral("Cannot lock"));
        }
        fd_ = file.lockFd_;
    }
    ~RecordLock()
    {
        bool conflict = false;
        if (fd_ >= 0)
            setLock(fd_, F_UNLCK, start_, length_, conflict);
    }
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

private:
    int fd_ = -1;
    qint64 start_ = 0;
    qint64 length_ = 0;
};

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

void RecordFile::open(const QString& path, int recordLength, const RecordBuffer& clearedRecord, Writes writes,
                      RecordLocks locks)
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
    const int standIn = localLockDescriptor(fd);
    lockFd_ = standIn >= 0 ? standIn : fd;
    recordLocks_ = locks;
    path_ = path;
    recordLength_ = recordLength;
    cleared_ = clearedRecord.size() == 0 ? RecordBuffer(recordLength) : clearedRecord;
}

void RecordFile::close()
{
    if (lockFd_ >= 0 && lockFd_ != fd_)
        ::close(lockFd_);
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    lockFd_ = -1;
}

void RecordFile::requireWritable() const
{
    requireOpen();
    if (!outsideWriteGate_)
        requireWriteAllowed();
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
    offsetOf(number);
    const RecordLock lock(*this, number, 1, LockKind::Shared);
    return readUnlocked(number);
}

RecordBuffer RecordFile::readUnlocked(qint64 number) const
{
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
    const RecordLock lock(*this, first, count, LockKind::Shared);
    readAt(offset, bytes);
    std::vector<RecordBuffer> records;
    records.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        records.emplace_back(bytes.mid(qsizetype(i) * recordLength_, recordLength_));
    return records;
}

void RecordFile::requireRecordLength(const RecordBuffer& record) const
{
    if (record.size() != recordLength_)
        throw FileError(FileError::PathFileAccessError,
                        QStringLiteral("A record of %1 bytes for a file of %2-byte records")
                            .arg(record.size())
                            .arg(recordLength_));
}

void RecordFile::write(qint64 number, const RecordBuffer& record)
{
    requireWritable();
    offsetOf(number);
    requireRecordLength(record);
    const RecordLock lock(*this, number, 1, LockKind::Exclusive);
    writeUnlocked(number, record);
}

void RecordFile::writeUnlocked(qint64 number, const RecordBuffer& record)
{
    const qint64 offset = offsetOf(number);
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
    requireWritable();
    if (offset < 0 || offset + bytes.size() > recordLength_)
        throw FileError(FileError::PathFileAccessError,
                        QStringLiteral("A field of %1 bytes at %2 for a file of %3-byte records")
                            .arg(bytes.size())
                            .arg(offset)
                            .arg(recordLength_));
    offsetOf(number);
    const RecordLock lock(*this, number, 1, LockKind::Exclusive);
    if (number > recordCount()) {
        RecordBuffer record = readUnlocked(number);
        QByteArray whole = record.bytes();
        whole.replace(offset, bytes.size(), bytes);
        writeUnlocked(number, RecordBuffer(whole));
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
    requireWritable();
    offsetOf(number);
    // Read and write under one lock, so no other workstation's write falls between them.
    const RecordLock lock(*this, number, 1, LockKind::Exclusive);
    RecordBuffer record = readUnlocked(number);
    change(record);
    requireRecordLength(record);
    writeUnlocked(number, record);
}

bool RecordFile::tryLockRange(qint64 start, qint64 length, LockKind kind)
{
    requireOpen();
    bool conflict = false;
    if (setLock(lockFd_, kind == LockKind::Shared ? F_RDLCK : F_WRLCK, start, length, conflict))
        return true;
    if (conflict)
        return false;
    fail(QStringLiteral("Cannot lock"));
}

bool RecordFile::lockRange(qint64 start, qint64 length, LockKind kind, int timeoutMs)
{
    requireOpen();
    bool conflict = false;
    if (waitForLock(lockFd_, kind == LockKind::Shared ? F_RDLCK : F_WRLCK, start, length, timeoutMs,
                    conflict))
        return true;
    if (conflict)
        return false;
    fail(QStringLiteral("Cannot lock"));
}

void RecordFile::unlockRange(qint64 start, qint64 length)
{
    requireOpen();
    struct flock request = lockRequest(F_UNLCK, start, length);
    if (::fcntl(lockFd_, F_OFD_SETLK, &request) != 0)
        fail(QStringLiteral("Cannot unlock"));
}

bool RecordFile::isRangeLockedElsewhere(qint64 start, qint64 length) const
{
    requireOpen();
    // Asks whether an exclusive lock could be taken: any other holder's lock, shared or
    // exclusive, would stand in its way; this handle's own locks never do.
    struct flock request = lockRequest(F_WRLCK, start, length);
    if (::fcntl(lockFd_, F_OFD_GETLK, &request) != 0)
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
    if (::stat(nativePath(path_).constData(), &named) != 0)
        return true;
    return opened.st_dev != named.st_dev || opened.st_ino != named.st_ino;
}

void replaceFile(const QString& from, const QString& to)
{
    requireWriteAllowed();
    // The new file takes the replaced one's group and mode.
    shareAs(from, to);
    if (::rename(nativePath(from).constData(), nativePath(to).constData()) != 0)
        throw FileError(FileError::PathFileAccessError,
                        QStringLiteral("Cannot rename %1 to %2: %3")
                            .arg(from, to, QString::fromLocal8Bit(std::strerror(errno))));
    // The folder's new entry reaches the disk too, so the replacement survives a crash.
    const QByteArray folder = nativePath(QFileInfo(to).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace files
