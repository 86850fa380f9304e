/*
 * Asks which other builds are running, sorts them into refusals and warnings, and shows at most
 * one message before telling the caller whether to start.
 */
#include "mainwindow/OtherBuilds.h"

#include "core/BuildVersion.h"
#include "lang/dilmetni.h"
#include "platform/ui/MsgBox.h"
#include "services/WorkstationNames.h"
#include "services/WorkstationSlots.h"

#include <QStringList>

bool mayStartBesideOtherBuilds(const QString& caption)
{
    const std::vector<SlotHolder> others = otherBuildsRunning();
    QStringList refusals;
    QStringList warnings;
    for (const SlotHolder& other : others) {
        // An earlier version records no data layout: only a recorded one that differs refuses.
        const bool otherLayout = other.dataLayout != 0 && other.dataLayout != dataLayout();
        // All three values go into one arg call, so a percent sign inside a workstation's name is
        // not taken for a placeholder.
        const QString text = dilmetni(otherLayout ? QStringLiteral("msgbaskaveriduzeni") : QStringLiteral("msgbaskasurumcalisiyor"))
                                 .arg(workstationText(other), other.build, buildVersion());
        (otherLayout ? refusals : warnings) << text;
    }
    // One refusal decides: warnings collected beside it are not shown.
    if (!refusals.isEmpty()) {
        ui::MsgBox(refusals.join(QStringLiteral("\r\n\r\n")), ui::vbCritical, caption);
        return false;
    }
    if (!warnings.isEmpty())
        ui::MsgBox(warnings.join(QStringLiteral("\r\n\r\n")), ui::vbExclamation, caption);
    return true;
}
