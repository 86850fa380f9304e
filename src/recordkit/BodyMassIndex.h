#pragma once

#include <QString>
#include <optional>

// The body-mass index of a record window, from the texts of its height and weight boxes.
//
// The height is in centimetres, or in metres below 3 (then the box is rewritten in
// centimetres). Height and weight are read by the one reader of typed numbers ("1.75",
// "1,75"). The index is kilograms per square metre written in the regional number form and cut
// to five characters ("22,85"). Whenever no index can be computed (an empty box, a text that
// is not a number, a height or weight of zero or less, a height above 3 and below 100, which is
// neither metres nor centimetres) the label is emptied rather than keep an index of earlier
// numbers.
namespace recordkit {

struct BodyMassIndex {
    std::optional<QString> height; // the height box's new text, when metres became centimetres
    QString index;                 // the index label's caption; empty when none can be computed
};

BodyMassIndex bodyMassIndex(const QString& heightText, const QString& weightText);

} // namespace recordkit
