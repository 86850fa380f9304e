#pragma once

#include <QString>

class QListWidget;

// A sorted list box: adds `text` after every entry that sorts before it or equal to it, letters
// compared without regard to case, as a sorted list box of the program orders its entries.
void addSorted(QListWidget& list, const QString& text);
