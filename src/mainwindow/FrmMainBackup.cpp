// The main window's backup, restore and file maintenance.

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/MainSettings.h"
#include "core/ProgramErrors.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseOpening.h"
#include "data/FileMaintenance.h"
#include "data/FirstRecord.h"
#include "data/OpeningFailure.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/frmdailyexam.h"
#include "mainwindow/frmexamdate.h"
#include "platform/controls/Label.h"
#include "platform/dao/DaoError.h"
#include "platform/files/FileError.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SystemEnd.h"
#include "platform/ui/Windows.h"
#include "services/DataFolderClaim.h"
#include "windowkit/DataFolderWait.h"
#include "windowkit/FrmSave.h"
#include "windowkit/frmaddfile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// The question before a working database is replaced by its copy: the file's name with the
// time each was last written, each said to be the file in use or the backup with its folder,
// then whether to replace it.
QString replaceQuestion(const QString& name, const QFileInfo& working, const QFileInfo& copy)
{
    const QString prefix = QLatin1Char('\'') + name + QStringLiteral("' ");
    const auto line = [&prefix](const QFileInfo& file, const char* key) {
        return prefix + basic::CStr(file.lastModified()) + QStringLiteral(" (") +
               dilmetni(QString::fromLatin1(key)).arg(QDir::toNativeSeparators(file.absolutePath())) +
               QLatin1Char(')');
    };
    return line(working, "msgcalisandosya") + QStringLiteral("\r\n") + line(copy, "msgyedekkopya") +
           QStringLiteral("\r\n") + dilmetni(QStringLiteral("msgdosyadegis"));
}

// The folder a restore takes the copies from: the stored backup folder; on an account that
// never made a backup, after the user was told so, the folder of the copy the user chooses.
// Empty when the user chooses none.
QString restoreFolder(const QString& title)
{
    const QString stored = mainSetting(mainsettings::backupFolder);
    if (!stored.trimmed().isEmpty())
        return stored;
    // The program ending while it asks chooses nothing.
    if (ui::MsgBox(dilmetni(QStringLiteral("msggeriyuklenecekyedekyok")), ui::vbYesNo + ui::vbQuestion, title) !=
            ui::vbYes ||
        ui::endingUnattended())
        return QString();
    ui::CommonDialog chooser;
    chooser.DialogTitle = dilmetni(QStringLiteral("yedekklasorusec"));
    chooser.Filter = QStringLiteral("Personal.mdb, Corvane.mdb|Personal.mdb;Corvane.mdb");
    chooser.InitDir = QDir::homePath();
    chooser.Flags = ui::CommonDialog::FileMustExist;
    if (!chooser.ShowOpen() || chooser.FileName.isEmpty() || ui::endingUnattended())
        return QString();
    return QFileInfo(chooser.FileName).absolutePath();
}

// Reopens the databases when it goes out of scope, however the restore ended.
class ReopenAfterwards {
public:
    ReopenAfterwards()
    {
        closeDatabases();
        // A smoking-clinic database left open would keep writing into the file replaced here.
        closeSmokeDatabase();
    }
    ~ReopenAfterwards()
    {
        ignoringFailure([] { (void)veritabanlariniac(); });
    }
    ReopenAfterwards(const ReopenAfterwards&) = delete;
    ReopenAfterwards& operator=(const ReopenAfterwards&) = delete;
};

} // namespace

void FrmMain::connectBackupAndExamLists()
{
    connect(menuItem(QStringLiteral("mnuyedekle")), &QAction::triggered, this, [this] {
        FrmSave& dialog = ui::Windows::get<FrmSave>();
        // The dialog is captioned as the item, without its access-key mark; on an account that
        // never made a backup the caption says so.
        QString caption = withoutMenuReason(menuItem(QStringLiteral("mnuyedekle"))->text()).mid(1);
        if (mainSetting(mainsettings::backupFolder).trimmed().isEmpty())
            caption += dilmetni(QStringLiteral("msgyedekalinmadi"));
        dialog.setWindowTitle(caption);
        ui::showModal(&dialog, this);
    });
    connect(menuItem(QStringLiteral("mnugeriyukle")), &QAction::triggered, this,
            &FrmMain::mnugeriyukle_Click);
    connect(menuItem(QStringLiteral("mnudosyabakimi")), &QAction::triggered, this, [] {
        // The menu's alone test was made when it opened; the last one is made under the claim,
        // which keeps every workstation that starts meanwhile out until maintenance has ended.
        const auto claim =
            claimDataFolderOrTell(DataFolderWork::FileMaintenance, QStringLiteral("msgbakimdigeristasyonlar"));
        if (claim)
            (void)dosyabakimiyap();
    });
    connect(menuItem(QStringLiteral("mnudosyaekle")), &QAction::triggered, this, [this] {
        ui::showModal(&ui::Windows::get<frmaddfile>(), this);
        // The person table may have gained its first rows, or be open anew.
        ignoringFailure([this] {
            const bool persons = tableHasRows(dbPersonal, "IDCard");
            for (const char* name : {"mnugeri", "mnuileri"})
                setItemEnabled(QString::fromLatin1(name), persons);
            for (const char* key : {"Geri", "ileri"})
                setToolbarButtonEnabled(QString::fromLatin1(key), persons);
        });
    });
    connect(menuItem(QStringLiteral("mnugünlükmuayeneler")), &QAction::triggered, this,
            [this] { ui::showModal(&ui::Windows::get<frmdailyexam>(), this); });
    connect(menuItem(QStringLiteral("mnumuayenetarihleri")), &QAction::triggered, this, [this] {
        frmexamdate& dates = ui::Windows::get<frmexamdate>();
        dates.lblisim->setText(Txtİsim->text());
        ui::showModal(&dates, this);
    });
}

