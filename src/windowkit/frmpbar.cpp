/*
 * Sets up a small fixed-size progress window with a caption, a bar and three pictures, placed over
 * its owner if it has one. The constructor does all the work and leaves the caption empty.
 */
#include "windowkit/frmpbar.h"

#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>

namespace {

// A small picture drawn from the style's standard icons, one per picture box.
QPixmap smallPicture(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which).pixmap(controls::twipsToPixels(QSize(480, 480)));
}

} // namespace

frmpbar::frmpbar(QWidget* owner) : QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmpbar"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(controls::twipsToPixels(QSize(5145, 1215)));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    setFont(font);
    setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon));

    controls::placeControls(this, {
                                      {Label1, "Label1", 120, 360, 4335, 240},
                                      {Esel, "Esel", 120, 720, 4935, 255},
                                      {Picture1, "Picture1", 4560, 120, 495, 495},
                                      {Picture2, "Picture2", 4560, 120, 615, 495},
                                      {Picture3, "Picture3", 4560, 120, 495, 495},
                                  });
    // The window's font is bold and its controls inherit it, so the caption gets a copy with bold
    // turned off.
    QFont labelFont = font;
    labelFont.setBold(false);
    Label1->setFont(labelFont);
    Label1->setStyleSheet(QStringLiteral("color: black"));
    Label1->clear();
    // The three pictures share one corner of the window and overlap; nothing here hides any of
    // them.
    Picture1->setPixmap(smallPicture(QStyle::SP_DriveHDIcon));
    Picture2->setPixmap(smallPicture(QStyle::SP_BrowserReload));
    Picture3->setPixmap(smallPicture(QStyle::SP_DialogApplyButton));
    Esel->setTextVisible(false);

    // Centred on its owner.
    if (owner) {
        const QRect area = owner->frameGeometry();
        // Subtracting the window's own centre turns the owner's centre into a top left corner. An
        // owner 800 wide at x 100 has its centre at 499; a window 343 wide has its own at 171 and
        // lands at 328.
        move(area.center() - rect().center());
    }
}
