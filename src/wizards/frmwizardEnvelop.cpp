/*
 * Lays out an envelope in millimetres and prints it for the chosen persons. The boxes of the
 * second page hold the layout: showLayout writes them from the defaults or the stored record, and
 * layoutOfBoxes reads and checks them for printing and storing. butonizleme_Click carries the
 * boxes over to a drawing in pixels on which items are dragged, and ButTamam_Click writes the
 * places back as whole millimetres. finish prints first, and stores the layout and closes the
 * window only if the boxes were accepted.
 */
#include "wizards/frmwizardEnvelop.h"

#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Label.h"
#include "platform/controls/Twips.h"
#include "platform/print/Printer.h"
#include "platform/print/WinColor.h"
#include "platform/runtime/Numbers.h"
#include "print/MillimetreLayout.h"
#include "print/PrintJob.h"
#include "windowkit/MainWindowLink.h"
#include "wizards/EnvelopePanel.h"
#include "wizards/ItemDragging.h"
#include "wizards/PersonAddress.h"
#include "platform/controls/ForeColor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <limits>

namespace {

// Used both for reading and for filling the settings record, so the two calls have to keep the
// same name.
const QString windowName = QStringLiteral("frmwizardEnvelop");
// Where the envelope drawing stands on its panel.
constexpr double envelopeLeftTwips = 200;
// Both values repeat the place of `PicZarf` in the constructor's table (200, 200). CetvelÇiz gets
// its rectangle from them and not from the widget, so they have to change together.
constexpr double envelopeTopTwips = 200;

QString wholeText(double value)
{
    // The 'g' format drops trailing zeros: 110 gives "110" and 110.5 gives "110.5".
    return QString::number(value, 'g', 12);
}

int pixelsOfMm(double mm)
{
    // Uses the same factor as `envelopeTwips_`, so the envelope widget and the rectangle given to
    // CetvelÇiz keep one scale.
    return controls::twipsToPixels(mm * pageTwipsPerMm);
}

// The stamp's corner of the drawing: a 32 x 32 picture of a stamp's perforated edge.
QPixmap stampPicture()
{
    QImage stamp(32, 32, QImage::Format_RGB32);
    stamp.fill(QColor(255, 255, 255));
    QPainter painter(&stamp);
    painter.setPen(QPen(QColor(128, 0, 0), 1, Qt::DotLine));
    // With a pen one pixel wide this covers pixels 1 to 30 of 0 to 31, leaving a white margin of
    // one pixel on each side.
    painter.drawRect(1, 1, 29, 29);
    painter.fillRect(6, 6, 20, 20, QColor(192, 192, 192));
    return QPixmap::fromImage(stamp);
}

// A picture in an item of the drawing at half its natural size, stretched; no picture when
// it could not be loaded.
void showHalfSize(QLabel& image, const printing::Picture& picture)
{
    // The old picture is removed as well, and the size of 0 leaves nothing on the drawing to see
    // or grab.
    if (picture.isNull()) {
        image.setPixmap(QPixmap());
        image.resize(0, 0);
        return;
    }
    image.setPixmap(QPixmap::fromImage(picture.image()));
    // The picture measures itself in twips, so a width of 3000 becomes 1500 twips before the
    // change to pixels. The label's scaled contents then stretch the full pixmap into that size.
    image.resize(controls::twipsToPixels(picture.Width() / 2), controls::twipsToPixels(picture.Height() / 2));
}

} // namespace

