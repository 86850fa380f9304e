/*
 * Turns caption and value items into formatted report text, leaving the line layout to the
 * separator that each item carries.
 */
#include "recordkit/ReportItems.h"

#include "recordkit/ReportWriter.h"

namespace recordkit {

void writeItems(ReportWriter& writer, const std::vector<ReportItem>& items)
{
    for (const ReportItem& item : items) {
        writer.heading();
        writer.write(item.caption + QStringLiteral(" : "));
        writer.body();
        writer.write(item.value + item.suffix + item.separator);
    }
}

std::vector<QString> pairedSeparators(std::size_t count, const QString& last)
{
    std::vector<QString> separators;
    separators.reserve(count);
    // `last` wins over the pair's own separator: 3 items give TAB, line feed, `last`, and 1 item
    // gives just `last`.
    for (std::size_t i = 0; i < count; ++i)
        separators.push_back(i + 1 == count ? last : i % 2 == 0 ? QStringLiteral("\t") : QStringLiteral("\n"));
    return separators;
}

} // namespace recordkit
