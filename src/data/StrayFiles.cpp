#include "data/StrayFiles.h"

#include "core/DatabaseHandles.h"
#include "data/MessageFiles.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TemporaryFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>

namespace {

// The temporary copies in `folder`, and with `below` in every folder under it.
int removeTemporaryCopies(const QString& folder, bool below)
{
    int removed = 0;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System,
                         below ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        if (!entry.isSymLink() && files::isTemporaryFileName(entry.fileName()) && QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

// Files of the program's own names in Data that only a step cut short leaves: file maintenance's
// work file with its journal, and the letterhead's files of an earlier version, written under
// ".new" before they took their places.
int removeLeftWorkFiles()
{
    int removed = 0;
    for (const char* name : {"NewFile.mdb", "NewFile.mdb-journal", "Baslik.rtf.new", "Baslik.bmp.new", "Baslik.ico.new"}) {
        const QString path = dataPath(QString::fromLatin1(name));
        if (QFileInfo(path).isFile() && QFile::remove(path))
            ++removed;
    }
    return removed;
}

int removeMergeCopies()
{
    // A recorded switch still needs its copies: the opening puts them in place.
    if (QFile::exists(dataPath(QStringLiteral("FileSwitch.pending"))))
        return 0;
    int removed = 0;
    const QDir data(files::programPath({QStringLiteral("Data")}));
    const QStringList names =
        data.entryList({QStringLiteral("*.mdb.merging"), QStringLiteral("*.mdb.merging-journal")},
                       QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (QFile::remove(data.filePath(name)))
            ++removed;
    return removed;
}

} // namespace

int removeStrayFiles()
{
    int removed = removeTemporaryCopies(files::programPath({QStringLiteral("Data")}), false);
    for (const char* folder : {"Documents", "Image"})
        removed += removeTemporaryCopies(files::programPath({QString::fromLatin1(folder)}), true);
    removed += removeLeftWorkFiles();
    if (QFile::exists(messageTempPath())) {
        // A deletion of messages at work holds the message file's lock while message.tmp
        // exists, so the file is removed only under that lock.
        const MessageFile held;
        if (QFile::exists(messageTempPath()) && QFile::remove(messageTempPath()))
            ++removed;
    }
    return removed + removeMergeCopies();
}
