/*
 * Turns a letter's layout into editable controls and back again: a two-column grid of places, a
 * checkable list of parts and an editing strip over the top of the grid. The controls are the only
 * working copy of the layout here; showLayout writes a LetterLayout into them, and
 * layoutOfControls reads one out for both saving and printing. Grid events load the current cell
 * into the strip's editor, and each edit there goes straight back into that cell. The constructor
 * must place the controls and set the grid's size before Gridkontrolleri fills them. A run goes
 * from openLetterWizard, which hands over the document, to finish, which prints, stores the layout
 * and closes.
 */
#include "wizards/frmwizardLetter.h"

#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Twips.h"
#include "platform/print/ImageBox.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/PrintJob.h"
#include "windowkit/MainWindowLink.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

namespace {

const QString windowName = QStringLiteral("frmwizardLetter");
constexpr int fontRow = LetterLayout::FontRow;

// The two language keys of each grid row's caption.
constexpr std::array<std::pair<const char*, const char*>, LetterLayout::rowCount> rowCaptions{{
    {"ikon", "Sol"}, {"ikon", "ust"}, {"baslik", "Sol"}, {"baslik", "ust"}, {"Adres", "yazitipi"},
    {"Adres", "Sol"}, {"Adres", "ust"}, {"Tarih", "Sol"}, {"Tarih", "ust"}, {"Mektup", "Sol"}, {"Mektup", "ust"},
}};
// Must keep the order of LetterLayout::shown: showLayout and layoutOfControls pair list items with
// parts by index alone.
constexpr std::array<const char*, 5> partKeys{"ikon", "baslik", "Adres", "Tarih", "isim"};

// A place as the grid shows it; one put back from the settings record has a blank before a
// number that is not negative.
QString placeText(double millimetres, bool stored)
{
    // Up to 12 significant digits and no trailing zeros: 12.5 gives "12.5", or " 12.5" when
    // stored, while -3 gives "-3" either way.
    const QString digits = QString::number(millimetres, 'g', 12);
    return stored && millimetres >= 0 ? QLatin1Char(' ') + digits : digits;
}

} // namespace

frmwizardLetter::frmwizardLetter()
    : AddressWizard(Setup{windowName, 5, PersonReach::PostalAddress, QStringLiteral("Mektup"), LastStep::Print,
                          QColor(255, 255, 192)})
{
    // clang-format off
    controls::placeControls(this, {
        {GrdÖzellik, "GrdÖzellik", 0, 300, 2150, 2240, "Pano2"},
        {Picözellik, "Picözellik", 0, 0, 2150, 375, "Pano2"},
        {TxtGrid, "TxtGrid", 0, 0, 1835, 345, "Picözellik"},
        {ButFont, "ButFont", 1835, 0, 255, 345, "Picözellik"},
        {LstGörüntüle, "LstGörüntüle", 2280, 360, 1455, 1185, "Pano2"},
        {hiddenFrame, "hiddenFrame", 3840, 1680, 1455, 735, "Pano2"},
        {TxtAdres, "TxtAdres", 0, 0, 600, 285, "hiddenFrame"},
        {rtfText, "rtfText", 0, 285, 600, 285, "hiddenFrame"},
        {butonizleme, "butonizleme", 2280, 1680, 1455, 375, "Pano2"},
        {piconiz, "piconiz", 0, 0, 5655, 3375},
        {ImgIcon, "ImgIcon", 840, 120, 495, 495, "piconiz"},
        {ImgBaşlık, "ImgBaşlık", 120, 600, 2295, 735, "piconiz"},
        {ImgAdres, "ImgAdres", 3720, 480, 1575, 975, "piconiz"},
        {ImgTarih, "ImgTarih", 3960, 120, 1200, 285, "piconiz"},
        {ImgMektup, "ImgMektup", 240, 1800, 5055, 1455, "piconiz"},
        {ButTamam, "ButTamam", 4320, 2760, 1000, 375, "piconiz"},
    });
    // clang-format on
    prepareAddressControls();
    preparePage();
    // Hidden yet in use: TxtAdres lends its font to the default layout, and rtfText holds the
    // document that is printed.
    hiddenFrame->hide();
    Picözellik->setFrameStyle(QFrame::Box | QFrame::Plain);
    GrdÖzellik->setRows(LetterLayout::rowCount);
    GrdÖzellik->setCols(2);
    // With no fixed row, grid row numbers equal the LetterLayout row indices and can be used for
    // both.
    GrdÖzellik->setFixedRows(0);
    GrdÖzellik->setFixedCols(1);
    connect(GrdÖzellik, &controls::Grid::EnterCell, this, [this] { GrdÖzellik_EnterCell(); });
    connect(GrdÖzellik, &controls::Grid::Click, this, [this] { GrdÖzellik_EnterCell(); });
    connect(GrdÖzellik, &controls::Grid::KeyPress, this, [this](int keyAscii) { GrdÖzellik_KeyPress(keyAscii); });
    // setText does not emit textEdited, so loading a cell into the editor is not written back.
    // Handlers that clear the editor therefore call TxtGrid_Change themselves.
    connect(TxtGrid, &QLineEdit::textEdited, this, [this] { TxtGrid_Change(); });
    TxtGrid->installEventFilter(this);
    // After the font dialog (connected first), the grid's font row names the chosen font.
    connect(ButFont, &QPushButton::clicked, this,
            [this] { GrdÖzellik->setTextMatrix(fontRow, 1, addressFont().name); });
    Gridkontrolleri();
}

