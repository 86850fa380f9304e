#include "app/StartupChecks.h"

#include "app/Logo.h"
#include "core/IgnoringFailure.h"
#include "core/MainSettings.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/Windows.h"
#include "windowkit/ReminderWindows.h"
#include "windowkit/frmpass.h"

void kisitlimod()
{
    ui::Windows::get<FrmMain>().withdraw(
        {QStringLiteral("MnuSecenek"), QStringLiteral("çizgi5"), QStringLiteral("MnuPencere")},
        {QStringLiteral("muayene"), QStringLiteral("sp4")});
}

void runStartupChecks()
{
    FrmMain* main = ui::Windows::find<FrmMain>();
    if (!main || !main->isLoaded())
        return;

    const QString nopen = mainSetting(mainsettings::closeOnRefusedPassword);
    // The password is asked only when the setting is the number 1; anything else (absent, 0,
    // 2, text that is no number) does not ask.
    if (mainSettingNumber(mainsettings::openingPasswordAsked) == 1) {
        // The opening password cannot be changed from the opening prompt. The dialog belongs
        // to the splash, so it stands in front of it.
        if (askPassword(mainsettings::openingPassword, false, ui::Windows::find<Logo>()) == 0) {
            if (nopen == QLatin1String("True")) {
                // The program ends: the main window's shut-down sequence runs, no reminder
                // is shown (the closing one neither) and the main window is never shown.
                main->unloadAfterRefusedOpening();
                return;
            }
            kisitlimod();
        } else {
            sifreonayi = 0;
        }
    }
    // The reminders only read; one that fails leaves the start going.
    ignoringFailure([] { dogumgunuhatirlat(); });
    ignoringFailure([] { acilisrandevulari(); });
}
