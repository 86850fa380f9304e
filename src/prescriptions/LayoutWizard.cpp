/*
 * Runs the layout dialog, in which the text of the grid's cells, not layout_, holds the positions
 * being edited. onLoad fills the grid and the switch list and must run before anything that reads
 * them, as those methods use the cells unchecked. Setkayitlarioku then puts a stored record over
 * the defaults, currentLayout gathers grid, switches and font into one PageLayout, and preview,
 * printing and storing all start from that. The preview works on its own copy, onPage_, whose
 * places reach the grid only through buttamam_Click. Records pass through the shared buffer
 * ayartamponu.
 */
#include "prescriptions/LayoutWizard.h"

#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/GridCellPainter.h"
#include "platform/controls/Twips.h"
#include "platform/print/FontStyle.h"
#include "platform/print/Printer.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MsgBox.h"
#include "prescriptions/LayoutPage.h"
#include "prescriptions/WriterParts.h"
#include "print/PrintJob.h"
#include "print/ReportFont.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/formdili.h"
#include "platform/controls/ForeColor.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace {

// The language keys of the grid's row titles: the item, then "Sol" or "ust".
struct RowTitle {
    const char* item;
    // The null must stand at fontGridRow, the one row without an axis; row 2, by contrast, reads
    // as the texts of "baslik" and "Sol" with a slash between.
    const char* side; // nullptr for the font row
};
constexpr RowTitle rowTitles[layoutGridRows] = {
    {"ikon", "Sol"},       {"ikon", "ust"},   {"baslik", "Sol"}, {"baslik", "ust"},
    {"yazitipi", nullptr}, {"isim", "Sol"},   {"isim", "ust"},   {"Tarih", "Sol"},
    {"Tarih", "ust"},      {"recete", "Sol"}, {"recete", "ust"},
};
// In the order of LayoutItem: an entry's place in the list is used as its index in
// PageLayout::shown.
constexpr const char* switchKeys[layoutSwitchCount] = {"ikon", "baslik", "isim", "Tarih"};

// Up to 12 significant digits without trailing zeros, so 36.0 reads "36" and 12.5 reads "12.5".
QString plainNumber(double value)
{
    return QString::number(value, 'g', 12);
}

} // namespace

