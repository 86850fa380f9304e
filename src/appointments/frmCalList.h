#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class PopupDayChooser;
class QAction;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
namespace controls {
class Grid;
}

// The call list: the reminders of the day chosen on the pop-up calendar, by default today's
// not yet called, sorted by name, the called ones in the workspace colour. From a reminder the
// user records the outcome of the call ("Ara..." or a double-click), reads its detail, or
// deletes it after a question. The list is read again whenever the day or the filter changes,
// after a deletion and each time the window becomes active.
class frmCalList : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmCalList();

    void onLoad() override;
    void onActivate() override;

    QMenuBar* menuBar = nullptr;
    QMenu* mnuduzen = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnudetay = nullptr;
    QAction* mnusil = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblDate = nullptr;
    QPushButton* btnDate = nullptr;
    QCalendarWidget* dtRem = nullptr;
    QComboBox* Combo1 = nullptr;
    controls::Grid* msgrid1 = nullptr;
    QLabel* lblId = nullptr;
    QPushButton* btnOK = nullptr;
    PopupDayChooser* dayChooser = nullptr;

    void listRemAra();
    void mnuOpen_Click();
    void mnudetay_Click();
    void mnusil_Click();
    // Selects the grid's row, as a click on it does.
    void selectRow(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setSelectedId(qint64 id);
    qint64 selectedId() const;
};
