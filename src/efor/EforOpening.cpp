#include "efor/EforOpening.h"

#include "efor/frmefor.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"

using namespace Qt::StringLiterals;

void openExerciseEcg(QWidget* owner, const QString& name)
{
    if (name.trimmed().isEmpty())
        return;
    frmefor& window = ui::Windows::get<frmefor>();
    window.setWindowTitle(dilmetni(u"Efor"_s));
    window.lblisim->setText(name);
    ui::showModal(&window, owner);
}
