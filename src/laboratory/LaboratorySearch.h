#pragma once

#include "laboratory/LaboratoryResults.h"

#include <QDate>
#include <QString>
#include <optional>
#include <span>
#include <vector>

// The laboratory-test search across all persons: the stored results of the current speciality
// of chosen tests whose values lie in chosen ranges, optionally within a period.
namespace laboratory {

// One criterion: a test name (compared as the database compares names, so without regard to
// case, but whole: blanks count) and the lowest and highest value as typed, both included.
// Results and bounds are read as the results window reads results and limits (numbers in the
// regional format). A bound that is empty or no number sets no bound on its side; with a
// bound, a result that is no number is not found.
struct TestCriterion {
    QString test;
    QString lowest;
    QString highest;
};

// The first and the last day of a period, both included.
struct SearchPeriod {
    QDate first;
    QDate last;
};

// The results of `speciality` that meet any of the criteria (each result once), within the
// period when one is given, in date order (results of one day in the order they were
// stored). While `leaveOutHidden`, the results of persons whose card marks them hidden are
// left out; results of names without a card stay.
std::vector<LabResult> searchResults(std::span<const TestCriterion> criteria,
                                     const std::optional<SearchPeriod>& period, int speciality,
                                     bool leaveOutHidden);

} // namespace laboratory
