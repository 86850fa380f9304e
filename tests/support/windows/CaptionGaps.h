#pragma once

#include <QStringList>

class QWidget;

// Captions as a user reads them side by side.
namespace windowtest {

// Two captions of one row of a container whose texts stand closer than a blank of their font, or
// over each other, so that they read as one text ("MounthYear"). Each pair comes back as one
// line naming both captions, their texts and the gap between them.
QStringList captionsRunTogether(const QWidget& window);

} // namespace windowtest
