/*
 * Fills and empties the four prediction labels of a window and supplies the age text. All four
 * pointers must be set before clearPredicted(), which uses them unchecked.
 */
#include "smoking/PredictedLabels.h"

#include "platform/controls/Label.h"
#include "platform/runtime/RuntimeError.h"
#include "services/yashesapla.h"

namespace smoking {

void PredictedLabels::showPredicted(const spirometry::PredictedValues& values)
{
    const std::pair<controls::Label*, const std::optional<QString>*> labels[] = {
        {lblFVC, &values.fvc}, {lblFEV1, &values.fev1}, {lblPEF, &values.pef}, {lblFER, &values.fer}};
    for (const auto& [label, value] : labels)
        if (value->has_value())
            label->setText(**value);
}

void PredictedLabels::clearPredicted()
{
    for (controls::Label* label : {lblFVC, lblFEV1, lblPEF, lblFER})
        label->setText(QString());
}

QString ageAtComputationDate()
{
    // A basic::RuntimeError becomes an empty text here; other exceptions pass through to the
    // caller.
    try {
        return yashesapla();
    } catch (const basic::RuntimeError&) {
        return QString();
    }
}

} // namespace smoking
