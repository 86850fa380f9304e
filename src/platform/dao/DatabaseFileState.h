#pragma once

#include <QString>

// What a database file holds as it lies on the disk, read without opening it as a database
// (so without waiting on it, changing it or running anything it holds). A file this process
// holds open is not read beside its connections (closing a second descriptor would drop their
// locks): of such a file neither is said.
namespace dao {

// Whether a change to the file was cut short: its rollback journal ("-journal" beside it) still
// holds the pages to put back, and no program is writing the file at this moment (none holds
// its write lock). A reader that may not write the file cannot use it until a writer has put
// the pages back.
bool hasUnfinishedChange(const QString& path);

// Whether the file holds something else than a database of this engine: a file of another
// program, or data written over one. An empty or unreadable file is no such file.
bool isForeignFile(const QString& path);

} // namespace dao
