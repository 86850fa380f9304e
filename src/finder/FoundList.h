#pragma once

#include "finder/ExamSearch.h"

#include <QString>
#include <functional>

class QCheckBox;
class QDateEdit;
class QDialog;
class QLabel;
class QWidget;
struct ListPrintout;
struct ListWindowMenus;
struct ReportSettings;

namespace controls {
class ListView;
}

// Runs a search; while the fees are listed and one of the found fees is in the old currency
// unit, offers to convert every old fee and, when the user converted them, runs it again.
QList<FoundExamination> findOfferingFeeConversion(const std::function<QList<FoundExamination>()>& find,
                                                  bool feesListed);

// The columns of a list of found records: the optional ones carry their headers, empty when
// the column is not listed.
struct FoundColumns {
    // A first column, 10 twips wide and without a header, holding each record's number.
    bool recordNumber = false;
    QString doctor;
    QString fee;
    QString diagnosis;
};

// Fills `list` with one row per found record (its record number as the row's tag; the date,
// the name, then the optional columns) and the totals row: "Toplam", the number of records,
// an empty doctor cell, the fee total "0.00" (the fees that read as numbers with either decimal
// separator, each sum kept to two decimals).
void fillFoundList(controls::ListView& list, const QList<FoundExamination>& found,
                   const FoundColumns& columns);

// The date range of a search window: ticking the box enables both pickers; any change of the
// box or a date runs `changed`.
void connectDateRange(QDialog& window, QCheckBox& box, QDateEdit& first, QDateEdit& last,
                      const std::function<void()>& changed);
// The range as a window starts: from one month before today to today, both pickers disabled.
void startDateRange(QDateEdit& first, QDateEdit& last);

// After Find: the window grows so that the list below its criteria shows, is centred again,
// and its list may be previewed and printed.
void showFoundList(QDialog& window, QWidget& body, int heightTwips, const ListWindowMenus& menus);

// A search refused for a criterion that is no number: the list of the search before, its rows
// and totals, is taken away (it no longer answers the criteria shown), and nothing is left to
// preview or print.
void clearRefusedSearch(controls::ListView& list, const ListWindowMenus& menus);

// The printout of a found list: its rows, the totals row bold, in the window's print font on
// the template of `lblsablonno`.
ListPrintout foundListPrintout(controls::ListView& list, const ReportSettings& settings,
                               const QLabel& lblsablonno);
