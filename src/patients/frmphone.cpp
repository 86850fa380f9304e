#include "patients/frmphone.h"

#include "core/MainSettings.h"
#include "lang/dilmetni.h"
#include "patients/DialString.h"
#include "patients/TelephonePictures.h"
#include "platform/comm/SerialPort.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ForeColor.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/settings/SettingsError.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/formdili.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QtDebug>
#include <algorithm>

namespace {

// A dial runs at 300 baud, no parity, 8 data bits, 1 stop bit; the port search opens the
// ports with the serial line's usual settings.
const QString dialLineSettings = QStringLiteral("300,N,8,1");
const QString searchLineSettings = QStringLiteral("9600,N,8,1");

constexpr int portCount = 5;

// The number a text begins with (0 for none, or for one beyond any number).
double numericValue(const QString& text)
{
    try {
        return basic::Val(text);
    } catch (const basic::RuntimeError&) {
        return 0;
    }
}

} // namespace

frmphone::frmphone()
{
    setObjectName(QStringLiteral("frmphone"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(4110, 3855)));

    // clang-format off
    controls::placeControls(this, {
        {phkapalı, "phkapalı", 1680, 120, 480, 480},
        {phaçık, "phaçık", 1680, 120, 480, 480},
        {txttelefon, "txttelefon", 1320, 840, 1575, 285},
        {ButAra, "ButAra", 1320, 1320, 1575, 375},
        {Butİptal, "Butİptal", 1320, 1800, 1575, 375},
        {ButSorungiderme, "ButSorungiderme", 1320, 2280, 1575, 375},
        {ButÇık, "ButÇık", 1320, 2760, 1575, 375},
        {Fragizli, "Fragizli", 0, 0, 600, 255},
        {PortNo, "PortNo", 0, 0, 600, 255, "Fragizli"},
        {Pano1, "Pano1", 0, 0, 4095, 3855},
        {Frame1, "Frame1", 120, 0, 3735, 1095, "Pano1"},
        {LÇevirsesiyok, "LÇevirsesiyok", 120, 120, 3495, 255, "Frame1"},
        {ÇSY, "ÇSY", 240, 360, 2895, 615, "Frame1"},
        {Frame2, "Frame2", 120, 1080, 3735, 1095, "Pano1"},
        {Lmodemyanıtvermiyor, "Lmodemyanıtvermiyor", 120, 120, 3495, 255, "Frame2"},
        {MYV, "MYV", 120, 360, 2415, 615, "Frame2"},
        {PortList, "PortList", 2760, 240, 900, 315, "Frame2"},
        {Frame3, "Frame3", 120, 2160, 3735, 855, "Pano1"},
        {Chksantraldanhatal, "Chksantraldanhatal", 360, 120, 1815, 255, "Frame3"},
        {txtsantralno, "txtsantralno", 360, 480, 975, 285, "Frame3"},
        {ButYardım, "ButYardım", 120, 3240, 1095, 375, "Pano1"},
        {buttamam, "buttamam", 1440, 3240, 1095, 375, "Pano1"},
        {Butİptal1, "Butİptal1", 2760, 3240, 1095, 375, "Pano1"},
    });
    // clang-format on

    phkapalı->setPixmap(telephonePicture(false));
    phaçık->setPixmap(telephonePicture(true));
    for (QLabel* picture : {phkapalı, phaçık})
        picture->setAlignment(Qt::AlignCenter);
    phaçık->hide();
    Butİptal->setEnabled(false);
    Fragizli->hide();
    Pano1->hide();
    Pano1->setAutoFillBackground(true);
    for (QFrame* frame : {Frame1, Frame2, Frame3})
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);

    // Headings in bold red, the explanations and the outside-line box in the highlight colour.
    for (QLabel* heading : {LÇevirsesiyok, Lmodemyanıtvermiyor}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        controls::setForeColor(*heading, Qt::red);
    }
    for (QWidget* highlighted : std::initializer_list<QWidget*>{ÇSY, MYV, Chksantraldanhatal})
        controls::setForeColor(*highlighted, palette().color(QPalette::Highlight));
    for (QLabel* text : {ÇSY, MYV, Lmodemyanıtvermiyor}) {
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // At design the outside-line box is ticked and the prefix box enabled.
    Chksantraldanhatal->setChecked(true);

    connect(ButAra, &QPushButton::clicked, this, &frmphone::ButAra_Click);
    connect(Butİptal, &QPushButton::clicked, this, &frmphone::Butİptal_Click);
    connect(ButSorungiderme, &QPushButton::clicked, this, &frmphone::ButSorungiderme_Click);
    connect(ButÇık, &QPushButton::clicked, this, &frmphone::ButÇık_Click);
    connect(PortList, &QComboBox::currentIndexChanged, this, &frmphone::PortList_Click);
    connect(Chksantraldanhatal, &QCheckBox::toggled, this, &frmphone::Chksantraldanhatal_Click);
    connect(buttamam, &QPushButton::clicked, this, &frmphone::buttamam_Click);
    connect(Butİptal1, &QPushButton::clicked, this, &frmphone::Butİptal1_Click);
}

