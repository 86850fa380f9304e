#pragma once

#include <QString>
#include <QStringList>

// The program folder: where the program's Data, Image and Documents folders lie.
namespace files {

// The folder of the executable, or the folder named by the environment variable
// CORVANE_HOME when it is set (read at every call). No trailing separator.
QString programFolder();

// A path below the program folder from its parts, each a name or a relative path with "/"
// between folders: programPath({"Data", "setting.dat"}).
QString programPath(const QStringList& parts);

// A path below `folder` from relative parts, joined by QDir.
QString joinPath(const QString& folder, const QStringList& parts);

} // namespace files
