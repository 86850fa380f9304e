#pragma once

#include <QString>

class QWidget;

// The openers of the lens windows, shown modally over `owner` (the main window, the
// examination window, or another lens window).

// The lens record window on the person of the main window's card, or on `person` when one is
// given (a sale found by the lens search).
void openLensRecords(QWidget* owner, const QString& person = QString());
// The lens stock window.
void openLensStock(QWidget* owner);
// The lens sale search.
void openLensSearch(QWidget* owner);
