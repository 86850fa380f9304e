/*
 * Each function fetches its window, shows it modally and unloads it afterwards, so control returns
 * to the caller only when the window is done with. Captions are set before the modal call because
 * that call holds the function until the window closes.
 */
#include "paediatrics/PaediatricsOpening.h"

#include "lang/dilmetni.h"
#include "paediatrics/frmmotor.h"
#include "paediatrics/frmpersantil.h"
#include "paediatrics/frmvaccin.h"
#include "platform/ui/Windows.h"

void openMilestones(QWidget* owner)
{
    frmmotor& window = ui::Windows::get<frmmotor>();
    ui::showModal(&window, owner);
    // The window may already be unloaded here, so it is checked and fetched again.
    if (ui::Windows::isLoaded<frmmotor>())
        ui::unload(&ui::Windows::get<frmmotor>());
}

void openVaccination(QWidget* owner)
{
    frmvaccin& window = ui::Windows::get<frmvaccin>();
    window.setWindowTitle(dilmetni(QStringLiteral("asi")));
    ui::showModal(&window, owner);
    if (ui::Windows::isLoaded<frmvaccin>())
        ui::unload(&ui::Windows::get<frmvaccin>());
}

void openGrowthRecord(QWidget* owner)
{
    frmpersantil& window = ui::Windows::get<frmpersantil>();
    window.setWindowTitle(dilmetni(QStringLiteral("fizikgelisme")));
    ui::showModal(&window, owner);
    if (ui::Windows::isLoaded<frmpersantil>())
        ui::unload(&ui::Windows::get<frmpersantil>());
}
