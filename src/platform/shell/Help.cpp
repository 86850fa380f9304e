#include "platform/shell/Help.h"

#include "platform/files/ProgramFolder.h"
#include "platform/shell/Desktop.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

namespace {

// A keyword as a file name: characters that could leave the folder or that file names
// cannot hold become "_".
QString pageNameOf(const QString& keyword)
{
    QString name = keyword.trimmed();
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    while (name.startsWith(QLatin1Char('.')))
        name.replace(0, 1, QLatin1Char('_'));
    return name + QStringLiteral(".html");
}

QString folderOf(const QString& helpFile)
{
    if (helpFile.isEmpty())
        return helpFolder();
    // The windows may build the name with Windows separators.
    const QFileInfo file(
        QDir::fromNativeSeparators(QString(helpFile).replace(QLatin1Char('\\'), QLatin1Char('/'))));
    if (file.isAbsolute())
        return file.absolutePath();
    // A bare file name lies in the help folder; a relative path starts at the program folder.
    return file.path() == QLatin1String(".") ? helpFolder()
                                             : QDir(files::programFolder()).filePath(file.path());
}

QString findIgnoringCase(const QDir& folder, const QString& fileName)
{
    const QStringList entries = folder.entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return QString();
}

} // namespace

QString helpFolder()
{
    return QDir(files::programFolder()).filePath(QStringLiteral("Help"));
}

QString helpPage(const QString& helpFile, const QString& keyword)
{
    const QDir folder(folderOf(helpFile));
    if (!keyword.trimmed().isEmpty()) {
        const QString page = findIgnoringCase(folder, pageNameOf(keyword));
        if (!page.isEmpty())
            return page;
    }
    return findIgnoringCase(folder, QStringLiteral("index.html"));
}

bool openHelp(const QString& helpFile, const QString& keyword)
{
    const QString page = helpPage(helpFile, keyword);
    return !page.isEmpty() && openDocument(page);
}

} // namespace shell
