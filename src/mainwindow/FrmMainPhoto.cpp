// The patient card's photo: choosing and removing it, and fitting it into its frame. The card
// keeps only the path of the picture file; the file is read from there each time.

#include "mainwindow/FrmMain.h"

#include "platform/controls/Twips.h"
#include "platform/print/Picture.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>

namespace {

// Every picture the program reads, and each kind by itself.
const QString photoFilter = QStringLiteral(
    "*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.ico|*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.ico|*.bmp|*.bmp|*.jpg|*.jpg;*.jpeg|"
    "*.png|*.png|*.gif|*.gif|*.ico |*.ico");

} // namespace

void FrmMain::Butfoto_Click()
{
    dlgCommonDialog.DialogTitle.clear();
    dlgCommonDialog.FileName.clear();
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Filter = photoFilter;
    if (!dlgCommonDialog.ShowOpen() || dlgCommonDialog.FileName.isEmpty())
        return;
    txtfoto->setText(dlgCommonDialog.FileName);
}

void FrmMain::mnupicdel_Click()
{
    txtfoto->clear();
}

void FrmMain::ImgFoto_MouseUp(Qt::MouseButton button, const QPoint& at)
{
    if (button != Qt::RightButton || txtfoto->text().isEmpty())
        return;
    QAction* open = menuItem(QStringLiteral("mnupicopen"));
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
    mnupicture->setDefaultAction(open);
    mnupicture->popup(at);
}

void FrmMain::ResimBoyutla()
{
    // What cannot be loaded leaves the frame empty: no picture of an earlier person stays.
    ImgFoto->setScaledContents(false);
    ImgFoto->clear();
    photoTwips_ = QSizeF();
    const printing::Picture photo = printing::Picture::Load(txtfoto->text());
    if (photo.isNull() || photo.Width() <= 0)
        return;
    const float ratio = static_cast<float>(photo.Height() / photo.Width());
    const double frameWidth = controls::pixelsToTwips(Panofoto->width());
    const double frameHeight = controls::pixelsToTwips(Panofoto->height());
    // The picture's own shape decides which side of the frame it fills; a frame the window's
    // resizing made other than square may need the other side, so the whole picture stays
    // inside it by its own ratio.
    photoTwips_ = ratio >= 1 ? QSizeF(frameHeight / ratio, frameHeight) : QSizeF(frameWidth, ratio * frameWidth);
    if (photoTwips_.width() > frameWidth || photoTwips_.height() > frameHeight)
        photoTwips_ = ratio >= 1 ? QSizeF(frameWidth, ratio * frameWidth) : QSizeF(frameHeight / ratio, frameHeight);
    ImgFoto->setPixmap(QPixmap::fromImage(photo.image()));
    ImgFoto->setScaledContents(true);
    ImgFoto->setGeometry(0, 0, controls::twipsToPixels(photoTwips_.width()),
                         controls::twipsToPixels(photoTwips_.height()));
}
