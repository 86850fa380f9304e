#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <vector>

// File names as the system holds them: bytes, which other systems (a Windows-1254 name copied
// from an older installation, stray bytes) need not have written as UTF-8. Qt decodes names as
// UTF-8 and leaves out of its listings the names it cannot decode, and what it opens it names
// in UTF-8 again: such a file could be neither seen nor opened.
//
// The program's paths carry such names whole: a byte that is not part of UTF-8 stands in the
// path as one character of its own (U+F780 to U+F7FF, the byte's value above U+F700, in the
// private use area), which survives a path's way through text boxes, settings and records as
// any character does. A name that holds those characters themselves has them escaped too, so
// that every name reads back to its bytes. Shown to the user, each escaped byte is a
// replacement mark (U+FFFD).
namespace files {

// The path for a name's bytes, and the bytes of a path (for open, stat, rename).
QString pathFromNative(QByteArrayView native);
QByteArray nativePath(const QString& path);
// The path as the user sees it: each byte that is not UTF-8 a replacement mark.
QString shownPath(const QString& path);

// Opens a file by its path's bytes (QFile::open would name it in UTF-8 again); false, with the
// system's reason in `error`, when it cannot be opened (a folder is not opened).
bool openFile(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* error = nullptr);
// Whether the path names a file (not a folder) that exists.
bool isFile(const QString& path);
bool isFolder(const QString& path);

// A file or folder of a folder, as the folder lists it.
struct FolderEntry {
    QString path; // the whole path, carrying the name's bytes
    QString name; // the name as shown, replacement marks for bytes that are not UTF-8
    bool isFolder = false;
};

// Every entry of a folder but "." and "..", whatever the bytes of its name, read with the
// system's own listing, folders first, each group in the order of their shown names (letter
// case ignored); hidden entries (a name starting with ".") only when asked for. Empty when the
// folder cannot be read. The one listing of folders that the program shows.
std::vector<FolderEntry> folderEntries(const QString& folder, bool hidden = false);

} // namespace files
