#pragma once

#include "smoking/SpirometryPredicted.h"

#include <QString>

namespace controls {
class Label;
}

// What the visit window and the values window share of the predicted spirometry values: the
// four hidden labels that hold the predictions of one visit, and the age they are computed for.
namespace smoking {

struct PredictedLabels {
    controls::Label* lblFVC = nullptr;
    controls::Label* lblFEV1 = nullptr;
    controls::Label* lblPEF = nullptr;
    controls::Label* lblFER = nullptr;

    // Writes the computed predictions; a value not computed leaves its label as it is.
    void showPredicted(const spirometry::PredictedValues& values);
    // Empties the four labels: nothing can be predicted.
    void clearPredicted();
};

// The age text of the birth entry in `dogumbilgisi` at the date in `hesaptarihi`; empty when
// the entry is neither a year nor a date, or the date is none (nothing is predicted then).
QString ageAtComputationDate();

} // namespace smoking
