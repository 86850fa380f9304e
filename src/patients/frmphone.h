#pragma once

#include "platform/controls/Label.h"
#include "platform/ui/WindowEvents.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace comm {
class SerialPort;
}

// The modem dialer. It dials the number in `txttelefon` through a modem on a serial port,
// waits for the modem's "OK", asks the user to lift the handset of the telephone on the same
// line and hangs the modem up, so the call goes on on the handset. The modem's port is found
// by itself the first time and kept in the settings ("PortNo"); the troubleshooting panel
// chooses the port and the switchboard prefix for an outside line ("SantralNo", "SHA").
//
// A dial sends dial characters only (patients/DialString.h), and the serial port
// (platform/comm) is open only while a dial runs and is closed on every way out of it.
class frmphone : public QDialog, public ui::WindowEvents {
    Q_OBJECT

public:
    frmphone();

    void onLoad() override;
    // Closing while a dial waits ends the wait instead: the modem is hung up and the port
    // closed, then the window goes.
    bool onQueryUnload() override;

    // How long a dial waits for the modem's "OK" before it says the modem did not answer.
    static constexpr int defaultAnswerTimeoutMs = 60000;
    // Tests shorten it; the per-test hooks set it back.
    static inline int answerTimeoutMs = defaultAnswerTimeoutMs;

    QLabel* phkapalı = nullptr; // on hook: idle
    QLabel* phaçık = nullptr;   // off hook: dialling
    QLineEdit* txttelefon = nullptr;
    QPushButton* ButAra = nullptr;
    QPushButton* Butİptal = nullptr;
    QPushButton* ButSorungiderme = nullptr;
    QPushButton* ButÇık = nullptr;

    // Hidden: the port number in use, as text ("0": none known).
    QFrame* Fragizli = nullptr;
    controls::Label* PortNo = nullptr;

    // The troubleshooting panel.
    QFrame* Pano1 = nullptr;
    QFrame* Frame1 = nullptr; // no dial tone
    QLabel* LÇevirsesiyok = nullptr;
    QLabel* ÇSY = nullptr;
    QFrame* Frame2 = nullptr; // modem not answering
    QLabel* Lmodemyanıtvermiyor = nullptr;
    QLabel* MYV = nullptr;
    QComboBox* PortList = nullptr;
    QFrame* Frame3 = nullptr; // outside line
    QCheckBox* Chksantraldanhatal = nullptr;
    QLineEdit* txtsantralno = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* buttamam = nullptr;
    QPushButton* Butİptal1 = nullptr;

    // Fills the port list and chooses the port: the stored one, or the one the search finds.
    void PortAyarı();
    // Takes the highest-numbered port from 5 down to 1 that opens, and stores it.
    void PortAra();

    void ButAra_Click();
    void Butİptal_Click();
    void ButSorungiderme_Click();
    void PortList_Click(int index);
    void Chksantraldanhatal_Click();
    void buttamam_Click();
    void Butİptal1_Click();
    void ButÇık_Click();

private:
    // Idle or waiting: the buttons and the picture.
    void setDialling(bool dialling);
    void showOffHook(bool offHook);
    // The heading of a modem that does not answer in its room beside the port list, on as many
    // lines as its caption takes, and the explanation under it.
    void fitModemHeading();
    // Opens the port, sends the command, waits and hangs up; false when the port did not open.
    bool dial(int portNumber, const QByteArray& command);

    comm::SerialPort* waitingPort_ = nullptr;
    bool unloadAfterDial_ = false;
};

// Opens the dialer over `owner` with `number` in its number box, as shown by the caller,
// and returns when the dialer is closed.
void openDialer(const QString& number, QWidget* owner);