LayoutWizard::LayoutWizard(const QString& windowName, double defaultDateLeft, int pageWidthTwips,
                           const QString& helpKey)
    : windowName_(windowName), defaultDateLeft_(defaultDateLeft), layout_(defaultPageLayout(defaultDateLeft))
{
    setObjectName(windowName);
    // The control pointers are null until placeControls below has run, so every call on a control
    // comes after it. Its measures are in twips, and a last name in a row is the control that
    // holds this one.
    setFixedSize(controls::twipsToPixels(QSize(5595, 3360)));
    // clang-format off
    controls::placeControls(this, {
        {Pano2, "Pano2", 360, 120, 5415, 2550},
        {Picözellik, "Picözellik", 0, 0, 1935, 375, "Pano2"},
        {TxtGrid, "TxtGrid", 0, 0, 1215, 285, "Picözellik"},
        {butfont, "butfont", 1440, 0, 255, 312, "Picözellik"},
        {GrdÖzellik, "GrdÖzellik", 0, 300, 2055, 2235, "Pano2"},
        {LstGörüntüle, "LstGörüntüle", 2280, 360, 1455, 960, "Pano2"},
        {butonizleme, "butonizleme", 4200, 1920, 1000, 375, "Pano2"},
        {ButYardım, "ButYardım", 2280, 2880, 1000, 323},
        {Butİptal, "Butİptal", 3360, 2880, 1000, 323},
        {ButYazdır, "ButYazdır", 4440, 2880, 1000, 323},
        {Frame1, "Frame1", 0, 0, 1500, 900},
        {txtisim, "txtisim", 0, 0, 1200, 285, "Frame1"},
        {lblisim, "lblisim", 0, 300, 1200, 240, "Frame1"},
        {piccevre, "piccevre", 0, 0, 5655, 3375},
        {piconiz, "piconiz", 120, 120, pageWidthTwips, 3375, "piccevre"},
        {buttamam, "buttamam", 4440, 2880, 1000, 375, "piccevre"},
    });
    // clang-format on
    Frame1->hide();
    piccevre->hide();
    // The page panel covers the window while it is shown.
    piccevre->setAutoFillBackground(true);
    controls::setGround(*piccevre, piccevre->palette().color(QPalette::Highlight));
    butfont->setText(QStringLiteral("..."));
    txtisim->setText(QStringLiteral("isim"));
    // Push buttons in a QDialog are auto-default, so Enter can press one that does not have the
    // focus; Cancel is kept out of that.
    Butİptal->setAutoDefault(false);
    // The page keeps this pointer for good, so a preview assigns new contents to onPage_ and never
    // needs to hand over another object.
    piconiz->setLayout(&onPage_);
    GrdÖzellik->setRowCount(layoutGridRows);
    GrdÖzellik->setColumnCount(2);
    // A view does not take ownership of its delegate; the grid as parent is what deletes it.
    GrdÖzellik->setItemDelegate(new controls::GridCellPainter(GrdÖzellik));
    GrdÖzellik->horizontalHeader()->hide();
    GrdÖzellik->verticalHeader()->hide();
    GrdÖzellik->verticalHeader()->setMinimumSectionSize(controls::twipsToPixels(240));
    GrdÖzellik->verticalHeader()->setDefaultSectionSize(controls::twipsToPixels(240));
    GrdÖzellik->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrdÖzellik->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid is one Tab stop: the arrow keys move between its cells.
    GrdÖzellik->setTabKeyNavigation(false);
    GrdÖzellik->installEventFilter(this);
    TxtGrid->installEventFilter(this);

    // A move onto the title column is sent on to column 1. That setCurrentCell raises this signal
    // again, and the second call does the work, hence the return.
    connect(GrdÖzellik, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row < 0)
            return;
        if (column != 1) {
            GrdÖzellik->setCurrentCell(row, 1);
            return;
        }
        butfont->setEnabled(row == fontGridRow);
        showCellInStrip(row);
    });
    // Clicking the cell that is already current raises no currentCellChanged, so the strip, hidden
    // after loading, would stay hidden without this.
    connect(GrdÖzellik, &QTableWidget::cellClicked, this, [this](int row, int) { showCellInStrip(row); });
    // Each change in the edit box goes into the current cell at once, so readers of the grid need
    // not wait for the box to lose the focus. With no current row, item() gives null and nothing
    // is written.
    connect(TxtGrid, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (QTableWidgetItem* cell = GrdÖzellik->item(GrdÖzellik->currentRow(), 1))
            cell->setText(text);
    });
    connect(butfont, &QPushButton::clicked, this, [this] { butfont_Click(); });
    connect(butonizleme, &QPushButton::clicked, this, [this] { butonizleme_Click(); });
    connect(buttamam, &QPushButton::clicked, this, [this] { buttamam_Click(); });
    connect(ButYazdır, &QPushButton::clicked, this, [this] { ButYazdır_Click(); });
    connect(Butİptal, &QPushButton::clicked, this, &QDialog::reject);
    if (helpKey.isEmpty())
        ButYardım->hide();
    // Tab goes from the grid to the edit box of its current cell and the font button above it,
    // then on through the item list and the buttons.
    QWidget* order[] = {GrdÖzellik, TxtGrid, butfont, LstGörüntüle, butonizleme, ButYardım, Butİptal, ButYazdır};
    for (std::size_t index = 1; index < std::size(order); ++index)
        QWidget::setTabOrder(order[index - 1], order[index]);
    // The key is captured by value because the lambda outlives the constructor's reference
    // parameter.
    connect(ButYardım, &QPushButton::clicked, this, [helpKey] { openWriterHelp(helpKey); });
}

void LayoutWizard::onLoad()
{
    formdili(*this);
    Gridkontrolleri();
    Picözellik->hide();
}

// Old list entries and cells are replaced, so running it again puts the switches and positions
// back to their defaults, while the font row shows layout_'s present font.
void LayoutWizard::Gridkontrolleri()
{
    LstGörüntüle->clear();
    for (const char* key : switchKeys) {
        auto* entry = new QListWidgetItem(dilmetni(QString::fromLatin1(key)), LstGörüntüle);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Checked);
    }
    const PageLayout defaults = defaultPageLayout(defaultDateLeft_);
    for (int row = 0; row < layoutGridRows; ++row) {
        const RowTitle& title = rowTitles[row];
        QString text = dilmetni(QString::fromLatin1(title.item));
        if (title.side)
            text += QLatin1Char('/') + dilmetni(QString::fromLatin1(title.side));
        auto* label = new QTableWidgetItem(text);
        // Enabled only: a title can be neither selected nor edited.
        label->setFlags(Qt::ItemIsEnabled);
        GrdÖzellik->setItem(row, 0, label);
        const QString value =
            layoutGridPosition(row) ? plainNumber(layoutCoordinate(defaults, row)) : layout_.font.name;
        GrdÖzellik->setItem(row, 1, new QTableWidgetItem(value));
    }
    layOutGrid();
    setFontHolder();
}

