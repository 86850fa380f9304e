#pragma once

#include "platform/controls/TabStrip.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace controls {
class Label;
}

// The payer record: one row of `Financier` shown and saved, an existing payer changed or a
// new one added. OK hands back the payer's number (`finansorno`) and, when a payer was added
// or renamed, its name (`finansoradi`).
class frmfinansor : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmfinansor();

    void onLoad() override;
    void Kaydet();

    controls::Label* lfinno = nullptr;
    controls::Label* lfir = nullptr;
    controls::TabStrip* TabStrip1 = nullptr;
    QGroupBox* frfatura = nullptr;
    QLabel* lisim = nullptr;
    QLineEdit* txtfinansor = nullptr;
    QLabel* ladres = nullptr;
    QPlainTextEdit* txtadres = nullptr;
    QLabel* ltelefon = nullptr;
    QLineEdit* txttelefon = nullptr;
    QLabel* lVD = nullptr;
    QLineEdit* txtVD = nullptr;
    QLabel* lVN = nullptr;
    QLineEdit* txtVN = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* butiptal = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadPayer();
    void TabStrip1_Click();

    QString nameAtFocus_;
    QString generalName_;
};
