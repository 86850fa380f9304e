#include "platform/controls/WidgetFonts.h"

#include "platform/print/ProgramFonts.h"
#include "platform/print/TextMeasure.h"

#include <QApplication>
#include <QFont>

namespace controls {

void useStandInFonts()
{
    printing::useProgramFonts();
    const QHash<QString, QString>& standIns = printing::windowsFamilyStandIns();
    for (auto it = standIns.constBegin(); it != standIns.constEnd(); ++it)
        if (!QFont::substitutes(it.key()).contains(it.value()))
            QFont::insertSubstitution(it.key(), it.value());
    QFont design(QStringLiteral("MS Sans Serif"));
    design.setPointSizeF(8.25);
    if (QApplication::font() != design)
        QApplication::setFont(design);
}

} // namespace controls
