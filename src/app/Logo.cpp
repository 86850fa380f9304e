#include "app/Logo.h"

#include "app/StartupChecks.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/arkaplanciz.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"
#include "services/EditionSetup.h"
#include "windowkit/BlueGradient.h"
#include "windowkit/ProgramIcon.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

namespace {

QFont fontOf(const char* family, double points, bool bold, bool italic = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void colour(QLabel* label, const QColor& colour)
{
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
}

} // namespace

Logo::Logo()
{
    setObjectName(QStringLiteral("Logo"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(controls::twipsToPixels(QSize(5145, 3210)));

    // clang-format off
    controls::placeControls(this, {
        {Picture1, "Picture1", 0, 0, 5175, 3255},
        {Image1, "Image1", 2160, 960, 840, 840, "Picture1"},
        {Label1, "Label1", 240, 240, 4000, 360, "Picture1"},
        {Lblbrans, "Lblbrans", 1425, 1920, 2300, 480, "Picture1"},
        {Lversion, "Lversion", 2085, 2400, 1000, 300, "Picture1"},
        {Label2, "Label2", 120, 2880, 4900, 255, "Picture1"},
    });
    // clang-format on

    Picture1->SetAutoRedraw(true);
    // The drawing takes the box's placed size now, before the splash is first shown.
    Picture1->SetSizeTwips(5175, 3255);
    Picture1->SetBackColor(palette().color(QPalette::Highlight));
    Image1->setPixmap(QPixmap::fromImage(programIcon()));
    Image1->setScaledContents(true);

    Label1->setText(QStringLiteral("Corvane"));
    Label1->setFont(fontOf("Times New Roman", 14.25, true));
    colour(Label1, palette().color(QPalette::HighlightedText));
    Lblbrans->setFont(fontOf("MS Sans Serif", 24, true, true));
    colour(Lblbrans, QColor(255, 0, 0));
    Lversion->setFont(fontOf("MS Sans Serif", 12, false));
    colour(Lversion, QColor(255, 128, 128));
    Label2->setText(makerRightsNotice());
    colour(Label2, QColor(0, 255, 255));
    for (controls::Label* label : {Lblbrans, Lversion}) {
        label->setAlignment(Qt::AlignCenter);
        label->setAutoSize(true);
    }
    Label1->adjustSize();
    Label2->adjustSize();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void Logo::onLoad()
{
    renklendir();
    // Choosing the edition captions the main window, which loads it here, hidden.
    surumvebransayarla(ui::Windows::get<FrmMain>());
    Lblbrans->setText(ui::Windows::get<FrmMain>().windowTitle());
    Lversion->setText(surummetni);
    // The two centred captions take the width of their text about the splash's middle, so a
    // long edition name stays whole on it.
    for (controls::Label* label : {Lblbrans, Lversion})
        label->move((width() - label->width()) / 2, label->y());
    // The edition's name in its large font is taller than its designed box: the version
    // stands below it rather than over its last pixels.
    Lversion->move(Lversion->x(), std::max(Lversion->y(), Lblbrans->geometry().bottom() + 1));
}

void Logo::renklendir()
{
    paintBlueGradient(*Picture1, 50);
}

bool Logo::onQueryUnload()
{
    runStartupChecks();
    return true;
}