frmwizardEnvelop::frmwizardEnvelop()
    : AddressWizard(Setup{windowName, 3, PersonReach::PostalAddress, QStringLiteral("Zarf"), LastStep::Print, {}})
{
    // clang-format off
    controls::placeControls(this, {
        {LBaşlık, "LBaşlık", 60, 420, 900, 285, "Pano2"},
        {LGörünür[0], "LGörünür(0)", 960, 420, 780, 285, "Pano2"},
        {ComGörünür[0], "ComGörünür(0)", 1740, 390, 840, 315, "Pano2"},
        {LÜst[0], "LÜst(0)", 2640, 420, 480, 285, "Pano2"},
        {TxtÜst[0], "TxtÜst(0)", 3120, 420, 600, 285, "Pano2"},
        {LSol[0], "LSol(0)", 3780, 420, 480, 285, "Pano2"},
        {TxtSol[0], "TxtSol(0)", 4260, 420, 600, 285, "Pano2"},
        {Lİkon, "Lİkon", 60, 840, 900, 285, "Pano2"},
        {LGörünür[1], "LGörünür(1)", 960, 840, 780, 285, "Pano2"},
        {ComGörünür[1], "ComGörünür(1)", 1740, 810, 840, 315, "Pano2"},
        {LÜst[1], "LÜst(1)", 2640, 840, 480, 285, "Pano2"},
        {TxtÜst[1], "TxtÜst(1)", 3120, 840, 600, 285, "Pano2"},
        {LSol[1], "LSol(1)", 3780, 840, 480, 285, "Pano2"},
        {TxtSol[1], "TxtSol(1)", 4260, 840, 600, 285, "Pano2"},
        {LAdres, "LAdres", 60, 1260, 900, 285, "Pano2"},
        {LÜst[2], "LÜst(2)", 2640, 1260, 480, 285, "Pano2"},
        {TxtÜst[2], "TxtÜst(2)", 3120, 1260, 600, 285, "Pano2"},
        {LSol[2], "LSol(2)", 3780, 1260, 480, 285, "Pano2"},
        {TxtSol[2], "TxtSol(2)", 4260, 1260, 600, 285, "Pano2"},
        {LZarf, "LZarf", 60, 60, 900, 285, "Pano2"},
        {LEn, "LEn", 960, 60, 480, 285, "Pano2"},
        {TxtEn, "TxtEn", 1440, 60, 600, 285, "Pano2"},
        {LBoy, "LBoy", 2160, 60, 480, 285, "Pano2"},
        {TxtBoy, "TxtBoy", 2640, 60, 600, 285, "Pano2"},
        {LFont, "LFont", 60, 1740, 900, 285, "Pano2"},
        {TxtFont, "TxtFont", 960, 1740, 2400, 285, "Pano2"},
        {ButFont, "ButFont", 3420, 1725, 375, 315, "Pano2"},
        {butonizleme, "butonizleme", 3960, 2100, 1320, 375, "Pano2"},
        {TxtAdres, "TxtAdres", 0, 0, 600, 285, "Pano2"},
        {piconiz, "piconiz", 0, 0, 5655, 3375},
        {PicZarf, "PicZarf", 200, 200, 4560, 2280, "piconiz"},
        {ImgPul, "ImgPul", 3845, 120, 615, 615, "PicZarf"},
        {ImgIcon, "ImgIcon", 0, 0, 0, 0, "PicZarf"},
        {ImgBaşlık, "ImgBaşlık", 0, 0, 0, 0, "PicZarf"},
        {ImgAdres, "ImgAdres", 0, 0, 0, 0, "PicZarf"},
        {ButTamam, "ButTamam", 4455, 2820, 1000, 375, "piconiz"},
    });
    // clang-format on
    prepareAddressControls();
    // The panel measures 5655 by 3375 twips against the window's 5595 by 3315, so once shown and
    // raised it covers the pages and the button row.
    piconiz->hide();
    PicZarf->setAutoFillBackground(true);
    // 0x80000005 is too large for a signed 32-bit number; the cast turns it into -2147483643.
    controls::setGround(*PicZarf, printing::colorFromWin(static_cast<qint32>(0x80000005)));
    for (QLabel* image : {ImgIcon, ImgBaşlık, ImgAdres, ImgPul})
        image->setScaledContents(true);
    ImgPul->setPixmap(stampPicture());
    // Keeps the stamp on top of the pictures and the address, which come after it in the table and
    // would otherwise cover it.
    ImgPul->raise();
    ButTamam->setAutoDefault(false);
    butonizleme->setAutoDefault(false);
    // `ImgPul` is not handed over for dragging; its place follows from the envelope's width in
    // butonizleme_Click.
    new ItemDragging(*PicZarf, {ImgBaşlık, ImgIcon, ImgAdres});

    // Only items 0 and 1 have a Yes/No choice; the address, item 2, has none. `item` is captured
    // by value, as the loop variable is gone when the signal arrives.
    for (int item = 0; item < 2; ++item)
        connect(ComGörünür[item], &QComboBox::currentIndexChanged, this, [this, item] { ComGörünür_Click(item); });
    connect(butonizleme, &QPushButton::clicked, this, [this] { butonizleme_Click(); });
    connect(ButTamam, &QPushButton::clicked, this, [this] { ButTamam_Click(); });

    // Gives the address font a first value too, which Setkayitlarioku later takes its default size
    // from.
    const EnvelopeLayout defaults = defaultEnvelopeLayout(printing::fontStyleOf(font()).size);
    showLayout(defaults);
}

