#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class FolderList;
class FolderPlaces;
class QLabel;
class QPushButton;

namespace controls {
class ImageList;
class Toolbar;
} // namespace controls

// The backup dialog: the user picks the backup folder (a place, then a folder in it) and backs
// up the person and main databases there, or, opened from the options window with its OK button
// shown, only stores the folder of the exit backup. The folder is remembered in the setting
// "BackUp" alone. Backup is offered for any folder but the working Data folder (compared by its
// real path, whatever spelling or link leads to it). The caller sets the caption.
class FrmSave : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    FrmSave();

    void onLoad() override;

    FolderPlaces* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlToolbarIcons = nullptr;
    QLabel* LblYdosyalar = nullptr;
    QLabel* LDosyalar = nullptr;
    QLabel* LblYdizin = nullptr;
    QLabel* LDizin = nullptr;
    QPushButton* ButYedekle = nullptr;
    QPushButton* ButTamam = nullptr;
    QPushButton* Butİptal = nullptr;
    QPushButton* ButYardım = nullptr;

    // The stored backup folder, or the home folder when none is stored.
    static QString storedFolder();

    void Dir1_Change();
    void Drive1_Change(const QString& place);
    void tbToolBar_ButtonClick(const QString& key);
    // Backs up Personal.mdb and Corvane.mdb into the chosen folder, stores it and closes.
    void ButYedekle_Click();
    // Stores the chosen folder and closes.
    void ButTamam_Click();

protected:
    void reject() override;

private:
    // Moves the folder list to the stored folder, or to the home folder, or to the root: the
    // dialog always shows a folder.
    void showStoredFolder();
};
