#include "data/klasorleriolustur.h"

#include "core/ProgramVariables.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/SharedFolder.h"

#include <QDir>

void klasorleriolustur()
{
    QString folder = files::programFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    programyolu = folder;

    // Each folder made here is shared as the program folder is, for every account of its group.
    for (const char* name : {"Data", "Image", "Documents", "Documents/Diseases"})
        files::makeSharedFolder(programyolu + QString::fromLatin1(name));
}
