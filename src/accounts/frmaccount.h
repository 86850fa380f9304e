#pragma once

#include "platform/controls/DateBox.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QFocusEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace controls {
class Label;
}

// The fee entry: books what a patient owes (a charge row of `Account`) and what was paid (a
// payment row), each with a payer. Opened by a double-click on a record window's fee box (fee
// mode: the fee goes back into that box when saved) or by the accounts window's payment button
// (payment mode: one payment row of a payer, no patient).
class frmaccount : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmaccount();

    void onLoad() override;

    // Payment mode, as the accounts window prepares it: no patient, the payer named and fixed,
    // the entry a payment, the payer's balance shown.
    void preparePayment(const QString& payer, const QString& balance, bool owing);

    // Fills the payer box from `Financier`.
    void finansorlistele();
    // Saves the entry; false when the database refused it (the user has been told).
    bool Kaydet();

    controls::ElidedLabel* lblisim = nullptr;
    controls::DateBox* dtdate = nullptr;
    QLabel* lbakiye = nullptr;
    QLabel* lblbakiye = nullptr;
    QPushButton* butcalc = nullptr;
    QLabel* lucret = nullptr;
    QLineEdit* txtucret = nullptr;
    QLabel* laciklama = nullptr;
    QLineEdit* txtaciklama = nullptr;
    QCheckBox* codendi = nullptr;
    QLabel* lodemeyiyapan = nullptr;
    QComboBox* comfinansor = nullptr;
    QLabel* lblfinansor = nullptr;
    QLabel* lodemeyialan = nullptr;
    QLineEdit* txtodemeyialan = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* butfatura = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* butiptal = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void defaultPayer();
    void enableCommands();
    void codendi_Click();
    void showLookup(QLineEdit* box);
    void List1_Click();
    void txtucret_LostFocus();
    // The fee written with two decimals as the fee box writes it, when it is a number.
    void writeFeeBox();
    void feeLeft(const QFocusEvent& event);
    void butfatura_Click();
    bool feeIsNumber() const;

    // The payment row written by the last save, for the invoice button.
    std::optional<qint64> lastPayer_;
    QLineEdit* lookupBox_ = nullptr;
};
