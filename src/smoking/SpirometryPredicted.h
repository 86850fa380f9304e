#pragma once

#include <QString>

// The spirometry values predicted for a smoker, shared by the visit window and the values
// window. Each value is a short text with the decimal comma, cut (not rounded) to the
// characters the clinic's labels hold: FVC, FEV1 and FER to 4, PEF to 3 from 20 years on and
// to 4 below. From 20 years on the predictions follow the equations of each sex (reference
// height 155 cm for men, 145 cm for women); below 20 they follow the height bands of the
// children's table, with FER fixed at "85". The age rule, the date of computation and the
// visit window's two-decimal form belong to the calling window.
namespace smoking {

// Sex as the card's sex list gives it: its position.
enum class SpirometrySex { Female = 0, Male = 1 };

struct PredictedValues {
    QString fvc;
    QString fev1;
    QString pef;
    QString fer;
    // False when the sex is neither female nor male and nothing was computed (only FER is
    // set, to "85", below 20 years): the caller's labels keep their texts for the others.
    bool computed = false;
};

// The height typed in the height box in centimetres: the number the text begins with, read
// with either decimal separator ("172,5" and "172.5" are both 172.5); 0 for an empty text or
// one that does not begin with a number.
double heightOfText(const QString& heightText);

// The four predicted texts for a person of `sexIndex` (the card's sex list position: 0
// female, 1 male, anything else computes nothing), `age` whole years and the height text.
// A height of 0 gives four empty texts (computed). Below 20 years FER is "85" whatever the
// sex.
PredictedValues predictedValues(int sexIndex, int age, const QString& heightText);

// A number written as the clinic writes numbers: decimal comma, no thousands separator, a zero
// before the comma between -1 and 1, at most 15 significant digits, trailing zeros dropped
// (537.1 is "537,1", 515 is "515").
QString clinicNumberText(double value);

// The visit window's form "#.00" of a predicted label: the text read as a number with the
// decimal comma, written with exactly two decimals and no digit before the comma when the
// whole part is 0 ("3,9" is "3,90", "272," is "272,00", "0,65" is ",65", "-0,2" is "-,20").
// A text that is no number (the empty text) stays as it is.
QString twoDecimalLabelText(const QString& text);

} // namespace smoking
