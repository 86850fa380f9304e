#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The values the lens windows offer in their firm, lens, dioptre, diameter and colour lists,
// read from `Lens Stock`.
namespace lens {

// The distinct values of the field `field` ("Firm", "Lens", "Dioptr", "Diameter" or "Color")
// of every stock item, or of the items of the firm `firm` (compared exactly): each value once,
// values differing only in letter case counting as one (the spelling that sorts first kept),
// no empty value, in ascending order ignoring letter case.
QStringList distinctStockValues(const QString& field, const std::optional<QString>& firm = std::nullopt);

// The same folding of a list of values.
QStringList distinctValues(QStringList values);

} // namespace lens
