#pragma once

#include <QString>
#include <vector>

// A report written as a run of items, each its caption and " : " in the heading format, then
// its value, a suffix and a separator in the body format. Every item is written, an empty
// value too. A separator of a TAB puts the next item on the same line ("two to a line"); a
// line feed ends the line, two leave an empty line.
namespace recordkit {

class ReportWriter;

struct ReportItem {
    QString caption;
    QString value;
    QString suffix;    // after the value: a unit (" cm"), a normal range (" (2,2-3,6)")
    QString separator; // "\t", "\n" or "\n\n"; empty for the last item of a report
};

void writeItems(ReportWriter& writer, const std::vector<ReportItem>& items);

// The separators of items standing two to a line: a TAB after the first of each pair, a line
// feed after the second, and `last` after the last item.
std::vector<QString> pairedSeparators(std::size_t count, const QString& last);

} // namespace recordkit
