/*
 * Lets the user pick a folder: a chosen place sets the path of the folder list, whose Change
 * signal refills the file list. OK writes the result to the global secilenklasor and Cancel leaves
 * it alone, so a caller that must tell the two apart has to set a known value there first.
 */
#include "windowkit/dizinbul.h"

#include "lang/dilmetni.h"
#include "platform/files/NativeNames.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"
#include "windowkit/FolderChooser.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>

dizinbul::dizinbul()
{
    setObjectName(QStringLiteral("dizinbul"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(4965, 3240)));
    setStyleSheet(QStringLiteral("dizinbul { background: #C0C0FF; }"));

    // clang-format off
    controls::placeControls(this, {
        {Drive1, "Drive1", 240, 240, 2415, 315},
        {Dir1, "Dir1", 240, 720, 2415, 1665},
        {File1, "File1", 2760, 720, 1935, 1650},
        {butiptal, "butiptal", 240, 2760, 1215, 375},
        {buttamam, "buttamam", 3480, 2760, 1215, 375},
    });
    // clang-format on
    for (QPushButton* button : {butiptal, buttamam})
        button->setAutoDefault(false);
    // The files are for looking at only, so none can be selected.
    File1->setSelectionMode(QAbstractItemView::NoSelection);

    connect(Drive1, &FolderPlaces::placeChosen, this, [this](const QString& place) { Dir1->setPath(place); });
    connect(Dir1, &FolderList::Change, this, &dizinbul::Dir1_Change);
    connect(buttamam, &QPushButton::clicked, this, [this] {
        // The path is read before the window is unloaded and gets the platform's separators:
        // C:/Data becomes C:\Data on Windows.
        secilenklasor = QDir::toNativeSeparators(Dir1->path());
        ui::unload(this);
    });
    connect(butiptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
}

void dizinbul::onLoad()
{
    buttamam->setText(dilmetni(QStringLiteral("Tamam")));
    butiptal->setText(dilmetni(QStringLiteral("iptal")));
    // A folder opened before loading is kept; the home folder only fills an empty path.
    if (Dir1->path().isEmpty())
        Dir1->setPath(QDir::homePath());
}

void dizinbul::showFolder(const QString& folder)
{
    // The place list follows only when the folder could be opened, and takes the path the folder
    // list ended with, not the argument.
    if (Dir1->setPath(folder))
        Drive1->showPlaceOf(Dir1->path());
}

void dizinbul::Dir1_Change()
{
    // Clearing first leaves the list empty for a folder without files.
    File1->clear();
    // Every file, whatever the bytes of its name.
    for (const files::FolderEntry& entry : files::folderEntries(Dir1->path()))
        if (!entry.isFolder)
            File1->addItem(entry.name);
}
