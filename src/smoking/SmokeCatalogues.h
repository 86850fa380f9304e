#pragma once

#include <QString>
#include <optional>
#include <vector>

// The smoking clinic's catalogues in Data/Smoke.mdb: the tests (`Test`) in their listing
// order, the drugs (`Drug`) and side effects (`Side_Effect`) by name, and the control
// calendar (`interval`). The functions work on the open database and throw its errors; every
// change is one transaction.
namespace smokecatalogue {

// A test of the catalogue.
struct Test {
    QString name, unit, min, max;
};
// The tests in their position order.
std::vector<Test> tests();
// Writes the dialog's list back: each listed test found by its name and given its position
// (1 for the first), a new name added; every stored test whose name is listed by no row
// (letter case included) deleted. Results are not touched.
void saveTests(const std::vector<Test>& list);

// The drug or side-effect catalogue.
enum class Kind { Drug, SideEffect };
// An entry: for a side effect `dosage` holds the therapy and `amount` is empty.
struct Entry {
    qint64 number = 0;
    QString name, dosage, amount, note;
};
// The whole catalogue in name order.
std::vector<Entry> entries(Kind kind);
// The entries whose name begins with the typed text, in name order; the typed text matches
// itself only (no character of it is a wildcard), and letter case is ignored.
std::vector<Entry> suggestions(Kind kind, const QString& typed);
std::optional<Entry> entryNumbered(Kind kind, qint64 number);
std::optional<Entry> entryNamed(Kind kind, const QString& name);
// Adds an entry under its name; returns its number.
qint64 addEntry(Kind kind, const Entry& entry);
// Writes the dosage, amount and note (or therapy and note) of the entry of that name.
void changeEntry(Kind kind, const Entry& entry);
// Deletes the entry of a number; what visits recorded of it stays. False when it is gone.
bool deleteEntry(Kind kind, qint64 number);

// A typed text as a LIKE pattern that matches exactly that text.
QString likeLiteral(const QString& text);

// The control calendar: the days of each control, in calendar order.
std::vector<qint64> calendarDays();
// Rewrites the calendar: one row per (control number, days).
void saveCalendar(const std::vector<std::pair<int, qint64>>& controls);

} // namespace smokecatalogue
