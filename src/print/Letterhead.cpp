#include "print/Letterhead.h"

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/print/Picture.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfReader.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/CharacterWalkDrawing.h"
#include "print/PageDrawingScope.h"
#include "print/frmprewive.h"
#include "windowkit/MainWindowLink.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

constexpr double logoTop = 300;
constexpr int blankLogoPixels = 32; // 480 twips

// The most lines a place of `heightTwips` can show: no line is lower than that of the smallest
// font (half a point, 10 twips).
int linesShownIn(double heightTwips)
{
    return static_cast<int>(std::clamp(heightTwips / 10, 1.0, 100000.0)) + 1;
}

// The letterhead as read, kept while its file holds the same bytes: the start of it that a
// place of so many lines shows (the main window's card, a page), each read once. The bytes are
// compared, not the file's times, which a file written twice within a tick of the clock shares.
struct ReadLetterhead {
    QString path;
    bool readable = false; // the file could be opened and read
    qint64 size = 0;
    QByteArray bytes;
    std::map<int, richtext::RtfReadResult> starts; // by the lines read
};

ReadLetterhead& readLetterhead()
{
    static ReadLetterhead kept;
    return kept;
}

// The start of the letterhead for a place of `lines` lines; null when there is no letterhead
// file or it could not be read.
const richtext::RtfReadResult* letterheadStart(int lines)
{
    ReadLetterhead& kept = readLetterhead();
    const QString path = dataPath(QStringLiteral("Baslik.rtf"));
    QFile file(path);
    const bool readable = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = readable ? file.readAll() : QByteArray();
    if (kept.path != path || kept.readable != readable || kept.bytes != bytes) {
        kept = ReadLetterhead();
        kept.path = path;
        kept.readable = readable;
        kept.size = readable ? bytes.size() : QFileInfo(path).size();
        kept.bytes = bytes;
    }
    if (!kept.readable)
        return nullptr;
    auto read = kept.starts.find(lines);
    if (read == kept.starts.end())
        read = kept.starts.emplace(lines, richtext::RtfReader::readStart(kept.bytes, lines)).first;
    return &read->second;
}

// The letterhead's rich text, as much of it as `heightTwips` can show, in a layout box of the
// main window's width; false when the file is missing or empty (no letterhead), or is damaged:
// not rich text, or cut short where it could not be read to its end. A damaged letterhead is
// left out whole, never drawn in part.
bool loadLetterhead(richtext::RichTextBox& box, double heightTwips, bool* damaged = nullptr)
{
    box.SetRightMargin(letterheadWrapTwips);
    const richtext::RtfReadResult* read = letterheadStart(linesShownIn(std::abs(heightTwips)));
    const bool usable = read && read->complete;
    if (damaged)
        *damaged = !usable && readLetterhead().size > 0;
    if (usable)
        box.SetDocument(*read->document);
    return usable;
}

} // namespace

printing::Picture blankLogo()
{
    QImage blank(blankLogoPixels, blankLogoPixels, QImage::Format_RGB32);
    blank.fill(QApplication::palette().color(QPalette::Base));
    return printing::Picture(blank, 15);
}

void drawLetterheadText(printing::Surface& surface, int margin)
{
    richtext::RichTextBox box;
    if (!loadLetterhead(box, surface.heightToTwips(surface.ScaleHeight())))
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

void forgetReadLetterhead()
{
    readLetterhead() = ReadLetterhead();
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
    if (loadLetterhead(box, PBaslik.heightToTwips(PBaslik.ScaleHeight()), &damaged)) {
        // On the card the lines wrap at the card's own width.
        box.SetRightMargin(0);
        box.SelPrint(PBaslik);
    } else if (damaged) {
        ui::MsgBox(dilmetni(QStringLiteral("msgbaslikokunamadi"))
                       .arg(QDir::toNativeSeparators(dataPath(QStringLiteral("Baslik.rtf")))),
                   ui::vbExclamation, mainWindowCaption());
    }
}