void frmphone::onLoad()
{
    formdili(*this);
    setWindowTitle(dilmetni(QStringLiteral("telefon")));
    Butİptal1->setText(Butİptal->text());
    fitModemHeading();
    txtsantralno->setText(mainSetting(mainsettings::dialPrefix));
    Chksantraldanhatal->setChecked(numericValue(mainSetting(mainsettings::dialPrefixUsed)) == 1);
    Chksantraldanhatal_Click();
    PortAyarı();
}

bool frmphone::onQueryUnload()
{
    if (waitingPort_ == nullptr)
        return true;
    unloadAfterDial_ = true;
    waitingPort_->cancelWait();
    return false;
}

void frmphone::fitModemHeading()
{
    // The heading wraps in the room up to the port list, the design's gap of 120 twips kept, and
    // takes the height of its lines (the English caption takes two there).
    const int gap = controls::twipsToPixels(120);
    const int width = PortList->x() - gap - Lmodemyanıtvermiyor->x();
    Lmodemyanıtvermiyor->resize(width, Lmodemyanıtvermiyor->heightForWidth(width));
    // The explanation stands at its design place, or under the heading's last line, in the
    // frame's room below it.
    const int top = std::max(controls::twipsToPixels(360), Lmodemyanıtvermiyor->geometry().bottom() + 1);
    MYV->setGeometry(MYV->x(), top, MYV->width(), Frame2->contentsRect().bottom() + 1 - top);
}

void frmphone::PortAyarı()
{
    {
        // Filling the list chooses no entry.
        const QSignalBlocker quiet(PortList);
        PortList->clear();
        for (int number = 1; number <= portCount; ++number)
            PortList->addItem(QStringLiteral("Com%1").arg(number), number);
        PortList->setCurrentIndex(-1);
    }
    PortNo->setText(mainSetting(mainsettings::dialerPort));
    if (numericValue(PortNo->text()) == 0)
        PortAra();
    if (PortNo->text() != QLatin1String("0")) {
        // A stored number outside the list chooses nothing there; the dial then names it.
        const double stored = numericValue(PortNo->text());
        if (stored >= 1 && stored <= portCount && stored == static_cast<int>(stored))
            PortList->setCurrentIndex(static_cast<int>(stored) - 1);
    }
}

void frmphone::PortAra()
{
    for (int number = portCount; number >= 1; --number) {
        // Opened and closed again at once; nothing is sent, so any free port is taken,
        // whether or not a modem is attached to it.
        if (!comm::SerialPort(number, searchLineSettings).isOpen())
            continue;
        PortNo->setText(QString::number(number));
        try {
            saveMainSetting(mainsettings::dialerPort, PortNo->text());
        } catch (const registry::SettingsError& error) {
            // The port found is used all the same; the next opening searches again.
            qWarning("frmphone: the port found was not stored: %s", error.what());
        }
        return;
    }
}

