#include "platform/files/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace files {

QString programFolder()
{
    const QString configured = qEnvironmentVariable("CORVANE_HOME");
    if (!configured.isEmpty())
        return QDir::cleanPath(configured);
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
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
