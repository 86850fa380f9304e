#include "data/ForeignDatabaseFile.h"

#include "lang/dilmetni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace foreignfile {

namespace {

// What the path names, links followed; a link whose target is missing is told apart from
// nothing at all.
State entryState(const QString& path)
{
    struct stat entry {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &entry) != 0)
        return State::Missing;
    if (::stat(name.constData(), &entry) != 0)
        return S_ISLNK(entry.st_mode) ? State::DanglingLink : State::Missing;
    if (S_ISDIR(entry.st_mode))
        return State::Folder;
    if (!S_ISREG(entry.st_mode))
        return State::NotAFile;
    return entry.st_size == 0 ? State::Empty : State::Readable;
}

bool anythingAt(const QString& path)
{
    struct stat entry {};
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0;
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
    if (::stat(QFile::encodeName(path).constData(), &entry) != 0)
        return {};
    return QByteArray::number(qulonglong(entry.st_dev)) + ' ' + QByteArray::number(qulonglong(entry.st_ino)) + ' ' +
           QByteArray::number(qlonglong(entry.st_size)) + ' ' + QByteArray::number(qlonglong(entry.st_mtim.tv_sec)) +
           '.' + QByteArray::number(qlonglong(entry.st_mtim.tv_nsec)) + ' ' +
           QByteArray::number(qlonglong(entry.st_ctim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(entry.st_ctim.tv_nsec));
}

QString refusalText(const Finding& finding, const QString& path)
{
    const char* key = nullptr;
    switch (finding.state) {
    case State::Readable:
    case State::Missing:
        return {};
    case State::DanglingLink:
        key = "msgyabancidosyakopukbag";
        break;
    case State::Folder:
        key = "msgyabancidosyaklasor";
        break;
    case State::NotAFile:
        key = "msgyabancidosyaaygit";
        break;
    case State::Empty:
        key = "msgyabancidosyabos";
        break;
    case State::LogBeside:
        key = "msgyabancidosyawal";
        break;
    case State::SharedMemoryBeside:
        key = "msgyabancidosyashm";
        break;
    case State::ChangeCutShort:
        key = "msgyabancidosyayarimdegisiklik";
        break;
    case State::OddThingBeside:
        key = "msgyabancidosyayanindatuhaf";
        break;
    case State::ChangedMeanwhile:
        key = "msgyabancidosyadegisti";
        break;
    }
    // %1 the file, %2 what lies beside it, %3 where a link leads; each sentence names those it needs.
    const QString places[] = {QDir::toNativeSeparators(path), QDir::toNativeSeparators(finding.about),
                              QDir::toNativeSeparators(QFileInfo(path).symLinkTarget())};
    const QString sentence = dilmetni(QString::fromLatin1(key));
    QString text;
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        const QChar digit = i + 1 < sentence.size() ? sentence.at(i + 1) : QChar();
        if (sentence.at(i) == u'%' && digit >= u'1' && digit <= u'3') {
            text += places[digit.unicode() - u'1'];
            ++i;
        } else {
            text += sentence.at(i);
        }
    }
    return text;
}

} // namespace foreignfile
