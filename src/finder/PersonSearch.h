#pragma once

#include "finder/TextFolding.h"
#include "platform/controls/ListRows.h"

#include <QHash>
#include <QList>
#include <QStringList>

// The patient finder's search of the person registry (`IDCard`), without the window: the
// criteria by the names of the finder's boxes, the rule of each, and the rows of the persons
// kept, in name order. While the hidden-patients lock is closed, persons marked "¬" are left
// out (a person whose mark holds no value is not hidden).
//
// The criteria and their rules, tested in this order; a person is kept when at least one
// criterion is given, every given one holds and the person is not hidden:
//   Txtİsim      the name up to and including its first blank      contains, folded
//   TxtSoyisim   the name after its first blank (the whole name     contains, folded
//                when it has none)
//   ComCinsiyet  Sex                                                the chosen position equals
//                                                                   the stored number
//   ComKanGrubu  Blood Group                                        equal, exact
//   comdogumyeri, ComMeslek, TxtAnneAdı, TxtBabaAdı                 contains, folded
//   txtidno      ID Number                                          contains, plain folding
//   ComHitap     Adressing                                          contains, folded
//   TxtAdres     Address1 to Address4 joined by single blanks       contains, folded
//   TxtMail      email                                              contains, plain folding
//   TxtTelefon   Telephone1 or Telephone2                           equal to either, exact
//   TxtMobil, TxtFax                                                equal, exact
//   ComKurum, TxtÇalışan                                            contains, folded
//   TxtSicil     Personnel Number                                   equal, exact
//   comgorev, comyakinlik, TxtNot, ComRefere                        contains, folded
//   TxtGün, TxtAy, TxtYıl  day, month and year of birth             equal as whole numbers
// A text criterion is given when its box's text is not empty (blanks count); a birth-date one
// when its text, trimmed, is not empty. A field without a value fails every given criterion.
// Birth-date parts: a stored birth year other than 0 is the year, with day and month 0;
// otherwise those of the birth date; a person with neither has none and fails them.
struct PersonCriteria {
    // Box name to typed text.
    QHash<QString, QString> texts;
    // The position chosen in the sex box (-1 for none), used when its text is given.
    int sexIndex = -1;
};

// One listed person: the name, then the cells birth (the stored birth year, else the birth date
// in the short date form), sex (the sex list's entry at the stored number), place of birth,
// profession, e-mail, telephone (Telephone1 unless empty, else Telephone2) and notes.
using PersonRow = QStringList;

// The persons who meet the criteria, in name order. Nobody when no criterion is given.
controls::ListRows findPersonRows(const PersonCriteria& criteria, Folding folding);
// Every person of the registry, in name order (the full list).
controls::ListRows listAllPersonRows();
// The same rows, each as a list of its cells.
QList<PersonRow> findPersons(const PersonCriteria& criteria, Folding folding);
QList<PersonRow> listAllPersons();

// The header keys of the eight columns, their widths in twips.
struct PersonColumn {
    const char* key;
    int width;
};
QList<PersonColumn> personColumns();
