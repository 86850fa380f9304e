#include "data/StrayFiles.h"

#include "core/DatabaseHandles.h"
#include "data/MessageFiles.h"
#include "platform/files/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// The kinds of file written through a temporary copy beside them, and the copy's name.
const QRegularExpression& temporaryCopyName()
{
    static const QRegularExpression name(QStringLiteral("^.+\\.(rtf|bmp|ico|pending)\\.[A-Za-z0-9]{6}$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return name;
}

int removeTemporaryCopies(const QString& folder)
{
    int removed = 0;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (temporaryCopyName().match(name).hasMatch() && QFile::remove(QDir(folder).filePath(name)))
            ++removed;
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
    int removed = 0;
    for (const QStringList& folder : {QStringList{QStringLiteral("Documents")},
                                      QStringList{QStringLiteral("Documents"), QStringLiteral("Diseases")},
                                      QStringList{QStringLiteral("Documents"), QStringLiteral("Simples")},
                                      QStringList{QStringLiteral("Data")}})
        removed += removeTemporaryCopies(files::programPath(folder));
    if (QFile::exists(messageTempPath())) {
        // A deletion of messages at work holds the message file's lock while message.tmp
        // exists, so the file is removed only under that lock.
        const MessageFile held;
        if (QFile::exists(messageTempPath()) && QFile::remove(messageTempPath()))
            ++removed;
    }
    return removed + removeMergeCopies();
}
