#pragma once

#include "platform/controls/DateBox.h"
#include "accounts/Amounts.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <QList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QAction;
namespace controls {
class Grid;
class Label;
} // namespace controls
namespace accounts {
struct InvoiceContent;
}

// The invoice window: a payer's open payments become an invoice, each line shown net of VAT
// with the invoice's VAT and total; saving numbers the invoice and gives its number to the
// payments in one transaction. A saved invoice is shown again with its payments; only its
// document number changes. The payer's details are written back on OK.
class frminvoice : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frminvoice();

    void onLoad() override;

    // Numbering and totals of the lines.
    void faturatopla();
    // The invoice as it prints.
    accounts::InvoiceContent content() const;

    controls::Label* lfinno = nullptr;
    controls::Label* lfatno = nullptr;
    QGroupBox* frfinansor = nullptr;
    QLabel* lodemeyiyapan = nullptr;
    QLineEdit* lblfinansor = nullptr;
    QLabel* ladres = nullptr;
    QPlainTextEdit* txtadres = nullptr;
    QLabel* ltelefon = nullptr;
    QLineEdit* txttelefon = nullptr;
    QLabel* lVD = nullptr;
    QLineEdit* txtVD = nullptr;
    QLabel* lVN = nullptr;
    QLineEdit* txtVN = nullptr;
    QLabel* ltarih = nullptr;
    controls::DateBox* txttarih = nullptr;
    QLabel* lbelgeno = nullptr;
    QLineEdit* txtbelgeno = nullptr;
    QLabel* LKDV = nullptr;
    QLineEdit* txtkdv = nullptr;
    QPushButton* butcalc = nullptr;
    controls::Grid* msgrid1 = nullptr;
    QLabel* ltkdv = nullptr;
    QLabel* lblkdv = nullptr;
    QLabel* ltoplam = nullptr;
    QLabel* lbltoplam = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* butiptal = nullptr;
    QPushButton* butfinkay = nullptr;
    QMenuBar* menuBar = nullptr;

    QAction* menuItem(const QString& name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gridkontrol();
    void loadPayer();
    void loadLines();
    void removeLine();
    void butfinkay_Click();
    void buttamam_Click();
    // Saves a new invoice; false when another workstation invoiced its payments meanwhile
    // (the user is told and that invoice is shown) or the save failed.
    bool faturakaydet();
    int vatRate() const;

    QList<accounts::Kurus> payments_; // the payment of each line, in grid order
    QString documentAtFocus_;
    QList<QAction*> items_;
};
