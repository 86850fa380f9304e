#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QComboBox;
class RecordWindow;

// The lookup combo boxes of a record window (the doctor, the hospital, the referring doctor
// and department): each takes typed text and completes it from its list as keys are released;
// leaving it adds a typed text that no item equals to its list (not to the table: that waits
// for the save); and the window's list editor `mnulistedüzenle` is offered while one of them
// has the focus, editing that box's table and refilling the box after OK.
namespace recordkit {

class LookupBoxes : public QObject {
    Q_OBJECT

public:
    struct Box {
        QComboBox* box = nullptr;
        std::function<void()> refill; // fills the box from its table again
    };

    LookupBoxes(RecordWindow& window, std::vector<Box> boxes);

    // The box the list editor works on: the lookup box that had the focus last.
    QComboBox* current() const { return current_; }
    // The list editor on the current box (nothing without one).
    void editList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Box* boxOf(const QObject* control) const;

    RecordWindow& window_;
    std::vector<Box> boxes_;
    QComboBox* current_ = nullptr;
};

} // namespace recordkit
