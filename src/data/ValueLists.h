#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The value lists of the main database that the list editors rewrite: the doctors, the
// hospitals, the referring doctors and the referring departments behind a record window's
// combo box, and the tagged pop-up lists of `Corvane Center` (rows "#", a three-character tag
// and the item). Each list's field is its table's unique key, compared as the database
// compares text.
namespace valuelists {

// A list a combo box edits, chosen by the combo box's name.
struct LookupList {
    const char16_t* source;  // the combo box's name
    const char16_t* heading; // the language key of the editor's heading, or nullptr
    const char16_t* table;
    const char16_t* field;
    // Rows beginning with "#" belong to the tagged lists, not to this one.
    bool leavesTaggedRows;
};

// The list of the combo box `source` (blanks around it ignored, compared exactly), or none.
std::optional<LookupList> lookupListOf(const QString& source);

// Rewrites the list from `entries`, in their order, in one transaction of the main database:
// the rows the list owns are deleted and one row is added per entry. When the database refuses
// any row (too long, a key twice) the transaction is undone, the old list stays whole and the
// error is thrown (dao::DaoError).
void rewriteLookupList(const LookupList& list, const QStringList& entries);

// The same for the tagged list `tag`: its rows are those whose first four characters are "#"
// and the tag exactly; the other tags' rows and the departments stay.
void rewriteTaggedList(const QString& tag, const QStringList& entries);

// One demographic list of the person database: a table whose one field is named like it.
struct PersonList {
    QString table;
    QStringList entries;
};

// Rewrites the demographic lists, each from its entries in their order, all in one transaction
// of the person database: a refused row leaves every table as it was and the error is thrown
// (dao::DaoError). The persons' cards are not touched.
void rewritePersonLists(const std::vector<PersonList>& lists);

} // namespace valuelists
