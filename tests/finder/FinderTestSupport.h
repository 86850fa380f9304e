#pragma once

#include "core/DatabaseHandles.h"
#include "finder/TextFolding.h"
#include "platform/controls/RowListView.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace printing {
class RecordingSurface;
}

namespace findertest {

// The day the searched records are dated, and the day the search windows' clock shows.
inline const QDate day{2026, 3, 10};
inline const QDate today{2026, 3, 20};

// The two ways a criterion's text is compared: folding Turkish letters, or as it stands.
inline const Folding tr = Folding::Turkish;
inline const Folding en = Folding::Plain;

// Values of a stored record's fields, by field name.
using Fields = std::vector<std::pair<const char*, dao::Value>>;

// Gives record `number` of the main database's table `table` the values `fields`.
inline void setRecordFields(const QString& table, qint64 number, const Fields& fields)
{
    for (const auto& [field, value] : fields)
        dbCorvane.Execute(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE \"Count\" = ?")
                              .arg(table, QString::fromUtf8(field)),
                          {value, dao::Value(number)});
}

// A printer that records, in the printer's place until the test ends.
printing::RecordingSurface& recordingPrinter();

// The record numbers of the records a scan found, in their order.
template <class Found> QList<qint64> counts(const QList<Found>& found)
{
    QList<qint64> numbers;
    for (const Found& record : found)
        numbers << record.count;
    return numbers;
}

// The texts of a result list's column (0 for the rows' own texts), in the order shown.
inline QStringList listed(const controls::RowListView& list, int column = 0)
{
    QStringList texts;
    for (int i = 1; i <= list.ItemCount(); ++i)
        texts << list.ItemText(i, column);
    return texts;
}

// Whether `text` holds the parts in their order, each after the one before; the first part
// missing is named with the text.
inline ::testing::AssertionResult holdsInOrder(const QString& text, const QStringList& parts)
{
    qsizetype at = 0;
    for (const QString& part : parts) {
        const qsizetype found = text.indexOf(part, at);
        if (found < 0)
            return ::testing::AssertionFailure() << part.toStdString() << " in:\n" << text.toStdString();
        at = found + part.size();
    }
    return ::testing::AssertionSuccess();
}

// The user double-clicks a row, counted from 1.
inline void doubleClick(controls::RowListView& list, int index)
{
    list.setSelectedIndex(index);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.itemRect(index).center());
}

} // namespace findertest
