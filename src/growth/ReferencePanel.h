#pragma once

#include "growth/ReferenceBrackets.h"

#include "platform/print/FontStyle.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace printing {
class Surface;
}

// The reference panel of the growth record: a small table of the reference values at the two
// tabulated ages around a child's age, drawn in millimetres on a picture box (or any surface
// of the drawing model). Row labels and captions take their words from the language texts at
// the moment of drawing.
namespace growth {

// The panel box as the growth record window loads it: millimetre scale, the system highlight
// colour for lines and text, a regular font of 8 points.
void setUpReferencePanel(printing::Surface& box);

// Clears the box and draws the frame, the headings and the bracket of the table that holds the
// age; an age outside every bracket leaves the frame and headings alone. The titled brackets
// of the girls' table from 2 to 18 years leave the box black at 8 points, as they find it for
// every later drawing.
void drawReferencePanel(printing::Surface& box, Sex sex, ReferenceTable table, int ageInMonths);

// The four drawings of the growth record window, one for each sex and table.
void KızNormaller(printing::Surface& box, int ageInMonths);
void KızNormaller18(printing::Surface& box, int ageInMonths);
void ErkekNormaller(printing::Surface& box, int ageInMonths);
void ErkekNormaller18(printing::Surface& box, int ageInMonths);

// The drawing the growth record window chooses for a child: the boys' drawings for a boy, the
// girls' for every other child; the table by the age in months.
void drawReferencePanelFor(printing::Surface& box, Sex sex, int ageInMonths);

// The growth record window's panel: draws as `drawReferencePanelFor` does, but a drawing the
// panel has shown before is not drawn again. A drawing is the same when it is of the same
// bracket of the same sex and table, in the same language, on a box of the same size, started
// from the same font, colours and pen (a titled bracket leaves the box black and small, so the
// drawing after it differs from the one before it even for the same bracket). When the box
// shows that drawing already nothing is done; on a picture box (an image surface) a drawing made
// before is put back as its pixels, with the font, colours, pen and position it left.
class ReferencePanelDrawing {
public:
    void draw(printing::Surface& box, Sex sex, int ageInMonths);

private:
    struct Drawn {
        Sex sex = Sex::Girl;
        ReferenceTable table = ReferenceTable::Infant;
        const ReferenceBracket* bracket = nullptr;
        QString language;
        QSizeF size;
        printing::FontStyle font;
        QColor foreColor;
        QColor backColor;
        int drawWidth = 1;
        int drawStyle = 0;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    // A drawing on an image surface: its pixels and the state it left the box in.
    struct Kept {
        Drawn drawn;
        QImage image;
        printing::FontStyle font;
        QColor foreColor;
        int drawWidth = 1;
        int drawStyle = 0;
        QPointF position;
    };
    static constexpr std::size_t keptDrawings = 64;

    std::optional<Drawn> last_;
    std::vector<Kept> kept_;
};

// A caption with its language keys replaced by their texts.
QString referenceCaption(const char* caption);

} // namespace growth
