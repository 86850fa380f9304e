/*
 * Shows a list with a single OK button in a fixed-size dialog; nothing here fills ListBD, its rows
 * are put in from outside.
 */
#include "windowkit/Frmbirthday.h"

#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"
#include "windowkit/formdili.h"

#include <QPushButton>

Frmbirthday::Frmbirthday()
{
    setObjectName(QStringLiteral("Frmbirthday"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(3660, 2310)));

    // clang-format off
    controls::placeControls(this, {
        {ListBD, "ListBD", 120, 120, 3255, 1575},
        {ButTamam, "ButTamam", 2040, 1800, 1215, 375},
    });
    // clang-format on

    ButTamam->setDefault(true);
    connect(ButTamam, &QPushButton::clicked, this, [this] { ui::unload(this); });
}

void Frmbirthday::onLoad()
{
    formdili(*this);
}

// Going through the button gives Esc and OK the same end, ui::unload; QDialog's own reject would
// only hide the window.
void Frmbirthday::reject()
{
    // Esc presses OK.
    ButTamam->click();
}
