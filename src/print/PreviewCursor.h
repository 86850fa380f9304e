#pragma once

#include <QCursor>

// The mouse pointer over a preview's page: a magnifying glass with a plus and a minus sign
// in its lens, for a page that zooms when clicked.
QCursor previewCursor();
