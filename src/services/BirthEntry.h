#pragma once

#include <QDate>
#include <QString>

// The birth entry of the patient card: one text that holds either the birth date or only the
// year of birth. It is read in one way for the whole program: the age text, the card's rule
// for what may be saved, and the record windows' check of a date against the birth.
//  - a date: a day, month and year in the regional short date form (as basic::parseDate reads
//    it; "12.05.1980", "1.1.60"), with no time of day;
//  - a year: exactly four digits ("1980"); any other text is neither.
struct BirthEntry {
    enum class Form { None, Date, Year };
    Form form = Form::None;
    QDate date;   // the date, for Form::Date
    int year = 0; // the year written, for Form::Year; the date's year for Form::Date

    bool isDate() const { return form == Form::Date; }
    bool isYear() const { return form == Form::Year; }
    bool isNone() const { return form == Form::None; }
};

BirthEntry readBirthEntry(const QString& text);

// Whether the entry may be stored on a card: a date (a future one too), or a year from 1801 to
// the year of `today`.
bool isValidBirthEntry(const QString& text, QDate today);
// The same at the program's today.
bool isValidBirthEntry(const QString& text);
