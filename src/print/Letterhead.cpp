#include "print/Letterhead.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/print/WinColor.h"
#include "platform/print/Picture.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/CharacterWalkDrawing.h"
#include "print/PageDrawingScope.h"
#include "print/frmprewive.h"
#include "windowkit/MainWindowLink.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>

namespace {

constexpr double logoTop = 300;
constexpr int blankLogoPixels = 32; // 480 twips

// The letterhead's rich text in a layout box of the main window's width; false when the
// file is missing or empty (no letterhead), or is damaged: not rich text, or cut short where it
// could not be read to its end. A damaged letterhead is left out whole, never drawn in part.
bool loadLetterhead(richtext::RichTextBox& box, bool* damaged = nullptr)
{
    box.SetRightMargin(letterheadWrapTwips);
    const QString path = dataPath(QStringLiteral("Baslik.rtf"));
    bool complete = false;
    const bool loaded = box.LoadFile(path, richtext::RichTextBox::FileType::Rtf, nullptr, &complete);
    if (damaged)
        *damaged = (!loaded || !complete) && QFileInfo(path).size() > 0;
    return loaded && complete;
}

} // namespace

printing::Picture blankLogo()
{
    QImage blank(blankLogoPixels, blankLogoPixels, QImage::Format_RGB32);
    blank.fill(printing::paperColour());
    return printing::Picture(blank, 15);
}

void drawLetterheadText(printing::Surface& surface, int margin)
{
    richtext::RichTextBox box;
    if (!loadLetterhead(box))
        return;
    PageDrawingScope scope(surface);
    WalkDrawing how;
    how.indentOffset = margin;
    how.endLastLine = true;
    how.beforeLine = [&surface](double) { return surface.CurrentY() <= surface.Height(); };
    drawCharacterWalk(box.CharacterWalk(), surface, how);
}

void drawLogoAndLetterhead(printing::Surface& surface, int margin)
{
    printing::Picture logo = printing::Picture::Load(dataPath(QStringLiteral("Baslik.ico")));
    if (logo.isNull())
        logo = blankLogo();
    const printing::Picture rendered = printing::Picture::Load(dataPath(QStringLiteral("Baslik.bmp")));
    const double span = rendered.isNull() ? logo.Width() : rendered.Width();
    surface.PaintPicture(logo, margin + (span - logo.Width()) / 2, logoTop);
    surface.SetCurrentX(margin);
    surface.SetCurrentY(logoTop + logo.Height());
    drawLetterheadText(surface, margin);
}

void basligiyazdir()
{
    drawLetterheadText(printing::Printer(), solmarj);
}

void basligionizle()
{
    drawLetterheadText(*ui::Windows::get<frmprewive>().piconiz, solmarj);
}

void baslikresmiyukle(printing::PictureBox& PBaslik, QWidget& PBaslik1)
{
    // The container's own image, without the controls on it.
    QImage background(PBaslik1.size(), QImage::Format_RGB32);
    background.fill(PBaslik1.palette().color(PBaslik1.backgroundRole()));
    if (auto* container = dynamic_cast<printing::PictureBox*>(&PBaslik1)) {
        background = container->image();
    } else {
        QPainter painter(&background);
        PBaslik1.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    PBaslik.SetPicture(printing::Picture(background, 15));
    PBaslik.Cls();
    richtext::RichTextBox box;
    bool damaged = false;
    if (loadLetterhead(box, &damaged)) {
        // On the card the lines wrap at the card's own width.
        box.SetRightMargin(0);
        box.SelPrint(PBaslik);
    } else if (damaged) {
        ui::MsgBox(dilmetni(QStringLiteral("msgbaslikokunamadi"))
                       .arg(QDir::toNativeSeparators(dataPath(QStringLiteral("Baslik.rtf")))),
                   ui::vbExclamation, mainWindowCaption());
    }
}
