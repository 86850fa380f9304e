/*
 * Sets the caption and the person's name on the report window before running it modally; a blank
 * name returns before the window is fetched.
 */
#include "radiology/RadiologyOpening.h"

#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"
#include "radiology/FrmRad.h"

using namespace Qt::StringLiterals;

void openRadiology(QWidget* owner, const QString& name)
{
    if (name.trimmed().isEmpty())
        return;
    FrmRad& window = ui::Windows::get<FrmRad>();
    window.setWindowTitle(dilmetni(u"radyolojiraporu"_s));
    window.lblisim->setText(name);
    ui::showModal(&window, owner);
}
