/*
 * Reads and writes name-and-text rows through the shared recordset rsMotor. Both paths position it
 * by an exact Seek on the name and then work on the row found, so each call moves the recordset's
 * current row.
 */
#include "data/MotorRows.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramErrors.h"
#include "platform/dao/Transaction.h"

namespace motorrows {

QString scheduleSizeName()
{
    return QStringLiteral("-Vaccin Grids-");
}

QString scheduleGridName()
{
    return QStringLiteral("-Vaccin Standard-");
}

bool isScheduleRowName(const QString& name)
{
    // Outer spaces and letter case are ignored, so " -VACCIN GRIDS- " counts as reserved too.
    const QString trimmed = name.trimmed();
    return trimmed.compare(scheduleSizeName(), Qt::CaseInsensitive) == 0 ||
           trimmed.compare(scheduleGridName(), Qt::CaseInsensitive) == 0;
}

std::optional<QString> readText(const QString& name)
{
    rsMotor.Seek(QStringLiteral("="), dao::Value(name));
    if (rsMotor.NoMatch())
        return std::nullopt;
    return rsMotor.Fields(QStringLiteral("motortxt")).toString();
}

void writeTexts(const std::vector<std::pair<QString, QString>>& rows)
{
    // An exception that leaves the loop skips Commit, so the rows already updated are given up
    // with the transaction.
    dao::Transaction transaction(dbCorvane);
    for (const auto& row : rows) {
        // Named, not bound: a lambda of Clang before 16 cannot capture a structured binding.
        const auto& name = row.first;
        const auto& text = row.second;
        rsMotor.Seek(QStringLiteral("="), dao::Value(name));
        if (rsMotor.NoMatch())
            rsMotor.AddNew();
        else
            rsMotor.Edit();
        // The error is held instead of thrown at once, so the pending edit can be cancelled before
        // the caller gets the same error.
        if (const std::exception_ptr refused = programErrorOf([&] {
                rsMotor.SetField(QStringLiteral("Name"), dao::Value(name));
                rsMotor.SetField(QStringLiteral("motortxt"), dao::Value(text));
                rsMotor.Update();
            })) {
            // A refused row leaves the table as it was, without a pending edit.
            if (rsMotor.EditMode() != dao::EditMode::None)
                rsMotor.CancelUpdate();
            std::rethrow_exception(refused);
        }
    }
    transaction.Commit();
}

} // namespace motorrows
