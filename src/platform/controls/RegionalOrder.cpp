/*
 * Compares two texts by the collation rules of the language in the regional settings, through a
 * pair of static collators kept between calls, so that a long sort doesn't build one at every
 * comparison.
 */
#include "platform/controls/RegionalOrder.h"

#include "platform/runtime/RegionalSettings.h"

#include <QCollator>
#include <optional>

namespace controls {

namespace {

// A collator for the regional language, made again only when the language changes.
const QCollator& collatorFor(Qt::CaseSensitivity caseSensitivity)
{
    static std::optional<QString> language;
    static QCollator collators[2];
    const QString& wanted = basic::regionalSettings().language;
    if (language != wanted) {
        language = wanted;
        // The enum values, 0 for insensitive and 1 for sensitive, serve as the array's indexes.
        for (const Qt::CaseSensitivity each : {Qt::CaseInsensitive, Qt::CaseSensitive}) {
            collators[each] = QCollator(QLocale(wanted));
            collators[each].setCaseSensitivity(each);
        }
    }
    return collators[caseSensitivity];
}

} // namespace

int compareInRegionalOrder(const QString& a, const QString& b, Qt::CaseSensitivity caseSensitivity)
{
    return collatorFor(caseSensitivity).compare(a, b);
}

} // namespace controls
