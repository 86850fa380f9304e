/*
 * Carries a fee from a modal window back into the box it was asked for, through the shared
 * variables `girilenucret` and `feeConfirmed`. The window is reached through a registered
 * function, so this code does not depend on its class.
 */
#include "recordkit/FeeEntry.h"

#include "core/ProgramVariables.h"

#include <QLineEdit>

namespace recordkit {

namespace {

FeeWindowOpener& registeredOpener()
{
    static FeeWindowOpener opener;
    return opener;
}

} // namespace

void setFeeWindowOpener(FeeWindowOpener opener)
{
    registeredOpener() = std::move(opener);
}

bool feeWindowAvailable()
{
    return static_cast<bool>(registeredOpener());
}

void forgetConfirmedFee()
{
    girilenucret.clear();
    feeConfirmed = false;
}

void takeConfirmedFee(QLineEdit& box)
{
    if (feeConfirmed)
        box.setText(girilenucret);
    forgetConfirmedFee();
}

void enterFee(QWidget& owner, const FeeRequest& request, QLineEdit& box)
{
    if (!feeWindowAvailable())
        return;
    // Clears an earlier confirmation first; otherwise a cancelled window would put the old fee
    // into this box.
    forgetConfirmedFee();
    registeredOpener()(owner, request);
    takeConfirmedFee(box);
}

QString feeDescription(const QString& caption)
{
    // A blank before the bracket stays: "Visit (new)" gives "Visit ".
    const qsizetype bracket = caption.indexOf(QLatin1Char('('));
    return bracket < 0 ? caption : caption.left(bracket);
}

} // namespace recordkit
