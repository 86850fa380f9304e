#include "print/CharacterWalkDrawing.h"

#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "platform/print/WinColor.h"

#include <algorithm>
#include <cmath>

namespace {

using richtext::WalkCharacter;

// The height the display line starting at `first` needs: the line of its tallest character.
double lineHeightFrom(const std::vector<WalkCharacter>& walk, size_t first)
{
    double height = 0;
    for (size_t i = first; i < walk.size(); ++i) {
        height = std::max(height, printing::TextMeasure::lineHeight(walk[i].font));
        if (walk[i].endsLine)
            break;
    }
    return height;
}

// A tab moves on to the next of the rich-text box's default stops, every 720 twips from
// where the line starts, as the box shows it.
constexpr double tabStopDistance = 720;

bool isTab(const QString& character)
{
    return character == QLatin1String("\t");
}

double nextTabStop(double lineLeft, double x)
{
    const double steps = std::floor((x - lineLeft) / tabStopDistance + 1e-6) + 1;
    return lineLeft + std::max(1.0, steps) * tabStopDistance;
}

bool isBlank(const QString& character)
{
    return character.isEmpty() || character.front().isSpace();
}

// Whether two characters are drawn alike: same font and colour.
bool sameFormat(const WalkCharacter& a, const WalkCharacter& b)
{
    return a.color == b.color && a.font == b.font;
}

// The characters from `first` up to the line's end (not taking the character that ends the
// line) in the format of `first`: drawn as one text, so a line of one format is one piece on
// the page rather than a piece per character. `last` is set to the run's last position.
QString runFrom(const std::vector<WalkCharacter>& walk, size_t first, size_t& last)
{
    QString run = walk[first].text;
    last = first;
    while (last + 1 < walk.size()) {
        const WalkCharacter& next = walk[last + 1];
        if (next.endsLine || next.text.isEmpty() || isTab(next.text) || !sameFormat(next, walk[first]))
            break;
        run += next.text;
        ++last;
    }
    return run;
}

} // namespace

void drawCharacterWalk(const std::vector<WalkCharacter>& walk, printing::Surface& surface,
                       const WalkDrawing& how)
{
    if (walk.empty())
        return;
    // Where a line starts: its paragraph's indent, or the one place of every line.
    const auto lineLeft = [&how](const WalkCharacter& first) {
        return how.lineStart ? *how.lineStart : first.indent + how.indentOffset;
    };
    surface.SetCurrentX(lineLeft(walk.front()));
    bool lineStart = true;
    // Where the current line stands and the height of its tallest character.
    double lineTop = surface.CurrentY();
    double lineHeight = 0;
    int linePage = surface.Page();
    for (size_t i = 0; i < walk.size(); ++i) {
        const WalkCharacter& step = walk[i];
        // The step past the end draws nothing and ends no line: it needs no room.
        const bool drawsOrEnds = step.endsLine || !step.text.isEmpty();
        if (lineStart && step.startsPage && how.pageBreak)
            how.pageBreak();
        if (lineStart && drawsOrEnds) {
            lineHeight = lineHeightFrom(walk, i);
            if (how.beforeLine && !how.beforeLine(lineHeight))
                return;
            lineTop = surface.CurrentY();
            linePage = surface.Page();
        }
        lineStart = lineStart && !drawsOrEnds;
        surface.SetFont(step.font);
        surface.SetForeColor(printing::colorFromWin(step.color));
        if (step.endsLine) {
            if (!isBlank(step.text))
                surface.Print(step.text, printing::PrintEnd::Stay);
            surface.Print();
            // A line whose end is in a smaller font than its tallest character is left as
            // high as that character, so the next line does not run into it.
            if (surface.Page() == linePage && surface.CurrentY() < lineTop + lineHeight)
                surface.SetCurrentY(lineTop + lineHeight);
            surface.SetCurrentX(lineLeft(step));
            lineStart = true;
        } else if (isTab(step.text)) {
            surface.SetCurrentX(nextTabStop(lineLeft(step), surface.CurrentX()));
        } else if (!step.text.isEmpty()) {
            size_t last = i;
            surface.Print(runFrom(walk, i, last), printing::PrintEnd::Stay);
            i = last;
        }
    }
    // A last line the text leaves open, ended when asked, so the position is under all of it.
    if (how.endLastLine && !lineStart && surface.Page() == linePage) {
        surface.SetCurrentY(std::max(surface.CurrentY(), lineTop + lineHeight));
        surface.SetCurrentX(lineLeft(walk.back()));
    }
}
