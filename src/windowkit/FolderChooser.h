#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>

// A folder chooser of the program's own, in two controls: the places (the home folder and the
// mounted volumes, where Windows offers drives) and the folder list (the subfolders of the
// current folder; a double-click enters one).
namespace foldering {

// The home folder first, then the root of every mounted volume that is ready, each once.
QStringList folderPlaces();

} // namespace foldering

class FolderPlaces : public QComboBox {
    Q_OBJECT

public:
    explicit FolderPlaces(QWidget* parent = nullptr);

    // Lists the places again.
    void refresh();
    // The place listed at the row.
    QString place(int row) const { return itemData(row).toString(); }
    // Shows the place that holds `folder` (the longest place that contains it); changes nothing
    // else, and leaves the choice as it is when no place holds the folder.
    void showPlaceOf(const QString& folder);

signals:
    // The user chose a place (never sent for a change made by the program).
    void placeChosen(const QString& place);
};

class FolderList : public QListWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    // The current folder, as an absolute clean path.
    QString path() const { return path_; }
    // Moves to `folder` and lists its subfolders. False, and nothing changes, when the folder
    // does not exist or cannot be read.
    bool setPath(const QString& folder);

signals:
    // The current folder changed.
    void Change();

private:
    QString path_;
};
