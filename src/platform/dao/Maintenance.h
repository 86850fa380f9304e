#pragma once

#include <QString>
#include <vector>

namespace dao {

// Compacts `source` into the new file `target` (3204 when it exists, 3024 when the source is
// missing). The target is written completely and flushed to disk before this returns; on
// failure no target is left behind. The source is not changed.
void CompactDatabase(const QString& source, const QString& target);

// One file to copy and the new file the copy is written to.
struct DatabaseCopy {
    QString source;
    QString target;
};

// Copies every source into its new target (3204 when a target exists, 3024 when a source is
// missing) as all of them stood at one moment: the files are opened on one connection, their
// write locks taken together (a change another process makes over several of them holds its
// locks until its last commit, so none is half made), and each file is copied as it stands
// while they are held (one kept with a write-ahead log through the engine's online backup).
// Every target is written completely and flushed before this returns; on failure none is left
// behind. The sources are not changed.
void CopyDatabasesTogether(const std::vector<DatabaseCopy>& copies);

enum class RepairOutcome { Healthy, Repaired };

// Checks the file's integrity. A damaged file's readable rows (with its tables, fields,
// indexes and collating order) are saved into a fresh file, which then takes the
// original's place. Throws 3024 when the file is missing, 3049/3343 when not even its
// table definitions can be read (the file is then left as it is).
RepairOutcome RepairDatabase(const QString& path);

// Puts the completed file `replacement` in the place of `target` in one step: the
// replacement is flushed to disk and renamed over the target, so a crash at any moment
// leaves either the whole old file or the whole new one. Refuses (3045) while the target
// has an unfinished transaction journal beside it, which would otherwise be played back
// into the new file.
void ReplaceDatabaseFile(const QString& replacement, const QString& target);

} // namespace dao
