/*
 * Turns old-lira amounts held as text into new-lira text, both in the shared value ucretmetni and
 * in the fee and price fields listed in feeSteps. The offer leads to the conversion, which walks
 * that list inside one transaction and tests every value by itself, so tables mixing old and new
 * amounts come out right. The recordsets are the program's shared ones and are left on a different
 * row afterwards.
 */
#include "data/FeeConversion.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DataFeedback.h"
#include "data/FirstRecord.h"
#include "lang/dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/RuntimeError.h"

namespace {

constexpr double oldLiraPerNewLira = 1000000.0;

// Holds the address of a shared recordset, which is looked at only when the conversion runs. A
// null second name means the table has one field to convert.
struct FeeStep {
    dao::Recordset* recordset;
    const char* fields[2];
};

// The values walked, in order; Lens is walked for its fee and, last, for its prices.
const FeeStep feeSteps[] = {
    {&rsPhysicalExam, {"Fee", nullptr}},
    {&rsOperation, {"Fee", nullptr}},
    {&rsGravidControl, {"Fee", nullptr}},
    {&rsLens, {"Fee", nullptr}},
    {&rsEcho, {"Fee", nullptr}},
    {&rsAngio, {"Fee", nullptr}},
    {&rsEfor, {"Fee", nullptr}},
    {&rsPathology, {"Fee", nullptr}},
    {&rsLensStock, {"Cost price", "Price"}},
    {&rsLens, {"Cost price", "Price"}},
};

void convertTable(dao::Recordset& table, const char* const (&fields)[2])
{
    if (!moveToFirstRecord(table))
        return;
    while (!table.AtEOF()) {
        for (const char* name : fields) {
            if (!name)
                continue;
            const QString field = QString::fromLatin1(name);
            const dao::Value value = table.Fields(field);
            if (value.isNull() || !isOldFee(value.toString()))
                continue;
            // Each field gets its own edit, so a row with one old price and one new price has just
            // the old one written.
            table.Edit();
            table.SetField(field, newFee(value.toString()));
            table.Update();
        }
        table.MoveNext();
    }
}

} // namespace

bool isOldFee(const QString& fee)
{
    const std::optional<double> regional = basic::parseNumber(fee);
    if (!regional || *regional < oldLiraPerNewLira)
        return false;
    try {
        return basic::Val(fee) >= oldLiraPerNewLira;
    } catch (const basic::RuntimeError&) {
        return false;
    }
}

// Call only after isOldFee has accepted the text, as CDbl needs a number. For example, 2500000
// becomes 2.5 and is written with two decimals.
QString newFee(const QString& oldFee)
{
    return basic::Format(basic::CDbl(oldFee) / oldLiraPerNewLira, QStringLiteral("0.00"));
}

bool ucretleridonustur()
{
    // The transaction covers the tables but not this variable, so its old text is kept for the
    // failure path.
    const QString shown = ucretmetni;
    if (isOldFee(ucretmetni))
        ucretmetni = newFee(ucretmetni);
    try {
        dao::Transaction transaction(dbCorvane, true);
        for (const FeeStep& step : feeSteps)
            convertTable(*step.recordset, step.fields);
        transaction.Commit();
        return true;
    } catch (const dao::DaoError& error) {
        // The transaction has put every value back; no recordset is left half-edited.
        for (const FeeStep& step : feeSteps) {
            // An edit begun before the failure would otherwise stay pending on a recordset that
            // other code shares.
            if (step.recordset->isOpen() && step.recordset->EditMode() != dao::EditMode::None)
                step.recordset->CancelUpdate();
        }
        ucretmetni = shown;
        dataFeedback().reportError(dilmetni(QStringLiteral("msgucretdonusturulemedi")) +
                                   QStringLiteral("\r\n") + error.message());
        return false;
    }
}

void offerFeeConversion()
{
    if (ucretmetni.contains(u'.') || !isOldFee(ucretmetni))
        return;
    if (dataFeedback().askYesNo(dilmetni(QStringLiteral("msgeskiucretler"))))
        ucretleridonustur();
}
