#pragma once

#include <QDate>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// The fee window `frmaccount` as the record windows use it: a double-click on a record's fee
// box opens it with the record's description, date, doctor, person and fee; a fee confirmed
// there comes back into that box, a cancel leaves the box as it was.
//
// The confirmed fee (`girilenucret`, with `feeConfirmed`) belongs to the record it was typed
// for: it is taken once, and forgotten whenever a window takes up another person or another
// record, so it never reaches another patient's record.
namespace recordkit {

// What the fee window is opened with.
struct FeeRequest {
    QString description; // `txtaciklama`
    QDate date;          // `dtdate`
    QString receiver;    // `txtodemeyialan`: who receives the payment
    QString person;      // `lblisim`
    QString fee;         // `txtucret`
};

// The fee window registers how it is shown modally over a window; until it exists no fee
// window opens and a double-click on a fee box does nothing.
using FeeWindowOpener = std::function<void(QWidget& owner, const FeeRequest& request)>;
void setFeeWindowOpener(FeeWindowOpener opener);
bool feeWindowAvailable();

// Forgets a fee confirmed earlier (another person, another record).
void forgetConfirmedFee();
// Puts a fee confirmed in the fee window into the box, then forgets it.
void takeConfirmedFee(QLineEdit& box);
// Opens the fee window for the record and puts a fee confirmed there into the box.
void enterFee(QWidget& owner, const FeeRequest& request, QLineEdit& box);

// The description of a fee entry: a window's caption up to its first "(".
QString feeDescription(const QString& caption);

} // namespace recordkit
