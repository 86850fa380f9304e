/*
 * Lets the user pick a folder, then either backs up two databases into it or only stores it as the
 * backup folder. Dir1 holds the choice: the places box, the toolbar and the stored setting all act
 * through its setPath, and its Change signal refreshes the path label and the Backup button.
 * Backup and OK read the folder from Dir1, store it in the same setting and unload the window;
 * Cancel and Esc unload it without storing.
 */
#include "windowkit/FrmSave.h"

#include "core/MainSettings.h"
#include "data/DatabaseBackup.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/files/SharedFolder.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/FolderChooser.h"
#include "windowkit/MainPictures.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/formdili.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

// Used for the pictures made and for the toolbar's icon size, so that the two stay equal.
constexpr int toolbarPictureSize = 16;

} // namespace

FrmSave::FrmSave()
{
    setObjectName(QStringLiteral("FrmSave"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(5460, 4560)));

    imlToolbarIcons = new controls::ImageList(this);
    imlToolbarIcons->setObjectName(QStringLiteral("imlToolbarIcons"));
    for (const char* key : {"dosgeri", "dosac"})
        imlToolbarIcons->Add(QString::fromLatin1(key),
                             mainPicture(QString::fromLatin1(key), toolbarPictureSize));

    // clang-format off
    controls::placeControls(this, {
        {Drive1, "Drive1", 240, 240, 2535, 315},
        {Dir1, "Dir1", 240, 600, 4335, 2115},
        {tbToolBar, "tbToolBar", 2880, 240, 2580, 330},
        {LblYdosyalar, "LblYdosyalar", 240, 2880, 2415, 255},
        {LDosyalar, "LDosyalar", 240, 3120, 2415, 495},
        {LblYdizin, "LblYdizin", 240, 3720, 3375, 255},
        {LDizin, "LDizin", 240, 3960, 3375, 255},
        {ButYedekle, "ButYedekle", 3840, 3000, 1000, 323},
        // Beside Backup, which stays in use while OK is shown.
        {ButTamam, "ButTamam", 2760, 3000, 1000, 323},
        {Butİptal, "Butİptal", 3840, 3375, 1000, 323},
        {ButYardım, "ButYardım", 3840, 3765, 1000, 323},
    });
    // clang-format on

    tbToolBar->setIconSize(QSize(toolbarPictureSize, toolbarPictureSize));
    tbToolBar->setImageList(imlToolbarIcons);
    // The first argument is the key that tbToolBar_ButtonClick compares, the last one the
    // picture's key in imlToolbarIcons. Neither is shown to the user, and a change to one has to
    // be made in both places.
    tbToolBar->AddButton(QStringLiteral("dosyaon"), controls::ButtonStyle::Default,
                         QStringLiteral("dosgeri"));
    tbToolBar->AddButton(QStringLiteral("dosyaac"), controls::ButtonStyle::Default, QStringLiteral("dosac"));

    for (QLabel* framed : {LDosyalar, LDizin}) {
        framed->setFrameShape(QFrame::Box);
        framed->setForegroundRole(QPalette::Highlight);
    }
    // Only the options window shows OK.
    ButTamam->hide();
    // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter could
    // start a backup or store the folder.
    for (QPushButton* button : {ButYedekle, ButTamam, ButYardım}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // Connected before onLoad makes its first setPath, so the label and the state of the Backup
    // button are right from the first folder on.
    connect(Dir1, &FolderList::Change, this, &FrmSave::Dir1_Change);
    connect(Drive1, &FolderPlaces::placeChosen, this, &FrmSave::Drive1_Change);
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &FrmSave::tbToolBar_ButtonClick);
    connect(ButYedekle, &QPushButton::clicked, this, &FrmSave::ButYedekle_Click);
    connect(ButTamam, &QPushButton::clicked, this, &FrmSave::ButTamam_Click);
    connect(Butİptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(ButYardım, &QPushButton::clicked, this,
            [] { showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(QStringLiteral("Yedekle"))); });
}

QString FrmSave::storedFolder()
{
    const QString stored = mainSetting(mainsettings::backupFolder);
    return stored.isEmpty() ? QDir::homePath() : stored;
}

