#pragma once

#include <QString>
#include <QStringList>

// The program folder: where the program's Data, Image and Documents folders lie.
namespace files {

// The folder named by the environment variable CORVANE_HOME when it is set (read at every
// call: a clinic's shared folder, which every workstation names), else the program folder of
// the executable's folder (folderForExecutableIn, decided once a run). No trailing separator.
QString programFolder();

// The program folder of an executable in `executableFolder` when CORVANE_HOME is not set: that
// folder when it can be written and is no installed program's folder (isInstalledProgramFolder:
// a program unpacked or built in a folder of its own), else the user's data folder of the
// program (~/.local/share/Corvane, the "Corvane" folder of the user's data folder), made when
// missing, so an installed program keeps its Data and Documents there for every user, root too.
// Every edition's link shares it.
QString folderForExecutableIn(const QString& executableFolder);

// Whether the folder, its links followed, is /usr or lies below it.
bool isUnderUsr(const QString& executableFolder);

// Whether the folder, its links followed, is an installed program's: under /usr, or the
// folder an install lays the program in under any prefix, <prefix>/lib/corvane.
bool isInstalledProgramFolder(const QString& executableFolder);

// A path below the program folder from its parts, each a name or a relative path with "/"
// between folders: programPath({"Data", "setting.dat"}).
QString programPath(const QStringList& parts);

// A path below `folder` from relative parts, joined by QDir.
QString joinPath(const QString& folder, const QStringList& parts);

} // namespace files
