#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QTableWidget;

// The expected-births list: every pregnancy without an outcome with its expected delivery
// date, earliest first, the dates already past in red. A double-click makes the row's person
// current and opens the pregnancy window for that person. The list is built once, when the
// window loads.
class frmsearchgrav : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmsearchgrav();

    void onLoad() override;

    // The header row and the column widths.
    void Grid1kontrol();
    // Fills the grid with the expected births.
    void Gridleriyaz();
    // Opens the pregnancy window for the person of the current row.
    void msgrid1_DblClick();
    void ButYardım_Click();

    QTableWidget* msgrid1 = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* ButTamam = nullptr;
    QListWidget* Lstönlist = nullptr;
};
