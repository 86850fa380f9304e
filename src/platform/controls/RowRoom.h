#pragma once

class QWidget;

namespace controls {

// A row of two captions, a lead (a header's name) and a follower beside it (a caption sized to
// its text), laid out so that the lead has all the row's room the follower leaves it: the
// follower stands at the row's right end, as far from the container's right edge as the lead
// from its left, and the lead reaches up to the follower less `gap` pixels. Run it once both
// texts are set, and again whenever the container's layout places them anew.
void giveRowRoomToLead(QWidget& lead, QWidget& follower, int gap);

} // namespace controls
