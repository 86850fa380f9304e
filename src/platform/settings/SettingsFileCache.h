#pragma once

#include "platform/settings/StoredSettings.h"

#include <memory>

// The settings files as last read, kept between reads. Before a kept file is trusted, one
// look at the file's status (device, inode, size, modification and change times to the
// nanosecond) tells whether anyone has touched it since. A file changed so recently that a
// further change could leave its status as it is (the clock of file times moves in steps)
// is read again and compared byte for byte until it has aged, unless its folder is watched:
// on a local file system a watch on the folder reports every change made on this machine, so
// a file of which no change was reported since it was read is trusted at once. Either way a
// change made by another process, another QSettings or a plain write is seen at the next read.
namespace registry {

// The contents of the settings file at `path`; a missing or unreadable file reads as empty.
std::shared_ptr<const StoredSettings> readSettingsFile(const QString& path);

} // namespace registry
