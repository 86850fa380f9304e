#include "mainwindow/RememberedProgramFolder.h"

#include "core/BranchSettings.h"
#include "lang/dilmetni.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/MsgBox.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A folder as the file system finds it, links followed, so two names of one folder agree.
QString realFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
}

bool holdsNoDatabase(const QString& programFolder)
{
    for (const char* name : {"Corvane.mdb", "Personal.mdb"})
        if (QFileInfo::exists(files::joinPath(programFolder, {QStringLiteral("Data"), QString::fromLatin1(name)})))
            return false;
    return true;
}

} // namespace

bool programFolderConfirmed(const QString& title)
{
    const QString remembered = branchSetting(branchsettings::programFolder).trimmed();
    const QString opened = files::programFolder();
    if (remembered.isEmpty() || realFolder(remembered) == realFolder(opened) || !holdsNoDatabase(opened))
        return true;
    const QString text = dilmetni(QStringLiteral("msgbaskaprogramklasoru"))
                             .arg(QDir::toNativeSeparators(remembered), QDir::toNativeSeparators(opened));
    return ui::MsgBox(text, ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, title) == ui::vbYes;
}
