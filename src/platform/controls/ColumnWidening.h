#pragma once

#include <QObject>
#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QListView;

namespace controls {

// Widens the columns of a list or grid to the texts of its rows once it is filled, never
// narrowing one, so that a long name shows whole (the view then scrolls sideways to it) at no
// cost the user waits for: the rows its model adds or changes are noted, however many fills and
// changes come, and the columns are widened over those rows alone. The rows the view shows are
// measured before it paints or lays them out, the others a slice at a time while the event loop
// has nothing else to do, so a list of thousands is painted at once and its columns reach a long
// name far down it moments later; a column's width asked for is told with every row measured.
// Columns never narrow, so rows measured before are not measured again.
class ColumnWidening : public QObject {
    Q_OBJECT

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
    // Widens now what is still to be widened, every noted row.
    void widenNow();
    // Widens over the noted rows the view shows, the rest left for later.
    void widenShown();
    // Every row and the headers to be measured again, as after a change of font.
    void noteAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void note(int firstRow, int endRow, bool header);
    // Widens over the next slice of the noted rows and asks for the next one after it.
    void widenSlice();
    void widenOver(int firstRow, int endRow);

    QAbstractItemView& view_;
    const QObject* viewport_ = nullptr;
    const QAbstractItemModel* model_ = nullptr;
    Widen widen_;
    bool enabled_ = true;
    bool pending_ = false;
    bool posted_ = false;
    bool sliceAsked_ = false;
    bool header_ = false;
    int firstRow_ = 0;
    int endRow_ = 0;
};

// A list box whose rows are laid out at one size (a list of many thousand names) shows every
// row whole: the rows take the room the widest of them needs, so the list scrolls sideways to a
// long name, rather than the size of its last row, which cut every longer one.
void keepRowsWhole(QListView& list);

} // namespace controls
