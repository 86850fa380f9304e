#pragma once

#include "platform/print/FontStyle.h"

#include <QString>

// A text printed in a column of a printout: whole where it fits the column's room (its width in twips), else its
// first characters that fit followed by "…", so it never runs into the next column or past the
// paper. A column too narrow even for "…" prints nothing.
QString textCutToWidth(const printing::FontStyle& font, const QString& text, double room);