// The order matters: showLayout needs the five list items, and the value column can be widened to
// the font name only once showLayout has written it. The widths of the grid, the strip and the
// controls beside them follow from that.
void frmwizardLetter::Gridkontrolleri()
{
    LstGörüntüle->clear();
    for (const char* key : partKeys) {
        auto* entry = new QListWidgetItem(dilmetni(QString::fromUtf8(key)), LstGörüntüle);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Checked);
    }
    // Column 0 widens to its longest caption; column 1 is 800 twips; the grid both and 350.
    const QFontMetrics metrics(GrdÖzellik->font());
    // Each caption gets 100 twips of room: a longest caption of 1200 twips makes the column 1300.
    int captionTwips = 100;
    for (int row = 0; row < LetterLayout::rowCount; ++row) {
        const QString caption = dilmetni(QString::fromUtf8(rowCaptions[row].first)) + QLatin1Char('/') +
                                dilmetni(QString::fromUtf8(rowCaptions[row].second));
        GrdÖzellik->setTextMatrix(row, 0, caption);
        const int captionWidth = static_cast<int>(controls::pixelsToTwips(metrics.horizontalAdvance(caption)));
        captionTwips = std::max(captionTwips, captionWidth + 100);
    }
    GrdÖzellik->setColWidth(0, captionTwips);
    GrdÖzellik->setColWidth(1, 800);
    LetterLayout defaults;
    defaults.font = printing::fontStyleOf(TxtAdres->font());
    defaults.color = addressColor();
    showLayout(defaults, false);
    // A font name longer than the values' column widens it, so the name shows whole.
    GrdÖzellik->widenColumnToItsTexts(1);
    // Uses the column's width after widening. With 1300 for captions and 800 for values the grid
    // is 1300 + 800 + 350 = 2450 twips wide.
    const int gridTwips = captionTwips + GrdÖzellik->ColWidth(1) + 350;
    GrdÖzellik->resize(controls::twipsToPixels(gridTwips), GrdÖzellik->height());
    Picözellik->resize(GrdÖzellik->width(), Picözellik->height());
    // In pixels, one is left between editor and button and one right of the button: in a strip of
    // 160 with a button of 17, the editor is 141 wide and the button starts at 142.
    TxtGrid->resize(Picözellik->width() - ButFont->width() - 2, TxtGrid->height());
    ButFont->move(Picözellik->width() - ButFont->width() - 1, ButFont->y());
    placeBesideGrid();
    GrdÖzellik->setRow(LetterLayout::LetterY);
    GrdÖzellik->setCol(1);
}

