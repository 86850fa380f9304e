/*
 * Computes predicted spirometry values as short decimal-comma texts and judges measured texts
 * against limits. predictedValues chooses the method by age: a table of height bands below 20
 * years, equations from 20 on. Computed numbers are cut to a length rather than rounded, and
 * twoDecimalForm can read such cut texts again. Measured texts are read through measuredNumber, on
 * which ferText, belowPrediction and coLamp rest. No state is kept between calls.
 */
#include "smoking/SpirometryPredicted.h"

#include "core/TypedNumber.h"
#include "services/BirthEntry.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace spirometry {
namespace {

// One line of the table for persons under 20: value = base + slope x d.
struct Line {
    double base;
    double slope;
};

// One height band: FEV1, FVC and PEF, the PEF computed in whole numbers where marked.
struct Band {
    Line fev1;
    Line fvc;
    Line pef;
    bool wholePef;
};

// clang-format off
constexpr Band maleBands[] = {
    {{0.56, 0.02},  {0.65, 0.024}, {98, 3},    true},
    {{0.76, 0.024}, {0.89, 0.028}, {128, 3.4}, false},
    {{1, 0.028},    {1.17, 0.035}, {162, 3.9}, false},
    {{1.28, 0.033}, {1.52, 0.04},  {201, 4.6}, false},
    {{1.61, 0.039}, {1.92, 0.046}, {247, 5.1}, false},
    {{2, 0.043},    {2.38, 0.054}, {298, 5.7}, false},
    {{2.43, 0.05},  {2.92, 0.061}, {355, 6.3}, false},
    {{2.93, 0.056}, {3.53, 0.069}, {418, 7},   true},
    {{3.49, 0.062}, {4.22, 0.077}, {488, 8.7}, false},
    {{4.11, 0.062}, {4.99, 0.077}, {565, 9.7}, false},
};
// Both tables need ten rows in ascending height order, because bandCount limits the index for
// either of them.
constexpr Band femaleBands[] = {
    {{0.56, 0.019}, {0.64, 0.022}, {109, 3},   true},
    {{0.75, 0.023}, {0.86, 0.025}, {139, 3.2}, false},
    {{0.98, 0.026}, {1.11, 0.032}, {171, 3.7}, false},
    {{1.24, 0.031}, {1.43, 0.036}, {208, 4.2}, false},
    {{1.55, 0.035}, {1.79, 0.041}, {250, 4.7}, false},
    {{1.9, 0.039},  {2.2, 0.048},  {297, 5.1}, false},
    {{2.29, 0.044}, {2.68, 0.054}, {348, 5.5}, false},
    {{2.73, 0.05},  {3.22, 0.06},  {403, 5.9}, false},
    {{3.23, 0.049}, {3.82, 0.106}, {462, 6.4}, false},
    {{3.77, 0.049}, {4.88, 0.106}, {526, 6.4}, false},
};
// clang-format on

constexpr int bandCount = 10;

// `SFTcocuk`: the banded table by c = height - 90, rounded half to even.
void youngPredictions(PredictedValues& values, int sexIndex, double height)
{
    // In the default rounding mode a height of 124.5 gives 34 and 125.5 gives 36.
    const double rounded = std::nearbyint(height - 90);
    // c is a 16-bit whole number; a height beyond that range has no line of the table.
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max()) {
        values.fev1 = values.fvc = values.pef = QString();
        return;
    }
    const int c = static_cast<int>(rounded);
    // Band 0 covers c up to 10, negative values included; each later band covers ten, with d
    // running from 1 to 10, and the last also takes everything above. Height 125 gives c 35, band
    // 3 and d 5, so for sex index 1 FEV1 is 1.28 + 0.033 x 5 = 1.445, cut to "1,44".
    const int band = c <= 10 ? 0 : std::min(bandCount - 1, (c - 1) / 10);
    const int d = band == 0 ? c : c - band * 10;
    const Band& line = (sexIndex == 1 ? maleBands : femaleBands)[band];
    values.fev1 = cutNumberText(line.fev1.base + line.fev1.slope * d, 4);
    values.fvc = cutNumberText(line.fvc.base + line.fvc.slope * d, 4);
    if (line.wholePef) {
        const long whole = static_cast<long>(line.pef.base) + static_cast<long>(line.pef.slope) * d;
        // A very small height makes d strongly negative in band 0 and can push the product out of
        // the 16-bit range; PEF is then left empty.
        const bool fits = whole >= std::numeric_limits<qint16>::min() && whole <= std::numeric_limits<qint16>::max();
        values.pef = fits ? QString::number(whole).left(4) : QString();
    } else {
        values.pef = cutNumberText(line.pef.base + line.pef.slope * d, 4);
    }
}

