/*
 * Lists the home folder and the mounted volumes in a combo box, and the subfolders of one current
 * folder in a list. The two widgets do not know each other: their owner passes placeChosen on to
 * setPath, and the list's path to showPlaceOf. The current folder changes in setPath alone, so
 * Change reports a double-click and a move made by code alike.
 */
#include "windowkit/FolderChooser.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace foldering {

QStringList folderPlaces()
{
    QStringList places{QDir::cleanPath(QDir::homePath())};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = QDir::cleanPath(volume.rootPath());
        if (!places.contains(root))
            places << root;
    }
    return places;
}

} // namespace foldering

namespace {

// Whether `folder` is `place` or lies below it.
bool holds(const QString& place, const QString& folder)
{
    if (folder == place)
        return true;
    // The closing slash keeps siblings out: /mnt/usb holds /mnt/usb/a but not /mnt/usb2. The root
    // / already ends in one, and a second would match no folder.
    const QString prefix = place.endsWith(u'/') ? place : place + u'/';
    return folder.startsWith(prefix);
}

} // namespace

FolderPlaces::FolderPlaces(QWidget* parent) : QComboBox(parent)
{
    refresh();
    connect(this, &QComboBox::activated, this, [this](int row) { emit placeChosen(place(row)); });
}

void FolderPlaces::refresh()
{
    const QSignalBlocker quiet(this);
    clear();
    for (const QString& place : foldering::folderPlaces())
        addItem(QDir::toNativeSeparators(place), place);
}

void FolderPlaces::showPlaceOf(const QString& folder)
{
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    int best = -1;
    // For /mnt/usb/a both / and /mnt/usb hold the folder; the longer one wins, in whatever order
    // they are listed.
    for (int row = 0; row < count(); ++row)
        if (holds(place(row), clean) && (best < 0 || place(row).size() > place(best).size()))
            best = row;
    if (best >= 0) {
        const QSignalBlocker quiet(this);
        setCurrentIndex(best);
    }
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setSortingEnabled(false);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // setPath deletes this item when it clears the list, so the path is built from it before
        // the call.
        setPath(QDir(path_).filePath(item->data(Qt::UserRole).toString()));
    });
}

bool FolderList::setPath(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return false;
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable())
        return false;
    QDir dir(info.absoluteFilePath());
    const QStringList children =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    clear();
    for (const QString& child : children) {
        auto* line = new QListWidgetItem(child);
        line->setData(Qt::UserRole, child);
        addItem(line);
    }
    path_ = QDir::cleanPath(dir.absolutePath());
    // Sent last, so that a slot reading path() or the rows finds the new folder. Listing the same
    // folder again sends it too.
    emit Change();
    return true;
}