void FrmSave::onLoad()
{
    formdili(*this);
    LDosyalar->setText(QStringLiteral("Personal.mdb\r\nCorvane.mdb"));
    const QString stored = storedFolder();
    if (Dir1->setPath(stored)) {
        // The label and the Backup button are already up to date, because setPath sent Change;
        // only the places box has to follow.
        Drive1->showPlaceOf(Dir1->path());
        return;
    }
    ui::MsgBox(stored + dilmetni(QStringLiteral("msherisilemez")), ui::vbOKOnly);
    // A failed setPath leaves the list as it was, so the root is tried when the home folder cannot
    // be listed either. The setting itself keeps the unreachable folder until Backup or OK stores
    // another one.
    if (!Dir1->setPath(QDir::homePath()))
        Dir1->setPath(QDir::rootPath());
    Drive1->showPlaceOf(Dir1->path());
}

void FrmSave::showStoredFolder()
{
    // Each setPath runs only when the one before it failed: stored folder, home folder, root. With
    // no folder stored, storedFolder already gives the home folder.
    if (!Dir1->setPath(storedFolder()) && !Dir1->setPath(QDir::homePath()))
        Dir1->setPath(QDir::rootPath());
}

// Runs after every successful setPath, whoever called it, so callers never set the label or the
// button themselves.
void FrmSave::Dir1_Change()
{
    // The working Data folder is never a backup folder, however the path leads to it.
    ButYedekle->setEnabled(!isWorkingDataFolder(Dir1->path()));
    LDizin->setText(QDir::toNativeSeparators(Dir1->path()));
}

void FrmSave::Drive1_Change(const QString& place)
{
    // On failure the list still shows the folder it had before; the message is given first, then
    // the list goes to the stored folder.
    if (Dir1->setPath(place))
        return;
    ui::MsgBox(dilmetni(QStringLiteral("msherisilemez")), ui::vbCritical, mainWindowCaption());
    showStoredFolder();
}

void FrmSave::tbToolBar_ButtonClick(const QString& key)
{
    if (key == QLatin1String("dosyaon")) {
        QDir folder(Dir1->path());
        // cdUp fails at the root, and the list then stays where it is.
        if (folder.cdUp())
            Dir1->setPath(folder.absolutePath());
    } else if (key == QLatin1String("dosyaac")) {
        const QString name =
            ui::InputBox(QStringLiteral("Yaratmak istediğiniz klasörü yazınız\r\n"), QString(), QString());
        if (name.isEmpty())
            return;
        // One new folder inside the current one. A name that is a path (a separator, "." or
        // "..") would make it elsewhere: it is refused. A name that fails (an existing file)
        // creates nothing.
        if (name.contains(u'/') || name.contains(u'\\') || name == QLatin1String(".") ||
            name == QLatin1String("..")) {
            ui::MsgBox(dilmetni(QStringLiteral("msgklasoradigecersiz")), ui::vbExclamation,
                       mainWindowCaption());
            return;
        }
        QDir folder(Dir1->path());
        // mkdir is false for a folder that already exists as well, so such a folder is neither
        // shared nor entered.
        if (folder.mkdir(name)) {
            files::shareAs(folder.filePath(name), folder.filePath(name));
            Dir1->setPath(folder.filePath(name));
        }
    }
}

void FrmSave::ButYedekle_Click()
{
    const QString folder = Dir1->path();
    // Tested again at the click: the button's state dates from the last Change, and a link in the
    // path may lead elsewhere since then.
    if (isWorkingDataFolder(folder))
        return;
    // The same two names stand in the text that onLoad gives LDosyalar; a change here has to be
    // made there too, or the dialog names other files than it backs up.
    const QStringList files{QStringLiteral("Personal.mdb"), QStringLiteral("Corvane.mdb")};
    const BackupResult done = backupDatabases(folder, files);
    // Stored whatever the result, so a failed backup also moves the setting to this folder.
    saveMainSetting(mainsettings::backupFolder, folder);
    // From here on only the local copies of the folder and the file names are used, not the
    // controls of the unloaded window.
    ui::unload(this);
    // A failure has been reported, naming each file and why; a backup made is told too.
    if (done.written)
        ui::MsgBox(dilmetni(QStringLiteral("msgyedekalindi"))
                       .arg(QDir::toNativeSeparators(folder), files.join(QStringLiteral(", "))),
                   ui::vbInformation, mainWindowCaption());
}

void FrmSave::ButTamam_Click()
{
    // No file is copied here; storedFolder gives this folder back when the dialog is next loaded.
    saveMainSetting(mainsettings::backupFolder, Dir1->path());
    ui::unload(this);
}

void FrmSave::reject()
{
    // Esc presses Cancel: close without storing anything.
    ui::unload(this);
}
