#include "smoking/FollowUpTables.h"

#include "core/TypedNumber.h"
#include "lang/dilmetni.h"
#include "platform/controls/Grid.h"
#include "platform/print/WinColor.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Numbers.h"

#include <cmath>
#include <functional>

namespace smoking {
namespace {

const QColor red(255, 0, 0);
const QColor lightYellow(255, 255, 192);
const QColor white(255, 255, 255);

void setCellFormat(controls::Grid& grid, int row, int column, const std::function<void()>& format)
{
    grid.setRow(row);
    grid.setCol(column);
    format();
}

void colourCell(controls::Grid& grid, int row, int column, const QColor& colour)
{
    setCellFormat(grid, row, column, [&] { grid.setCellForeColor(printing::winFromColor(colour)); });
}

void boldCell(controls::Grid& grid, int row, int column)
{
    setCellFormat(grid, row, column, [&] { grid.setCellFontBold(true); });
}

// Clears the grid to its header row of `headerKeys` (bold) with the widths given.
void resetNameList(controls::Grid& grid, const QStringList& headerKeys, const std::vector<int>& widths)
{
    grid.Clear();
    grid.setRows(1);
    grid.setFixedCols(0);
    grid.setCols(int(headerKeys.size()));
    for (int column = 0; column < headerKeys.size(); ++column) {
        grid.setTextMatrix(0, column, dilmetni(headerKeys[column]));
        boldCell(grid, 0, column);
        grid.setColWidth(column, widths[std::size_t(column)]);
    }
}

int appendNameRow(controls::Grid& grid, const FollowUpRow& row, const QString& controls)
{
    const int index = grid.Rows();
    grid.setRows(index + 1);
    grid.setTextMatrix(index, 0, row.name);
    grid.setTextMatrix(index, 1, row.quitDate ? basic::shortDateText(*row.quitDate) : QString());
    grid.setTextMatrix(index, 2, basic::shortDateText(row.lastVisit));
    grid.setTextMatrix(index, 3, controls);
    return index;
}

// A count cell: empty while the count is 0.
QString countText(int count)
{
    return count == 0 ? QString() : QString::number(count);
}

// A share of the participation table: the number's ordinary text cut to five characters; none
// for a base of 0.
QString cutShare(int count, int base)
{
    if (base == 0)
        return QString();
    return basic::CStr(double(count) / base * 100).left(5);
}

// A share of the outcome table: two decimals, rounded half away from zero.
QString roundedShare(int count, int total)
{
    const double share = std::round(double(count) / total * 100 * 100) / 100;
    return basic::Format(share, QStringLiteral("#.00"));
}

} // namespace

void showDueControls(controls::Grid& grid, const std::vector<FollowUpRow>& rows, QDate today)
{
    resetNameList(grid, {QStringLiteral("isim"), QStringLiteral("sigarabrakma"), QStringLiteral("sonmuayene"),
                         QStringLiteral("kontrol"), QStringLiteral("Tarih")},
                  {1300, 1300, 1300, 800, 1300});
    for (int column = 1; column <= 4; ++column)
        grid.setFixedAlignment(column, controls::GridAlignment::CenterCenter);
    for (const FollowUpRow& row : rows) {
        const int index = appendNameRow(grid, row, QString::number(row.visitCount) + u'.');
        if (!row.nextControl) {
            grid.setTextMatrix(index, 4, dilmetni(QStringLiteral("kontrolsayısıdoldu")));
            continue;
        }
        grid.setTextMatrix(index, 4, basic::shortDateText(*row.nextControl));
        if (*row.nextControl < today)
            colourCell(grid, index, 4, red);
    }
}

void showConcluded(controls::Grid& grid, const std::vector<FollowUpRow>& rows)
{
    resetNameList(grid, {QStringLiteral("isim"), QStringLiteral("sigarabrakma"), QStringLiteral("sonmuayene"),
                         QStringLiteral("kontrol"), QStringLiteral("Sonuc")},
                  {1300, 1300, 1300, 800, 1000});
    for (const FollowUpRow& row : rows) {
        const int index = appendNameRow(grid, row, QString::number(row.visitCount - 1));
        QString result = row.result;
        result.replace(u'+', dilmetni(QStringLiteral("basarili")));
        result.replace(u'-', dilmetni(QStringLiteral("basarisiz")));
        grid.setTextMatrix(index, 4, result);
        setCellFormat(grid, index, 4, [&] {
            grid.setCellAlignment(controls::GridAlignment::CenterCenter);
            grid.setCellForeColor(printing::winFromColor(red));
        });
    }
}

void showDroppedOut(controls::Grid& grid, const std::vector<FollowUpRow>& rows)
{
    resetNameList(grid, {QStringLiteral("isim"), QStringLiteral("sigarabrakma"), QStringLiteral("sonmuayene"),
                         QStringLiteral("kontrol"), QStringLiteral("Sonuc")},
                  {1300, 1300, 1300, 800, 1300});
    for (const FollowUpRow& row : rows) {
        const int index = appendNameRow(grid, row, QString::number(row.visitCount - 1));
        grid.setTextMatrix(index, 4, QStringLiteral("Takipten Çıktı"));
        colourCell(grid, index, 4, red);
    }
}

void showParticipation(controls::Grid& grid, const ParticipationCounts& counts)
{
    grid.Clear();
    grid.setRows(7);
    grid.setCols(5);
    grid.setFixedCols(1);
    const QString headings[] = {QString(), dilmetni(QStringLiteral("kisi")), QStringLiteral("%"), QStringLiteral("%"),
                                QStringLiteral("%")};
    const int widths[] = {2000, 800, 800, 800, 800};
    for (int column = 0; column < 5; ++column) {
        grid.setTextMatrix(0, column, headings[column]);
        boldCell(grid, 0, column);
        grid.setColWidth(column, widths[column]);
    }
    const char* const labels[] = {"programakatilan", "takiptencikan", "takibidevameden",
                                  "sonuclanan",      "basarili",      "basarisiz"};
    for (int row = 1; row <= 6; ++row) {
        grid.setTextMatrix(row, 0, dilmetni(QString::fromLatin1(labels[row - 1])));
        boldCell(grid, row, 0);
    }
    const int followed = counts.followed();
    const int byRow[] = {counts.all, counts.droppedOut, followed, counts.concluded, counts.successful, counts.failed};
    grid.setTextMatrix(1, 1, QString::number(counts.all));
    grid.setTextMatrix(2, 1, countText(counts.droppedOut));
    grid.setTextMatrix(3, 1, QString::number(followed));
    grid.setTextMatrix(4, 1, countText(counts.concluded));
    grid.setTextMatrix(5, 1, countText(counts.successful));
    grid.setTextMatrix(6, 1, countText(counts.failed));

    grid.setTextMatrix(1, 2, QStringLiteral("100"));
    for (int row = 2; row <= 6; ++row)
        grid.setTextMatrix(row, 2, cutShare(byRow[row - 1], counts.all));
    grid.setTextMatrix(3, 3, QStringLiteral("100"));
    grid.setTextMatrix(4, 3, cutShare(counts.concluded, followed + counts.concluded));
    grid.setTextMatrix(4, 4, QStringLiteral("100"));
    grid.setTextMatrix(5, 4, cutShare(counts.successful, counts.concluded));
    grid.setTextMatrix(6, 4, cutShare(counts.failed, counts.concluded));
}

void showOutcomes(controls::Grid& grid, const OutcomeCounts& counts)
{
    constexpr int rows = OutcomeCounts::rowCount;
    grid.Clear();
    grid.setRows(rows);
    grid.setCols(7);
    grid.setFixedCols(1);
    const QString headings[] = {QString(),
                                dilmetni(QStringLiteral("toplam")),
                                QStringLiteral("%"),
                                dilmetni(QStringLiteral("basarili")),
                                QStringLiteral("%"),
                                dilmetni(QStringLiteral("basarisiz")),
                                QStringLiteral("%")};
    const int widths[] = {1600, 800, 600, 800, 600, 900, 600};
    for (int column = 0; column < 7; ++column) {
        grid.setTextMatrix(0, column, headings[column]);
        boldCell(grid, 0, column);
        grid.setColWidth(column, widths[column]);
    }
    const char* const labels[rows] = {nullptr,         "sonuclanan",      "Erkek",          "kadin",
                                      "belirtilmemis", "FTT <  8",        "FTT =  8",       "FTT =  9",
                                      "FTT = 10",      "FTT = 11",        "belirtilmemis",  "Sigara (1-15)",
                                      "Sigara (16-25)", "Sigara > 25 ",   "belirtilmemis",  "Süre 1-10 yıl",
                                      "Süre 11-20 yıl", "Süre 21- 30 yıl", "Süre 30 < yıl", "belirtilmemis",
                                      "CO  7<",        "CO  7-10",        "CO  11-20",      "CO  > 20 ",
                                      "belirtilmemis"};
    for (int row = 1; row < rows; ++row) {
        grid.setTextMatrix(row, 0, dilmetni(QString::fromUtf8(labels[row])));
        boldCell(grid, row, 0);
        const bool shaded = row == 1 || (row >= 5 && row <= 10) || (row >= 15 && row <= 19);
        for (int column = 0; column < 7; ++column)
            setCellFormat(grid, row, column,
                          [&] { grid.setCellBackColor(printing::winFromColor(shaded ? lightYellow : white)); });
        for (const int share : {2, 4, 6})
            colourCell(grid, row, share, red);
    }
    for (int row = 1; row < rows; ++row)
        for (int kind = 0; kind < 3; ++kind)
            grid.setTextMatrix(row, 1 + 2 * kind, countText(counts.cells[std::size_t(row)][std::size_t(kind)]));
    for (int row = 2; row < rows; ++row)
        for (int kind = 0; kind < 3; ++kind) {
            const int count = counts.cells[std::size_t(row)][std::size_t(kind)];
            const int total = counts.cells[1][std::size_t(kind)];
            if (count != 0 && total != 0)
                grid.setTextMatrix(row, 2 + 2 * kind, roundedShare(count, total));
        }
}

int readLeadingDays(const QString& text)
{
    const double days = readLeadingTypedNumber(text.trimmed()).value_or(0);
    return days > 100000 || days < -100000 ? 0 : int(days);
}

} // namespace smoking
