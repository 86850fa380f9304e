#include "platform/files/SharedFolder.h"

#include "platform/files/NativeNames.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// A file to share: by its open descriptor, or by its name when the caller holds none (a name
// is never opened here: closing a descriptor of a database file would drop the locks SQLite
// holds on it in this process).
struct Target {
    int fd = -1;
    QByteArray name;

    bool status(struct stat& out) const
    {
        return fd >= 0 ? ::fstat(fd, &out) == 0 : ::lstat(name.constData(), &out) == 0;
    }
    bool changeGroup(gid_t group) const
    {
        return fd >= 0 ? ::fchown(fd, uid_t(-1), group) == 0
                       : ::fchownat(AT_FDCWD, name.constData(), uid_t(-1), group, AT_SYMLINK_NOFOLLOW) == 0;
    }
    bool changeMode(mode_t mode) const
    {
        return fd >= 0 ? ::fchmod(fd, mode) == 0 : ::fchmodat(AT_FDCWD, name.constData(), mode, 0) == 0;
    }
};

// A folder its group may write in, and not everyone (as /tmp): the group shares what it holds.
bool sharedWithItsGroup(const struct stat& folder)
{
    return (folder.st_mode & S_IWGRP) != 0 && (folder.st_mode & S_IWOTH) == 0;
}

void logRefusal(const char* what, const QString& path)
{
    const int error = errno;
    // Not a member of the folder's group: a normal outcome for an account outside the clinic.
    if (error == EPERM)
        qDebug("Cannot %s %s: %s", what, qPrintable(path), std::strerror(error));
    else
        qWarning("Cannot %s %s: %s", what, qPrintable(path), std::strerror(error));
}

void share(const Target& target, const QString& path)
{
    const int savedErrno = errno;
    struct stat own;
    if (!target.status(own) || S_ISLNK(own.st_mode)) {
        errno = savedErrno;
        return;
    }
    struct stat folder;
    const QByteArray folderName = nativePath(QFileInfo(path).absolutePath());
    if (::stat(folderName.constData(), &folder) != 0) {
        errno = savedErrno;
        return;
    }
    const bool shared = sharedWithItsGroup(folder);
    gid_t group = own.st_gid;
    mode_t mode = own.st_mode & 07777;
    struct stat replaced;
    const QByteArray name = nativePath(path);
    if (::stat(name.constData(), &replaced) == 0 &&
        (replaced.st_dev != own.st_dev || replaced.st_ino != own.st_ino)) {
        group = replaced.st_gid;
        mode = replaced.st_mode & 07777;
    } else if (shared) {
        group = folder.st_gid;
    }
    if (group != own.st_gid && !target.changeGroup(group)) {
        logRefusal("give the group of its folder to", path);
        group = own.st_gid;
        mode = own.st_mode & 07777;
    }
    if (shared && group == folder.st_gid) {
        mode |= S_IRGRP | S_IWGRP;
        if (S_ISDIR(own.st_mode))
            mode |= S_IXGRP | (folder.st_mode & S_ISGID);
        else if (mode & S_IXUSR)
            mode |= S_IXGRP;
    }
    if (mode != (own.st_mode & 07777) && !target.changeMode(mode))
        logRefusal("share with its folder's group", path);
    errno = savedErrno;
}

} // namespace

void shareAs(int fd, const QString& path)
{
    share(Target{fd, {}}, path);
}

void shareAs(const QString& file, const QString& path)
{
    share(Target{-1, nativePath(file)}, path);
}

int openSharing(const char* path, int flags, mode_t mode)
{
    if ((flags & O_CREAT) == 0)
        return ::open(path, flags, mode);
    const QString name = QFile::decodeName(path);
    if ((flags & O_EXCL) != 0) {
        const int fd = ::open(path, flags, mode);
        if (fd >= 0)
            shareAs(fd, name);
        return fd;
    }
    // Only a file this call makes is shared: an existing one is opened as it is. Opened first
    // without creating it, then made only where nothing is, so another process making the
    // same file meanwhile is told apart; a name that neither way opens (a dangling link) is
    // opened as the system would.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int existing = ::open(path, flags & ~O_CREAT, mode);
        if (existing >= 0 || errno != ENOENT)
            return existing;
        const int made = ::open(path, flags | O_EXCL, mode);
        if (made >= 0) {
            shareAs(made, name);
            return made;
        }
        if (errno != EEXIST)
            return made;
    }
    return ::open(path, flags, mode);
}

bool makeSharedFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    for (QString folder = clean; !QFileInfo(folder).exists(); folder = QFileInfo(folder).absolutePath()) {
        if (folder == QFileInfo(folder).absolutePath())
            break;
        missing.prepend(folder);
    }
    for (const QString& folder : missing) {
        if (::mkdir(nativePath(folder).constData(), 0777) != 0) {
            if (errno != EEXIST)
                return false;
            continue;
        }
        shareAs(folder, folder);
    }
    return QFileInfo(clean).isDir();
}

FileAccess fileAccessOf(const QString& path)
{
    FileAccess access;
    QString looked = path;
    struct stat info{};
    if (::stat(nativePath(looked).constData(), &info) != 0) {
        looked = QFileInfo(path).absolutePath();
        if (::stat(nativePath(looked).constData(), &info) != 0)
            return access;
    }
    access.found = true;
    access.writable = ::access(nativePath(looked).constData(), W_OK) == 0;
    const passwd* user = ::getpwuid(info.st_uid);
    access.owner = user ? QString::fromLocal8Bit(user->pw_name) : QString::number(info.st_uid);
    const group* named = ::getgrgid(info.st_gid);
    access.group = named ? QString::fromLocal8Bit(named->gr_name) : QString::number(info.st_gid);
    access.mode = QStringLiteral("%1").arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return access;
}

} // namespace files
