/*
 * Starts a second process of the running test executable for one worker test, and carries the talk
 * between the two. Each constructor prepares an environment and hands it to start(); the child
 * finds its work and the parent's folders in that environment. The child answers on its standard
 * output with prefixed lines, which readLines() sorts out of the rest for waitForLine() and
 * lines(). A process-wide count rises in start() and falls in the destructor. The last functions
 * let both sides agree on a moment through a small file in the parent's program folder.
 */
#include "support/ChildProcess.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QThread>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <csignal>
#include <cstdio>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {

int& childrenAlive()
{
    static int count = 0;
    return count;
}

// The parent's folders travel under names of their own because the child's test main sets
// CORVANE_HOME and CORVANE_CONFIG to fresh folders when the worker test starts, which would wipe
// out values passed under those two names.
const QString workVariable = QStringLiteral("CORVANE_CHILD_WORK");
const QString homeVariable = QStringLiteral("CORVANE_CHILD_HOME");
const QString configVariable = QStringLiteral("CORVANE_CHILD_CONFIG");
const QByteArray linePrefix = "@child: ";

// The test environment with the child's work and the parent's program and settings folders.
QProcessEnvironment childEnvironment(const QString& work, const QString& home, const QString& config)
{
    QProcessEnvironment environment = childTestEnvironment();
    environment.insert(workVariable, work);
    environment.insert(homeVariable, home);
    environment.insert(configVariable, config);
    return environment;
}

// The child's own fresh folders go below the parent's, which is removed after the test even
// when the child is killed before it could remove them.
QProcessEnvironment childEnvironmentWithTemporaryFolder(const QString& work)
{
    QProcessEnvironment environment = childEnvironment(work, programFolder(), settingsFolder());
    const QString temporary = QDir(programFolder()).filePath(QStringLiteral("child-temp"));
    QDir().mkpath(temporary);
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    return environment;
}

} // namespace

ChildProcess::ChildProcess(const QString& test, const QString& work)
{
    start(test, childEnvironmentWithTemporaryFolder(work));
}

ChildProcess::ChildProcess(const QString& test, const QString& work, HangupIgnored)
{
    // After the fork, before the program starts: only system calls.
    process_.setChildProcessModifier([] { ::signal(SIGHUP, SIG_IGN); });
    start(test, childEnvironmentWithTemporaryFolder(work));
}

ChildProcess::ChildProcess(const QString& test, const QString& work, const ChildAccount& account,
                           const QString& programFolder)
{
    QProcessEnvironment environment = childEnvironment(work, programFolder, account.settingsFolder);
    environment.insert(QStringLiteral("TMPDIR"), account.homeFolder);
    environment.insert(QStringLiteral("HOME"), account.homeFolder);
    // Without these the usual XDG defaults apply, which lie below the HOME set above; the parent's
    // values would lead the other account into the parent's folders.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    // Plain copies for the lambda to hold, so that after the fork it reads memory made ready
    // beforehand and does not depend on `account`.
    const uid_t uid = account.uid;
    const gid_t gid = account.gid;
    const std::vector<gid_t> groups = account.groups;
    const mode_t mask = account.umask;
    // After the fork, before the program starts: only system calls.
    process_.setChildProcessModifier([uid, gid, groups, mask] {
        if (::geteuid() == 0 && uid != 0) {
            // The user is changed last: once root is given up, setgroups and setgid would be
            // refused. A failed step ends the child with 127, so the worker test does not run
            // under the wrong account.
            if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(127);
        }
        ::umask(mask);
    });
    start(test, environment);
}

ChildProcess::ChildProcess(const QString& test, const QString& work, const QString& executable,
                           const std::function<void(QProcessEnvironment&)>& adjust)
{
    QProcessEnvironment environment = childEnvironment(work, programFolder(), settingsFolder());
    // Runs after the variables above are set, so it can replace or remove them. It must hold a
    // callable, and TMPDIR stays as inherited unless it changes it.
    adjust(environment);
    start(test, environment, executable);
}

