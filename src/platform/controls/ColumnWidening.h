#pragma once

#include <QObject>
#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QListView;

namespace controls {

// Widens the columns of a list or grid to the texts of its rows once it is filled, never
// narrowing one, so that a long name shows whole (the view then scrolls sideways to it) at no
// cost the user waits for: the rows its model adds or changes are noted, and the columns are
// widened over those rows alone, once, when the event loop next runs or before the view lays
// out or paints its rows or tells a column's width, however many fills and changes came before.
// Columns never narrow, so rows measured before are not measured again.
class ColumnWidening : public QObject {
public:
    // Widens each column as rows firstRow to endRow - 1 need (the column's header too where
    // `withHeader`).
    using Widen = std::function<void(int firstRow, int endRow, bool withHeader)>;

    ColumnWidening(QAbstractItemView& view, Widen widen);

    // Notes the changes of the view's model; called again when the view is given another.
    void watch(const QAbstractItemModel& model);

    // Off, changes are not noted and nothing is widened: a window whose printout fixes the
    // widths of a list's columns says so.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    // Widens now what is still to be widened.
    void widenNow();
    // Every row and the headers to be measured again, as after a change of font.
    void noteAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void note(int firstRow, int endRow, bool header);

    QAbstractItemView& view_;
    Widen widen_;
    bool enabled_ = true;
    bool pending_ = false;
    bool posted_ = false;
    bool header_ = false;
    int firstRow_ = 0;
    int endRow_ = 0;
};

// A list box whose rows are laid out at one size (a list of many thousand names) shows every
// row whole: the rows take the room the widest of them needs, so the list scrolls sideways to a
// long name, rather than the size of its last row, which cut every longer one.
void keepRowsWhole(QListView& list);

} // namespace controls
