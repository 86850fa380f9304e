#include "data/UcretDonusumu.h"

#include "app/ProgramVariables.h"
#include "data/AnaPencereBaglantisi.h"
#include "data/DatabaseHandles.h"
#include "data/IlkKayit.h"
#include "lang/Dilmetni.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/MsgBox.h"

namespace {

constexpr double oldLiraPerNewLira = 1000000.0;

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
    if (!ilkkayitagit(table))
        return;
    while (!table.AtEOF()) {
        for (const char* name : fields) {
            if (!name)
                continue;
            const QString field = QString::fromLatin1(name);
            const dao::Value value = table.Fields(field);
            if (value.isNull() || !eskiucretmi(value.toString()))
                continue;
            table.Edit();
            table.SetField(field, yeniucret(value.toString()));
            table.Update();
        }
        table.MoveNext();
    }
}

} // namespace

bool eskiucretmi(const QString& ucret)
{
    const std::optional<double> regional = basic::parseNumber(ucret);
    if (!regional || *regional < oldLiraPerNewLira)
        return false;
    try {
        return basic::Val(ucret) >= oldLiraPerNewLira;
    } catch (const basic::RuntimeError&) {
        return false;
    }
}

QString yeniucret(const QString& eskiUcret)
{
    return basic::Format(basic::CDbl(eskiUcret) / oldLiraPerNewLira, QStringLiteral("0.00"));
}

bool ucretleridonustur()
{
    const QString shown = ucretmetni;
    if (eskiucretmi(ucretmetni))
        ucretmetni = yeniucret(ucretmetni);
    try {
        dao::Transaction transaction(dbCorvane, true);
        for (const FeeStep& step : feeSteps)
            convertTable(*step.recordset, step.fields);
        transaction.Commit();
        return true;
    } catch (const dao::DaoError& error) {
        // The transaction has put every value back; no recordset is left half-edited.
        for (const FeeStep& step : feeSteps) {
            if (step.recordset->isOpen() && step.recordset->EditMode() != dao::EditMode::None)
                step.recordset->CancelUpdate();
        }
        ucretmetni = shown;
        ui::MsgBox(dilmetni(QStringLiteral("msgucretdonusturulemedi")) + QStringLiteral("\r\n") +
                       error.message(),
                   ui::vbCritical, anapencerebasligi());
        return false;
    }
}

void eskiucretlerisor()
{
    if (ucretmetni.contains(u'.') || !eskiucretmi(ucretmetni))
        return;
    const int answer = ui::MsgBox(dilmetni(QStringLiteral("msgeskiucretler")),
                                  ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1);
    if (answer == ui::vbYes)
        ucretleridonustur();
}
