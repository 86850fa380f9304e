#pragma once

#include "platform/print/FontStyle.h"

#include <QString>

namespace richtexttest {

// Arial of the given size, bold or not, as a printout asks the surface for it.
inline printing::FontStyle arial(double size, bool bold = false)
{
    printing::FontStyle font;
    font.name = QStringLiteral("Arial");
    font.size = size;
    font.bold = bold;
    return font;
}

} // namespace richtexttest
