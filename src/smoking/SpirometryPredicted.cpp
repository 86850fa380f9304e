#include "smoking/SpirometryPredicted.h"

#include "core/TypedNumber.h"

#include <array>
#include <cmath>

namespace smoking {
namespace {

// One line of a table: the value at the band's lower edge and its rise per centimetre.
struct Line {
    double start;
    double slope;
};

// A band of the children's table, by the height above 90 cm.
struct Band {
    Line fev1;
    Line fvc;
    Line pef;
    bool wholePef; // the PEF is computed and written as a whole number
};

// Bands of c = height - 90: up to 10, 11-20, ..., 81-90, above 90.
// clang-format off
constexpr std::array<Band, 10> maleBands{{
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
}};
constexpr std::array<Band, 10> femaleBands{{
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
}};
// clang-format on

QString cut(double value, int characters)
{
    return clinicNumberText(value).left(characters);
}

double at(const Line& line, double d)
{
    return line.start + line.slope * d;
}

// Whole numbers with halves to the even neighbour, as the table's band number is taken.
long long roundHalfEven(double value)
{
    return static_cast<long long>(std::nearbyint(value));
}

void childValues(PredictedValues& values, bool male, double height)
{
    const long long c = roundHalfEven(height - 90);
    // The band of c: up to 10 is the first (no lower bound), then one band per ten.
    int band = 0;
    if (c > 10)
        band = c > 90 ? 9 : static_cast<int>((c - 1) / 10);
    const long long d = band == 0 ? c : c - band * 10;
    const Band& line = (male ? maleBands : femaleBands)[std::size_t(band)];
    values.fev1 = cut(at(line.fev1, double(d)), 4);
    values.fvc = cut(at(line.fvc, double(d)), 4);
    if (line.wholePef)
        values.pef = cut(double(static_cast<long long>(line.pef.start) + static_cast<long long>(line.pef.slope) * d), 4);
    else
        values.pef = cut(at(line.pef, double(d)), 4);
}

void adultValues(PredictedValues& values, bool male, int age, double height)
{
    const double a = age - 25;
    if (male) {
        values.fvc = cut(3.9 - 0.0244 * a + 0.0571 * (height - 155), 4);
        values.fev1 = cut(3.4 - 0.03 * a + 0.046 * (height - 155), 4);
        values.pef = cut(515 - 2.58 * a + 3.685 * (height - 155), 3);
        values.fer = cut(83 - 0.1778 * a, 4);
    } else {
        values.fvc = cut(2.9 - 0.0266 * a + 0.043 * (height - 145), 4);
        values.fev1 = cut(2.5 - 0.0244 * a + 0.043 * (height - 145), 4);
        values.pef = cut(365 - 1.78 * a + 3.34 * (height - 145), 3);
        values.fer = cut(84 - 0.1778 * a, 4);
    }
}

// A text with the decimal comma (or point) read as a number; a trailing separator is allowed
// ("272," is 272).
std::optional<double> labelNumber(QString text)
{
    text = text.trimmed();
    if (text.endsWith(u',') || text.endsWith(u'.'))
        text.chop(1);
    if (text.startsWith(u',') || text.startsWith(u'.'))
        text.prepend(u'0');
    else if (text.startsWith(QLatin1String("-,")) || text.startsWith(QLatin1String("-.")))
        text.insert(1, u'0');
    return readTypedNumber(text);
}

} // namespace

double heightOfText(const QString& heightText)
{
    return readLeadingTypedNumber(heightText.trimmed()).value_or(0);
}

PredictedValues predictedValues(int sexIndex, int age, const QString& heightText)
{
    PredictedValues values;
    const double height = heightOfText(heightText);
    if (height == 0) {
        values.computed = true;
        return values;
    }
    const bool known = sexIndex == int(SpirometrySex::Female) || sexIndex == int(SpirometrySex::Male);
    const bool male = sexIndex == int(SpirometrySex::Male);
    if (age < 20) {
        values.fer = QStringLiteral("85");
        if (known)
            childValues(values, male, height);
    } else if (known) {
        adultValues(values, male, age, height);
    }
    values.computed = known;
    return values;
}

QString clinicNumberText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', u',');
    return text;
}

QString twoDecimalLabelText(const QString& text)
{
    const std::optional<double> number = labelNumber(text);
    if (!number)
        return text;
    const double rounded = std::round(std::abs(*number) * 100) / 100;
    QString digits = QString::number(rounded, 'f', 2);
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    digits.replace(u'.', u',');
    return (*number < 0 && rounded != 0 ? QStringLiteral("-") : QString()) + digits;
}

} // namespace smoking
