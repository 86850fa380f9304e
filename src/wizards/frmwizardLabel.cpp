/*
 * Lays out a sheet of labels in millimetres and prints the chosen persons' addresses on it. The
 * boxes are the working copy: showSheet fills them, and sheetOfBoxes turns them into a checked
 * sheet for the drawing, the printing and the settings record. The drawing shows the sheet with
 * the address as the one item that can be dragged, and ButTamam_Click takes only its offset back.
 * finish stores the sheet and closes once printing has accepted the boxes.
 */
#include "wizards/frmwizardLabel.h"

#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Twips.h"
#include "platform/print/Printer.h"
#include "platform/print/WinColor.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MsgBox.h"
#include "print/MillimetreLayout.h"
#include "print/PrintJob.h"
#include "windowkit/MainWindowLink.h"
#include "wizards/ItemDragging.h"
#include "wizards/LabelOverlay.h"
#include "wizards/PersonAddress.h"
#include "platform/controls/ForeColor.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <limits>

namespace {

const QString windowName = QStringLiteral("frmwizardLabel");

QString numberText(double value)
{
    // Twelve significant digits without trailing zeros, so 38.1 is shown as "38.1" and 70 as "70".
    return QString::number(value, 'g', 12);
}

int pixelsOfMm(double mm)
{
    // The label, its margin and the address offset pass through here, so the drawing has one scale
    // throughout.
    return controls::twipsToPixels(mm * pageTwipsPerMm);
}

} // namespace

frmwizardLabel::frmwizardLabel()
    : AddressWizard(Setup{windowName, 4, PersonReach::PostalAddress, QStringLiteral("Etiket"), LastStep::Print,
                        QColor(192, 192, 255)})
{
    // clang-format off
    controls::placeControls(this, {
        {Özellik1, "Özellik1", 60, 60, 2580, 1260, "Pano2"},
        {LSıra, "LSıra", 60, 120, 700, 285, "Özellik1"},
        {TxtSıra, "TxtSıra", 780, 120, 480, 285, "Özellik1"},
        {LSütun, "LSütun", 1320, 120, 700, 285, "Özellik1"},
        {TxtSütun, "TxtSütun", 2040, 120, 480, 285, "Özellik1"},
        {LEn, "LEn", 60, 480, 700, 285, "Özellik1"},
        {TxtEn, "TxtEn", 780, 480, 480, 285, "Özellik1"},
        {LBoy, "LBoy", 1320, 480, 700, 285, "Özellik1"},
        {TxtBoy, "TxtBoy", 2040, 480, 480, 285, "Özellik1"},
        {LÜst[0], "LÜst(0)", 60, 840, 700, 285, "Özellik1"},
        {txtüst[0], "txtüst(0)", 780, 840, 480, 285, "Özellik1"},
        {LSol[0], "LSol(0)", 1320, 840, 700, 285, "Özellik1"},
        {TxtSol[0], "TxtSol(0)", 2040, 840, 480, 285, "Özellik1"},
        {Özellik2, "Özellik2", 60, 1380, 2580, 540, "Pano2"},
        {LYatay, "LYatay", 30, 120, 745, 285, "Özellik2"},
        {TxtYatay, "TxtYatay", 780, 120, 480, 285, "Özellik2"},
        {LDüşey, "LDüşey", 1320, 120, 700, 285, "Özellik2"},
        {TxtDüşey, "TxtDüşey", 2040, 120, 480, 285, "Özellik2"},
        {Özellik3, "Özellik3", 2760, 60, 2595, 900, "Pano2"},
        {LÜst[1], "LÜst(1)", 60, 120, 700, 285, "Özellik3"},
        {txtüst[1], "txtüst(1)", 780, 120, 480, 285, "Özellik3"},
        {LSol[1], "LSol(1)", 1320, 120, 700, 285, "Özellik3"},
        {TxtSol[1], "TxtSol(1)", 2040, 120, 480, 285, "Özellik3"},
        {LFont, "LFont", 60, 480, 700, 285, "Özellik3"},
        {TxtFont, "TxtFont", 780, 480, 1440, 285, "Özellik3"},
        {ButFont, "ButFont", 2265, 465, 255, 315, "Özellik3"},
        {butonizleme, "butonizleme", 3960, 2040, 1320, 375, "Pano2"},
        {TxtAdres, "TxtAdres", 0, 0, 600, 285, "Pano2"},
        {piconiz, "piconiz", 0, 0, 5655, 3375},
        {PicEtiket, "PicEtiket", 57, 57, 2195, 855, "piconiz"},
        {ImgAdres, "ImgAdres", 570, 285, 0, 0, "PicEtiket"},
        {ButTamam, "ButTamam", 4455, 2820, 1000, 375, "piconiz"},
    });
    // clang-format on
    prepareAddressControls();
    // Larger than the window and placed at its corner, the panel hides both pages and the buttons
    // while it is shown.
    piconiz->hide();
    PicEtiket->setAutoFillBackground(true);
    controls::setGround(*PicEtiket, printing::colorFromWin(static_cast<qint32>(0x80000005)));
    ImgAdres->setScaledContents(true);
    for (QPushButton* button : {ButTamam, butonizleme})
        button->setAutoDefault(false);
    // Only the address can be dragged; the label itself stands where the margin boxes put it.
    new ItemDragging(*PicEtiket, {ImgAdres});

    connect(butonizleme, &QPushButton::clicked, this, [this] { butonizleme_Click(); });
    connect(ButTamam, &QPushButton::clicked, this, [this] { ButTamam_Click(); });
    // Fills the boxes before a record is read, so they hold a full sheet even if Setkayitlarioku
    // applies none.
    showSheet(defaultLabelSheet());
}

