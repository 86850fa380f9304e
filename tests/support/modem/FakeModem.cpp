/*
 * Reads what arrives on the master side of a pseudo-terminal, cuts it into commands at each
 * carriage return and sends back an echo with the chosen answer. The read notifier drives this:
 * bytes go into received_ and pending_, finished commands move to commands_, and the signal sent
 * after the reply lets waitForCommands return. None of it happens unless the event loop of the
 * object's thread runs.
 */
#include "support/modem/FakeModem.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace testsupport {

namespace {

// How long the second piece of a split reply comes after the first.
constexpr int secondPieceDelayMs = 30;

} // namespace

FakeModem::FakeModem()
{
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
        throw std::runtime_error("no pseudo-terminal for the fake modem");
    location_ = QString::fromLocal8Bit(name);
    // Raw both ways, as a serial line is: no echo by the terminal, no line-end translation.
    termios raw{};
    ::tcgetattr(slave_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave_, TCSANOW, &raw);
    // The modem keeps the far end open itself, so the line never hangs up between the
    // program's openings of the port.
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &FakeModem::readArrived);
}

FakeModem::~FakeModem()
{
    // Deleted by hand because the QObject base would delete its child only after this body has
    // closed the descriptor the notifier watches.
    delete notifier_;
    ::close(master_);
    ::close(slave_);
}

bool FakeModem::waitForCommands(int count, int timeoutMs)
{
    // The count runs from construction, so a test that has already seen one command passes 2 to
    // wait for the next.
    if (commands_.size() >= count)
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The local loop is the connection's context, so the connection ends with it and the captured
    // reference is never used after the return.
    connect(this, &FakeModem::commandReceived, &loop, [this, count, &loop] {
        if (commands_.size() >= count)
            loop.quit();
    });
    timer.start(timeoutMs);
    loop.exec();
    return commands_.size() >= count;
}

void FakeModem::readArrived()
{
    char buffer[256];
    // The loop ends when read finds nothing more, which relies on the non-blocking flag set in the
    // constructor; on a blocking descriptor the last pass would hang the thread.
    for (;;) {
        const ssize_t count = ::read(master_, buffer, sizeof buffer);
        if (count <= 0)
            break;
        received_.append(buffer, count);
        pending_.append(buffer, count);
    }
    // One read may bring part of a command or several: "ATZ\rAT" yields "ATZ\r" and leaves "AT"
    // pending until its carriage return comes.
    for (qsizetype end = pending_.indexOf('\r'); end >= 0; end = pending_.indexOf('\r')) {
        const QByteArray command = pending_.left(end + 1);
        pending_.remove(0, end + 1);
        // Stored before the signal goes out, because the slot in waitForCommands looks at the size
        // of this list.
        commands_ << command;
        reply(command);
        emit commandReceived(command);
    }
}

void FakeModem::reply(const QByteArray& command)
{
    write(command);
    switch (answer_) {
    case Answer::Ok:
        write("\r\nOK\r\n");
        break;
    case Answer::OkInTwoPieces:
        write("\r\nO");
        // With this object as context, the second piece is dropped if the modem is destroyed
        // before the timer fires.
        QTimer::singleShot(secondPieceDelayMs, this, [this] { write("K\r\n"); });
        break;
    case Answer::LowerCaseOk:
        write("\r\nok\r\n");
        break;
    case Answer::Silent:
        break;
    }
}

void FakeModem::write(const QByteArray& bytes)
{
    qsizetype done = 0;
    // A short write moves done forward and the rest goes out on the next pass; EINTR and EAGAIN
    // just repeat the attempt.
    while (done < bytes.size()) {
        const ssize_t count = ::write(master_, bytes.constData() + done, bytes.size() - done);
        if (count < 0 && errno != EINTR && errno != EAGAIN)
            throw std::runtime_error("the fake modem cannot write");
        if (count > 0)
            done += count;
    }
}

} // namespace testsupport
