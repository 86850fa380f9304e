#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

// A sorted list box: adds `text` after every entry that sorts before it or equal to it, letters
// compared without regard to case, as a sorted list box of the program orders its entries.
void addSorted(QListWidget& list, const QString& text);
// Fills an empty sorted list box with `texts` at once, in the order that adding them one by one
// with addSorted gives (entries equal but for letter case keep the order they came in).
void fillSorted(QListWidget& list, QStringList texts);