void ChildProcess::start(const QString& test, const QProcessEnvironment& environment,
                         const QString& executable)
{
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    // Nothing here reads the child's standard error, so it is dropped; the told lines come through
    // standard output.
    process_.setStandardErrorFile(QProcess::nullDevice());
    // The filter picks the one worker test, for example --gtest_filter=DISABLED_Suite.Name, and
    // the second argument is needed because gtest skips DISABLED_ tests even when the filter names
    // them.
    process_.start(
        executable.isEmpty() ? QCoreApplication::applicationFilePath() : executable,
        {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")});
    process_.waitForStarted(10000);
    counted_ = true;
    ++childrenAlive();
}

// A child still running is killed and waited for before the count falls, so the count covers the
// life of the object and not just that of the process.
ChildProcess::~ChildProcess()
{
    if (process_.state() != QProcess::NotRunning)
        kill();
    if (counted_)
        --childrenAlive();
}

bool anyChildProcessAlive()
{
    return childrenAlive() > 0;
}

// Output arrives in pieces of any length, so an unfinished line stays in pending_ until its
// newline comes. From "[ RUN ]\n@child: ready\n@chi" the first line is dropped as gtest's own,
// "ready" goes to lines_ and "@chi" waits for the next call.
void ChildProcess::readLines()
{
    pending_ += process_.readAllStandardOutput();
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        if (line.startsWith(linePrefix))
            lines_.append(line.mid(linePrefix.size()));
    }
}

// Told lines are kept, so a line that came before the call is found at once, and so is one already
// waited for earlier. Output is read before the state is checked, so the last line of a child that
// has just ended still counts.
bool ChildProcess::waitForLine(const QByteArray& line, int ms)
{
    const QDeadlineTimer deadline(ms);
    for (;;) {
        readLines();
        if (lines_.contains(line))
            return true;
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning)
            return false;
        // At least 1 ms, since a time of -1 would make QProcess wait without limit; the loop then
        // checks the deadline again.
        process_.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
}

QList<QByteArray> ChildProcess::lines()
{
    readLines();
    return lines_;
}

void ChildProcess::kill()
{
    process_.kill();
    process_.waitForFinished(10000);
    readLines();
}

void ChildProcess::sendSignal(int number)
{
    // processId() is 0 when no process runs, and ::kill with 0 would signal the parent's own
    // process group.
    if (process_.state() != QProcess::NotRunning)
        ::kill(pid_t(process_.processId()), number);
}

int ChildProcess::exitCode() const
{
    if (process_.state() != QProcess::NotRunning || process_.exitStatus() != QProcess::NormalExit)
        return -1;
    return process_.exitCode();
}

bool ChildProcess::waitForEnd(int ms)
{
    const bool ended = process_.waitForFinished(ms);
    readLines();
    return ended;
}

QString childWork()
{
    return qEnvironmentVariable(qPrintable(workVariable));
}

// Call it in the worker test's body, before the code under test looks up its folders. It changes
// the two variables alone: programFolder() and settingsFolder() still return the child's own fresh
// folders.
void useParentFolders()
{
    qputenv("CORVANE_HOME", qgetenv(qPrintable(homeVariable)));
    qputenv("CORVANE_CONFIG", qgetenv(qPrintable(configVariable)));
}

// `line` must hold no newline: the part after it would lack the prefix and be dropped by
// readLines(). The flush is needed because standard output to a pipe is buffered in blocks, so the
// line could arrive late, or be lost if the child is killed.
void tellParent(const QByteArray& line)
{
    std::fputs((linePrefix + line + '\n').constData(), stdout);
    std::fflush(stdout);
}

namespace {

QString startFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("common-start"));
}

} // namespace

qint64 fixCommonStart(int delayMs)
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + delayMs;
    // QSaveFile writes to a temporary file and renames it on commit, so a child polling for the
    // name cannot read half a number.
    QSaveFile file(startFile(programFolder()));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray::number(start));
        file.commit();
    }
    return start;
}

qint64 awaitCommonStart()
{
    // Taken from the variable because programFolder() in the child names its own fresh folder,
    // where the parent writes nothing.
    const QString path = startFile(qEnvironmentVariable(qPrintable(homeVariable)));
    // 600 tries 10 ms apart give the parent about 6 seconds; after that the child goes on from its
    // own present moment.
    for (int i = 0; i < 600; ++i) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll().toLongLong();
        QThread::msleep(10);
    }
    return QDateTime::currentMSecsSinceEpoch();
}

// A moment already past returns at once. With the clock at 950, waiting until 1000 sleeps 50 ms.
void waitUntil(qint64 msSinceEpoch)
{
    const qint64 left = msSinceEpoch - QDateTime::currentMSecsSinceEpoch();
    if (left > 0)
        QThread::msleep(quint64(left));
}

} // namespace testsupport
