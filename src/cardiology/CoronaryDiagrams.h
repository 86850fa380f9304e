#pragma once

#include <QImage>

// The blank coronary diagrams of an angiography record without drawings, drawn here as line
// drawings on a white ground:
//  - the heart seen from the front with the great vessels and the coronary arteries, the
//    vessels marked with short letter labels (the same in every language);
//  - two outlines of the left ventricle, the right oblique view with its wall segments marked
//    along the contour and the left oblique view, each titled, in Turkish or in English.
// Each is drawn once, at its first use, and handed out as a shared copy after that.
QImage coronaryArteriesDiagram();
QImage ventricleViewsDiagram(bool turkish);
