#pragma once

#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

// The view settings of the messages window: which messages it lists (all, today's, unread,
// never listed before). OK stores the choice; Cancel and the close box store nothing.
class frmayar : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmayar();

    void onLoad() override;

    QGroupBox* frgoruntulenecekmesaj = nullptr;
    QRadioButton* opttumu = nullptr;
    QRadioButton* optgunluk = nullptr;
    QRadioButton* optokunmamis = nullptr;
    QRadioButton* optyeni = nullptr;
    QPushButton* butiptal = nullptr;
    QPushButton* buttamam = nullptr;

    void buttamam_Click();
};
