/*
 * Classifies what a path leads to by looking at the entry itself first and then at what its links
 * lead to. Errors come back as codes and end in a PlaceKind or an empty string.
 */
#include "platform/files/PlaceKind.h"

#include "platform/files/NativeNames.h"

#include <filesystem>
#include <system_error>

namespace files {

PlaceKind placeKindOf(const QString& path)
{
    if (path.isEmpty())
        return PlaceKind::Missing;
    const std::filesystem::path place(nativePath(path).toStdString());
    std::error_code error;
    const std::filesystem::file_status own = std::filesystem::symlink_status(place, error);
    if (error || own.type() == std::filesystem::file_type::not_found)
        return PlaceKind::Missing;
    // Comparing both looks separates a broken link from an empty place: the link exists, yet
    // following it fails, as it also does for links that form a loop.
    const std::filesystem::file_status followed = std::filesystem::status(place, error);
    if (own.type() == std::filesystem::file_type::symlink &&
        (error || followed.type() == std::filesystem::file_type::not_found))
        return PlaceKind::DanglingLink;
    switch (followed.type()) {
    case std::filesystem::file_type::regular:
        return PlaceKind::File;
    case std::filesystem::file_type::directory:
        return PlaceKind::Folder;
    default:
        return PlaceKind::Device;
    }
}

QString linkTargetOf(const QString& path)
{
    std::error_code error;
    const std::filesystem::path target =
        std::filesystem::read_symlink(nativePath(path).toStdString(), error);
    // Reading fails for anything but a link. A relative target is returned unresolved.
    return error ? QString() : pathFromNative(QByteArray::fromStdString(target.string()));
}

} // namespace files
