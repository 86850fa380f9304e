#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class FolderList;
class FolderPlaces;
class QListWidget;
class QPushButton;

// The folder picker of the merge window: a place, its folders and the open folder's files (to
// look at only). OK hands back the open folder in `secilenklasor`. The caller sets the
// title.
class dizinbul : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    dizinbul();
    void onLoad() override;

    FolderPlaces* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QPushButton* butiptal = nullptr;
    QPushButton* buttamam = nullptr;

    // Opens `folder` when it exists; otherwise the picker stays where it is.
    void showFolder(const QString& folder);
private:
    void Dir1_Change();
};

// The folder handed to the picker and handed back by it: OK puts the open folder there, Cancel
// leaves the caller's text.
inline QString secilenklasor;
