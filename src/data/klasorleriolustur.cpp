#include "data/klasorleriolustur.h"

#include "core/ProgramVariables.h"
#include "platform/files/ProgramFolder.h"

#include <QDir>

void klasorleriolustur()
{
    QString folder = files::programFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    programyolu = folder;

    for (const char* name : {"Data", "Image", "Documents", "Documents/Diseases"})
        QDir(programyolu).mkdir(QString::fromLatin1(name));
}
