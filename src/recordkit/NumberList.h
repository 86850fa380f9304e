#pragma once

#include <QtGlobal>
#include <vector>

class QListWidget;

namespace recordkit {

// A hidden list of record numbers (each entry a number as text) made to hold the numbers in
// their order: the entries before and after those that differ are kept, the ones between
// replaced (a save adds or moves one of hundreds). Nothing is selected afterwards.
void showNumbers(QListWidget& list, const std::vector<qint64>& numbers);

} // namespace recordkit
