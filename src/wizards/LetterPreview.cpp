// The letter wizard's half-scale layout page: the preview command that draws the first chosen
// person's letter as five pictures at the grid's places, the dragging of the pictures and the
// page's OK that writes their places back into the grid.

#include "wizards/frmwizardLetter.h"

#include "platform/controls/ColorValue.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Twips.h"
#include "platform/print/ImageBox.h"
#include "platform/print/PictureBox.h"
#include "platform/print/WinColor.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Numbers.h"
#include "print/MillimetreLayout.h"
#include "wizards/AddressSample.h"
#include "wizards/ItemDragging.h"
#include "wizards/LetterPictures.h"
#include "wizards/PersonAddress.h"

#include <QListWidget>
#include <QPushButton>

namespace {

using L = LetterLayout;

// The grid rows of each picture's left and top, in the order of the page's pictures.
constexpr std::array<std::pair<int, int>, 5> pictureRows{{
    {L::IconX, L::IconY}, {L::LetterheadX, L::LetterheadY}, {L::AddressX, L::AddressY},
    {L::DateX, L::DateY}, {L::LetterX, L::LetterY},
}};
// The body picture is as high as twice the page.
constexpr double pageHeightTwips = 3375;

void showHalved(printing::ImageBox& image, const printing::Picture& drawing, const QSizeF& fullTwips)
{
    image.SetPicture(drawing);
    image.SetSizeTwips(fullTwips.width() / 2, fullTwips.height() / 2);
}

// A letterhead file at its natural size, then halved and stretched into the halved box; a
// file that cannot be loaded leaves the picture the box had.
void loadHalved(printing::ImageBox& image, const printing::Picture& file)
{
    if (!file.isNull())
        image.SetPicture(file);
    image.SetSizeTwips(image.WidthTwips() / 2, image.HeightTwips() / 2);
    image.SetStretch(true);
}

} // namespace

std::array<printing::ImageBox*, 5> frmwizardLetter::pagePictures() const
{
    return {ImgIcon, ImgBaşlık, ImgAdres, ImgTarih, ImgMektup};
}

void frmwizardLetter::preparePage()
{
    piconiz->hide();
    piconiz->SetBorderStyle(1);
    piconiz->SetBackColor(printing::colorFromWin(controls::SystemColor::WindowBackground));
    piconiz->SetForeColor(printing::colorFromWin(controls::SystemColor::WindowText));
    const auto pictures = pagePictures();
    for (size_t index = 0; index < pictures.size(); ++index) {
        printing::ImageBox* picture = pictures[index];
        picture->setFrameShape(QFrame::NoFrame);
        places_[index] = QPointF(controls::pixelsToTwips(picture->x()), controls::pixelsToTwips(picture->y()));
    }
    // The drawn pictures always fill their boxes; the two files only while the page is open.
    for (printing::ImageBox* drawn : {ImgAdres, ImgTarih, ImgMektup})
        drawn->SetStretch(true);
    ButTamam->setAutoDefault(false);
    butonizleme->setAutoDefault(false);
    auto* dragging = new ItemDragging(*piconiz, {ImgIcon, ImgBaşlık, ImgAdres, ImgTarih, ImgMektup});
    dragging->refuseDropsOn(ButTamam);
    connect(dragging, &ItemDragging::moved, this, [this](QWidget* item, QPointF place) {
        if (const std::optional<size_t> index = pictureIndex(item))
            places_[*index] = place;
    });
    connect(butonizleme, &QPushButton::clicked, this, [this] { butonizleme_Click(); });
    connect(ButTamam, &QPushButton::clicked, this, [this] { ButTamam_Click(); });
}

std::optional<size_t> frmwizardLetter::pictureIndex(const QWidget* picture) const
{
    const auto pictures = pagePictures();
    for (size_t index = 0; index < pictures.size(); ++index)
        if (pictures[index] == picture)
            return index;
    return std::nullopt;
}

void frmwizardLetter::placePicture(size_t index, const QPointF& twips)
{
    places_[index] = twips;
    pagePictures()[index]->move(controls::twipsToPixels(twips.x()), controls::twipsToPixels(twips.y()));
}

