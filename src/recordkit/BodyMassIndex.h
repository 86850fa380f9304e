#pragma once

#include <QString>
#include <optional>

// The body-mass index of a record window, from the texts of its height and weight boxes.
//
// The height is in centimetres, or in metres below 3 (then the box is rewritten in
// centimetres); a height above 3 and below 100 is neither and leaves the index as it is.
// Height and weight are read with either decimal separator ("1.75", "1,75"). The index is
// kilograms per square metre written in the regional number form and cut to five characters
// ("22,85"). A text that is not a number, or a height or weight of zero or less, gives no
// index: the label is emptied rather than showing a wrong one.
namespace recordkit {

struct BodyMassIndex {
    std::optional<QString> height; // the height box's new text, when metres became centimetres
    std::optional<QString> index;  // the index label's new caption; none: it keeps its text
};

BodyMassIndex bodyMassIndex(const QString& heightText, const QString& weightText);

} // namespace recordkit
