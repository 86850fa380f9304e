#pragma once

#include "services/PersonCardRow.h"

#include <QString>
#include <QStringList>

// Reaching persons of the registry through the person index (the card table's "PrimaryKey" on
// `Name`): the names that begin with a typed text, and the person before or after a name. Both
// read only the stretch of the index they need, never the whole registry, and leave out hidden
// persons while the hidden-patients lock is closed.

// How typed text is compared with the registry's names.
enum class NameMatching {
    Plain,   // both texts upper-cased by the case rules of the user's locale
    Turkish, // "i" read as "İ" and "ı" as "I" first, then upper-cased: alike in every locale
};

// The matching of the interface language: Turkish for "tr", also when the setting is absent.
NameMatching nameMatchingOfLanguage();

// The form in which `text` is compared under `matching`.
QString matchingForm(const QString& text, NameMatching matching);

// The names, as stored and in name order, whose first characters (as many as `typed` has)
// read as `typed` under `matching`. Empty for an empty text.
QStringList namesBeginningWith(const QString& typed, NameMatching matching);

// A stretch of those names read a slice at a time, so that a list of many thousands shows its
// first rows at once: the names after `after` (from the first on where it is empty), at most
// `limit` rows of the index read. Each slice is a query of its own, so no reading is left open
// between slices and a person saved meanwhile at another workstation is met where it sorts.
struct NameSlice {
    QStringList names;     // in name order
    QString last;          // the last name of the index read, where the next slice starts after
                           // (of a slice read from the end, the first: where the one before ends)
    bool complete = false; // no name of the stretch is left after this slice (from the end: none
                           // between `after` and it)
};
// `before`, when not empty, ends the stretch before that name of the index (where a slice read
// from the end began).
NameSlice namesBeginningWith(const QString& typed, NameMatching matching, const QString& after, int limit,
                             const QString& before = QString());
// The last names of the stretch after `after` (from the first on where it is empty): at most
// `limit` rows of the index read backwards from the stretch's end, given in name order. A list
// reaches its end with them without reading the names before, which later slices read up to
// the slice's `last`.
NameSlice lastNamesBeginningWith(const QString& typed, NameMatching matching, const QString& after, int limit);

enum class BrowseDirection { Previous, Next };

struct BrowseStep {
    enum class Outcome {
        Person,        // `name` is the person reached
        End,           // no person is left in that direction
        EmptyRegistry, // the registry has no person at all
    };
    Outcome outcome = Outcome::End;
    QString name;
    PersonCardRow row; // the person's card row, read with the step
};

// The person one step from `from` in name order: the last person before it (Previous) or the
// first after it (Next), whether or not `from` itself is stored. From an empty text, the last
// (Previous) or the first (Next) person. The person's card row is read in the same walk, so
// loading the person need not seek it again.
BrowseStep browsePerson(const QString& from, BrowseDirection direction);
