#include "mainwindow/RememberedProgramFolder.h"

#include "core/BranchSettings.h"
#include "lang/dilmetni.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/MsgBox.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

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

// When a workstation last worked on the program folder: the latest change of its slot file or
// its databases, in the regional short form ("last used 28.12.2026 09:14"); "not used yet" when
// it holds none of them.
QString lastUseOf(const QString& programFolder)
{
    QDateTime last;
    for (const char* name : {"net.dat", "Corvane.mdb", "Personal.mdb"}) {
        const QFileInfo file(
            files::joinPath(programFolder, {QStringLiteral("Data"), QString::fromLatin1(name)}));
        if (file.exists() && (!last.isValid() || file.lastModified() > last))
            last = file.lastModified();
    }
    return last.isValid() ? dilmetni(QStringLiteral("msgklasorsonkullanim"))
                                .arg(QLocale::system().toString(last, QLocale::ShortFormat))
                          : dilmetni(QStringLiteral("msgklasorkullanilmadi"));
}

} // namespace

QString rememberedFolderQuestion(const QString& remembered, const QString& opened)
{
    const QString key = holdsNoDatabase(opened) ? QStringLiteral("msgbaskaprogramklasoru")
                                                : QStringLiteral("msgbaskaprogramklasoruveri");
    return dilmetni(key).arg(QDir::toNativeSeparators(remembered), QDir::toNativeSeparators(opened),
                             lastUseOf(remembered), lastUseOf(opened));
}

bool programFolderConfirmed(const QString& title)
{
    const QString remembered = branchSetting(branchsettings::programFolder).trimmed();
    const QString opened = files::programFolder();
    if (remembered.isEmpty() || realFolder(remembered) == realFolder(opened))
        return true;
    return ui::MsgBox(rememberedFolderQuestion(remembered, opened),
                      ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, title) == ui::vbYes;
}
