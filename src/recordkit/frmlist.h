#pragma once

#include "recordkit/ValueListEditor.h"

#include <QString>
#include <functional>

class QComboBox;

// The editor of the list behind a record window's combo box: the doctors, the hospitals, the
// referring doctors or the referring departments, chosen by the combo box's name in `Kaynak`.
// OK rewrites the whole table (for the departments, the rows not beginning with "#") and sets
// `listedegisti` to 1.
class frmlist : public ValueListEditor {
    Q_OBJECT

public:
    frmlist();

    // The name of the caller's combo box; setting it sets the heading.
    QLabel* Kaynak = nullptr;
    void setKaynak(const QString& source);

    // 1 after OK wrote the list, 0 otherwise.
    int listedegisti = 0;

protected:
    void writeList() override;
};

namespace recordkit {

// Opens `frmlist` modally over `owner` with the non-empty items of `box`; after OK, `refill`
// fills the box again from its table and the text the box showed is kept. Returns whether the
// list was written.
bool editComboList(QWidget& owner, QComboBox& box, const std::function<void()>& refill);

} // namespace recordkit
