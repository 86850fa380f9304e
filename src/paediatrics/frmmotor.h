#pragma once

#include "paediatrics/Milestones.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/controls/MenuTable.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QMenuBar;

namespace controls {
class Grid;
class Label;
} // namespace controls

// The development milestones of the person on the main window's card: sixteen motor and
// mental milestones against the months 1 to 20, each row over its fixed band of months. A
// click on a month marks it; the marks are read from the person's row of `Motor` when the
// window opens and written back when it closes, however it closes. It prints and previews
// the grid under the person's name and today's date.
class frmmotor : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmmotor();

    void onLoad() override;
    void onUnload() override;

    QMenuBar* menuBar = nullptr;
    controls::MenuSet menus;
    controls::ElidedLabel* lblisim = nullptr;
    controls::Grid* msgrid1 = nullptr;

    // Lays out and paints the empty grid.
    void gridkontrol();
    // Reads the person's marks into the month cells.
    void Kayıtoku();
    // Writes the month cells into the person's row; false, after telling the user, when the
    // row could not be written.
    bool Kayıt();
    // The person's name without its trailing "*".
    QString sisim() const;

    // The marks the month cells show.
    milestones::Marks marks() const;

    void msgrid1_Click();
    void mnuonizleme_Click();
    void mnuyazdır_Click();

private:
    void showMarks(const milestones::Marks& marks);
    void connectCommands();
};
