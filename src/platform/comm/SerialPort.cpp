/*
 * Opens a numbered serial port, writes to it and waits for a reply in a nested event loop. The
 * constructor leaves either an open port in port_ or a reason in error_, and the methods that
 * touch the port check isOpen() first. While waitFor() runs, waiting_ points to its loop, through
 * which cancelWait() ends it from an event handler; a cancel that comes earlier is kept in
 * cancelPending_.
 */
#include "platform/comm/SerialPort.h"

#include "platform/comm/LineSettings.h"
#include "platform/comm/PortNumbers.h"

#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

namespace comm {

namespace {

// How long closing waits for bytes that are still on their way out (a hang-up command at a
// slow line speed).
constexpr int closingDrainMs = 1000;

// The exit code with which cancelWait() ends the wait's event loop.
constexpr int cancelledExit = 1;

QSerialPort::Parity parityOf(LineSettings::Parity parity)
{
    switch (parity) {
    case LineSettings::Parity::Even:
        return QSerialPort::EvenParity;
    case LineSettings::Parity::Odd:
        return QSerialPort::OddParity;
    case LineSettings::Parity::Mark:
        return QSerialPort::MarkParity;
    case LineSettings::Parity::Space:
        return QSerialPort::SpaceParity;
    case LineSettings::Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits stopBitsOf(LineSettings::StopBits stopBits)
{
    switch (stopBits) {
    case LineSettings::StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case LineSettings::StopBits::Two:
        return QSerialPort::TwoStop;
    case LineSettings::StopBits::One:
        break;
    }
    return QSerialPort::OneStop;
}

} // namespace

SerialPort::SerialPort(int number, const QString& settings, QObject* parent) : QObject(parent)
{
    const QString location = portLocation(number);
    if (location.isEmpty()) {
        error_ = QStringLiteral("no serial port has the number %1").arg(number);
        return;
    }
    const std::optional<LineSettings> line = LineSettings::parse(settings);
    if (!line) {
        error_ = QStringLiteral("line settings not valid: \"%1\"").arg(settings);
        return;
    }
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(location);
    // Only the line settings are chosen; handshaking, DTR and RTS stay as the system has them.
    port->setBaudRate(line->baudRate);
    port->setParity(parityOf(line->parity));
    // The cast holds because the DataBits values equal the bit counts and parse() lets only 5 to 8
    // through.
    port->setDataBits(static_cast<QSerialPort::DataBits>(line->dataBits));
    port->setStopBits(stopBitsOf(line->stopBits));
    if (!port->open(QIODevice::ReadWrite)) {
        error_ = QStringLiteral("%1: %2").arg(location, port->errorString());
        return;
    }
    // Kept only once open; on the failed path above the local pointer destroys the port and port_
    // stays null.
    port_ = std::move(port);
}

SerialPort::~SerialPort()
{
    if (!isOpen())
        return;
    // The event loop gets no turn before close(), so buffered bytes need this blocking wait to go
    // out.
    if (port_->bytesToWrite() > 0)
        port_->waitForBytesWritten(closingDrainMs);
    port_->close();
}

bool SerialPort::isOpen() const
{
    return port_ && port_->isOpen();
}

QString SerialPort::errorString() const
{
    return error_;
}

void SerialPort::clearInput()
{
    if (!isOpen())
        return;
    // waitFor() counts data that is already there, so an old "OK" left unread could pass for the
    // answer to the next command.
    port_->clear(QSerialPort::Input);
    port_->readAll();
}

bool SerialPort::send(const QByteArray& bytes)
{
    if (!isOpen())
        return false;
    if (port_->write(bytes) != bytes.size())
        return false;
    // Out at once: nothing may wait for the event loop, the port may close right after.
    port_->flush();
    return true;
}

SerialPort::WaitResult SerialPort::waitFor(const QByteArray& expected, int timeoutMs)
{
    reply_.clear();
    // The pending cancel is used up by one wait, and it is reported even when the port is closed.
    if (cancelPending_) {
        cancelPending_ = false;
        return WaitResult::Cancelled;
    }
    if (!isOpen())
        return WaitResult::NoAnswer;

    QEventLoop loop;
    WaitResult result = WaitResult::NoAnswer;
    auto finish = [&loop, &result](WaitResult outcome) {
        result = outcome;
        loop.quit();
    };
    auto collect = [this, &expected, &finish] {
        // Pieces are joined before the search, so "O" followed later by "K" still matches "OK".
        reply_ += port_->readAll();
        if (reply_.contains(expected))
            finish(WaitResult::Answered);
    };
    QTimer timer;
    timer.setSingleShot(true);
    // With the loop as context object, these connections end with it, so no handler outlives the
    // locals it refers to.
    connect(&timer, &QTimer::timeout, &loop, [&finish] { finish(WaitResult::NoAnswer); });
    connect(port_.get(), &QSerialPort::readyRead, &loop, collect);
    connect(port_.get(), &QSerialPort::errorOccurred, &loop, [&finish](QSerialPort::SerialPortError error) {
        // Other errors leave the wait running until the answer, the timeout or a cancel.
        if (error == QSerialPort::ResourceError)
            finish(WaitResult::NoAnswer);
    });

    // What arrived before the wait began counts too.
    collect();
    // quit() does nothing to a loop that is not yet running, so without this return exec() would
    // sit on after the answer had come.
    if (result == WaitResult::Answered)
        return result;
    timer.start(timeoutMs);
    waiting_ = &loop;
    // finish() leaves through quit(), which makes exec() return 0, so the code 1 tells a cancel
    // apart.
    if (loop.exec() == cancelledExit)
        result = WaitResult::Cancelled;
    // The loop lives on this stack frame; a pointer left behind would dangle at the next
    // cancelWait().
    waiting_ = nullptr;
    return result;
}

void SerialPort::cancelWait()
{
    if (waiting_ == nullptr) {
        cancelPending_ = true;
        return;
    }
    waiting_->exit(cancelledExit);
}

} // namespace comm
