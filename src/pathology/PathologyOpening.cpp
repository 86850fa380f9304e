/*
 * Turns away a blank name first, then gives the window its caption and person before the modal
 * show, so it appears with both in place.
 */
#include "pathology/PathologyOpening.h"

#include "lang/dilmetni.h"
#include "pathology/frmpathology.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"

using namespace Qt::StringLiterals;

void openPathology(QWidget* owner, const QString& name)
{
    if (name.trimmed().isEmpty())
        return;
    frmpathology& window = ui::Windows::get<frmpathology>();
    window.setWindowTitle(dilmetni(u"Patoloji Raporu"_s));
    window.lblisim->setText(name);
    ui::showModal(&window, owner);
}
