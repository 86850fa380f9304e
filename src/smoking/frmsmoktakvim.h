#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTimer;

namespace controls {
class Grid;
} // namespace controls

// The clinic's control calendar: how many control visits the programme has and the days
// after each until the next one. The grid is a working copy of `interval`; OK rewrites it.
class frmsmoktakvim : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmsmoktakvim();

    void onLoad() override;

    void takvimlistele();
    void gridkontrol();
    // Writes the grid; false (told) when nothing was written.
    bool kayit();
    void txtks_LostFocus();
    void MSGrid1_DblClick();
    void Timer1_Timer();
    // The day texts of the control rows joined.
    QString dayTexts() const;

    QLineEdit* txtks = nullptr;
    controls::Grid* MSGrid1 = nullptr;
    QLineEdit* txtgrid1 = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* butiptal = nullptr;
    QTimer* Timer1 = nullptr;
    QString gridTag; // the snapshot of the day texts

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void renumber();
};