void frmwizardLabel::Setkayitlarioku()
{
    LabelSheet sheet = defaultLabelSheet();
    if (applyLabelRecord(readRecord(), windowName, sheet))
        showSheet(sheet);
}

void frmwizardLabel::setkayityaz()
{
    // The sheet is checked again without asking for the reason; if it is refused, the stored
    // record stays untouched.
    const std::optional<LabelSheet> sheet = sheetOfBoxes();
    if (!sheet)
        return;
    // Starts from the stored record and fills the sheet into it before writing it back.
    ayarkaydi record = storedRecord();
    fillLabelRecord(record, windowName, *sheet);
    writeRecord(record);
}

void frmwizardLabel::showSheet(const LabelSheet& sheet)
{
    TxtSıra->setText(QString::number(sheet.rows));
    TxtSütun->setText(QString::number(sheet.columns));
    TxtEn->setText(numberText(sheet.label.width()));
    TxtBoy->setText(numberText(sheet.label.height()));
    // Index 0 of the paired boxes is the sheet's margin and index 1 the address's offset inside a
    // label. `TxtYatay` holds the gap between columns, `TxtDüşey` the one between rows.
    txtüst[0]->setText(numberText(sheet.margin.y()));
    TxtSol[0]->setText(numberText(sheet.margin.x()));
    txtüst[1]->setText(numberText(sheet.addressOffset.y()));
    TxtSol[1]->setText(numberText(sheet.addressOffset.x()));
    TxtYatay->setText(numberText(sheet.gap.width()));
    TxtDüşey->setText(numberText(sheet.gap.height()));
    setAddressFont(sheet.font, sheet.color);
}

std::optional<LabelSheet> frmwizardLabel::sheetOfBoxes(Refusal* refusal) const
{
    const auto refuse = [refusal](const QString& key, QLineEdit* box) {
        if (refusal)
            *refusal = Refusal{key, box};
        return std::nullopt;
    };
    // The order is fixed: the values are picked by position below, and the first two are treated
    // as counts. The top boxes come before the left ones, which is why the points are built from
    // 5, 4 and 7, 6.
    QLineEdit* const boxes[] = {TxtSıra, TxtSütun, TxtEn, TxtBoy, txtüst[0], TxtSol[0],
                                txtüst[1], TxtSol[1], TxtYatay, TxtDüşey};
    double values[std::size(boxes)] = {};
    for (std::size_t index = 0; index < std::size(boxes); ++index) {
        const std::optional<double> value = basic::parseNumber(boxes[index]->text());
        if (!value)
            return refuse(QStringLiteral("msgsayiformati"), boxes[index]);
        // Rows and columns are counts; every value is stored as a 16-bit whole number.
        const bool count = index < 2;
        // 2.5 rows are refused while a width of 2.5 passes, and 32768 is refused in any box.
        // Negative numbers down to -32767 pass here and are left to labelSheetRefusal.
        if (std::abs(*value) > std::numeric_limits<qint16>::max() || (count && *value != std::floor(*value)))
            return refuse(count ? QStringLiteral("msgetiketyerlesimi") : QStringLiteral("msgsayfadisi"),
                          boxes[index]);
        values[index] = *value;
    }
    LabelSheet sheet;
    // The cast loses nothing, as counts with a fraction have been refused above.
    sheet.rows = static_cast<int>(values[0]);
    sheet.columns = static_cast<int>(values[1]);
    sheet.label = QSizeF(values[2], values[3]);
    sheet.margin = QPointF(values[5], values[4]);
    sheet.addressOffset = QPointF(values[7], values[6]);
    sheet.gap = QSizeF(values[8], values[9]);
    sheet.font = addressFont();
    sheet.color = addressColor();
    // The refusal names a message but no box, so the box to correct is worked out from the numbers
    // below.
    if (const std::optional<QString> why = labelSheetRefusal(sheet, printablePageMm())) {
        // A label that fits alone, in more rows or columns than the page holds: the count is to
        // be changed.
        const QSizeF page = printablePageMm();
        // On a page 290 high, a margin of 10 and a label height of 40 end at 50, so one label
        // fits. If the last row starts at 260 it ends at 300, beyond the page, and the row count
        // is the box to change.
        const bool tooManyRows = sheet.margin.y() + sheet.label.height() <= page.height() &&
                                 sheet.labelPlace(sheet.rows - 1, 0).y() + sheet.label.height() > page.height();
        const bool tooManyColumns = sheet.margin.x() + sheet.label.width() <= page.width() &&
                                    sheet.labelPlace(0, sheet.columns - 1).x() + sheet.label.width() > page.width();
        // The first match wins, so the order matters: with 0 rows the test for too many rows has
        // asked for the place of row -1, but the count below 1 is picked before that result is
        // looked at. `TxtEn` takes what is left, such as a width of 0 or a label too large to fit
        // even once.
        QLineEdit* box = sheet.rows < 1                ? TxtSıra
                         : sheet.columns < 1           ? TxtSütun
                         : sheet.gap.width() < 0       ? TxtYatay
                         : sheet.gap.height() < 0      ? TxtDüşey
                         : sheet.label.height() <= 0   ? TxtBoy
                         : tooManyRows                 ? TxtSıra
                         : tooManyColumns              ? TxtSütun
                                                       : TxtEn;
        return refuse(*why, box);
    }
    return sheet;
}