// `SFTnormaller` from 20 years: the equations of each sex (reference heights 155 and 145 cm).
void adultPredictions(PredictedValues& values, int sexIndex, int age, double height)
{
    const double years = age - 25;
    // At age 45 and height 175, years and over are both 20: FVC is 3.9 - 0.488 + 1.142 = 4.554,
    // cut to "4,55", and PEF is 537.1, cut to "537".
    if (sexIndex == 1) {
        const double over = height - 155;
        values.fvc = cutNumberText(3.9 - 0.0244 * years + 0.0571 * over, 4);
        values.fev1 = cutNumberText(3.4 - 0.03 * years + 0.046 * over, 4);
        values.pef = cutNumberText(515 - 2.58 * years + 3.685 * over, 3);
        values.fer = cutNumberText(83 - 0.1778 * years, 4);
    } else {
        const double over = height - 145;
        values.fvc = cutNumberText(2.9 - 0.0266 * years + 0.043 * over, 4);
        values.fev1 = cutNumberText(2.5 - 0.0244 * years + 0.043 * over, 4);
        values.pef = cutNumberText(365 - 1.78 * years + 3.34 * over, 3);
        values.fer = cutNumberText(84 - 0.1778 * years, 4);
    }
}

// A label text as a number: decimal comma, a comma at its end allowed ("272,").
std::optional<double> labelNumber(QString text)
{
    text = text.trimmed();
    if (text.endsWith(u','))
        text.chop(1);
    // A point is refused before the comma is replaced by one; otherwise a text written with a
    // point would pass as a number.
    if (text.isEmpty() || text.contains(u'.'))
        return std::nullopt;
    bool ok = false;
    const double value = text.replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

QString numberText(double value)
{
    if (value == 0)
        return u"0"_s;
    return QString::number(value, 'g', 15).replace(u'.', u',');
}

// The comma and a minus sign count as characters, so 272.5 cut to four gives "272,", the form
// labelNumber accepts.
QString cutNumberText(double value, int characters)
{
    return numberText(value).left(characters);
}

QString twoDecimalForm(const QString& text)
{
    const std::optional<double> value = labelNumber(text);
    if (!value)
        return text;
    QString written = QString::number(*value, 'f', 2).replace(u'.', u',');
    // The zero before the comma is dropped: "0,5" becomes ",50" and "-0,5" becomes "-,50". Text
    // that is no number has already been returned unchanged.
    if (written.startsWith(u"0,"_s))
        written.remove(0, 1);
    else if (written.startsWith(u"-0,"_s))
        written.remove(1, 1);
    return written;
}

PredictedValues predictedValues(int sexIndex, int ageYears, std::optional<double> height)
{
    PredictedValues values;
    if (!height || *height == 0) {
        values.fvc = values.fev1 = values.pef = values.fer = QString();
        return values;
    }
    if (ageYears < 20) {
        // Below 20 the FER is fixed and depends on neither sex nor height.
        values.fer = u"85"_s;
        if (sexIndex == 0 || sexIndex == 1)
            youngPredictions(values, sexIndex, *height);
        return values;
    }
    // With any other sex index the remaining values stay as PredictedValues starts them.
    if (sexIndex == 0 || sexIndex == 1)
        adultPredictions(values, sexIndex, ageYears, *height);
    return values;
}

std::optional<double> measuredNumber(const QString& text)
{
    return readLeadingTypedNumber(text.trimmed());
}

std::optional<QString> ferText(const QString& fev1, const QString& fvc)
{
    if (fev1.isEmpty() || fvc.isEmpty())
        return std::nullopt;
    const std::optional<double> second = measuredNumber(fev1);
    const std::optional<double> volume = measuredNumber(fvc);
    if (!second || !volume || *volume == 0)
        return std::nullopt;
    return numberText(*second / *volume * 100).left(2);
}

bool belowPrediction(const QString& measured, const QString& predicted)
{
    // Unreadable text counts as 0, so an empty measurement lies below any positive prediction;
    // equal values are not below.
    return measuredNumber(measured).value_or(0) < measuredNumber(predicted).value_or(0);
}

CoLamp coLamp(const QString& coText)
{
    const double co = measuredNumber(coText).value_or(0);
    // The limits are tested from the highest down and belong to the lower colour: 20 is orange, 10
    // yellow, 6 green and 0 gives none.
    if (co > 20)
        return CoLamp::Red;
    if (co > 10)
        return CoLamp::Orange;
    if (co > 6)
        return CoLamp::Yellow;
    if (co > 0)
        return CoLamp::Green;
    return CoLamp::None;
}

std::optional<int> ageInYears(const QString& birthEntry, QDate day)
{
    const BirthEntry birth = readBirthEntry(birthEntry);
    if (birth.isYear())
        return day.year() - birth.year;
    if (!birth.isDate() || !day.isValid())
        return std::nullopt;
    // Completed months: one born on the 20th is a month older from the 20th on (from the
    // month's last day when the month is shorter).
    int months = (day.year() - birth.date.year()) * 12 + (day.month() - birth.date.month());
    // Born on 20 March 1985, a person has 239 completed months on 19 March 2005 and is 19; a day
    // later it is 240 months and 20 years.
    if (day.day() < std::min(birth.date.day(), day.daysInMonth()))
        --months;
    // A day before the birth gives a negative age rounded away from zero: -1 to -12 months are -1,
    // and -13 months are -2.
    return months >= 0 ? months / 12 : -((-months + 11) / 12);
}

} // namespace spirometry
