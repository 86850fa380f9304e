/*
 * Sets up the pregnancy window or the expected-births list and shows it modally over its owner.
 */
#include "pregnancy/PregnancyOpening.h"

#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"
#include "pregnancy/FrmGravid.h"
#include "pregnancy/frmsearchgrav.h"

void openPregnancyWindow(QWidget* owner, const QString& name, bool captioned)
{
    FrmGravid& window = ui::Windows::get<FrmGravid>();
    if (captioned)
        window.setWindowTitle(dilmetni(QStringLiteral("gebetakip")));
    window.lblisim->setText(name);
    ui::showModal(&window, owner);
    // The window may already have been unloaded while it was shown, so it is looked up again
    // instead of using the earlier reference.
    if (ui::Windows::isLoaded<FrmGravid>())
        ui::unload(&ui::Windows::get<FrmGravid>());
}

void openExpectedBirths(QWidget* owner)
{
    frmsearchgrav& list = ui::Windows::get<frmsearchgrav>();
    list.setWindowTitle(dilmetni(QStringLiteral("Beklenen Doğum")));
    ui::showModal(&list, owner);
}
