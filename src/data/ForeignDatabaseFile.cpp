#include "data/ForeignDatabaseFile.h"

#include "lang/FailureCauseTexts.h"
#include "platform/files/NativeNames.h"
#include "platform/files/PlaceKind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace foreignfile {

namespace {

// What the path names, links followed (files::placeKindOf), a file of no bytes told apart.
State entryState(const QString& path)
{
    switch (files::placeKindOf(path)) {
    case files::PlaceKind::Missing:
        return State::Missing;
    case files::PlaceKind::DanglingLink:
        return State::DanglingLink;
    case files::PlaceKind::Folder:
        return State::Folder;
    case files::PlaceKind::Device:
        return State::NotAFile;
    case files::PlaceKind::File:
        break;
    }
    return QFileInfo(path).size() == 0 ? State::Empty : State::Readable;
}

bool anythingAt(const QString& path)
{
    struct stat entry {};
    return ::lstat(files::nativePath(path).constData(), &entry) == 0;
}

// A rollback journal holds a change still to be undone when it has bytes and its first one is
// not zero (a journal ended with its header zeroed, or cut to nothing, holds none).
bool journalHoldsChange(const QString& journal)
{
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly))
        return true; // unreadable: what it holds cannot be known, so it is taken as a change
    char first = 0;
    return file.read(&first, 1) == 1 && first != 0;
}

// What lies beside the file `path` names (the engine keeps its companions beside the file a
// link leads to, so both places are looked at).
Finding besideIt(const QString& path)
{
    QStringList bases{path};
    const QString target = QFileInfo(path).canonicalFilePath();
    if (!target.isEmpty() && QDir::cleanPath(QFileInfo(path).absoluteFilePath()) != target)
        bases << target;
    for (const QString& base : bases) {
        const QString log = base + QStringLiteral("-wal");
        if (anythingAt(log))
            return {State::LogBeside, log};
        const QString index = base + QStringLiteral("-shm");
        if (anythingAt(index))
            return {State::SharedMemoryBeside, index};
        const QString journal = base + QStringLiteral("-journal");
        const State journalState = entryState(journal);
        if (journalState == State::Readable && journalHoldsChange(journal))
            return {State::ChangeCutShort, journal};
        if (journalState != State::Readable && journalState != State::Empty && journalState != State::Missing)
            return {State::OddThingBeside, journal};
    }
    return {State::Readable, path};
}

} // namespace

Finding examine(const QString& path)
{
    // An empty file is judged by what lies beside it too: a log beside it may hold all its data.
    const State state = entryState(path);
    if (state != State::Readable && state != State::Empty)
        return {state, path};
    const Finding beside = besideIt(path);
    return beside.state == State::Readable ? Finding{state, path} : beside;
}

QByteArray identity(const QString& path)
{
    struct stat entry {};
    if (::stat(files::nativePath(path).constData(), &entry) != 0)
        return {};
    return QByteArray::number(qulonglong(entry.st_dev)) + ' ' + QByteArray::number(qulonglong(entry.st_ino)) + ' ' +
           QByteArray::number(qlonglong(entry.st_size)) + ' ' + QByteArray::number(qlonglong(entry.st_mtim.tv_sec)) +
           '.' + QByteArray::number(qlonglong(entry.st_mtim.tv_nsec)) + ' ' +
           QByteArray::number(qlonglong(entry.st_ctim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(entry.st_ctim.tv_nsec));
}

QString refusalText(const Finding& finding, const QString& path)
{
    const auto sentence = [&](FailureCause cause) { return failureCauseSentence(cause, path, finding.about); };
    switch (finding.state) {
    case State::Readable:
    case State::Missing:
        return {};
    case State::DanglingLink:
        return failureCauseSentence(FailureCause::DanglingLink, path);
    case State::Folder:
        return sentence(FailureCause::FolderInPlace);
    case State::NotAFile:
        return sentence(FailureCause::DeviceInPlace);
    case State::Empty:
        return sentence(FailureCause::EmptyFile);
    case State::LogBeside:
        return sentence(FailureCause::LogBeside);
    case State::SharedMemoryBeside:
        return sentence(FailureCause::LogIndexBeside);
    case State::ChangeCutShort:
        return sentence(FailureCause::ChangeUnderWay);
    case State::OddThingBeside:
        return sentence(FailureCause::OddThingBeside);
    case State::ChangedMeanwhile:
        return sentence(FailureCause::ChangedWhileRead);
    }
    return {};
}

} // namespace foreignfile
