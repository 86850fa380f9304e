#pragma once

#include "platform/files/RecordBuffer.h"

#include <QString>
#include <functional>
#include <vector>

// A file of fixed-length records without a header, shared by the workstations: record n
// (from 1) occupies the bytes (n - 1) * length to n * length - 1. The file is opened for
// reading and writing by several processes at once; every write goes to the file at once,
// without a buffer of this process, so other workstations (on a shared folder too) read it
// next. When it also reaches the disk is chosen at the opening (`Writes`).
namespace files {

class RecordFile {
public:
    enum class Writes {
        // Each write reaches the disk before it returns: it outlasts a crash of the machine.
        Durable,
        // Each write is seen by every reader as soon as it returns, and reaches the disk when
        // the system gets to it. On a file system that only this machine reaches, every reader
        // goes through the system's one cache, which holds the write at once. On any other (a
        // network or cluster file system, or one not known to be local) the write goes on to
        // the file's server before it returns, as a durable one does, for the readers there.
        // For records that describe running processes only, which a crash of the machine
        // ends anyway.
        SeenAtOnce,
    };

    // Whether each read and write keeps other workstations' writes out while it works.
    enum class RecordLocks {
        // No lock: the caller keeps its own locks (or none).
        None,
        // Each read holds a shared lock on the records it reads, each write (and each
        // read-modify-write) an exclusive one on the records it writes, so a read never sees
        // half of another workstation's write. The locks lie on bytes of their own far past
        // any record (`recordLockStart`), so they never meet the locks a caller takes on the
        // records' ranges. A lock not had within `recordLockWaitMs` fails the step with
        // FileError PermissionDenied.
        PerRecord,
    };
    static constexpr qint64 recordLockStart = qint64(1) << 40;
    static constexpr int recordLockWaitMs = 10000;

    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens `path` (creating an empty file when it is missing) with records of
    // `recordLength` bytes. A record or part of one that lies past the end of the file
    // reads as the matching bytes of `clearedRecord` (zero bytes unless given).
    // Throws FileError when the file cannot be opened.
    void open(const QString& path, int recordLength, const RecordBuffer& clearedRecord = RecordBuffer(),
              Writes writes = Writes::Durable, RecordLocks locks = RecordLocks::None);
    // Closes the file and releases this handle's byte-range locks. Closing a closed file
    // does nothing.
    void close();
    bool isOpen() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    int recordLength() const { return recordLength_; }

    // The number of whole records in the file (a trailing partial record is not counted).
    qint64 recordCount() const;

    // Every write through this file makes the program's write gate's one call first
    // (WriteGate.h: it may wait there, and refuses in the user's words) unless the file is kept
    // outside it: the slot watch's own count, which tells the other workstations that this one
    // runs, whatever the gate refuses. A writer that locks the file's ranges itself makes the
    // call before it takes its lock, so that the write finds the gate ready.
    void keepOutsideWriteGate() { outsideWriteGate_ = true; }
    // The workstations' own records (their slots), which the slot watch's round reads and
    // which tell the others at once what this workstation holds: their writes do not wait for
    // the round, and are refused as every other once the gate refuses writes at all.
    void keepOutsideWriteGateRound() { outsideRound_ = true; }

    // Reads record `number`; bytes that the file does not hold come from the cleared record.
    RecordBuffer read(qint64 number) const;
    // Reads `count` records from `first` on, with one read of the file.
    std::vector<RecordBuffer> readRecords(qint64 first, int count) const;
    // Writes the whole record `number`; a record past the end extends the file (a gap
    // reads as zero bytes). `record` must be one record long.
    void write(qint64 number, const RecordBuffer& record);
    // Writes only `bytes` at `offset` within record `number`, leaving the record's other bytes
    // as whoever wrote them last left them; a record not wholly in the file is written whole,
    // its other bytes as read.
    void writeField(qint64 number, int offset, const QByteArray& bytes);
    // Reads the record, lets `change` set the fields it names and writes the whole record back.
    void modify(qint64 number, const std::function<void(RecordBuffer&)>& change);

    // Byte-range locks, held by this open file until unlocked or closed and released by the
    // system when the process ends. They are advisory: reading and writing ignore them.
    // Another process (or another RecordFile on the same file) sees them through
    // isRangeLockedElsewhere. A range may lie past the end of the file.
    enum class LockKind { Shared, Exclusive };
    // Takes the lock without waiting; false when another holder's lock conflicts.
    bool tryLockRange(qint64 start, qint64 length, LockKind kind);
    // Takes the lock, waiting while another holder's lock conflicts, for at most `timeoutMs`
    // milliseconds; false when the lock could not be had in that time. A length of 0 reaches
    // to any end the file may have.
    bool lockRange(qint64 start, qint64 length, LockKind kind, int timeoutMs);
    void unlockRange(qint64 start, qint64 length);
    // Whether any part of the range is locked, shared or exclusive, through another open
    // file than this one.
    bool isRangeLockedElsewhere(qint64 start, qint64 length) const;

    // Whether the path no longer names the file open here: another file was renamed over it,
    // or it was deleted. A holder that waited for a lock tests this before it works, because
    // what it locked may have been replaced meanwhile.
    bool isReplacedAtPath() const;

private:
    // The records `first` to `first + count - 1` under a record lock of `kind`, while a
    // PerRecord file; the lock is given back when the guard ends.
    class RecordLock;
    RecordBuffer readUnlocked(qint64 number) const;
    void writeUnlocked(qint64 number, const RecordBuffer& record);
    // Throws unless `record` is as long as this file's records.
    void requireRecordLength(const RecordBuffer& record) const;
    void requireOpen() const;
    // requireOpen, and the write gate's consent unless kept outside it.
    void requireWritable() const;
    // Fills `bytes` (holding the cleared records' bytes) from the file at `offset`, as far as
    // the file reaches.
    void readAt(qint64 offset, QByteArray& bytes) const;
    qint64 offsetOf(qint64 number) const;
    [[noreturn]] void fail(const QString& what) const;

    int fd_ = -1;
    // The descriptor the byte-range locks are taken on: the file's own, or the stand-in of
    // keepLocksWithinProcess.
    int lockFd_ = -1;
    RecordLocks recordLocks_ = RecordLocks::None;
    QString path_;
    int recordLength_ = 0;
    RecordBuffer cleared_;
    bool outsideWriteGate_ = false;
    bool outsideRound_ = false;
};

// Puts the file `from` in the place of `to` in one step (a rename within one folder): a reader
// of `to` finds the old file or the new one, never a mixture, also after a crash. The new file
// takes the old one's group and mode first (SharedFolder.h). Throws FileError when it cannot,
// and WritesRefused when the write gate refuses.
void replaceFile(const QString& from, const QString& to);

// The tests of a record lock's wait run out wait `ms` instead of recordLockWaitMs; 0 restores it.
void setRecordLockWaitForTest(int ms);

// For tests of a shared folder whose locks do not reach every workstation: while on, every
// RecordFile opened afterwards takes its byte-range locks on a stand-in file that only this
// process knows (one per file, so two openings in this process still see each other's locks),
// as a network mount without locking would. Off by default.
void keepLocksWithinProcess(bool on);

// Whether a file system of this type (the `f_type` of statfs) is reached by this machine
// alone, so that the system's cache is the one every reader of its files goes through.
bool isMachineLocalFileSystem(qint64 type);

} // namespace files