QPointF frmwizardLetter::placeOnPage(const printing::ImageBox* picture) const
{
    const std::optional<size_t> index = pictureIndex(picture);
    return index ? places_[*index] : QPointF();
}

void frmwizardLetter::butonizleme_Click()
{
    BoyutlandırYaz();
    // Each coordinate from its row; a cell that holds no number leaves that coordinate.
    const auto pictures = pagePictures();
    for (size_t index = 0; index < pictures.size(); ++index) {
        QPointF place = places_[index];
        const auto [xRow, yRow] = pictureRows[index];
        if (const std::optional<double> left = basic::parseNumber(GrdÖzellik->TextMatrix(xRow, 1)))
            place.setX(*left * pageTwipsPerMm);
        if (const std::optional<double> top = basic::parseNumber(GrdÖzellik->TextMatrix(yRow, 1)))
            place.setY(*top * pageTwipsPerMm);
        placePicture(index, place);
    }
    GrdÖzellik->setRow(L::LetterY);
    GrdÖzellik->setCol(1);
    loadHalved(*ImgIcon, letterheadIconPicture());
    loadHalved(*ImgBaşlık, letterheadTextPicture());
    for (int part : {L::Icon, L::Letterhead, L::Address, L::Date})
        pictures[static_cast<size_t>(part)]->setVisible(LstGörüntüle->item(part)->checkState() == Qt::Checked);
    CetvelÇiz();
    piconiz->show();
    piconiz->raise();
}

void frmwizardLetter::BoyutlandırYaz()
{
    const QStringList chosen = chosenNames();
    if (chosen.isEmpty())
        return;
    std::optional<PersonAddress> person = personAddress(chosen.first());
    if (!person)
        return; // the pictures keep what they showed
    person->name = printedName(person->name);
    const QImage address = addressSampleImage(person, addressFont(), addressColor());
    const printing::Picture addressPicture(address, controls::TwipsPerPixel);
    showHalved(*ImgAdres, addressPicture, QSizeF(addressPicture.Width(), addressPicture.Height()));
    drawDatePicture(PicBoyut, QDate::currentDate(), addressFont(), addressColor());
    showHalved(*ImgTarih, PicBoyut.Image(), PicBoyut.sizeTwips());
    Mektuponizle();
}

void frmwizardLetter::Mektuponizle()
{
    // The body is as wide as the lines the editor wraps at; a box without a margin of its own
    // keeps the width the surface had.
    const double width = rtfText->RightMargin() > 0 ? rtfText->RightMargin() : PicBoyut.sizeTwips().width();
    PicBoyut.resizeTwips(QSizeF(width, 2 * pageHeightTwips));
    PicBoyut.Cls();
    PicBoyut.SetFont(addressFont());
    PicBoyut.SetForeColor(printing::colorFromWin(addressColor()));
    std::optional<QString> nameLine;
    const QStringList chosen = chosenNames();
    if (LstGörüntüle->item(L::NameLine)->checkState() == Qt::Checked && !chosen.isEmpty())
        if (const std::optional<PersonAddress> person = personAddress(chosen.first()))
            nameLine = letterNameLine(*person);
    drawLetterBodyPicture(PicBoyut, rtfText->CharacterWalk(), nameLine, rtfText->SelIndent().value_or(0),
                          PicBoyut.sizeTwips().height());
    showHalved(*ImgMektup, PicBoyut.Image(), PicBoyut.sizeTwips());
}

void frmwizardLetter::CetvelÇiz()
{
    drawRulerDots(*piconiz, piconiz->sizeTwips().width());
}

void frmwizardLetter::ButTamam_Click()
{
    const auto pictures = pagePictures();
    for (size_t index = 0; index < pictures.size(); ++index) {
        const auto [xRow, yRow] = pictureRows[index];
        GrdÖzellik->setTextMatrix(xRow, 1, QString::number(wholeMillimetresOf(places_[index].x())));
        GrdÖzellik->setTextMatrix(yRow, 1, QString::number(wholeMillimetresOf(places_[index].y())));
    }
    ImgIcon->SetStretch(false);
    ImgBaşlık->SetStretch(false);
    piconiz->hide();
    GrdÖzellik->setRow(L::LetterY);
    GrdÖzellik->setCol(1);
}
