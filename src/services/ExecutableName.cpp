#include "services/ExecutableName.h"

#include "services/Editions.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

QString& startedAsForTest()
{
    static QString path;
    return path;
}

QString startedAs()
{
    if (!startedAsForTest().isNull())
        return startedAsForTest();
    // The first argument names the link as it was started; the application's file path
    // would follow the link to the one real executable.
    const QStringList arguments = QCoreApplication::arguments();
    return arguments.isEmpty() ? QString() : arguments.first();
}

} // namespace

QString executableName()
{
    // Only the last extension goes: "General Medicine.exe" is "General Medicine".
    return QFileInfo(startedAs()).completeBaseName();
}

void useProgramTitle()
{
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
}

void useEditionDesktopEntry()
{
    QGuiApplication::setDesktopFileName(desktopEntryName(editionOfExecutable(executableName())));
}

void setStartedAsForTest(const QString& path)
{
    startedAsForTest() = path;
}
