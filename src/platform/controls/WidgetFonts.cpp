#include "platform/controls/WidgetFonts.h"

#include "platform/print/TextMeasure.h"

#include <QFont>

namespace controls {

void useStandInFonts()
{
    const QHash<QString, QString>& standIns = printing::windowsFamilyStandIns();
    for (auto it = standIns.constBegin(); it != standIns.constEnd(); ++it)
        if (!QFont::substitutes(it.key()).contains(it.value()))
            QFont::insertSubstitution(it.key(), it.value());
}

} // namespace controls
