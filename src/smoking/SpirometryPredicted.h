#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The spirometry values predicted for a person, and how a measured value is judged against
// them. One computation serves the visit window and the values window: each window brings
// its own age rule and date, and the visit window writes the results in its two-decimal form.
namespace spirometry {

// The four predicted values as label texts, each cut to its length. A value left empty here
// (std::nullopt) is not computed, and its label keeps what it shows.
struct PredictedValues {
    std::optional<QString> fvc;
    std::optional<QString> fev1;
    std::optional<QString> pef;
    std::optional<QString> fer;
};

// `SFTnormaller` and `SFTcocuk`: the predictions for the sex (the card's list index: 0 female,
// 1 male; any other index computes nothing), the age in whole years and the height in
// centimetres. A height of 0 (or none) gives four empty texts. Under 20 years the banded
// height table applies and FER is "85" whatever the sex; from 20 the equations.
PredictedValues predictedValues(int sexIndex, int ageYears, std::optional<double> height);

// A number written as the program writes numbers: decimal comma, no grouping, at most 15
// significant digits, trailing zeros dropped, a zero before the comma ("0,65", "-0,2").
QString numberText(double value);
// The first `characters` characters of numberText: digits beyond are dropped, not rounded.
QString cutNumberText(double value, int characters);
// A label's text in the "#.00" form: two decimals, no digit before the comma when the whole
// part is 0 ("3,9" is "3,90", "272," is "272,00", "0,65" is ",65"); a text that is no number,
// the empty one included, is returned unchanged.
QString twoDecimalForm(const QString& text);

// A measured value, a height or a prediction as a number: the number the text begins with,
// with either decimal separator ("172,5" and "172.5" are both 172.5); none when it begins
// with no number.
std::optional<double> measuredNumber(const QString& text);

// FER from the measured FEV1 and FVC: the first two characters of the ratio in per cent; none
// when either text is empty, is no number, or FVC is 0 (the box then keeps its text).
std::optional<QString> ferText(const QString& fev1, const QString& fvc);

// Whether a measured value lies below its prediction (each text read as measuredNumber, a
// text that is no number counting as 0): the value is then shown in red.
bool belowPrediction(const QString& measured, const QString& predicted);

// The four carbon-monoxide lamps, left to right.
enum class CoLamp { None, Green, Yellow, Orange, Red };
// The lamp the CO reading lights: above 20 red, above 10 orange, above 6 yellow, above 0
// green, none for 0, a negative reading, or a text that is no number.
CoLamp coLamp(const QString& coText);

// The whole years of the age at a date from the card's birth entry (a date or a year); none
// when the entry is neither.
std::optional<int> ageInYears(const QString& birthEntry, QDate day);

} // namespace spirometry