void FrmMain::cikistayedekle()
{
    ignoringFailure([] { (void)exitBackup(); });
}

void FrmMain::mnugeriyukle_Click()
{
    // The files are replaced beneath every workstation that has them open: a restore waits
    // until no other one runs, as file maintenance does. The claim, taken before that test,
    // keeps out every workstation that starts during the questions until the files are
    // switched and open again.
    std::unique_ptr<DataFolderClaim> claim =
        claimDataFolderOrTell(DataFolderWork::Restore, QStringLiteral("msggeriyuklemedigeristasyonlar"));
    if (!claim)
        return;
    const QString folder = restoreFolder(windowTitle());
    if (folder.isEmpty())
        return;
    std::vector<RestoredFile> chosen;
    for (const char* file : {"Personal.mdb", "Corvane.mdb", "Smoke.mdb"}) {
        const QString name = QString::fromLatin1(file);
        const QString copy = backupCopyPath(folder, name);
        const QString working = dataPath(name);
        const QFileInfo copyInfo(copy);
        if (!copyInfo.isFile())
            continue; // nothing to restore; the two main files are reported below
        const QFileInfo workingInfo(working);
        const bool agreed =
            !workingInfo.exists() || ui::MsgBox(replaceQuestion(name, workingInfo, copyInfo),
                                                ui::vbYesNo + ui::vbQuestion, windowTitle()) == ui::vbYes;
        // The program is ending: nobody answers the rest, and no file is replaced.
        if (ui::endingUnattended()) {
            qInfo("The restore ends with the program: no file is replaced");
            return;
        }
        if (agreed)
            chosen.push_back({copy, working});
    }
    QStringList failures;
    if (!chosen.empty()) {
        const ReopenAfterwards reopen;
        // The chosen files are replaced all together, or none is.
        if (const std::exception_ptr error = programErrorOf([&] { restoreDatabaseFiles(chosen); })) {
            QString file = dataPath(QString());
            // Only the database's errors name a file; the program's other errors leave the
            // Data folder as the place of the failure.
            try {
                std::rethrow_exception(error);
            } catch (const dao::DaoError& failure) {
                if (!failure.filePath().isEmpty())
                    file = failure.filePath();
            } catch (const basic::RuntimeError&) {
            } catch (const files::FileError&) {
            } catch (const registry::SettingsError&) {
            }
            if (file.endsWith(QStringLiteral(".partial")))
                file.chop(8);
            failures << openingFailureReason(OpeningFailure::from(QDir::toNativeSeparators(file), QString(), error));
        }
    }
    // The files are switched and open again: workstations may start.
    claim.reset();
    if (!failures.isEmpty())
        ui::MsgBox(dilmetni(QStringLiteral("msggeriyuklenemedi")) + QStringLiteral("\r\n\r\n") +
                       failures.join(QStringLiteral("\r\n\r\n")),
                   ui::vbCritical, windowTitle());
    for (const char* file : {"Personal.mdb", "Corvane.mdb"}) {
        const QString copy = backupCopyPath(folder, QString::fromLatin1(file));
        if (!QFileInfo(copy).isFile())
            ui::MsgBox(QDir::toNativeSeparators(copy) + QStringLiteral("\r\n") +
                           dilmetni(QStringLiteral("msgdosyayok")),
                       ui::vbInformation, windowTitle());
    }
    // The user is told when the files are back, and which.
    if (!chosen.empty() && failures.isEmpty()) {
        QStringList restored;
        for (const RestoredFile& file : chosen)
            restored << QFileInfo(file.working).fileName();
        ui::MsgBox(dilmetni(QStringLiteral("msggeriyuklendi"))
                       .arg(QDir::toNativeSeparators(QDir(folder).absolutePath()), restored.join(QStringLiteral(", "))),
                   ui::vbInformation, windowTitle());
    }
}
