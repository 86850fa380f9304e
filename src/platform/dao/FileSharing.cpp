#include "platform/dao/FileSharing.h"

#include "platform/files/SharedFolder.h"

#include <QtGlobal>
#include <mutex>
#include <sqlite3.h>
#include <sys/types.h>

namespace dao::detail {

namespace {

// The form of the system call that SQLite's unix file system opens its files with.
int sharingOpen(const char* path, int flags, int mode)
{
    return files::openSharing(path, flags, mode_t(mode));
}

} // namespace

void shareTheFilesSqliteMakes()
{
    static std::once_flag handedOver;
    std::call_once(handedOver, [] {
        sqlite3_vfs* fileSystem = sqlite3_vfs_find(nullptr);
        if (!fileSystem || !fileSystem->xSetSystemCall ||
            fileSystem->xSetSystemCall(fileSystem, "open", reinterpret_cast<sqlite3_syscall_ptr>(&sharingOpen)) != SQLITE_OK)
            qWarning("SQLite's files cannot be shared with the program folder's group");
    });
}

} // namespace dao::detail
