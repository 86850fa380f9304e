#pragma once

#include <QListWidget>

// A list box with Sorted on: its entries stand in the alphabet of the regional language,
// without regard to letter case, whatever the order in which they are added.
namespace controls {

class SortedListBox : public QListWidget {
    Q_OBJECT

public:
    explicit SortedListBox(QWidget* parent = nullptr);

    // Adds an entry at its place in the order.
    void AddItem(const QString& text);
    // The texts of the entries, first to last.
    QStringList entries() const;
};

} // namespace controls
