#pragma once

#include "finder/TextFolding.h"
#include "platform/dao/Value.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>
#include <span>
#include <vector>

// The scan the record searches share, without a window: the criteria by the names of the
// search window's boxes, the rule of each, and the records of one speciality of a table that
// meet them, in date order. One statement per search: the criteria are tested inside it, with
// the finders' folding, so only the records kept are read whole.
//
// Kinds of criterion, each given when its box holds something (a text box any text, blanks
// included; a check box ticked; a chosen list entry other than the blank one):
//   date range   the record's day not before the first day and not after the last
//   text         the box's text inside the field's text, both folded (Turkish or plain)
//   minimum,     the field's number not below / not above the box's number: the box holds a
//   maximum      number as the one reader of typed numbers reads it ("38,5" and "38.5" are
//                both 38.5 under any regional settings); the field is read up to the first
//                character that cannot belong to its number by the same rule, a field that
//                does not begin with a number as 0
//   floor        a minimum that narrows the records listed but lists none by itself
//   number       the field's number, read as for a minimum, equal to the box's: a whole
//                number is matched, never digits inside another ("1" does not find 10)
//   exact        the field's text equal to the box's, letter case counting (under plain
//                folding a text criterion)
//   position     the field's number equal to the chosen entry's position
//   flag         the field holds the number 1
// A field without a value fails every given criterion. A record is listed only when it meets
// every given criterion and the date range or at least one criterion other than a floor, a
// position or a flag was given; while the hidden-patients lock is closed, the records of
// persons marked "¬" are left out.
struct ExamCriteria {
    // Box name to text: the text boxes, the lookup boxes, and the marital status's chosen entry.
    QHash<QString, QString> texts;
    // The chosen position of `ComMedeniDurum`.
    int maritalIndex = -1;
    // The ticked check boxes of flag criteria.
    QSet<QString> ticked;
    // The first and last day, while the date range is ticked.
    std::optional<std::pair<QDate, QDate>> dateRange;
};

// A record found: its number, day, person, and the cells of the optional columns.
struct FoundExamination {
    qint64 count = 0;
    QDate date;
    QString name;
    QString doctor;
    QString fee;
    // The third column's field (a diagnosis or a comment).
    QString diagnosis;
};

enum class CriterionKind { Text, Minimum, Maximum, Floor, Number, Exact, Position, Flag };

struct SearchCriterion {
    const char16_t* box;
    const char* field;
    CriterionKind kind;
};

// The table a search reads: its name and the field of the third column. Every such table
// has `Count`, `Date`, `Name`, `Doctor`, `Fee` and `Speciality`. A table may have an index on
// the speciality and one text field that leaves out the records without that field's value:
// a search of one speciality without a period by a text criterion on that field then reads the
// index entries and only the rows whose entry passes it.
struct ScannedTable {
    const char* table;
    const char* thirdColumn;
    const char* indexedText = nullptr;
};

// The statement a scan runs: its SQL text, which calls row_test(:rowtest, ...), and the values
// of its other places. No text when the criteria list nothing.
struct ScanStatement {
    QString sql;
    std::vector<dao::Value> parameters;
};

// The records of speciality `speciality` in `table` (of every speciality without one) that
// meet the given criteria of `criteria`, by their exact date and time (and record number
// within one).
QList<FoundExamination> scanRecords(const ScannedTable& table, std::span<const SearchCriterion> criteria,
                                    const ExamCriteria& typed, Folding folding,
                                    std::optional<int> speciality);

// The statement scanRecords runs for the same arguments, for a look at how it is planned.
ScanStatement scanStatement(const ScannedTable& table, std::span<const SearchCriterion> criteria,
                            const ExamCriteria& typed, Folding folding, std::optional<int> speciality);

// The first number box among `criteria` whose text is no number the one reader of typed
// numbers reads ("1e309", "38,5 C", "abc"): such a criterion is refused before any search.
// Empty when every given number box holds a number. A lower bound that only narrows (`Floor`)
// is never refused: it reads its leading number ("1e309" is 1), and 0 when it has none.
QString unreadNumberBox(std::span<const SearchCriterion> criteria, const ExamCriteria& typed);

// A number stored as text: read from its start up to the first character that cannot belong
// to it, "." or "," taken as the one reader of typed numbers takes them; 0 when the text does
// not begin with a number.
double leadingStoredNumber(const QString& text);
