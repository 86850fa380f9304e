#pragma once

#include <QString>
#include <sys/types.h>

// Files made in a folder that several accounts share. A clinic whose staff have their own
// Linux accounts gives the program folder to one group (the folder and its folders owned by
// the group, writable by it, setgid); every file and folder the program makes or replaces
// there must then be the group's too, whatever the user's umask and whatever mode the maker
// (SQLite, Qt) asks for, or the next account cannot open or write it.
//
// The rule, for a file or folder at `path` in the folder `F` that holds it:
//  - it replaces a file at `path` (a rename over it follows): it takes that file's group and
//    mode;
//  - it is new: it takes F's group;
//  - and when F lets its group write and the file's group is F's, the group may read and
//    write it (a folder: also enter it, and it keeps its files in the group, setgid).
// A group the account is not a member of cannot be given; the file then keeps its own group
// and mode (only root and the group's members share the folder). Nothing here fails: what
// the system refuses is logged and the file stays as made.
namespace files {

// Gives the file open as `fd`, which is `path` or is about to replace it, what the rule gives.
void shareAs(int fd, const QString& path);
// The same for the file or folder at `file` (opened for the call).
void shareAs(const QString& file, const QString& path);

// The system's open(2), except that a file the call makes is shared by the rule. SQLite makes
// its databases and journals through this (platform/dao), and so do the record files.
int openSharing(const char* path, int flags, mode_t mode);

// Who may write a file or folder: its owner's and group's names (their numbers where the system
// names none), its mode as four octal digits, and whether this account may write it. `found` is
// false when the path cannot be looked at.
struct FileAccess {
    bool found = false;
    bool writable = false;
    QString owner;
    QString group;
    QString mode;
};
// The access of `path`, or of its folder where `path` is missing (a file to be made there).
FileAccess fileAccessOf(const QString& path);

// Makes the folder `path` and any missing folder above it, each made one shared by the rule;
// true when the folder exists afterwards.
bool makeSharedFolder(const QString& path);

} // namespace files
