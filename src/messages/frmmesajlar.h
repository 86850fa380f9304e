#pragma once

#include "platform/controls/MenuTable.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QTimer;
class QWidget;

namespace controls {
class Grid;
class ImageList;
class Label;
class Toolbar;
} // namespace controls

struct ListedMessage;

// The messages window: the messages addressed to this workstation in the chosen view (all,
// today's, unread, never listed before), the text of the chosen one, which is marked read
// once it has stayed chosen for five seconds, and a look for new messages every fifteen
// seconds while the window is open. Deletes the chosen message or all of this workstation's
// messages (only while no other workstation runs), and opens the composer and the view
// settings.
class frmmesajlar : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmmesajlar();

    void onLoad() override;
    void onUnload() override;

    controls::Toolbar* Toolbar1 = nullptr;
    controls::ImageList* ImageList2 = nullptr;
    controls::Grid* msgrid1 = nullptr;
    QPlainTextEdit* txtmesaj = nullptr;
    QProgressBar* Esel = nullptr;

    // State in controls that are never shown.
    QLabel* Lmsgadres = nullptr;          // this workstation's message address
    controls::Label* lblsırano = nullptr; // record number of the chosen message; empty: none
    QRadioButton* opttümü = nullptr;
    QRadioButton* optgünlük = nullptr;
    QRadioButton* optokunmamış = nullptr;
    QRadioButton* optyeni = nullptr;
    QLabel* saat = nullptr; // the time of the last tick
    int süre = 0;           // ticks since the chosen message was chosen, 0 to 5
    int süreyenile = 0;     // ticks since the last look for new messages, 0 to 15
    QTimer* Timer1 = nullptr;

    QAction* menuItem(const QString& name) const { return menus_.item(name); }
    QMenu* menu(const QString& name) const { return menus_.menu(name); }

    // Reads the view settings into the option buttons.
    void ayarlar();
    // Empties the list and writes its header.
    void Gridoluştur();
    // Lists the messages of the current view and chooses the last.
    void Gridyaz();
    // Adds the messages never listed before at the end of the list.
    void Mesajyenile();
    // Chooses the last row.
    void Sonsırayıseç();
    // One tick of the one-second timer.
    void Timer1_Timer();

    void mnudosya_Click();
    void mnumesajyaz_Click();
    void mnumesajal_Click();
    void mnusil_Click();
    void mnutümmesajlarısil_Click();
    void mnuyardım1_Click();
    void mnuhakkında_Click();
    void Toolbar1_ButtonClick(const QString& key);

private:
    void buildMenus();
    void buildToolbar();
    void caption();
    void addRow(const ListedMessage& listed);
    void widenColumns();
    void msgrid1_SelChange();
    void lblsırano_Change();
    void setDeleteEnabled(bool enabled);

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    controls::MenuSet menus_;
};
