#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QEventLoop;
class QSerialPort;

// One serial port, open for the lifetime of the object: the constructor opens it and the
// destructor sends what is still waiting and closes it, however its owner leaves the scope.
// Ports are chosen by number (platform/comm/PortNumbers.h) and reached through Qt Serial Port.
namespace comm {

class SerialPort : public QObject {
    Q_OBJECT

public:
    // Opens port `number` with the line settings `settings` ("300,N,8,1",
    // platform/comm/LineSettings.h). It stays closed when the number names no port, the
    // settings are not valid, or the system refuses (the port is missing or in use);
    // isOpen() tells, errorString() says why.
    SerialPort(int number, const QString& settings, QObject* parent = nullptr);
    ~SerialPort() override;

    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    bool isOpen() const;
    QString errorString() const;

    // Drops whatever has arrived and was not read yet.
    void clearInput();
    // Hands the bytes to the port at once; false when it did not take them all.
    bool send(const QByteArray& bytes);

    enum class WaitResult {
        Answered,  // what arrived contains the expected bytes
        NoAnswer,  // the time ran out first, or the port failed
        Cancelled, // cancelWait() was called
    };
    // Collects what arrives until it contains `expected` (the exact bytes, anywhere, even when
    // they come in pieces), until `timeoutMs` milliseconds have passed without them, until the
    // port fails, or until cancelWait(). Meanwhile a local event loop handles the program's
    // events, so windows stay usable; the wait reacts to arriving data and never polls.
    WaitResult waitFor(const QByteArray& expected, int timeoutMs);
    // Everything the last wait collected.
    QByteArray reply() const { return reply_; }
    // Ends the wait in progress as Cancelled; called outside a wait, the next wait ends so at
    // once.
    void cancelWait();

private:
    std::unique_ptr<QSerialPort> port_;
    QString error_;
    QByteArray reply_;
    QEventLoop* waiting_ = nullptr;
    bool cancelPending_ = false;
};

} // namespace comm