// Works from the texts now in the cells, so it has to run again after they are filled, read from a
// record or given a new font name.
void LayoutWizard::layOutGrid()
{
    // The titles in the grid's own font, which shows them: column 0 widens past 100 twips to
    // the longest title and 100 twips more.
    const QFontMetricsF metrics(GrdÖzellik->font());
    // whole pixels, as the grid's columns are laid out in them
    const auto twipsOf = [&metrics](const QString& text) {
        return static_cast<int>(controls::pixelsToTwips(static_cast<int>(std::ceil(metrics.horizontalAdvance(text)))));
    };
    int titleWidth = 100;
    // A value's column of 800 twips widens where the font's name is longer, so the name shows whole.
    int valueWidth = 800;
    for (int row = 0; row < layoutGridRows; ++row) {
        if (const QTableWidgetItem* title = GrdÖzellik->item(row, 0))
            titleWidth = std::max(titleWidth, twipsOf(title->text()) + 100);
        if (const QTableWidgetItem* value = GrdÖzellik->item(row, 1)) {
            const int needed = controls::GridCellPainter::columnWidthFor(metrics.horizontalAdvance(value->text()));
            valueWidth = std::max(valueWidth, static_cast<int>(controls::pixelsToTwips(needed)));
        }
    }
    GrdÖzellik->setColumnWidth(0, controls::twipsToPixels(titleWidth));
    GrdÖzellik->setColumnWidth(1, controls::twipsToPixels(valueWidth));
    const int gridWidth = titleWidth + valueWidth + 350;
    GrdÖzellik->setFixedWidth(controls::twipsToPixels(gridWidth));
    // A wider grid moves the item list to its right, the gap between them kept.
    constexpr int listLeft = 2280;
    constexpr int listGap = listLeft - 2055;
    // With titles of 1200 twips and values of 800 the grid is 2350 wide, so the list goes to 2350
    // + 225 = 2575; with a grid of 2055 or less it stays at 2280.
    LstGörüntüle->move(controls::twipsToPixels(std::max(listLeft, gridWidth + listGap)), LstGörüntüle->y());
    Picözellik->setFixedWidth(controls::twipsToPixels(gridWidth));
    butfont->move(Picözellik->width() - butfont->width(), 0);
    TxtGrid->setFixedWidth(Picözellik->width() - butfont->width() - 2);
}

// The number and the raw record are kept even when the record bears another window's name, so
// setkayityaz later writes to that same place. In that case the grid, switches and font stay as
// they were.
void LayoutWizard::Setkayitlarioku(int record)
{
    record_ = record;
    readSettingRecord(record);
    stored_ = ayartamponu;
    std::array<QString, layoutGridRows> texts;
    PageLayout read = layout_;
    if (!applyLayoutRecord(stored_, windowName_, read, texts))
        return;
    // Only font and colour go into layout_. The positions go into the grid as text, and
    // layout_.places keeps the constructor's defaults.
    layout_.font = read.font;
    layout_.color = read.color;
    for (int index = 0; index < layoutSwitchCount; ++index)
        LstGörüntüle->item(index)->setCheckState(read.shown[index] ? Qt::Checked : Qt::Unchecked);
    for (int row = 0; row < layoutGridRows; ++row)
        GrdÖzellik->item(row, 1)->setText(texts[row]);
    layOutGrid();
    setFontHolder();
}

// Needs an earlier Setkayitlarioku, which sets the record number and stored_. The shared buffer is
// refilled from stored_ first, so fields that fillLayoutRecord does not set go back as they were
// read.
void LayoutWizard::setkayityaz()
{
    ayartamponu = stored_;
    fillLayoutRecord(ayartamponu, windowName_, currentLayout());
    writeSettingRecord(record_);
}

// Starts from a copy of layout_, which brings the font, the colour and the default places;
// switches and readable cells are then laid over it.
PageLayout LayoutWizard::currentLayout() const
{
    PageLayout layout = layout_;
    for (int index = 0; index < layoutSwitchCount; ++index)
        layout.shown[index] = LstGörüntüle->item(index)->checkState() == Qt::Checked;
    for (int row = 0; row < layoutGridRows; ++row) {
        if (!layoutGridPosition(row))
            continue;
        // A cell that is no number leaves its coordinate where it stood.
        const std::optional<double> value = basic::parseNumber(GrdÖzellik->item(row, 1)->text());
        if (!value)
            continue;
        layoutCoordinate(layout, row) = *value;
    }
    return layout;
}

void LayoutWizard::drawOnPrinter(printing::Surface& surface)
{
    // Set before drawing, because twipsPerMm gives the drawing its measures in twips.
    surface.SetScaleMode(printing::ScaleMode::Twips);
    drawPageLayout(surface, currentLayout(), layoutContent(), twipsPerMm);
}

void LayoutWizard::butonizleme_Click()
{
    // Filled before setContent, whose update() makes the page repaint from onPage_. Switches and
    // unsaved cell texts are thus in the preview too.
    onPage_ = currentLayout();
    piconiz->setContent(layoutContent());
    piccevre->show();
    piccevre->raise();
}

