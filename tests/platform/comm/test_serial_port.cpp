// The serial port against a modem on a pseudo-terminal: opening, sending, and waiting for the
// modem's answer, which ends by the answer, by the time running out or by a cancel.

#include "platform/comm/PortNumbers.h"
#include "platform/comm/SerialPort.h"
#include "support/modem/FakeModem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using comm::SerialPort;
using testsupport::FakeModem;

namespace {

// 300 baud, no parity, 8 data bits, 1 stop bit.
const QString dialSettings = QStringLiteral("300,N,8,1");

// Lets the event loop run until the modem has had a command, then a little longer, so its
// answer has reached the port's buffer.
void letTheModemAnswer(FakeModem& modem)
{
    // A failed assertion leaves only this helper; the calling test goes on after it.
    ASSERT_TRUE(modem.waitForCommands(1));
    QElapsedTimer clock;
    clock.start();
    // Running events instead of sleeping keeps this thread's notifications moving during the 100
    // ms, so that incoming bytes can be handled.
    while (clock.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class SerialPortTest : public ::testing::Test {
protected:
    // The modem is a member and so exists before SetUp runs; its pseudo-terminal becomes port 1.
    // The ports in the tests are locals and close before the modem is destroyed.
    void SetUp() override { comm::testing::setPortLocations({modem.portLocation()}); }

    FakeModem modem;
};

TEST_F(SerialPortTest, SendsToTheModemAndSeesItsOk)
{
    SerialPort port(1, dialSettings);
    ASSERT_TRUE(port.isOpen()) << port.errorString().toStdString();
    EXPECT_TRUE(port.send("ATDT123;\r"));
    EXPECT_EQ(port.waitFor("OK", 5000), SerialPort::WaitResult::Answered);
    EXPECT_EQ(modem.commands(), QList<QByteArray>{"ATDT123;\r"});
    // The echo of the command is collected with the answer.
    EXPECT_TRUE(port.reply().startsWith("ATDT123;\r"));
    EXPECT_TRUE(port.reply().contains("OK"));
}

TEST_F(SerialPortTest, AnOkInTwoPiecesEndsTheWait)
{
    // The two halves may arrive in separate reads, so the wait has to search all that was
    // collected, not each piece alone.
    modem.setAnswer(FakeModem::Answer::OkInTwoPieces);
    SerialPort port(1, dialSettings);
    port.send("AT\r");
    EXPECT_EQ(port.waitFor("OK", 5000), SerialPort::WaitResult::Answered);
}

TEST_F(SerialPortTest, ALowerCaseOkIsNoAnswer)
{
    modem.setAnswer(FakeModem::Answer::LowerCaseOk);
    SerialPort port(1, dialSettings);
    port.send("AT\r");
    // The search minds the case: "ok" does not end a wait for "OK", and the 300 ms run out.
    EXPECT_EQ(port.waitFor("OK", 300), SerialPort::WaitResult::NoAnswer);
    EXPECT_TRUE(port.reply().contains("ok")) << "what arrived was collected";
}

TEST_F(SerialPortTest, ASilentModemRunsOutTheTime)
{
    modem.setAnswer(FakeModem::Answer::Silent);
    SerialPort port(1, dialSettings);
    port.send("AT\r");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(port.waitFor("OK", 300), SerialPort::WaitResult::NoAnswer);
    // The lower bound shows that the wait did not give up at once, the upper one that it ended
    // near its own 300 ms limit; both leave room for timer and machine delays.
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(SerialPortTest, ACancelEndsTheWaitAtOnce)
{
    modem.setAnswer(FakeModem::Answer::Silent);
    SerialPort port(1, dialSettings);
    // The user cancels as soon as the modem has the command.
    QObject::connect(&modem, &FakeModem::commandReceived, &modem, [&port] { port.cancelWait(); });
    port.send("AT\r");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(port.waitFor("OK", 10000), SerialPort::WaitResult::Cancelled);
    // Well under the 10 s limit, so it was the cancel that ended the wait and not the time running
    // out.
    EXPECT_LT(clock.elapsed(), 5000);
    // A cancel ends one wait only.
    modem.setAnswer(FakeModem::Answer::Ok);
    // Without this the lambda would run again at the next command and cancel the second wait too.
    QObject::disconnect(&modem, &FakeModem::commandReceived, nullptr, nullptr);
    port.send("AT\r");
    EXPECT_EQ(port.waitFor("OK", 5000), SerialPort::WaitResult::Answered);
}

TEST_F(SerialPortTest, AnAnswerThatCameBeforeTheWaitCounts)
{
    SerialPort port(1, dialSettings);
    port.send("AT\r");
    // The OK is already in when the wait begins, so waitFor must look at what has arrived before
    // it waits for more.
    letTheModemAnswer(modem);
    EXPECT_EQ(port.waitFor("OK", 5000), SerialPort::WaitResult::Answered);
}

TEST_F(SerialPortTest, ClearingDropsWhatArrived)
{
    SerialPort port(1, dialSettings);
    port.send("AT\r");
    letTheModemAnswer(modem);
    // Without this the wait would find the OK that has already arrived, as in the test above.
    port.clearInput();
    EXPECT_EQ(port.waitFor("OK", 200), SerialPort::WaitResult::NoAnswer);
}

TEST_F(SerialPortTest, APortInUseDoesNotOpenUntilItIsReleased)
{
    {
        // The inner block bounds the first port's life: its destructor releases the device before
        // the third port is opened.
        SerialPort first(1, dialSettings);
        ASSERT_TRUE(first.isOpen());
        // The same device is refused a second time even within one process, and the port object
        // keeps the reason.
        SerialPort second(1, dialSettings);
        EXPECT_FALSE(second.isOpen());
        EXPECT_FALSE(second.errorString().isEmpty());
    }
    SerialPort again(1, dialSettings);
    EXPECT_TRUE(again.isOpen()) << "the first port was closed with its object";
}

TEST_F(SerialPortTest, WhatIsSentLastStillGoesOutWhenThePortCloses)
{
    {
        // Nothing waits between the send and the end of the block, so closing the port must let
        // the pending bytes out and not discard them.
        SerialPort port(1, dialSettings);
        port.send("ATH\r");
    }
    EXPECT_TRUE(modem.waitForCommands(1));
    EXPECT_EQ(modem.commands(), QList<QByteArray>{"ATH\r"});
}

// A port number and settings with which a port must not open.
struct RefusedCase {
    const char* name;
    int number;
    const char* settings;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class RefusedOpening : public SerialPortTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedOpening, LeavesThePortClosedAndSaysWhy)
{
    // Replaces the list from SetUp: 1 is the modem and 2 a path with no device, which leaves 0 and
    // 3 outside the list.
    comm::testing::setPortLocations({modem.portLocation(), QStringLiteral("/dev/corvane-no-such-port")});
    SerialPort port(GetParam().number, QString::fromLatin1(GetParam().settings));
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.errorString().isEmpty());
    // A port that did not open can still be called: sending reports false and waiting gives
    // NoAnswer.
    EXPECT_FALSE(port.send("AT\r"));
    EXPECT_EQ(port.waitFor("OK", 100), SerialPort::WaitResult::NoAnswer);
    // This matters most for BadSettings, where the number does lead to the modem: the settings
    // alone must keep every byte from it.
    EXPECT_TRUE(modem.received().isEmpty());
}

// Each case has a single fault, so a refusal can be put down to it; BadSettings, for one, names a
// good port but asks for 9 data bits.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedOpening,
                         ::testing::Values(RefusedCase{"NumberZero", 0, "300,N,8,1"},
                                           RefusedCase{"NumberBeyondTheList", 3, "300,N,8,1"},
                                           RefusedCase{"MissingDevice", 2, "300,N,8,1"},
                                           RefusedCase{"BadSettings", 1, "300,N,9,1"}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
