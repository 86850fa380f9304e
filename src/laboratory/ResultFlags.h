#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// The one reading of a laboratory result against its limits, used by the results window, its
// filter, its printout and the laboratory-test search.
//
// Results and limits are typed texts, read by the one reader of typed numbers, so a stored
// result flags alike on every workstation: "5,8" and "5.8" are both five point eight under
// any regional settings. Anything else ("negative", "<5", "12.5 mg", "5,", an empty text) is
// no number.
namespace laboratory {

std::optional<double> resultNumber(const QString& text);
// The same for a result as stored (UTF-8).
std::optional<double> resultNumber(QByteArrayView utf8);
// A limit as written in the catalogue: a number, or a number after "<" or ">" ("<200" as a
// maximum, ">40" as a minimum), which bounds at that number.
std::optional<double> limitNumber(const QString& text);

// Where a result stands. A result that is no number is neither low nor high and has no class;
// a limit that is empty or no number sets no bound on its side.
enum class ResultClass { None, Low, High, Normal };

struct ResultFlags {
    bool numeric = false;
    bool low = false;  // below the lower limit
    bool high = false; // above the upper limit (limits given the wrong way round give both)

    ResultClass resultClass() const;
};

ResultFlags resultFlags(const QString& result, const QString& lowerLimit, const QString& upperLimit);

// The result as the grid and the printout show it: " L" after a low result, " H" after a high
// one (both, low first, when both apply), and three blanks after a text that then ends in a
// digit, so numbers stand clear of the marks in their column.
QString markedResult(const QString& result, const ResultFlags& flags);

} // namespace laboratory
