/*
 * Computes both positions from the geometry at the call and stores nothing.
 */
#include "platform/controls/RowRoom.h"

#include <QWidget>
#include <algorithm>

namespace controls {

void giveRowRoomToLead(QWidget& lead, QWidget& follower, int gap)
{
    const QWidget* row = lead.parentWidget();
    if (row == nullptr || follower.parentWidget() != row)
        return;
    const int margin = lead.x();
    // In a row 300 wide, a lead at 10, a follower 80 wide and a gap of 6 give 210 and a lead 194
    // wide.
    const int followerLeft = std::max(lead.x(), row->width() - margin - follower.width());
    follower.move(followerLeft, follower.y());
    lead.resize(std::max(0, followerLeft - gap - lead.x()), lead.height());
}

} // namespace controls