void frmwizardLetter::placeBesideGrid()
{
    // A grid wider than its design moves the item list and the preview button under it to its
    // right, the design's gap between them kept, as far as the page's width lets them.
    constexpr int designLeft = 2280;
    // 2280 - 2150 = 130 twips. A grid 2450 twips wide at the left edge moves its neighbours to
    // 2580; one 2000 wide leaves them at 2280.
    constexpr int designGap = designLeft - 2150;
    const int besideGrid = GrdÖzellik->x() + GrdÖzellik->width() + controls::twipsToPixels(designGap);
    // The page's width has the last word: when the wider of the two controls would pass the right
    // edge, both move back left, even over the grid.
    const int left = std::min(std::max(controls::twipsToPixels(designLeft), besideGrid),
                              Pano2->width() - std::max(LstGörüntüle->width(), butonizleme->width()));
    for (QWidget* beside : std::initializer_list<QWidget*>{LstGörüntüle, butonizleme})
        beside->move(left, beside->y());
}

void frmwizardLetter::showLayout(const LetterLayout& layout, bool stored)
{
    for (int part = 0; part < 5; ++part)
        LstGörüntüle->item(part)->setCheckState(layout.shown[part] ? Qt::Checked : Qt::Unchecked);
    for (int row : letterPlaceRows)
        GrdÖzellik->setTextMatrix(row, 1, layout.places[row] ? placeText(*layout.places[row], stored) : QString());
    // The font is kept by setAddressFont and the grid only shows its name, so both are set
    // together or the row would name a font that is not printed.
    setAddressFont(layout.font, layout.color);
    GrdÖzellik->setTextMatrix(fontRow, 1, layout.font.name);
}

LetterLayout frmwizardLetter::layoutOfControls() const
{
    LetterLayout layout;
    for (int part = 0; part < 5; ++part)
        layout.shown[part] = LstGörüntüle->item(part)->checkState() == Qt::Checked;
    for (int row : letterPlaceRows)
        layout.places[row] = basic::parseNumber(GrdÖzellik->TextMatrix(row, 1));
    // Read from addressFont, not from the grid, so text typed in the font's row never reaches the
    // layout.
    layout.font = addressFont();
    layout.color = addressColor();
    return layout;
}

void frmwizardLetter::Setkayitlarioku()
{
    // Starting from the controls means that whatever applyLetterRecord leaves alone keeps its
    // present value. When it returns false, the controls stay untouched.
    LetterLayout layout = layoutOfControls();
    if (!applyLetterRecord(readRecord(), windowName, layout))
        return;
    showLayout(layout, true);
    GrdÖzellik->setRow(fontRow);
    GrdÖzellik->setCol(1);
}

void frmwizardLetter::onLoad()
{
    AddressWizard::onLoad();
    // Entering a cell shows the strip, so it is hidden last, after the base class has loaded.
    Picözellik->hide();
}

void frmwizardLetter::setkayityaz()
{
    // The stored record is the starting point, so fields that fillLetterRecord does not set are
    // written back as they were.
    ayarkaydi record = storedRecord();
    fillLetterRecord(record, windowName, layoutOfControls());
    writeRecord(record);
}

void frmwizardLetter::GrdÖzellik_EnterCell()
{
    Picözellik->show();
    TxtGrid->setText(GrdÖzellik->TextMatrix(GrdÖzellik->Row(), 1));
    // TxtGrid_LostFocus reads this enabled state as the sign that the font's row is current, so it
    // must follow every change of row.
    ButFont->setEnabled(GrdÖzellik->Row() == fontRow);
}