void frmwizardEnvelop::Setkayitlarioku()
{
    EnvelopeLayout layout = defaultEnvelopeLayout(addressFont().size);
    // When the record is not applied, the boxes keep the defaults from the constructor.
    if (applyEnvelopeRecord(readRecord(), windowName, layout))
        showLayout(layout);
}

void frmwizardEnvelop::setkayityaz()
{
    // Called without a Refusal, so boxes that cannot be read store nothing and no message is
    // raised from here.
    const std::optional<EnvelopeLayout> layout = layoutOfBoxes();
    if (!layout)
        return;
    ayarkaydi record = storedRecord();
    fillEnvelopeRecord(record, windowName, *layout);
    writeRecord(record);
}

void frmwizardEnvelop::showLayout(const EnvelopeLayout& layout)
{
    TxtEn->setText(wholeText(layout.envelope.width()));
    TxtBoy->setText(wholeText(layout.envelope.height()));
    // One index serves an item throughout: `places`, `TxtSol` and `TxtÜst` for all three, `shown`
    // and `ComGörünür` for the first two.
    for (int item = 0; item < 3; ++item) {
        TxtSol[item]->setText(wholeText(layout.places[item].x()));
        TxtÜst[item]->setText(wholeText(layout.places[item].y()));
    }
    // The two choices are filled by the captioning at load, each standing on Yes.
    for (int item = 0; item < 2; ++item)
        if (ComGörünür[item]->count() == 2)
            ComGörünür[item]->setCurrentIndex(layout.shown[item] ? 1 : 0);
    setAddressFont(layout.font, layout.color);
}

void frmwizardEnvelop::ComGörünür_Click(int item)
{
    // Entry 0 is No and entry 1 is Yes; the position boxes of a picture that is not printed are
    // greyed but keep their text.
    const bool shown = ComGörünür[item]->currentIndex() == 1;
    for (QWidget* control : {static_cast<QWidget*>(LÜst[item]), static_cast<QWidget*>(LSol[item]),
                             static_cast<QWidget*>(TxtÜst[item]), static_cast<QWidget*>(TxtSol[item])})
        control->setEnabled(shown);
}

std::optional<EnvelopeLayout> frmwizardEnvelop::layoutOfBoxes(Refusal* refusal) const
{
    EnvelopeLayout layout;
    layout.font = addressFont();
    layout.color = addressColor();
    const QSizeF page = printablePageMm();
    // Returning nullopt from one place lets each check below report its key and box in a single
    // statement, whether or not the caller asked for the reason.
    const auto refuse = [refusal](const QString& key, QLineEdit* box) {
        if (refusal)
            *refusal = Refusal{key, box};
        return std::nullopt;
    };
    for (QLineEdit* box : {TxtEn, TxtBoy}) {
        const std::optional<double> size = basic::parseNumber(box->text());
        if (!size)
            return refuse(QStringLiteral("msgsayiformati"), box);
        // The size has to be above 0 and fit a signed 16-bit number: 0 is refused, 32767 passes
        // and 32768 is refused.
        if (*size <= 0 || *size > std::numeric_limits<qint16>::max())
            return refuse(QStringLiteral("msgsayfadisi"), box);
    }
    // Dereferencing without a test is possible because the loop above has already parsed both
    // texts.
    layout.envelope = QSizeF(*basic::parseNumber(TxtEn->text()), *basic::parseNumber(TxtBoy->text()));
    // Positions are checked for pictures set to No as well, so a bad number in a greyed box still
    // refuses the layout. The dereferences below rely on positionRefusal turning down text that is
    // no number.
    for (int item = 0; item < 3; ++item) {
        if (const auto why = positionRefusal(TxtSol[item]->text(), page.width()))
            return refuse(*why, TxtSol[item]);
        if (const auto why = positionRefusal(TxtÜst[item]->text(), page.height()))
            return refuse(*why, TxtÜst[item]);
        layout.places[item] = QPointF(*basic::parseNumber(TxtSol[item]->text()), *basic::parseNumber(TxtÜst[item]->text()));
    }
    // Anything but entry 0 counts as shown, including a choice without a current entry (-1).
    for (int item = 0; item < 2; ++item)
        layout.shown[item] = ComGörünür[item]->currentIndex() != 0;
    return layout;
}

