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
    QString path = folder;
    for (const QString& part : parts)
        path = QDir(path).filePath(part);
    return QDir::cleanPath(path);
}

QString programPath(const QStringList& parts)
{
    return joinPath(programFolder(), parts);
}

} // namespace files
