// The patient card's controls as loading leaves them, for the benchmarks that set the program
// against the card's own cost: its one-line boxes and lists, the notes and the age (see
// BoxValues.h). The values are those of the persons named, taken by loading each once
// through the program before the measurement.

#pragma once

#include "BoxValues.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "services/hastayiyukle.h"

#include <QComboBox>
#include <QLineEdit>
#include <vector>

namespace benchfixtures {

inline BoxValues cardValues(FrmMain& main, const std::vector<QString>& persons)
{
    BoxValues values(main, [&main](const QWidget& box) {
        return isOwnBox(box) && (qobject_cast<const QLineEdit*>(&box) || qobject_cast<const QComboBox*>(&box) ||
                                 &box == main.txtnot);
    });
    values.addLabel(main.txtyaşı);
    for (const QString& name : persons) {
        hastaadi = name;
        hastayiyukle(main);
        values.capture();
    }
    return values;
}

} // namespace benchfixtures
