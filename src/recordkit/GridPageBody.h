#pragma once

class ReportPage;

namespace controls {
class Grid;
}

// A record window's grid as the body of its page: set out as the list printouts are (its
// columns by their content over the page's width), the heading row bold and underlined, each
// further row a line in the window's font, over as many pages as it needs.
namespace recordkit {

void drawGridBody(ReportPage& page, const controls::Grid& grid);

} // namespace recordkit
