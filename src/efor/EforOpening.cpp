/*
 * Opens the exercise-ECG window for a named person. The name has to be written before a test is
 * selected, because writing it takes the person up and brings the test dates.
 */
#include "efor/EforOpening.h"

#include "efor/frmefor.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"

using namespace Qt::StringLiterals;

void openExerciseEcg(QWidget* owner, const QString& name, qint64 count)
{
    if (name.trimmed().isEmpty())
        return;
    frmefor& window = ui::Windows::get<frmefor>();
    window.setWindowTitle(dilmetni(u"Efor"_s));
    window.lblisim->setText(name);
    if (count != 0)
        window.selectVisit(count);
    ui::showModal(&window, owner);
}
