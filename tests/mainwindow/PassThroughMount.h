#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <string>

namespace mainwindowtest {

// A FUSE pass-through mount of a folder (Debian's bindfs), as a network file system that does
// not pass byte-range locks on would show it: the same files, other locks.
class PassThroughMount {
public:
    explicit PassThroughMount(const QString& folder)
        : path_(QDir(QDir::tempPath())
                    .filePath(QStringLiteral("corvane-mount-%1").arg(QCoreApplication::applicationPid())))
    {
        if (QStandardPaths::findExecutable(QStringLiteral("bindfs")).isEmpty()) {
            reason_ = "bindfs is not installed";
            return;
        }
        if (!QFileInfo(QStringLiteral("/dev/fuse")).isReadable()) {
            reason_ = "/dev/fuse cannot be used here";
            return;
        }
        QDir().mkpath(path_);
        QProcess bindfs;
        bindfs.setProcessChannelMode(QProcess::MergedChannels);
        bindfs.start(QStringLiteral("bindfs"), {folder, path_});
        if (!bindfs.waitForFinished(10000) || bindfs.exitCode() != 0) {
            bindfs.kill();
            reason_ = "bindfs cannot mount here: " + bindfs.readAll().trimmed().toStdString();
            QDir().rmdir(path_);
            return;
        }
        mounted_ = true;
    }
    ~PassThroughMount()
    {
        if (!mounted_)
            return;
        // Files of the refused start may still be open below the mount: it is detached now and
        // goes once they are closed.
        if (QProcess::execute(QStringLiteral("fusermount"),
                              {QStringLiteral("-u"), QStringLiteral("-z"), path_}) != 0)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), path_});
        QDir().rmdir(path_);
    }
    PassThroughMount(const PassThroughMount&) = delete;
    PassThroughMount& operator=(const PassThroughMount&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }
    const QString& path() const { return path_; }

private:
    QString path_;
    bool mounted_ = false;
    std::string reason_;
};

// How the locks of the folder fail to reach the other workstation.
enum class LocksApart { PassThroughMount, LocksKeptInProcess };

inline std::string locksApartName(LocksApart apart)
{
    return apart == LocksApart::PassThroughMount ? "PassThroughMount" : "LocksKeptInProcess";
}

} // namespace mainwindowtest
