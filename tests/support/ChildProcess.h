#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <functional>
#include <sys/types.h>
#include <vector>

// A second process of the same test executable: another workstation on the test's Data folder,
// or work that the test stops suddenly. The child runs one disabled worker test (its name
// begins with DISABLED_, so a normal run passes it by), learns its work from the variable
// CORVANE_CHILD_WORK and works in the parent test's program and settings folders.
namespace testsupport {

// Another Linux account to run a child as: its numeric user and group, the further groups it
// belongs to, its umask, and its own settings and temporary folders (its home). A parent that runs
// as root switches the child to it; any other parent can only give it the umask (the ids must then
// be its own).
struct ChildAccount {
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;
    mode_t umask = 022;
    QString settingsFolder;
    QString homeFolder;
};

// A child started as `nohup` starts a program: with SIGHUP ignored.
struct HangupIgnored {};

class ChildProcess {
public:
    // Starts the worker test `test` ("DISABLED_Suite.Name") with `work`.
    ChildProcess(const QString& test, const QString& work);
    // The same, SIGHUP ignored from its start on, as under nohup.
    ChildProcess(const QString& test, const QString& work, HangupIgnored);
    // The same as another account, on the program folder `programFolder`.
    ChildProcess(const QString& test, const QString& work, const ChildAccount& account,
                 const QString& programFolder);
    // The same from `executable`, a copy of this test executable laid out elsewhere (as an
    // installed program is), with the environment changed by `adjust` last.
    ChildProcess(const QString& test, const QString& work, const QString& executable,
                 const std::function<void(QProcessEnvironment&)>& adjust);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits until the child has written the line `line` (see tellParent), at most `ms`.
    bool waitForLine(const QByteArray& line, int ms);
    // Every line the child has told so far.
    QList<QByteArray> lines();
    // Stops the child at once, as a power cut or kill -9 would, and waits for its end.
    void kill();
    // Sends the child the signal `number` (SIGTERM ...), as the system or a user's kill does.
    void sendSignal(int number);
    // How the child ended: its exit code, or -1 when a signal ended it or it still runs.
    int exitCode() const;
    // Waits for the child's own end; false when it did not end within `ms`.
    bool waitForEnd(int ms);

private:
    void start(const QString& test, const QProcessEnvironment& environment, const QString& executable = {});
    void readLines();
    QProcess process_;
    bool counted_ = false; // counted among the children alive (anyChildProcessAlive)
    QByteArray pending_;
    QList<QByteArray> lines_;
};

// Whether a child started by ChildProcess is still alive in this process: another workstation
// of the test that may be working on the program folder.
bool anyChildProcessAlive();

// In a worker test: its work (empty when the test is not run as a child), and the parent's
// folders taken as the child's own.
QString childWork();
void useParentFolders();
// A line the parent waits for.
void tellParent(const QByteArray& line);

// A moment both processes work from, so that each step of theirs falls at the same time: the
// parent fixes it `delayMs` from now and returns it; the child waits until it is fixed. In
// milliseconds since the epoch.
qint64 fixCommonStart(int delayMs);
qint64 awaitCommonStart();
// Sleeps until the moment.
void waitUntil(qint64 msSinceEpoch);

} // namespace testsupport
