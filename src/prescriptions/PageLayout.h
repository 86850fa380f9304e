#pragma once

#include "core/SettingRecords.h"
#include "platform/print/FontStyle.h"
#include "print/MillimetreLayout.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>

// The layout of a printed prescription, test request or glasses prescription: where the
// letterhead icon, the letterhead picture, the patient's name, the date and the body stand on
// the page, in millimetres from the top left of the printable area; which of the first four
// are printed; and the one font of the printed texts.
enum class LayoutItem { Icon = 0, Letterhead = 1, Name = 2, Date = 3, Body = 4 };
inline constexpr int layoutItemCount = 5;
inline constexpr int layoutSwitchCount = 4; // the body is always printed

struct PageLayout {
    std::array<bool, layoutSwitchCount> shown{true, true, true, true};
    std::array<QPointF, layoutItemCount> places; // millimetres
    printing::FontStyle font;
    qint32 color = static_cast<qint32>(0x80000008); // the system's window-text colour

    QPointF place(LayoutItem item) const { return places[static_cast<int>(item)]; }
    bool isShown(LayoutItem item) const;
};

// The defaults: icon (20, 4), letterhead (8, 16), name (10, 36), date (dateLeft, 36) and
// body (10, 45).
PageLayout defaultPageLayout(double dateLeft);

// The rows of the wizards' property grid: X and Y of each item, row 4 the font name.
inline constexpr int layoutGridRows = 11;
inline constexpr int fontGridRow = 4;
// The grid row of an item's X (its Y is the next row).
int layoutGridRow(LayoutItem item);
// The item and axis (0 X, 1 Y) of a grid row; nullopt for the font row.
std::optional<std::pair<LayoutItem, int>> layoutGridPosition(int row);

// The coordinate a grid row of X or Y stands for (not the font row).
double& layoutCoordinate(PageLayout& layout, int row);
double layoutCoordinate(const PageLayout& layout, int row);

// A layout settings record of Data/setting.dat: checks in i0-i3, the positions of grid rows
// 0-3 and 5-10 in i5-i14, the font in i15-i19, s0 (colour) and s1 (name); i4 and s2-s4 keep
// what the record held.

// Applies a record read into `record` when it bears the window's name; the positions come
// back as the grid shows them (a leading blank for a number not negative).
bool applyLayoutRecord(const ayarkaydi& record, const QString& windowName, PageLayout& layout,
                       std::array<QString, layoutGridRows>& gridTexts);
// Fills `record` from the layout: the window's name, the checks, each position rounded down to
// a whole millimetre, the font size rounded to a whole point (a half to the even one).
void fillLayoutRecord(ayarkaydi& record, const QString& windowName, const PageLayout& layout);

