/*
 * Works out where labels and addresses stand on a sheet, checks that the grid fits the page, moves
 * the sheet to and from a settings record, and prints a run of labels. All positions come from
 * `labelPlace`, so the check and the printing agree. A run resolves its names first, then walks
 * the grid row by row and ends a document per sheet through the caller's callback.
 */
#include "wizards/LabelSheet.h"

#include "core/TypedNumber.h"
#include "platform/controls/ColorValue.h"
#include "platform/print/Surface.h"
#include "wizards/AddressWizard.h"
#include "platform/runtime/Numbers.h"
#include "wizards/PersonAddress.h"

#include <cmath>
#include <limits>

QPointF LabelSheet::labelPlace(int row, int column) const
{
    // Neighbours are one label plus one gap apart. With the default sheet, row 1, column 1 lies at
    // 2 + 79 = 81 mm across and 2 + 32 = 34 mm down.
    return margin + QPointF(column * (label.width() + gap.width()), row * (label.height() + gap.height()));
}

QPointF LabelSheet::addressPoint(int row, int column) const
{
    return labelPlace(row, column) + addressOffset;
}

LabelSheet defaultLabelSheet()
{
    LabelSheet sheet;
    sheet.font.size = 8;
    sheet.color = controls::SystemColor::WindowText;
    return sheet;
}

std::optional<QString> labelSheetRefusal(const LabelSheet& sheet, const QSizeF& pageMm)
{
    const QString refused = QStringLiteral("msgetiketyerlesimi");
    // Comes first because the last place below is computed from rows - 1 and columns - 1, which
    // must not be negative.
    if (sheet.rows < 1 || sheet.columns < 1 || sheet.label.width() <= 0 || sheet.label.height() <= 0)
        return refused;
    if (sheet.gap.width() < 0 || sheet.gap.height() < 0 || sheet.margin.x() < 0 || sheet.margin.y() < 0)
        return refused;
    if (sheet.margin.x() + sheet.label.width() > pageMm.width() ||
        sheet.margin.y() + sheet.label.height() > pageMm.height())
        return refused;
    // The sheet no taller and no wider than the page: its last row and its last column end on
    // it, so no row runs onto another page and no column falls off the paper.
    const QPointF last = sheet.labelPlace(sheet.rows - 1, sheet.columns - 1);
    // No gap is counted after the last label. The default sheet needs 2 + 6 * 32 + 30 = 224 mm of
    // height and 2 + 79 + 77 = 158 mm of width; an exact fit is accepted.
    if (last.y() + sheet.label.height() > pageMm.height() || last.x() + sheet.label.width() > pageMm.width())
        return refused;
    return std::nullopt;
}

void fillLabelRecord(ayarkaydi& record, const QString& windowName, const LabelSheet& sheet)
{
    record.formadi = windowName;
    record.i0 = basic::CInt(sheet.rows);
    record.i1 = basic::CInt(sheet.columns);
    record.i2 = basic::CInt(sheet.label.width());
    record.i3 = basic::CInt(sheet.label.height());
    record.i4 = basic::CInt(sheet.margin.y());
    record.i5 = basic::CInt(sheet.addressOffset.y());
    record.i6 = basic::CInt(sheet.margin.x());
    record.i7 = basic::CInt(sheet.addressOffset.x());
    fillFontFields(record, sheet.font, sheet.color);
}

bool applyLabelRecord(const ayarkaydi& record, const QString& windowName, LabelSheet& sheet)
{
    if (record.formadi.trimmed() != windowName)
        return false;
    sheet.rows = record.i0;
    sheet.columns = record.i1;
    sheet.label = QSizeF(record.i2, record.i3);
    // The record holds the vertical value in the lower field, so x comes from i6 and y from i4;
    // the address offset is crossed the same way. The gap keeps what `sheet` already had.
    sheet.margin = QPointF(record.i6, record.i4);
    sheet.addressOffset = QPointF(record.i7, record.i5);
    applyFontFields(record, sheet.font, sheet.color);
    return true;
}

int emptyLabelsOf(const QString& answer, const LabelSheet& sheet)
{
    const std::optional<double> read = readLeadingTypedNumber(answer);
    const double number = read ? std::floor(*read) : 0;
    const int capacity = std::max(1, sheet.rows) * std::max(1, sheet.columns);
    if (!(number > 0))
        return 0;
    // Compared as a double before the cast, so a huge answer cannot overflow the int. On 14
    // labels, "20" gives 13 and "3.7" gives 3.
    return number >= capacity ? capacity - 1 : static_cast<int>(number);
}

LabelRun printLabels(printing::Surface& printer, const LabelSheet& sheet, const QStringList& names,
                     int emptyLabels, const DocumentEnd& endDocument)
{
    LabelRun run;
    if (sheet.rows < 1 || sheet.columns < 1)
        return run;
    const QList<PersonAddress> persons = personAddresses(names, run.missing);
    // `emptyLabels` must be below rows * columns, as `emptyLabelsOf` delivers it. With 2 columns,
    // 3 empty labels start at row 1, column 1.
    int row = emptyLabels / sheet.columns;
    int column = emptyLabels - row * sheet.columns;
    bool sheetBegun = false;
    const auto endSheet = [&](bool last) {
        if (!endDocument(last))
            run.failed = true;
        ++run.documents;
        sheetBegun = false;
    };
    for (qsizetype index = 0; index < persons.size(); ++index) {
        const PersonAddress& address = persons[index];
        printer.SetScaleMode(printing::ScaleMode::Millimeters);
        printer.SetFont(sheet.font);
        printer.SetForeColor(sheet.color);
        const QPointF at = sheet.addressPoint(row, column);
        const double indent = address.hasSalutationLine() ? printer.TextWidth(address.salutation) : 0;
        printAddressBlock(printer, address, at.x(), at.y(), at.x() + indent);
        sheetBegun = true;
        ++run.printed;
        if (++column == sheet.columns) {
            column = 0;
            if (++row == sheet.rows) {
                row = 0;
                endSheet(index == persons.size() - 1);
            }
        }
    }
    // Only a partly filled sheet is still open here. From an empty 14-label sheet, 14 persons end
    // one document inside the loop, flagged as last; 15 end one there and a second here. With no
    // persons nothing is ended.
    if (sheetBegun)
        endSheet(true);
    return run;
}
