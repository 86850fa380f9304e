/*
 * Fetches the operation window only for a name that is not blank, writes the name before selecting
 * a visit, since the name fills the list that selectVisit chooses from, and shows the window last.
 */
#include "operations/OperationOpening.h"

#include "lang/dilmetni.h"
#include "operations/frmoperation.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"
#include "windowkit/MainWindowLink.h"

using namespace Qt::StringLiterals;

void openOperations(QWidget* owner, const QString& name, qint64 count)
{
    if (name.trimmed().isEmpty())
        return;
    frmoperation& window = ui::Windows::get<frmoperation>();
    window.setWindowTitle(dilmetni(u"Ameliyat"_s) + u" ("_s + mainWindowCaption() + u")"_s);
    window.lblisim->setText(name);
    if (count != 0)
        window.selectVisit(count);
    ui::showModal(&window, owner);
}