void frmphone::ButAra_Click()
{
    const QString number =
        (txtsantralno->isEnabled() ? txtsantralno->text() : QString()) + txttelefon->text();
    if (!isDialable(number)) {
        ui::MsgBox(dilmetni(QStringLiteral("msgcevrilemeyennumara")), ui::vbExclamation);
        return;
    }
    setDialling(true);
    const double portValue = numericValue(PortNo->text());
    int portNumber = 0;
    try {
        portNumber = basic::CInt(portValue);
    } catch (const basic::RuntimeError&) {
        portNumber = 0; // no port has such a number
    }
    if (!dial(portNumber, dialCommand(number))) {
        ui::MsgBox(QStringLiteral("COM") + basic::CStr(portValue) +
                   dilmetni(QStringLiteral("msgportacilamadi")));
        setDialling(false);
        return;
    }
    setDialling(false);
    if (unloadAfterDial_)
        ui::unload(this);
}

bool frmphone::dial(int portNumber, const QByteArray& command)
{
    comm::SerialPort port(portNumber, dialLineSettings);
    if (!port.isOpen())
        return false;
    port.clearInput();
    port.send(command);

    waitingPort_ = &port;
    const comm::SerialPort::WaitResult answer = port.waitFor(QByteArrayLiteral("OK"), answerTimeoutMs);
    waitingPort_ = nullptr;
    switch (answer) {
    case comm::SerialPort::WaitResult::Answered:
        // The modem keeps the line until the user has lifted the handset.
        ui::Beep();
        ui::MsgBox(dilmetni(QStringLiteral("msgtelefonuaciniz")));
        showOffHook(false);
        break;
    case comm::SerialPort::WaitResult::NoAnswer:
        ui::MsgBox(dilmetni(QStringLiteral("msgmodemyanitvermedi")), ui::vbExclamation);
        break;
    case comm::SerialPort::WaitResult::Cancelled:
        break;
    }
    port.send(hangUpCommand());
    return true;
}

void frmphone::Butİptal_Click()
{
    Butİptal->setEnabled(false);
    showOffHook(false);
    if (waitingPort_ != nullptr)
        waitingPort_->cancelWait();
}

void frmphone::ButSorungiderme_Click()
{
    Pano1->move(0, 0);
    Pano1->show();
    Pano1->raise();
}

void frmphone::PortList_Click(int index)
{
    if (index >= 0)
        PortNo->setText(QString::number(index + 1));
}

void frmphone::Chksantraldanhatal_Click()
{
    txtsantralno->setEnabled(Chksantraldanhatal->isChecked());
}

void frmphone::buttamam_Click()
{
    try {
        saveMainSetting(mainsettings::dialerPort, basic::CStr(numericValue(PortNo->text())));
        saveMainSetting(mainsettings::dialPrefix, txtsantralno->text());
        saveMainSetting(mainsettings::dialPrefixUsed, Chksantraldanhatal->isChecked() ? 1 : 0);
    } catch (const registry::SettingsError& error) {
        // The panel stays open: the user may try again or cancel.
        ui::MsgBox(dilmetni(QStringLiteral("msgayarlarkaydedilemedi")) + QStringLiteral("\r\n") +
                       QString::fromLocal8Bit(error.what()),
                   ui::vbCritical);
        return;
    }
    Pano1->hide();
}

void frmphone::Butİptal1_Click()
{
    Pano1->hide();
}

void frmphone::ButÇık_Click()
{
    ui::unload(this);
}

void frmphone::setDialling(bool dialling)
{
    ButAra->setEnabled(!dialling);
    ButÇık->setEnabled(!dialling);
    Butİptal->setEnabled(dialling);
    showOffHook(dialling);
}

void frmphone::showOffHook(bool offHook)
{
    phkapalı->setVisible(!offHook);
    phaçık->setVisible(offHook);
}

void openDialer(const QString& number, QWidget* owner)
{
    frmphone& dialer = ui::Windows::get<frmphone>();
    dialer.txttelefon->setText(number);
    ui::showModal(&dialer, owner);
}
