#pragma once

#include "recordkit/RecordBinding.h"

#include <array>
#include <vector>

class QLineEdit;
class QTabBar;

namespace recordkit {

// The hidden boxes of a record's six picture paths `txtp1` to `txtp6` (fields `Picture1` to
// `Picture6`) and its film path `txtmov` (field `Mov`), one under the other in `container`.
// The six picture paths alone, for a record without a film.
std::vector<FieldBinding> pictureBindings(const std::array<QLineEdit**, 6>& pictures, const char* container);
std::vector<FieldBinding> mediaPathBindings(const std::array<QLineEdit**, 6>& pictures, QLineEdit*& film,
                                            const char* container, FieldRules filmRules = {});

// The key of the selected tab of a tab strip whose tabs carry their keys as data, and the
// selection of a tab by its key (an unknown key selects nothing).
QString selectedTabKey(const QTabBar& strip);
void selectTabByKey(QTabBar& strip, const QString& key);

} // namespace recordkit
