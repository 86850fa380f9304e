/*
 * Shows a growth chart enlarged to the screen's width in a frameless window. The caller sets the
 * name and calls showChart, which sizes the picture box, maps the chart's millimetres onto it and
 * draws. placeImage then centres the box, and runs again when the window is shown or activated.
 */
#include "paediatrics/frmmax.h"

#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Label.h"
#include "platform/controls/Twips.h"
#include "platform/print/PictureBox.h"
#include "platform/print/PrintUnits.h"
#include "platform/ui/Windows.h"
#include "windowkit/MainPictures.h"
#include "platform/controls/ForeColor.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

// Falls back to the primary screen, and without any screen to the window's own size.
QSize screenSize(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : window.size();
}

} // namespace

frmmax::frmmax()
{
    setObjectName(u"frmmax"_s);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // clang-format off
    controls::placeControls(this, {
        {ButÇık, "ButÇık", 0, 0, 495, 375},
        {lblisim, "lblisim", 1920, 120, 0, 0},
        {Image1, "Image1", 0, 360, 0, 0},
    });
    // clang-format on
    ButÇık->setIcon(QIcon(QPixmap::fromImage(mainPicture(u"exit"_s, 22))));
    // Keeps Enter from pressing the close button by default.
    ButÇık->setAutoDefault(false);
    QFont bold(u"MS Sans Serif"_s);
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    lblisim->setFont(bold);
    controls::setForeColor(*lblisim, lblisim->palette().color(QPalette::Highlight));
    lblisim->setAutoSize(true);
    Image1->setAutoFillBackground(true);
    Image1->installEventFilter(this);
    // Taken before any enlargement; showChart scales from this value, so repeated calls do not add
    // up.
    chartFontSize_ = Image1->FontSize();
    connect(ButÇık, &QPushButton::clicked, this, [this] { ui::unload(this); });
    resize(screenSize(*this));
}

void frmmax::showChart(const GrowthChart& chart, QSizeF surfaceMillimetres)
{
    // Guards the division by the width below and rejects an empty surface.
    if (surfaceMillimetres.width() <= 0 || surfaceMillimetres.height() <= 0)
        return;
    const QSize screen = screenSize(*this);
    // A surface of 144 by 104 mm on a screen 1920 pixels wide gives 1386.67, rounded to 1387.
    const double height = screen.width() / surfaceMillimetres.width() * surfaceMillimetres.height();
    Image1->SetSizeTwips(controls::pixelsToTwips(screen.width()), controls::pixelsToTwips(static_cast<int>(height + 0.5)));
    // The chart's millimetres stretched over the box.
    Image1->SetScaleMode(printing::ScaleMode::Pixels);
    Image1->SetScaleLeft(0);
    Image1->SetScaleTop(0);
    Image1->SetScaleWidth(surfaceMillimetres.width());
    Image1->SetScaleHeight(surfaceMillimetres.height());
    // The texts grow with the chart, so each label keeps its place over its line.
    using printing::twipsPerMillimetre;
    // A box three times as wide as the original surface gets texts three times as large.
    Image1->SetFontSize(chartFontSize_ * Image1->Width() / (surfaceMillimetres.width() * twipsPerMillimetre));
    drawGrowthChart(*Image1, chart);
    placeImage();
}

void frmmax::placeImage()
{
    const int screenHeight = screenSize(*this).height();
    // With a screen height of 1080, an image of 900 and a button of 26, the top is 90 + 13 = 103.
    Image1->move(0, (screenHeight - Image1->height()) / 2 + ButÇık->height() / 2);
}

void frmmax::onActivate()
{
    placeImage();
}

void frmmax::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    setWindowState(windowState() | Qt::WindowMaximized);
    placeImage();
}

bool frmmax::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        ui::unload(this);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
