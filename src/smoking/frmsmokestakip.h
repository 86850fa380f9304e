#pragma once

#include "platform/controls/ElidedLabel.h"
#include "platform/ui/WindowEvents.h"

#include <QDate>
#include <QDialog>

class QPushButton;

namespace controls {
class Grid;
class Label;
} // namespace controls

// The duration of an attempt from its quit date to its result date, as the age text counts
// it: the whole years from 144 months; years and months from 25 to 143 months (the word of
// "yil"); months and days up to 24 months.
QString yhsure(QDate quit, QDate result);

// A person's earlier attempts to quit, those closed by starting a new one: each with its
// number, start, end and duration. Writing the person's name into `lblisim` fills it.
class frmsmokestakip : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmsmokestakip();

    void onLoad() override;
    void gridleretasi();

    controls::ElidedLabel* lblisim = nullptr;
    controls::Grid* MSGrid1 = nullptr;
    QPushButton* mnucik = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
