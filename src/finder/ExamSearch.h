#pragma once

#include "finder/TextFolding.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// The examination search over `Physical Exam`, without the window: the criteria by the names of
// the search window's boxes, the rule of each, and the examinations of one speciality that meet
// them, in date order.
//
// Kinds of criterion, each given when its box holds something (a text box any text, blanks
// included; a check box ticked; the marital status a chosen entry other than the blank one):
//   date range   the examination's day not before the first day and not after the last
//   text         the box's text inside the field's text, both folded (Turkish or plain)
//   minimum,     the field's number not below / not above the box's number: the box holds a
//   maximum      number as the one reader of typed numbers reads it ("38,5" and "38.5" are
//                both 38.5 under any regional settings); the field is read up to the first
//                character that cannot belong to its number by the same rule, a field that
//                does not begin with a number as 0
//   exact        the field's text equal to the box's, letter case counting (the boxes P, G, Y,
//                A and C under Turkish folding; under plain folding they are text criteria)
//   position     the field's number equal to the chosen entry's position
//   flag         the field holds the number 1
// A field without a value fails every given criterion. An examination is listed only when it
// meets every given criterion and at least one criterion other than the marital status and the
// risk flags was given; while the hidden-patients lock is closed, the examinations of persons
// marked "¬" are left out.
struct ExamCriteria {
    // Box name to text: the text boxes, `comdoktor`, and `ComMedeniDurum` (its chosen entry).
    QHash<QString, QString> texts;
    // The chosen position of `ComMedeniDurum`.
    int maritalIndex = -1;
    // The ticked risk boxes among ChkHT, ChkDM, ChkHiperlipemi, Chksigara and Chkstres.
    QSet<QString> ticked;
    // The first and last day, while the date range is ticked.
    std::optional<std::pair<QDate, QDate>> dateRange;
};

struct FoundExamination {
    qint64 count = 0;
    QDate date;
    QString name;
    QString doctor;
    QString fee;
    QString diagnosis;
};

// The examinations of speciality `speciality` that meet the criteria, by day (and record
// number within a day).
QList<FoundExamination> findExaminations(const ExamCriteria& criteria, Folding folding, int speciality);

// The radiology reports of speciality `speciality` that meet the criteria of the radiology
// report search, by day: the text boxes `txtornek` (the sample's name, `Physical Exam2`),
// `txtrapor` (the report's plain text, `Physical Exam4`), `comdoktor` and `txtucret` (the fee
// as text), and the date range; the same rules as above.
QList<FoundExamination> findRadiologyReports(const ExamCriteria& criteria, Folding folding, int speciality);

// A number stored as text: read from its start up to the first character that cannot belong
// to it, "." or "," taken as the one reader of typed numbers takes them; 0 when the text does
// not begin with a number.
double leadingStoredNumber(const QString& text);

// The first minimum or maximum box whose text is no number the one reader of typed numbers
// reads ("1e309", "38,5 C", "abc"): such a criterion is refused before any search. Empty when
// every given number box holds a number.
QString unreadNumberBox(const ExamCriteria& criteria);
