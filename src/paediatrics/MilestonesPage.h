#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace printing {
class Surface;
}

// The page of a child's milestones: the name line in bold and the date line below it, in
// the colour of the window's name label, then the picture of the grid as it shows, marks not
// yet saved included. No letterhead, template or signature.
struct MilestonesPage {
    QString name;
    QString date;
    QColor colour;
    QImage grid;
    double gridWidthTwips = 0;
    double gridHeightTwips = 0;
};

void drawMilestonesPage(printing::Surface& surface, const MilestonesPage& page);
