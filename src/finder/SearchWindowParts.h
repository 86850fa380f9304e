#pragma once

#include <QString>
#include <span>

class QAbstractButton;
class QDateEdit;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;
struct ListWindowMenus;
struct ReportSettings;

namespace controls {
class ListItem;
class ListView;
} // namespace controls

// What the search windows that list found records share beyond their list (FoundList.h).

// A label of a search window's criteria: its name, the language key of its caption (or the
// caption itself when `fixed`), its container ("body" or the name of a frame or panel), its
// place and width in twips.
struct SearchLabel {
    const char* name;
    const char* key;
    const char* container;
    int left;
    int top;
    int width;
    bool fixed = false;
};

// Creates the labels on `body` and its containers, 255 twips high.
void placeSearchLabels(QWidget& body, std::span<const SearchLabel> labels);
// Captions them in the current language.
void captionSearchLabels(QWidget& window, std::span<const SearchLabel> labels);

// The controls every search window captions alike.
struct SearchCommands {
    QAbstractButton* doctorColumn = nullptr; // "Doktor"
    QAbstractButton* feeColumn = nullptr;    // "ucret"
    QAbstractButton* thirdColumn = nullptr;  // "teshis"
    QAbstractButton* find = nullptr;         // "Bul"
    QAbstractButton* close = nullptr;        // "Tamam"
    QAbstractButton* dateRange = nullptr;    // "tariharaligi"
    QAbstractButton* help = nullptr;         // "&" and "yardim"
};
void captionSearchCommands(const SearchCommands& commands, const ListWindowMenus& menus);

// The record of the search windows' print settings in Data/setting.dat.
inline constexpr int searchSettingsRecord = 8;

// The part of loading every search window shares: the date range one month back to today with
// its pickers off, Find off, the print font and colour the window's own unless record 8 holds
// this window's settings, Preview and Print off until a search.
void startSearchWindow(QDialog& window, QDateEdit& first, QDateEdit& last, QPushButton& find,
                       ReportSettings& print, QLabel& lblsablonno, const ListWindowMenus& menus);
// At closing: the print settings written into record 8 under the window's name.
void keepSearchSettings(const QDialog& window, const QLabel& lblsablonno, const ReportSettings& print);

// The header of a search list's name column: the caption of the main window's label `lisim`
// (the text of "isim" while no main window is loaded).
QString nameColumnHeader();

// The chosen row of a found list; nullptr when none is chosen or the chosen one is the totals
// row, which opens nothing.
const controls::ListItem* chosenFoundRow(controls::ListView& list);
