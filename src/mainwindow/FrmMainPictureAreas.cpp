// The main window's picture areas: the background picture, which the user may replace by any
// picture file, and the letterhead card, which keeps its size and stays centred in its frame.

#include "core/IgnoringFailure.h"
#include "core/MainSettings.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Twips.h"
#include "platform/print/Picture.h"

#include <QEvent>

namespace {

// The letterhead card's fixed size in twips.
constexpr int letterheadWidth = 3315;
constexpr int letterheadHeight = 1575;

const char* const backgroundPictureFilter =
    "All picture files|*.bmp;*.dip;*.gif;*.jpg;*.wmf;*.emf;*.ico;*.cur |Bitmaps (*.bmp),(*.dip)|*.bmp;*.dip "
    "|GIF Images (*.gif)|*.gif |JPEG Images (*.jpg)|*.jpg |Metafiles (*.wmf),(*.emf)|*.wmf;(*.emf) |icons "
    "(*.ico),(*.cur)|*.ico;(*.cur)|All files (*.*)|*.*";

} // namespace

void FrmMain::presortala()
{
    PResim->move((panoresim->width() - PResim->width()) / 2, (panoresim->height() - PResim->height()) / 2);
}

bool FrmMain::showBackgroundPicture(const QString& path)
{
    const printing::Picture picture = printing::Picture::Load(path);
    if (picture.isNull())
        return false;
    pictureFromFile_ = true;
    PResim->SetPicture(picture);
    PResim->SetAutoSize(true);
    presortala();
    return true;
}

bool FrmMain::pictureAreaEvent(QObject* watched, QEvent* event)
{
    if (watched == PResim && event->type() == QEvent::MouseButtonDblClick) {
        ignoringFailure([this] { PResim_DblClick(); });
        return true;
    }
    // The scaling of the window's controls sizes the boxes as it sizes every control: a
    // picture from a file takes its own size again and is centred, the letterhead card its
    // fixed size.
    if (watched == PResim && event->type() == QEvent::Resize && pictureFromFile_)
        ignoringFailure([this] {
            PResim->SetAutoSize(true);
            presortala();
        });
    if (watched == PBaslik && event->type() == QEvent::MouseButtonDblClick) {
        openOptionsWindow();
        return true;
    }
    if (watched == PBaslik && event->type() == QEvent::Resize)
        ignoringFailure([this] { PBaslik_Resize(); });
    return false;
}

void FrmMain::PResim_DblClick()
{
    dlgCommonDialog.DialogTitle.clear();
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Filter = QString::fromLatin1(backgroundPictureFilter);
    if (!dlgCommonDialog.ShowOpen() || dlgCommonDialog.FileName.isEmpty())
        return;
    // A file that holds no picture leaves the background and the setting as they were.
    const QString path = dlgCommonDialog.FileName;
    if (showBackgroundPicture(path))
        saveMainSetting(mainsettings::backgroundPicture, path);
}

void FrmMain::PBaslik_Resize()
{
    const QSize fixed = controls::twipsToPixels(QSize(letterheadWidth, letterheadHeight));
    if (PBaslik->size() != fixed)
        PBaslik->SetSizeTwips(letterheadWidth, letterheadHeight);
    PBaslik->move((PBaslik1->width() - PBaslik->width()) / 2, (PBaslik1->height() - PBaslik->height()) / 2);
}
