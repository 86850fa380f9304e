#pragma once

#include "growth/GrowthReferenceValues.h"

#include <span>

// The curves of the growth charts from birth to 18 years: the 3rd, 50th and 97th percentiles
// of height (centimetres) and weight (grams) of girls and boys every quarter year. They are
// finer than the reference panel's tables and are drawn on the charts only.
namespace growth {

struct CurveRow {
    double years = 0;
    double p3 = 0;
    double p50 = 0;
    double p97 = 0;

    double value(Percentile percentile) const
    {
        switch (percentile) {
        case Percentile::P3:
            return p3;
        case Percentile::P50:
            return p50;
        case Percentile::P97:
            return p97;
        }
        return p50;
    }
};

// 73 rows each, from 0 to 18 years a quarter year apart.
std::span<const CurveRow> heightCurves18(Sex sex);
std::span<const CurveRow> weightCurves18(Sex sex);

} // namespace growth
