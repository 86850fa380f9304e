#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The values of one smoking-cessation attempt as the values window tables and graphs them:
// its control visits in date order, the ratio FER, and the readings of the value texts.
namespace smoking {

// One control visit's measured values, as stored (texts with the decimal comma).
struct VisitValues {
    QDate date;
    QString co;
    QString fvc;
    QString fev1;
    QString pef;
    QString weight;
};

// The visits of the attempt `attempt` (`sm_num`), in ascending order of date; none for an
// attempt without visits. Opens Data/Smoke.mdb for the read and closes it again; a file that
// cannot be opened is reported by the opener and gives no visits.
std::vector<VisitValues> attemptVisits(qint64 attempt);

// The number a value text begins with, read with either decimal separator ("3,8" is 3.8,
// "12 ppm" is 12); 0 for an empty text or one that does not begin with a number.
double leadingValue(const QString& text);
// The whole text read as a decimal number with either separator; 0 for an empty text or one
// that is no number.
double decimalValue(const QString& text);

// FER as the table shows it: 100 x FEV1 / FVC written with the decimal comma and cut to its
// first two characters (3,25 and 4,00 give "81"). Empty when either value is empty, or when
// FVC reads as 0 or either is no number (the ratio is then undefined).
QString ferText(const QString& fev1, const QString& fvc);

// Whether a measured value lies below its prediction: both read as decimal values, an empty
// text or one that is no number counting as 0.
bool belowPrediction(const QString& measured, const QString& predicted);

// The colour of a CO reading by the number its text begins with: above 20 red, above 10
// orange, above 6 yellow, 0 and above green; none for a negative reading.
std::optional<QColor> coColour(const QString& co);

// The patient's birth year from the card's birth entry (a date or a year alone); none when the
// entry is neither.
std::optional<int> birthYear(const QString& birthEntry);

// The date of a visit as the graphs write it under its bar: day and month without leading
// zeros and a two-digit year ("5.3.04").
QString barDateText(QDate date);

} // namespace smoking
