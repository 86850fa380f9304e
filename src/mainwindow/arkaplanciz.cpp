#include "mainwindow/arkaplanciz.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Twips.h"
#include "windowkit/BlueGradient.h"
#include "windowkit/BuildVersion.h"

#include <algorithm>

QString makerRightsNotice()
{
    return dilmetni(QStringLiteral("telifhakki"));
}

namespace {

// The printed width of a text in twips, measured by the hidden measuring label.
double measuredWidth(controls::Label& measure, const QString& text, double points, bool bold)
{
    QFont font = measure.font();
    font.setPointSizeF(points);
    font.setBold(bold);
    measure.setFont(font);
    measure.setText(text);
    measure.adjustSize();
    return controls::pixelsToTwips(measure.width());
}

// The offset of the caption's black shadow, down and to the right.
constexpr double shadowOffset = 20;

// Where the three lines stand, in twips from the picture's top.
struct LineRows {
    double caption;
    double version;
    double rights;
};

// On a picture tall enough for them the caption stands at 1600 twips and the rights notice
// at 2700. A lower picture, as the main window's is at its design size (2040 twips), has the
// notice on its last line and the caption with the version just above it, so that no line is
// painted beyond the picture's bottom or over another; the version always starts below the
// caption's shadow.
LineRows lineRows(double pictureHeight, double captionHeight, double versionHeight, double rightsHeight)
{
    constexpr double bottomMargin = 30;
    constexpr double gap = 30;
    LineRows rows{};
    rows.rights = std::min(2700.0, pictureHeight - bottomMargin - rightsHeight);
    rows.caption = std::min(1600.0, rows.rights - gap - versionHeight - captionHeight - shadowOffset);
    rows.version = rows.caption + shadowOffset + captionHeight;
    return rows;
}

} // namespace

void arkaplanciz(FrmMain& window)
{
    printing::PictureBox& picture = *window.PResim;
    picture.SetPicture(window.panoresim->Image());

    paintBlueGradient(picture, 50);

    window.iconhtp->SetScaleMode(printing::ScaleMode::Pixels);
    const double iconWidth = window.iconhtp->ScaleWidth();
    const double iconHeight = window.iconhtp->ScaleHeight();
    picture.PaintPicture(window.iconhtp->Image(), 70, 20, 2 * iconWidth, 2 * iconHeight, 0, 0, iconWidth,
                         iconHeight);

    picture.SetScaleMode(printing::ScaleMode::Twips);
    const QString caption = window.windowTitle();
    const QString rights = makerRightsNotice();
    picture.SetFontBold(false);
    picture.SetFontSize(8);
    const double rightsHeight = picture.TextHeight(rights);
    picture.SetFontSize(10);
    // The version as the about box shows it, the build's beside the program's.
    const QString version = shownVersion();
    const double versionHeight = picture.TextHeight(version);
    picture.SetFontSize(12);
    picture.SetFontBold(true);
    const LineRows rows =
        lineRows(picture.ScaleHeight(), picture.TextHeight(caption), versionHeight, rightsHeight);

    double x = (picture.ScaleWidth() - measuredWidth(*window.ölçresim, caption, 12, true)) / 2;
    picture.SetCurrentX(x + shadowOffset);
    picture.SetCurrentY(rows.caption + shadowOffset);
    picture.SetForeColor(QColor(0, 0, 0));
    picture.Print(caption);
    picture.SetCurrentX(x);
    picture.SetCurrentY(rows.caption);
    picture.SetForeColor(QColor(255, 0, 0));
    picture.Print(caption);

    picture.SetFontSize(10);
    picture.SetFontBold(false);
    x = (picture.ScaleWidth() - measuredWidth(*window.ölçresim, version, 10, false)) / 2;
    picture.SetCurrentX(x);
    picture.SetCurrentY(rows.version);
    picture.SetForeColor(QColor(255, 128, 128));
    picture.Print(version);

    picture.SetFontSize(8);
    picture.SetCurrentX(100);
    picture.SetCurrentY(rows.rights);
    picture.SetForeColor(QColor(0, 255, 255));
    picture.Print(rights);
}