// All five items are written back, moved or not, and rounded to whole millimetres with a half
// going to the even number: 12.5 becomes 12, 13.5 becomes 14. A typed 12.4 therefore returns as 12
// even if its item was never dragged.
void LayoutWizard::buttamam_Click()
{
    for (int item = 0; item < layoutItemCount; ++item) {
        const QPointF place = onPage_.places[item];
        const int row = layoutGridRow(static_cast<LayoutItem>(item));
        GrdÖzellik->item(row, 1)->setText(QString::number(static_cast<int>(std::nearbyint(place.x()))));
        GrdÖzellik->item(row + 1, 1)->setText(QString::number(static_cast<int>(std::nearbyint(place.y()))));
    }
    // The cells were changed behind the edit box, so the box is loaded again to show the current
    // one's new text.
    if (GrdÖzellik->currentRow() >= 0)
        showCellInStrip(GrdÖzellik->currentRow());
    piccevre->hide();
}

void LayoutWizard::ButYazdır_Click()
{
    // All rows are checked before anything else happens: the first refusal selects its cell and
    // leaves with nothing printed, stored or closed.
    for (int row = 0; row < layoutGridRows; ++row) {
        if (const std::optional<QString> refusal = rowRefusal(row)) {
            ui::MsgBox(dilmetni(*refusal), ui::vbOKOnly | ui::vbInformation, mainWindowCaption());
            GrdÖzellik->setCurrentCell(row, 1);
            return;
        }
    }
    if (beginPrintJob(*this)) {
        drawOnPrinter(printing::Printer());
        endPrintJob(mainWindowCaption());
    }
    // Outside the branch above: the layout is stored and the dialog accepted also when
    // beginPrintJob returns false.
    setkayityaz();
    accept();
}

// The result is a language key, which callers pass through dilmetni. X rows are measured against
// the page's width and Y rows against its height: row 6 is the name's Y, so the height counts. The
// font row is never refused.
std::optional<QString> LayoutWizard::rowRefusal(int row) const
{
    const auto position = layoutGridPosition(row);
    if (!position)
        return std::nullopt;
    const QSizeF page = printablePageMm();
    return positionRefusal(GrdÖzellik->item(row, 1)->text(),
                           position->second == 0 ? page.width() : page.height());
}

void LayoutWizard::showCellInStrip(int row)
{
    Picözellik->show();
    // Without the blocker, setText would raise textChanged and write the shown text back into the
    // current cell.
    const QSignalBlocker quiet(TxtGrid);
    TxtGrid->setText(GrdÖzellik->item(row, 1)->text());
}

bool LayoutWizard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GrdÖzellik && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Esc is no character of a cell: it closes the wizard as its Cancel does. Nor is Tab:
        // it goes on to the next control, the cell left as it was.
        const bool character = key->key() != Qt::Key_Escape && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
        if (!text.isEmpty() && character && GrdÖzellik->currentRow() >= 0) {
            // Typing on the grid begins the cell's new value in the edit box.
            showCellInStrip(GrdÖzellik->currentRow());
            TxtGrid->setFocus();
            // Not blocked, so the cell is emptied along with the box. Typing 4 on a cell holding
            // 36 leaves "4"; a control character such as Backspace is not inserted and leaves the
            // cell empty.
            TxtGrid->clear();
            if (text.at(0).isPrint())
                TxtGrid->insert(text);
            // Keeps the key from the grid. Arrow keys carry no text, so they miss this branch and
            // still move between cells.
            return true;
        }
    } else if (watched == TxtGrid && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup such as the context menu is not leaving
        // the box, so no check runs then.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            TxtGrid_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void LayoutWizard::TxtGrid_LostFocus()
{
    // butfont is enabled on the font row, which holds no position to check. checking_ stops a
    // second message when the message box or the setFocus below moves the focus again.
    if (checking_ || butfont->isEnabled() || GrdÖzellik->currentRow() < 0)
        return;
    const std::optional<QString> refusal = rowRefusal(GrdÖzellik->currentRow());
    if (!refusal)
        return;
    checking_ = true;
    ui::MsgBox(dilmetni(*refusal), ui::vbOKOnly | ui::vbInformation, mainWindowCaption());
    TxtGrid->clear();
    TxtGrid->setFocus();
    checking_ = false;
}

void LayoutWizard::butfont_Click()
{
    chooseFont(dlgCommonDialog, layout_.font, layout_.color, 65795);
    setFontHolder();
    // Through textChanged this also writes the name into the current cell, so layOutGrid comes
    // after it and measures the new name.
    TxtGrid->setText(layout_.font.name);
    layOutGrid();
}

// Frame1 is hidden, so the box is not seen; it carries layout_.font as a widget font and has to be
// set again whenever that font changes.
void LayoutWizard::setFontHolder()
{
    txtisim->setFont(printing::qtFontOf(layout_.font));
}
