/*
 * Opens the visit window and the control calendar modally; the visit window gets its name and
 * title first, because the modal call comes last.
 */
#include "smoking/SmokingOpening.h"

#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"
#include "smoking/FrmSmokControl.h"
#include "smoking/frmsmoktakvim.h"

void openSmokingClinic(QWidget* owner, const QString& person, const QString& caption)
{
    frmsmokcontrol& window = ui::Windows::get<frmsmokcontrol>();
    window.lblisim->setText(person);
    window.setWindowTitle(caption);
    ui::showModal(&window, owner);
}

void openControlCalendar(QWidget* owner)
{
    ui::showModal(&ui::Windows::get<frmsmoktakvim>(), owner);
}
