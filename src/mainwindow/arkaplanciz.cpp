#include "mainwindow/arkaplanciz.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Twips.h"
#include "windowkit/BlueGradient.h"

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
    picture.SetFontSize(12);
    picture.SetFontBold(true);
    const QString caption = window.windowTitle();
    double x = (picture.ScaleWidth() - measuredWidth(*window.ölçresim, caption, 12, true)) / 2;
    picture.SetCurrentX(x + 20);
    picture.SetCurrentY(1620);
    picture.SetForeColor(QColor(0, 0, 0));
    picture.Print(caption);
    picture.SetCurrentX(x);
    picture.SetCurrentY(1600);
    picture.SetForeColor(QColor(255, 0, 0));
    picture.Print(caption);

    picture.SetFontSize(10);
    picture.SetFontBold(false);
    x = (picture.ScaleWidth() - measuredWidth(*window.ölçresim, surummetni, 10, false)) / 2;
    picture.SetCurrentX(x);
    picture.SetForeColor(QColor(255, 128, 128));
    picture.Print(surummetni);

    picture.SetFontSize(8);
    picture.SetCurrentX(100);
    picture.SetCurrentY(2700);
    picture.SetForeColor(QColor(0, 255, 255));
    picture.Print(makerRightsNotice());
}
