/*
 * Fills and shows the accounts windows, and runs a booking's writes in one transaction. Each
 * window is fetched by its type from ui::Windows, gets its values through its controls and is then
 * shown modally over the owner. The payer record hands its result back through the shared variable
 * `finansorno`.
 */
#include "accounts/AccountsOpening.h"

#include "accounts/frmaccount.h"
#include "accounts/AccountBook.h"
#include "accounts/frmcalc.h"
#include "accounts/frmfinansor.h"
#include "accounts/frmhesap.h"
#include "accounts/frminvoice.h"
#include "core/DatabaseHandles.h"
#include "core/MainSettings.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Transaction.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "recordkit/FeeEntry.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/frmpass.h"

#include <QDateEdit>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace accounts {

void registerFeeWindow()
{
    recordkit::setFeeWindowOpener([](QWidget& owner, const recordkit::FeeRequest& request) {
        frmaccount& fee = ui::Windows::get<frmaccount>();
        fee.txtaciklama->setText(request.description);
        fee.dtdate->setDate(request.date);
        fee.txtodemeyialan->setText(request.receiver);
        fee.lblisim->setText(request.person);
        fee.txtucret->setText(request.fee);
        ui::showModal(&fee, &owner);
    });
}

void openAccounts(QWidget& owner)
{
    // Every setting other than "0", an empty one included, leads to the password question, and any
    // answer but 1 leaves the window closed.
    if (mainSetting(mainsettings::accountsPasswordAsked) != u"0"_s &&
        askPassword(mainsettings::accountsPassword, true, &owner) != 1)
        return;
    ui::showModal(&ui::Windows::get<frmhesap>(), &owner);
}

void openInvoice(QWidget& owner, std::optional<qint64> payer, qint64 invoice)
{
    frminvoice& window = ui::Windows::get<frminvoice>();
    if (payer)
        window.lfinno->setText(QString::number(*payer));
    window.lfatno->setText(QString::number(invoice));
    ui::showModal(&window, &owner);
}

QString openPayerRecord(QWidget& owner, const QString& caption, const QString& company)
{
    // The variable is shared, so it is emptied first; otherwise a cancelled window would return
    // the number left by an earlier one.
    finansorno.clear();
    frmfinansor& record = ui::Windows::get<frmfinansor>();
    record.setWindowTitle(caption);
    record.txtfinansor->setText(company);
    record.lfir->setText(company);
    if (const std::optional<qint64> payer = personalBook().payerNamed(company))
        record.lfinno->setText(QString::number(*payer));
    ui::showModal(&record, &owner);
    return finansorno;
}

void openCalculator(QWidget& owner)
{
    ui::showModal(&ui::Windows::get<frmcalc>(), &owner);
}

bool bookingSaved(const std::function<void()>& writes)
{
    try {
        // When `writes` throws, Commit is never reached. Only a DaoError is turned into the
        // message and false; any other exception goes on to the caller.
        dao::Transaction transaction(dbPersonal);
        writes();
        transaction.Commit();
        return true;
    } catch (const dao::DaoError&) {
        ui::MsgBox(dilmetni(u"msgkayitkaydedilemedi"_s), ui::vbExclamation, mainWindowCaption());
        return false;
    }
}

} // namespace accounts