void frmwizardLabel::butonizleme_Click()
{
    Refusal refusal;
    const std::optional<LabelSheet> sheet = sheetOfBoxes(&refusal);
    // The drawing shows the whole sheet, so unlike the envelope's it needs all boxes to be valid;
    // on a refusal the panel stays as it was.
    if (!sheet) {
        refuseBox(refusal.key, refusal.box);
        return;
    }
    BoyutlandırYaz(*ImgAdres);
    // This is the first label of the sheet, set off from the panel's corner by the margin.
    PicEtiket->setGeometry(pixelsOfMm(sheet->margin.x()), pixelsOfMm(sheet->margin.y()),
                           pixelsOfMm(sheet->label.width()), pixelsOfMm(sheet->label.height()));
    // `ImgAdres` is a child of `PicEtiket`, so its position is already the offset inside the label
    // and needs no margin added.
    ImgAdres->move(pixelsOfMm(sheet->addressOffset.x()), pixelsOfMm(sheet->addressOffset.y()));
    piconiz->EtiketleriÇiz(*sheet);
    piconiz->show();
    piconiz->raise();
}

void frmwizardLabel::ButTamam_Click()
{
    // Replaces the offset by whole millimetres even if the address was not dragged; the other
    // boxes stay as typed.
    txtüst[1]->setText(QString::number(wholeMillimetresOf(controls::pixelsToTwips(ImgAdres->y()))));
    TxtSol[1]->setText(QString::number(wholeMillimetresOf(controls::pixelsToTwips(ImgAdres->x()))));
    piconiz->hide();
}

bool frmwizardLabel::PEtiketYazdır()
{
    Refusal refusal;
    const std::optional<LabelSheet> sheet = sheetOfBoxes(&refusal);
    if (!sheet)
        return refuseBox(refusal.key, refusal.box);
    const QString caption = mainWindowCaption();
    // Asked only after the boxes are accepted, because the answer is read against the sheet, and
    // before the job begins, so no print job is open while the question waits.
    const int empty = emptyLabelsOf(ui::InputBox(dilmetni(QStringLiteral("bosetiketsayisi")),
                                                 dilmetni(QStringLiteral("Etiket")), QStringLiteral("0")),
                                    *sheet);
    // A job that does not begin still gives true, so finish goes on to store the sheet and close
    // the window.
    if (!beginPrintJob(*this))
        return true;
    // The callback ends the current document, or the whole job after the last one; `caption`
    // outlives it because printLabels returns first.
    const LabelRun run = printLabels(printing::Printer(), *sheet, chosenNames(), empty, [&caption](bool last) {
        return last ? endPrintJob(caption) : endDocumentOfJob();
    });
    tellMissing(run.missing);
    return true;
}

void frmwizardLabel::finish()
{
    // Storing comes after printing, so a sheet whose boxes were refused is neither kept nor closes
    // the window.
    if (!PEtiketYazdır())
        return;
    setkayityaz();
    accept();
}
