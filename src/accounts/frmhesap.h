#pragma once

#include "platform/controls/DateBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace controls {
class Label;
}

// The accounts window: a payer is chosen by type-ahead; its payments are booked, it is added,
// changed or deleted; its invoices are opened or a new one started with the VAT percentage
// stored; the payer's statement, the general statement and the invoice list are shown.
class frmhesap : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmhesap();

    void onLoad() override;

    void finansorlistele();
    // Stores the VAT percentage; false, and nothing stored, when the box holds no rate from 0
    // to 99 (the user is told: a text that is no number in the number reader's words).
    bool yuzdeleriyaz();

    controls::TabStrip* TabStrip1 = nullptr;
    QWidget* pozel = nullptr;
    QWidget* pgenel = nullptr;
    QComboBox* comfinansor = nullptr;
    QPushButton* butekle = nullptr;
    QPushButton* butduzen = nullptr;
    QPushButton* butsil = nullptr;
    QPushButton* butodeme = nullptr;
    QGroupBox* frfatura = nullptr;
    QComboBox* comfaturalar = nullptr;
    QPushButton* butfatura = nullptr;
    QLabel* LKDV = nullptr;
    QLineEdit* txtkdv = nullptr;
    QGroupBox* frekstre = nullptr;
    QLabel* lilk = nullptr;
    QLabel* lson = nullptr;
    controls::DateBox* dpt1 = nullptr;
    controls::DateBox* dpt2 = nullptr;
    QPushButton* butekstre = nullptr;
    controls::Label* lfinno = nullptr;
    QGroupBox* FrameG = nullptr;
    QLabel* lilkG = nullptr;
    QLabel* lsonG = nullptr;
    controls::DateBox* dpt1G = nullptr;
    controls::DateBox* dpt2G = nullptr;
    QPushButton* butekstreG = nullptr;
    QPushButton* butfaturaG = nullptr;
    QPushButton* butyardim = nullptr;
    QPushButton* butcik = nullptr;

private:
    qint64 selectedPayer() const;
    void selectExactly();
    void selectionChanged();
    int entryOf(qint64 payer) const;
    void butodeme_Click();
    void butekle_Click();
    void butduzen_Click();
    void butsil_Click();
    void butfatura_Click();
    void renameEntry(const QString& name);
};
