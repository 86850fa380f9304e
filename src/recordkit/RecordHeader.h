#pragma once

#include <initializer_list>

class QDateEdit;
class QFrame;
class QLabel;

namespace controls {
class Label;
}

// The top band of the record windows built alike (the operation and pathology windows): the
// person's name shown bold as plain text, the page template label at "0", the band a panel
// that takes the colour of the person's card, and the date boxes in the short date form with
// a calendar to pick from.
namespace recordkit {

void setUpTopBand(controls::Label& person, QLabel& templateLabel, QFrame& band, std::initializer_list<QDateEdit*> dates);

} // namespace recordkit
