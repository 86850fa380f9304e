#include "mail/MailChoices.h"

#include "core/ProgramVariables.h"
#include "data/SettingFile.h"

namespace {

const QString windowName = QStringLiteral("frmwizardmail");

} // namespace

MailChoices Setkayitlarioku()
{
    MailChoices choices;
    readSettingRecord(mailSettingRecord);
    if (!isOwnSettingRecord(windowName))
        return choices;
    // The two sending ways are option buttons of one frame: choosing "to all" unchooses
    // "one per person", which stays chosen otherwise.
    choices.toAll = ayartamponu.i4 != 0;
    choices.onePerPerson = !choices.toAll;
    choices.greeting = ayartamponu.i3 != 0;
    choices.blindCopies = ayartamponu.i5 != 0;
    return choices;
}

void SetKayıtlarıyaz(const MailChoices& choices)
{
    ayartamponu.formadi = windowName;
    ayartamponu.i2 = choices.onePerPerson ? -1 : 0;
    ayartamponu.i3 = choices.greeting ? 1 : 0;
    ayartamponu.i4 = choices.toAll ? -1 : 0;
    ayartamponu.i5 = choices.blindCopies ? 1 : 0;
    writeSettingRecord(mailSettingRecord);
}
