#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace testsupport {

// A modem at the far end of a pseudo-terminal. The program under test opens portLocation()
// as its serial port; the modem keeps every byte it receives and answers each command (the
// bytes up to a carriage return) the way it is told: it echoes the command, then replies.
// It runs in the test's thread on the event loop, so it answers while the program waits in
// its own local event loop.
class FakeModem : public QObject {
    Q_OBJECT

public:
    enum class Answer {
        Ok,            // "\r\nOK\r\n"
        OkInTwoPieces, // "\r\nO" at once, "K\r\n" a little later
        LowerCaseOk,   // "\r\nok\r\n", which is no "OK"
        Silent,        // the echo only, never a reply
    };

    FakeModem();
    ~FakeModem() override;

    FakeModem(const FakeModem&) = delete;
    FakeModem& operator=(const FakeModem&) = delete;

    // The device path of the pseudo-terminal's far end ("/dev/pts/N").
    QString portLocation() const { return location_; }

    void setAnswer(Answer answer) { answer_ = answer; }

    // Every byte received so far, and the commands among them, each with its carriage return.
    QByteArray received() const { return received_; }
    QList<QByteArray> commands() const { return commands_; }

    // Lets the event loop run until the modem has had `count` commands in all, or until
    // `timeoutMs` has passed; whether it has them. What the program sent last is read only
    // when the event loop runs.
    bool waitForCommands(int count, int timeoutMs = 3000);

signals:
    void commandReceived(const QByteArray& command);

private:
    void readArrived();
    void reply(const QByteArray& command);
    void write(const QByteArray& bytes);

    int master_ = -1;
    int slave_ = -1;
    QString location_;
    QSocketNotifier* notifier_ = nullptr;
    Answer answer_ = Answer::Ok;
    QByteArray received_;
    QByteArray pending_;
    QList<QByteArray> commands_;
};

} // namespace testsupport
