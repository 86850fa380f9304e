#include "platform/files/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace files {

namespace {

QString executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

} // namespace

namespace {

// The folder's path with its links followed (as given, cleaned, when it does not exist).
QString realPath(const QString& path)
{
    const QFileInfo folder(path);
    return folder.exists() ? folder.canonicalFilePath() : QDir::cleanPath(folder.absoluteFilePath());
}

} // namespace

bool isUnderUsr(const QString& executableFolder)
{
    const QString real = realPath(executableFolder);
    return real == QLatin1String("/usr") || real.startsWith(QLatin1String("/usr/"));
}

bool isInstalledProgramFolder(const QString& executableFolder)
{
    return isUnderUsr(executableFolder) || realPath(executableFolder).endsWith(QLatin1String("/lib/corvane"));
}

QString folderForExecutableIn(const QString& executableFolder)
{
    const QFileInfo folder(executableFolder);
    // An installed program's folder (under /usr, or the install's <prefix>/lib/corvane under any
    // prefix) belongs to the installed program, which its removal takes away: the clinic's data
    // is never kept there, even by root, who may write in it.
    if (folder.isDir() && folder.isWritable() && !isInstalledProgramFolder(executableFolder))
        return QDir::cleanPath(executableFolder);
    // The data folder of the application "Corvane" whatever the edition's link is called (the
    // application's own name is the link's), so every edition finds the same Data folder.
    const QString own = QDir::cleanPath(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Corvane"));
    QDir().mkpath(own);
    return own;
}

QString programFolder()
{
    const QString configured = qEnvironmentVariable("CORVANE_HOME");
    if (!configured.isEmpty())
        return QDir::cleanPath(configured);
    // The executable stays where it is for the run; whether its folder can be written is asked
    // once, not at every path the file procedures join.
    static const QString own = folderForExecutableIn(executableFolder());
    return own;
}

QString joinPath(const QString& folder, const QStringList& parts)
{
    // As QDir::filePath part by part (an absolute part starts afresh), without building a
    // QDir for each: file procedures join paths on every read and write.
    QString path = folder;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        if (path.isEmpty() || QDir::isAbsolutePath(part)) {
            path = part;
            continue;
        }
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += part;
    }
    return QDir::cleanPath(path);
}

QString programPath(const QStringList& parts)
{
    return joinPath(programFolder(), parts);
}

} // namespace files