void frmwizardEnvelop::placeItem(QLabel* image, int item)
{
    // A box that holds no number leaves its item where it stood.
    const std::optional<double> left = basic::parseNumber(TxtSol[item]->text());
    const std::optional<double> top = basic::parseNumber(TxtÜst[item]->text());
    if (left && top)
        image->move(pixelsOfMm(*left), pixelsOfMm(*top));
}

// Works from whatever the boxes hold and refuses nothing: a part whose numbers cannot be used
// keeps its former place or size.
void frmwizardEnvelop::butonizleme_Click()
{
    BoyutlandırYaz(*ImgAdres);
    placeItem(ImgIcon, EnvelopeLayout::Icon);
    placeItem(ImgBaşlık, EnvelopeLayout::Letterhead);
    placeItem(ImgAdres, EnvelopeLayout::Address);
    const std::optional<double> width = basic::parseNumber(TxtEn->text());
    const std::optional<double> height = basic::parseNumber(TxtBoy->text());
    if (width && height && *width > 0 && *height > 0) {
        PicZarf->resize(pixelsOfMm(*width), pixelsOfMm(*height));
        // Changed only together with the widget's size, so it remembers the last usable envelope.
        envelopeTwips_ = QSizeF(*width, *height) * pageTwipsPerMm;
    }
    showHalfSize(*ImgIcon, letterheadIconPicture());
    showHalfSize(*ImgBaşlık, letterheadTextPicture());
    ImgBaşlık->setVisible(ComGörünür[EnvelopeLayout::Letterhead]->currentIndex() != 0);
    ImgIcon->setVisible(ComGörünür[EnvelopeLayout::Icon]->currentIndex() != 0);
    // Has to follow the resize above, as it measures from the right edge. For an envelope 4560
    // twips wide and a stamp of 615, the left is 4560 - 615 - 100 = 3845, the value in the
    // constructor's table.
    ImgPul->move(PicZarf->width() - ImgPul->width() - controls::twipsToPixels(100), controls::twipsToPixels(120));
    piconiz->CetvelÇiz(QRectF(QPointF(envelopeLeftTwips, envelopeTopTwips), envelopeTwips_));
    piconiz->show();
    piconiz->raise();
}

void frmwizardEnvelop::ButTamam_Click()
{
    const std::pair<QLabel*, int> items[] = {
        {ImgIcon, EnvelopeLayout::Icon}, {ImgBaşlık, EnvelopeLayout::Letterhead}, {ImgAdres, EnvelopeLayout::Address}};
    for (const auto& [image, item] : items) {
        // Writes whole numbers for all three items, dragged or not, so a typed 12.5 loses its
        // fraction once the drawing is confirmed.
        TxtÜst[item]->setText(QString::number(wholeMillimetresOf(controls::pixelsToTwips(image->y()))));
        TxtSol[item]->setText(QString::number(wholeMillimetresOf(controls::pixelsToTwips(image->x()))));
    }
    piconiz->hide();
}

bool frmwizardEnvelop::PZarfYazdır()
{
    Refusal refusal;
    const std::optional<EnvelopeLayout> layout = layoutOfBoxes(&refusal);
    if (!layout)
        return refuseBox(refusal.key, refusal.box);
    // True means that the boxes were accepted, not that something was printed: when no job begins,
    // finish still stores the layout and closes.
    if (!beginPrintJob(*this))
        return true;
    const QString caption = mainWindowCaption();
    // The callback closes the document after each envelope, and the whole job after the last. It
    // holds `caption` by reference, which is enough because it is used only while printEnvelopes
    // runs.
    const EnvelopeRun run = printEnvelopes(printing::Printer(), *layout, chosenNames(), [&caption](bool last) {
        return last ? endPrintJob(caption) : endDocumentOfJob();
    });
    tellMissing(run.missing);
    return true;
}

void frmwizardEnvelop::finish()
{
    // A refused box leaves the window open, so that it can be corrected.
    if (!PZarfYazdır())
        return;
    setkayityaz();
    accept();
}