void frmwizardLetter::GrdÖzellik_KeyPress(int keyAscii)
{
    // Typing on a cell starts its new text in the editor with the typed character; a key that
    // makes no character (Enter, Backspace, Escape) leaves the cell empty.
    TxtGrid->setText(GrdÖzellik->TextMatrix(GrdÖzellik->Row(), 1));
    TxtGrid->setFocus();
    TxtGrid->clear();
    const QChar typed(static_cast<char16_t>(keyAscii));
    // Code 53 inserts "5"; 8 and 13 are below 32 and insert nothing, and isPrint also turns away
    // 127.
    if (keyAscii >= 32 && typed.isPrint())
        TxtGrid->insert(typed);
    // Puts the cursor behind the character without selecting it, so the next key adds to the text
    // instead of replacing it.
    TxtGrid->end(false);
    TxtGrid_Change();
}

void frmwizardLetter::TxtGrid_LostFocus()
{
    // The font's row only names the font; a place must be a number before the editor is left.
    if (checkingPlace_ || ButFont->isEnabled() || basic::parseNumber(TxtGrid->text()))
        return;
    // The message box and the setFocus below move the focus themselves; while this is set, a loss
    // of focus they cause returns at the top instead of opening a second box.
    checkingPlace_ = true;
    ui::MsgBox(dilmetni(QStringLiteral("msgsayiformati")), ui::vbOKOnly, mainWindowCaption());
    TxtGrid->clear();
    TxtGrid_Change();
    TxtGrid->setFocus();
    checkingPlace_ = false;
}

bool frmwizardLetter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtGrid && event->type() == QEvent::FocusOut) {
        // Focus that goes to a message box or another application comes back; it is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Tab or a click elsewhere runs the check; switching to another window does not.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            TxtGrid_LostFocus();
    }
    return AddressWizard::eventFilter(watched, event);
}

void frmwizardLetter::TxtGrid_Change()
{
    const int row = GrdÖzellik->Row();
    // Row 4 only names the font; typing there changes nothing else.
    GrdÖzellik->setTextMatrix(row, 1, TxtGrid->text());
}

// Copies the text into this window's own rtfText, so printing does not read the caller's editor
// again. Where the source gives no indent, rtfText keeps the one it has.
void frmwizardLetter::takeDocument(const richtext::RichTextBox& source)
{
    if (const std::optional<int> indent = source.SelIndent())
        rtfText->SetSelIndent(*indent);
    if (const std::optional<int> indent = source.SelRightIndent())
        rtfText->SetSelRightIndent(*indent);
    rtfText->SetRightMargin(source.RightMargin());
    rtfText->SetTextRTF(source.TextRTF());
}

void frmwizardLetter::PMektupYazdır()
{
    if (!beginPrintJob(*this))
        return;
    // The date is read once for the whole run, so letters printed across midnight still carry the
    // same day.
    const LetterRun run = printLetters(printing::Printer(), layoutOfControls(), rtfText->CharacterWalk(),
                                       chosenNames(), QDate::currentDate());
    // The job is ended before tellMissing, so the print document does not stay open during that
    // report.
    endPrintJob(mainWindowCaption());
    tellMissing(run.missing);
}

// PMektupYazdır reports no result, so the layout is stored and the window closed even when
// beginPrintJob refused. Storing comes before accept, while the controls still hold the user's
// choices.
void frmwizardLetter::finish()
{
    PMektupYazdır();
    setkayityaz();
    accept();
}

void openLetterWizard(QWidget* caller, const QString& itemCaption, const richtext::RichTextBox& document)
{
    // The window is held by reference and belongs to ui::Windows. The document goes in before
    // showModal, since finish prints from rtfText.
    auto& wizard = ui::Windows::get<frmwizardLetter>();
    wizard.setWindowTitle(itemCaption.mid(1));
    wizard.takeDocument(document);
    ui::showModal(&wizard, caller);
}
