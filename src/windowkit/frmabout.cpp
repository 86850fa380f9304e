/*
 * Builds a fixed-size about box in its constructor and fills in the texts that depend on language
 * and program state in onLoad. The two links are plain labels without link behaviour of their own.
 * An event filter turns a mouse release on them into openLink and the pointer's entry into
 * colourLinks, while mouseMoveEvent puts the colours back once the pointer is over the bare
 * window.
 */
#include "windowkit/frmabout.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/shell/Desktop.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/BlueGradient.h"
#include "windowkit/BuildVersion.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/ProgramIcon.h"
#include "windowkit/SystemInfoWindow.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

const QString frmabout::makerName = QStringLiteral("Corvane");
const QString frmabout::webAddress = QStringLiteral("www.corvane.example");
const QString frmabout::mailAddress = QStringLiteral("info@corvane.example");

namespace {

const QColor linkColour(192, 0, 0);
const QColor hoverColour(0, 0, 255);

// Replaces the label's whole style sheet, so any other style given to the label this way is lost
// with each change of colour.
void setTextColour(QLabel* label, const QColor& colour)
{
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
}

} // namespace

frmabout::frmabout()
{
    setObjectName(QStringLiteral("frmabout"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // With 1440 twips to the inch, this is 376 by 232 pixels at 96 dpi.
    setFixedSize(controls::twipsToPixels(QSize(5640, 3480)));

    // clang-format off
    controls::placeControls(this, {
        {Picture1, "Picture1", 120, 120, 1320, 3240},
        {Image1, "Image1", 180, 180, 960, 960, "Picture1"},
        {LBrans, "LBrans", 1620, 180, 3900, 435},
        {Lversion, "Lversion", 1620, 660, 3900, 255},
        {Label3, "Label3", 1620, 1080, 3900, 255},
        {Label4, "Label4", 1620, 1560, 900, 255},
        {Label1, "Label1", 2580, 1560, 2940, 255},
        {Label5, "Label5", 1620, 1920, 900, 255},
        {Label2, "Label2", 2580, 1920, 2940, 255},
        {butsistembilgisi, "butsistembilgisi", 1620, 2880, 1800, 375},
        {buttamam, "buttamam", 3720, 2880, 1800, 375},
    });
    // clang-format on

    // The drawing takes the box's placed size now, before the box is first shown.
    Picture1->SetSizeTwips(1320, 3240);
    Image1->setPixmap(QPixmap::fromImage(programIcon()));
    // The icon is stretched to the label's placed size, whatever size the image has.
    Image1->setScaledContents(true);
    QFont title = LBrans->font();
    title.setPointSize(14);
    title.setBold(true);
    LBrans->setFont(title);
    Label3->setText(makerName);
    Label4->setText(QStringLiteral("web :"));
    Label5->setText(QStringLiteral("e-mail :"));
    Label1->setText(webAddress);
    Label2->setText(mailAddress);
    for (QLabel* link : {Label1, Label2}) {
        setTextColour(link, linkColour);
        link->setCursor(Qt::PointingHandCursor);
    }
    // The two captions are watched as well: a label without mouse tracking gets no moves from a
    // free pointer, so without their Enter events a link left towards its caption would stay blue.
    for (QLabel* label : {Label1, Label2, Label4, Label5})
        label->installEventFilter(this);
    buttamam->setDefault(true);
    // Without tracking, Qt reports moves only while a button is held, and a plain hover over the
    // background would not turn the links red again.
    setMouseTracking(true);

    connect(butsistembilgisi, &QPushButton::clicked, this, &frmabout::StartSysInfo);
    connect(buttamam, &QPushButton::clicked, this, [this] { ui::unload(this); });
}

void frmabout::onLoad()
{
    buttamam->setText(dilmetni(QStringLiteral("Tamam")));
    butsistembilgisi->setText(dilmetni(QStringLiteral("sistembilgisi")));
    const QString about = dilmetni(QStringLiteral("hakkinda"));
    const QString caption = mainWindowCaption();
    setWindowTitle(caption + QLatin1Char(' ') + about);
    LBrans->setText(caption);
    Lversion->setText(shownVersion());
    // This has to follow the general texts, because it overwrites both the heading and the window
    // title with the translated name; the version line stays as set.
    if (anabrans == QLatin1String("Polyclinic")) {
        LBrans->setText(dilmetni(QStringLiteral("Poliklinik")));
        setWindowTitle(dilmetni(QStringLiteral("Poliklinik")) + QLatin1Char(' ') + about);
    }
    paintGradient();
}

void frmabout::paintGradient()
{
    paintBlueGradient(*Picture1, 100);
}

void frmabout::StartSysInfo()
{
    ui::showModal(&ui::Windows::get<SystemInfoWindow>(), this);
}

void frmabout::openLink(bool web)
{
    const bool opened = web ? shell::openWebAddress(webAddress) : shell::openMailAddress(mailAddress);
    if (!opened)
        ui::MsgBox(dilmetni(QStringLiteral("msginternetbagyok")), ui::vbInformation, mainWindowCaption());
}

// Null highlights neither link, so both turn red and the tool tips stay as they are.
void frmabout::colourLinks(QLabel* highlighted)
{
    // Both links are recoloured on each call, so a pointer that jumps straight from one to the
    // other leaves no blue behind.
    for (QLabel* link : {Label1, Label2})
        setTextColour(link, link == highlighted ? hoverColour : linkColour);
    if (highlighted == Label1)
        Label1->setToolTip(makerName + QStringLiteral(" - ") + webAddress);
    else if (highlighted == Label2)
        Label2->setToolTip(mailAddress);
}

bool frmabout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        // Over a link that link turns blue and the other red; over the texts in front of
        // them both are red again.
        if (watched == Label1 || watched == Label2)
            colourLinks(static_cast<QLabel*>(watched));
        else
            colourLinks(nullptr);
    } else if (event->type() == QEvent::MouseButtonRelease && (watched == Label1 || watched == Label2)) {
        openLink(watched == Label1);
        // The release is used up here and does not reach the label; an Enter event goes on to the
        // usual handling below.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmabout::mouseMoveEvent(QMouseEvent* event)
{
    // The pointer over the window's own background.
    colourLinks(nullptr);
    QDialog::mouseMoveEvent(event);
}
