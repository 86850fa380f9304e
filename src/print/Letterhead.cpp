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
#include <optional>
#include <sys/stat.h>

namespace {

constexpr double logoTop = 300;
constexpr int blankLogoPixels = 32; // 480 twips

// The most lines a place of `heightTwips` can show: no line is lower than that of the smallest
// font (half a point, 10 twips).
int linesShownIn(double heightTwips)
{
    return static_cast<int>(std::clamp(heightTwips / 10, 1.0, 100000.0)) + 1;
}

// What a letterhead file is, as the system tells it: a file written again, here or at another
// workstation, is another file.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};

    static std::optional<FileIdentity> of(const QString& path)
    {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return std::nullopt;
        return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    }
    friend bool operator==(const FileIdentity& a, const FileIdentity& b)
    {
        return a.device == b.device && a.inode == b.inode && a.size == b.size &&
               a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
    }
};

// The letterhead as read, kept while its file stays the same: the start of it that a place of
// so many lines shows (the main window's card, a page), each read once.
struct ReadLetterhead {
    QString path;
    std::optional<FileIdentity> identity;
    QByteArray bytes;
    bool readable = false; // the file could be opened and read
    std::map<int, richtext::RtfReadResult> starts; // by the lines read
};

ReadLetterhead& readLetterhead()
{
    static ReadLetterhead kept;
    return kept;
}

// The start of the letterhead for a place of `lines` lines, read once for each state of the
// file; null when there is no letterhead file or it could not be read.
const richtext::RtfReadResult* letterheadStart(int lines)
{
    ReadLetterhead& kept = readLetterhead();
    const QString path = dataPath(QStringLiteral("Baslik.rtf"));
    const std::optional<FileIdentity> identity = FileIdentity::of(path);
    if (kept.path != path || !identity || kept.identity != identity) {
        kept = ReadLetterhead();
        kept.path = path;
        kept.identity = identity;
        QFile file(path);
        kept.readable = identity && file.open(QIODevice::ReadOnly);
        if (kept.readable)
            kept.bytes = file.readAll();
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
    if (damaged) {
        const std::optional<FileIdentity>& file = readLetterhead().identity;
        *damaged = !usable && file && file->size > 0;
    }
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
