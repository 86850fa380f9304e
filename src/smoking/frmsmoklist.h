#pragma once

#include "platform/controls/MenuTable.h"
#include "platform/controls/TabStrip.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <QSet>
#include <QString>

class QComboBox;
class QFrame;
class QMenuBar;
class QPushButton;
class QRadioButton;
struct GridPrintout;

namespace controls {
class Grid;
class ImageList;
class Label;
class Toolbar;
} // namespace controls

namespace smoking {
class FollowUpFeed;
}

// The follow-up window of the smoking clinic: one grid whose content follows the tab chosen,
// the attempts due for a control within the day window, the concluded attempts (all, the
// successful or the failed ones), the attempts that dropped out, and the participation or the
// outcome statistics. A name list shows its first rows at once and the rest a slice at a time
// while the window is idle (FollowUpFeed.h). The grid prints and previews every row; a double-click on
// a listed person makes that person current and opens the visit window.
class frmsmoklist : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmsmoklist();
    ~frmsmoklist() override;

    void onLoad() override;
    void onUnload() override;

    // --- The grid's contents ------------------------------------------------------------
    void Listeleriyaz();   // the due-control list, for the day window of `Combo1`
    void sonuclist();      // the concluded attempts, less those whose result is `Lson`'s
    void takciklist();     // the dropped-out attempts
    void istatistik();     // the participation statistics
    void istsonuclanan();  // the outcome statistics
    // The persons whose rows the name lists leave out: the hidden persons while the lock is
    // closed, none while it is open.
    QSet<QString> gizlilerisil() const;

    // --- Commands -----------------------------------------------------------------------
    void TabStrip1_Click();
    void msgrid2_DblClick();
    // The grid as its printout and preview put it on the page: every cell as it stands.
    GridPrintout gridPrintout();

    QAction* menuItem(const QString& name) const { return menus_.item(name); }

    controls::Toolbar* tbToolBar = nullptr;
    controls::ImageList* imlToolbarIcons = nullptr;
    controls::TabStrip* TabStrip1 = nullptr;
    QFrame* frkontrol = nullptr;
    controls::Label* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    controls::Label* Label2 = nullptr;
    controls::Label* Label3 = nullptr;
    QFrame* Fristatistik = nullptr;
    QRadioButton* Optumu1 = nullptr;
    QRadioButton* Opsonuclanan = nullptr;
    QFrame* frsonuc = nullptr;
    QRadioButton* optum = nullptr;
    QRadioButton* Opbasarili = nullptr;
    QRadioButton* Opbasarisiz = nullptr;
    controls::Label* Lson = nullptr;
    controls::Grid* msgrid2 = nullptr;
    QPushButton* butcik = nullptr;
    ui::CommonDialog dlgCommonDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void connectEvents();
    void tbToolBar_ButtonClick(const QString& key);
    void setListLabelHot(bool hot);
    void keepTextsReadable();
    void showFrame(QFrame* frame);

    // Feeds the name lists into the grid a slice at a time.
    smoking::FollowUpFeed* feed_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    controls::MenuSet menus_;
};
