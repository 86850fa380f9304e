/*
 * Prepares the exercise-ECG tests: a record goes into `Efor` through the cardiology fixture, and
 * the window gets its person's name once that person surely has a card.
 */
#include "support/services/ServicesFixture.h"
#include "EforFixture.h"

#include "efor/frmefor.h"
#include "platform/controls/Label.h"
#include "platform/ui/Windows.h"

using namespace Qt::StringLiterals;

namespace efortest {

qint64 addTest(const QString& name, QDate day, cardiologytest::FieldValues fields)
{
    return cardiologytest::addRecord(u"Efor"_s, name, day, fields);
}

frmefor& openEfor(const QString& name)
{
    frmefor& window = ui::Windows::get<frmefor>();
    servicestest::ensureCard(name);
    window.lblisim->setText(name);
    return window;
}

} // namespace efortest
