#pragma once

#include <QString>

// What stands at a path where the program expects a file, as the file system holds it (a
// symbolic link followed to its end). Paths carry names of any bytes (NativeNames.h).
namespace files {

enum class PlaceKind {
    Missing,      // nothing, nor a link
    File,         // a regular file, or a link to one
    Folder,       // a folder, or a link to one
    Device,       // a named pipe (FIFO), a socket or a device, or a link to one
    DanglingLink, // a symbolic link whose target does not exist
};

PlaceKind placeKindOf(const QString& path);

// The target a symbolic link at `path` names, as it is written in the link; empty for anything
// but a link.
QString linkTargetOf(const QString& path);

} // namespace files
