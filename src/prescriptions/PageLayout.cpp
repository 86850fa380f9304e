/*
 * Translates one layout between three forms: places by item, rows of the wizard's grid, and the
 * integer fields of a settings record. Two tables tie them together, one giving each item's X row
 * and one the row of each stored position; both leave out row 4, the font row. Applying and
 * filling a record walk the same tables, so a change to a table changes how stored records are
 * read as well as written.
 */
#include "prescriptions/PageLayout.h"

#include "platform/print/Printer.h"
#include "platform/runtime/Numbers.h"

#include <cmath>
#include <limits>

bool PageLayout::isShown(LayoutItem item) const
{
    const int index = static_cast<int>(item);
    // The body has index 4 and no switch; the first test answers for it before shown, which holds
    // four entries, is indexed.
    return index >= layoutSwitchCount || shown[index];
}

PageLayout defaultPageLayout(double dateLeft)
{
    PageLayout layout;
    // In the order of LayoutItem, which indexes this array.
    layout.places = {QPointF(20, 4), QPointF(8, 16), QPointF(10, 36), QPointF(dateLeft, 36), QPointF(10, 45)};
    return layout;
}

namespace {

// Grid rows of the X of each item, in item order.
constexpr int itemRows[layoutItemCount] = {0, 2, 5, 7, 9};

// The record's integers i5 to i14 stand for these grid rows.
constexpr int recordRows[10] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};

// The record's integers i0 to i19.
constexpr qint16 ayarkaydi::*integerFields[20] = {
    &ayarkaydi::i0,  &ayarkaydi::i1,  &ayarkaydi::i2,  &ayarkaydi::i3,  &ayarkaydi::i4,
    &ayarkaydi::i5,  &ayarkaydi::i6,  &ayarkaydi::i7,  &ayarkaydi::i8,  &ayarkaydi::i9,
    &ayarkaydi::i10, &ayarkaydi::i11, &ayarkaydi::i12, &ayarkaydi::i13, &ayarkaydi::i14,
    &ayarkaydi::i15, &ayarkaydi::i16, &ayarkaydi::i17, &ayarkaydi::i18, &ayarkaydi::i19};

} // namespace

int layoutGridRow(LayoutItem item)
{
    return itemRows[static_cast<int>(item)];
}

// Row 8 is one past the date's X row 7, so it gives Date and 1. Row 4 matches no item's X or Y and
// gives nullopt, as does a row outside the grid.
std::optional<std::pair<LayoutItem, int>> layoutGridPosition(int row)
{
    for (int item = 0; item < layoutItemCount; ++item) {
        if (row == itemRows[item])
            return std::pair{static_cast<LayoutItem>(item), 0};
        if (row == itemRows[item] + 1)
            return std::pair{static_cast<LayoutItem>(item), 1};
    }
    return std::nullopt;
}

// The row must be an X or Y row, since the position is used unchecked. The reference points into
// `layout` and lets callers assign the coordinate.
double& layoutCoordinate(PageLayout& layout, int row)
{
    const auto position = layoutGridPosition(row);
    QPointF& place = layout.places[static_cast<int>(position->first)];
    return position->second == 0 ? place.rx() : place.ry();
}

double layoutCoordinate(const PageLayout& layout, int row)
{
    const auto position = layoutGridPosition(row);
    const QPointF place = layout.places[static_cast<int>(position->first)];
    return position->second == 0 ? place.x() : place.y();
}

bool applyLayoutRecord(const ayarkaydi& record, const QString& windowName, PageLayout& layout,
                       std::array<QString, layoutGridRows>& gridTexts)
{
    // Tested before anything is written, so a record of another window leaves `layout` and
    // `gridTexts` untouched.
    if (record.formadi.trimmed() != windowName)
        return false;
    for (int index = 0; index < layoutSwitchCount; ++index)
        layout.shown[index] = record.*integerFields[index] != 0;
    for (int index = 0; index < 10; ++index) {
        // Index 4, for example, reads i9 and fills row 5, the name's X.
        const qint16 value = record.*integerFields[5 + index];
        layoutCoordinate(layout, recordRows[index]) = value;
        gridTexts[recordRows[index]] =
            (value >= 0 ? QStringLiteral(" ") : QString()) + QString::number(value);
    }
    layout.font.size = record.i15;
    layout.font.bold = record.i16 != 0;
    layout.font.italic = record.i17 != 0;
    layout.font.underline = record.i18 != 0;
    layout.font.strikethru = record.i19 != 0;
    // Read wide, then cut to 32 bits, so "2147483656" and "-2147483640" both give the colour
    // 0x80000008. Text that is no number gives 0.
    layout.color = static_cast<qint32>(record.s0.trimmed().toLongLong());
    layout.font.name = record.s1.trimmed();
    gridTexts[fontGridRow] = layout.font.name;
    return true;
}

void fillLayoutRecord(ayarkaydi& record, const QString& windowName, const PageLayout& layout)
{
    record.formadi = windowName;
    for (int index = 0; index < layoutSwitchCount; ++index)
        record.*integerFields[index] = layout.shown[index] ? -1 : 0;
    for (int index = 0; index < 10; ++index) {
        // The floor goes down for negatives too: 35.9 is stored as 35, -0.5 as -1. The result must
        // fit a qint16, so callers check the positions first, as the wizard does before it prints.
        record.*integerFields[5 + index] =
            static_cast<qint16>(std::floor(layoutCoordinate(layout, recordRows[index])));
    }
    record.i15 = static_cast<qint16>(std::nearbyint(layout.font.size));
    record.i16 = layout.font.bold ? -1 : 0;
    record.i17 = layout.font.italic ? -1 : 0;
    record.i18 = layout.font.underline ? -1 : 0;
    record.i19 = layout.font.strikethru ? -1 : 0;
    record.s0 = QString::number(layout.color);
    record.s1 = layout.font.name;
}
