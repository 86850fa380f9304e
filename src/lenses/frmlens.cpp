#include "lenses/frmlens.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "data/FeeConversion.h"
#include "lang/dilmetni.h"
#include "lenses/LensOpening.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/GridFeed.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RepeatedTexts.h"
#include "platform/dao/RowReader.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/MsgBox.h"
#include "print/ReportPage.h"
#include "recordkit/ExamWindowParts.h"
#include "recordkit/FeeText.h"
#include "recordkit/FrameCommands.h"
#include "recordkit/GridPageBody.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/RecordCommands.h"
#include "windowkit/MainWindowLink.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <limits>
#include <optional>
#include <array>

using namespace Qt::StringLiterals;

using recordkit::FieldBinding;
using recordkit::FieldRules;

namespace {

using M = controls::MenuEntry;
// clang-format off
const controls::MenuEntry lensMenus[] = {
    {M::Menu, "mnudosya", nullptr},
    {M::Item, "mnuyeni", "mnudosya"},
    {M::Item, "mnukaydet", "mnudosya"},
    {M::Item, "mnusil", "mnudosya"},
    {M::Separator, "cizgi1", "mnudosya"},
    {M::Item, "mnuyazıtipi", "mnudosya"},
    {M::Item, "mnuyazıcıayarları", "mnudosya"},
    {M::Item, "mnuşablon", "mnudosya"},
    {M::Item, "mnuonizleme", "mnudosya"},
    {M::Item, "mnuyazdır", "mnudosya"},
    {M::Separator, "cizgi2", "mnudosya"},
    {M::Item, "mnuçık", "mnudosya"},
    {M::Menu, "mnupencere", nullptr},
    {M::Item, "mnulensstok", "mnupencere"},
    {M::Menu, "mnuyardım", nullptr},
    {M::Item, "mnuyardım1", "mnuyardım", "F1"},
    {M::Item, "mnuhakkında", "mnuyardım"},
};
const recordkit::ToolbarButton toolbarButtons[] = {{"New", "new"}, {"Save", "save"}, {"Delete", "delete"}};
const char* const toolbarPictures[] = {"new", "save", "delete"};
const recordkit::ToolbarRoute toolbarCommands[] = {{"New", "mnuyeni"}, {"Save", "mnukaydet"}, {"Delete", "mnusil"}};

// The sales grid: heading key, width in twips, and the field shown.
struct Column {
    const char* key;
    int width;
};
const Column salesColumns[] = {{"Tarih", 1200}, {"goz", 600}, {"Dioptr", 600}, {"cap", 600}, {"Renk", 600},
                               {"Firma", 1000}, {"Lens", 1000}, {"Fiyat", 1000}, {"Adet", 600}};
const Column stockColumns[] = {{"Firma", 1000}, {"Lens", 1000}, {"Dioptr", 600}, {"cap", 600}, {"Renk", 600},
                               {"Fiyat", 1000}, {"Stok", 600}};
// clang-format on

constexpr int eyeBoxHeight = 255;

void headerRow(controls::Grid& grid, std::span<const Column> columns)
{
    grid.setCols(static_cast<int>(columns.size()));
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    for (int column = 0; column < grid.Cols(); ++column) {
        const Column& c = columns[static_cast<size_t>(column)];
        grid.setTextMatrix(0, column, dilmetni(QString::fromLatin1(c.key)));
        grid.gridModel()->changeCell(0, column, [](controls::GridCell& cell) {
            cell.foreColor = controls::SystemColor::Highlight;
            cell.alignment = controls::GridAlignment::CenterCenter;
        });
        grid.setColWidth(column, c.width);
    }
}

QString text(const dao::Value& value)
{
    return value.isNull() ? QString() : value.toString();
}

// The words a refused sale names its stock item by.
QString stockItemWords(qint64 item)
{
    dao::Recordset row = dbCorvane.OpenRecordset(
        u"SELECT \"Firm\", \"Lens\", \"Dioptr\", \"Diameter\", \"Color\", \"Stock\" FROM \"Lens Stock\" "
        u"WHERE \"Count\" = ?"_s,
        {item});
    if (row.AtEOF())
        return QString::number(item);
    QStringList words;
    for (int field = 0; field < 5; ++field)
        if (const QString word = text(row.Fields(field)).trimmed(); !word.isEmpty())
            words << word;
    return words.join(u' ') + u" ("_s + dilmetni(u"Stok"_s) + u": "_s + text(row.Fields(5)) + u')';
}

// The stock's lines after item `after` (from the first where none), at most `limit`, in
// item-number order, as the stock grid shows them; `after` moves to the last one read.
std::vector<controls::GridRowTexts> stockLinesAfter(std::optional<qint64>& after, int limit)
{
    dao::RowReader items(dbCorvane,
                         u"SELECT \"Firm\", \"Lens\", \"Dioptr\", \"Diameter\", \"Color\", \"Price\", "
                         u"\"Stock\", \"Count\" FROM \"Lens Stock\" WHERE \"Count\" > ? ORDER BY \"Count\" LIMIT ?"_s,
                         {after ? dao::Value(*after) : dao::Value(std::numeric_limits<qint64>::min()), dao::Value(limit)},
                         dao::RowReader::Through::DatabaseConnection);
    // The seven shown fields are texts: each is taken as stored, without a value made of it,
    // and a text a column repeats (the firms, the dioptres, the prices) is made once.
    constexpr int shownFields = 7;
    std::array<dao::RepeatedTexts<>, shownFields> columns;
    std::vector<controls::GridRowTexts> rows;
    while (items.next()) {
        controls::GridRowTexts& row = rows.emplace_back();
        row.texts.reserve(shownFields);
        for (int column = 0; column < shownFields; ++column)
            row.texts << columns[size_t(column)].text(items.utf8(column));
        after = items.integer(shownFields);
        row.data = static_cast<std::int32_t>(*after);
    }
    return rows;
}

} // namespace

frmlens::frmlens()
{
    setObjectName(u"frmlens"_s);
    setWindowTitle(u"frmlens"_s);
    // Several sales a day: a new sale dated on a day that has one stays a new sale. The window
    // opens on a new sale, not on today's.
    setRecordKind({.table = u"Lens"_s,
                   .recordset = &rsLens,
                   .prefix = u"Lens\\"_s,
                   .oneRecordPerDay = false,
                   .opensTodaysRecord = false,
                   .dateLeaveShowsDaysRecord = false});
    setSettingsPlace({20, u"frmlens"_s, std::nullopt});
    setMenus(lensMenus);
    recordkit::buildToolbar(*body(), tbToolBar, imlIcons, toolbarButtons, toolbarPictures);
    placeControls();
    stockFeed_ = new controls::GridFeed(*msgrid2);
    setBindings(bindingTable());

    txttarih->setDisplayFormat(basic::regionalSettings().shortDatePattern);
    txttarih->setCalendarPopup(true);
    comdoktor->setEditable(true);
    comdoktor->setInsertPolicy(QComboBox::NoInsert);
    new controls::ComboTypeAhead(comdoktor);

    Parts parts;
    parts.person = lblisim;
    parts.number = txtnumara;
    parts.date = txttarih;
    parts.visits = {lstSales, Lstönlist, Lstkn};
    parts.toolbar = tbToolBar;
    parts.templateLabel = lblsablonno;
    parts.report = Yazı;
    parts.doctor = comdoktor;
    parts.amounts = {txtfiyat, txtmaliyet};
    setParts(parts);

    Frame1->hide();
    showPrice(true);
    tabgezf();
    connectEvents();
    resizeBody(controls::twipsToPixels(QSize(9360, 6300)));
}

std::vector<FieldBinding> frmlens::bindingTable()
{
    constexpr FieldRules asTyped{.trimOnSave = false};
    // In the order of the change snapshot.
    // clang-format off
    std::vector<FieldBinding> table{
        {txttarih, "txttarih", "Date", {1080, 120, 1300, 315, "PSatış"}},
        {txteye, "txteye", "Eye", {0, 0, 600, 285, "Frame1"}},
        {txtadet, "txtadet", "number", {1080, 480, 700, 285, "PSatış"}},
        {txtfirma, "txtfirma", "Firm", {1080, 840, 1900, 285, "PSatış"}},
        {txtlens, "txtlens", "Lens", {1080, 1200, 1900, 285, "PSatış"}},
        {txtdioptr, "txtdioptr", "Dioptr", {4200, 480, 900, 285, "PSatış"}},
        {txtçap, "txtçap", "Diameter", {4200, 840, 900, 285, "PSatış"}},
        {txtrenk, "txtrenk", "Color", {4200, 1200, 900, 285, "PSatış"}},
        {txtfiyat, "txtfiyat", "Price", {6360, 480, 1200, 285, "PSatış"}, asTyped},
        {txtmaliyet, "txtmaliyet", "Cost price", {6360, 480, 1200, 285, "PSatış"}, asTyped},
        {comdoktor, "comdoktor", "Doctor", {6360, 1200, 2400, 315, "PSatış"}},
    };
    // clang-format on
    for (FieldBinding& row : table) {
        if (row.control == u"txteye"_s) {
            // The eye boxes follow a stored eye text of R, L or both; another text leaves them.
            row.load = [this](const dao::Value& value) {
                const QString eye = text(value);
                txteye->setText(eye);
                if (eye.size() > 1) {
                    ChkSağ->setChecked(true);
                    ChkSol->setChecked(true);
                } else if (eye == u"R"_s) {
                    ChkSağ->setChecked(true);
                    ChkSol->setChecked(false);
                } else if (eye == u"L"_s) {
                    ChkSağ->setChecked(false);
                    ChkSol->setChecked(true);
                }
                txteye->setText(eye);
            };
            // A new sale starts on neither eye (the window opening) or on both.
            row.blank = [this] { return txteye->text().isEmpty() || txteye->text() == u"R&L"_s; };
        } else if (row.control == u"txtfiyat"_s || row.control == u"txtmaliyet"_s) {
            // The boxes are made when the table is placed: each is looked up when it is saved.
            const bool price = row.control == u"txtfiyat"_s;
            row.save = [this, price] {
                const QLineEdit* box = price ? txtfiyat : txtmaliyet;
                return dao::Value(feeText(box->text(), box->maxLength()));
            };
        }
    }
    return table;
}

void frmlens::placeControls()
{
    // clang-format off
    controls::placeControls(body(), {
        {lblisim, "lblisim", 120, 420, 6000, 300},
        {PSatış, "PSatış", 120, 780, 9120, 1740},
        {LTarih, "LTarih", 120, 150, 900, 255, "PSatış"},
        {LR, "LR", 2640, 150, 200, 255, "PSatış"},
        {ChkSağ, "ChkSağ", 2880, 150, 300, eyeBoxHeight, "PSatış"},
        {LL, "LL", 3360, 150, 200, 255, "PSatış"},
        {ChkSol, "ChkSol", 3600, 150, 300, eyeBoxHeight, "PSatış"},
        {lblAdet, "lblAdet", 120, 510, 900, 255, "PSatış"},
        {LFirma, "LFirma", 120, 870, 900, 255, "PSatış"},
        {LLens, "LLens", 120, 1230, 900, 255, "PSatış"},
        {LDioptr, "LDioptr", 3240, 510, 900, 255, "PSatış"},
        {LÇap, "LÇap", 3240, 870, 900, 255, "PSatış"},
        {LRenk, "LRenk", 3240, 1230, 900, 255, "PSatış"},
        {LFiyat, "LFiyat", 5280, 510, 1000, 255, "PSatış"},
        {LMaliyet, "LMaliyet", 5280, 510, 1000, 255, "PSatış"},
        {LDoktor, "LDoktor", 5280, 1230, 1000, 255, "PSatış"},
        {msgrid1, "msgrid1", 120, 2640, 9120, 1700},
        {msgrid2, "msgrid2", 120, 4440, 9120, 1740},
        {Frame1, "Frame1", 0, 6400, 9360, 1500},
        {txtnumara, "txtnumara", 700, 0, 800, 285, "Frame1"},
        {StokNo, "StokNo", 1600, 0, 800, 285, "Frame1"},
        {txtstok, "txtstok", 2500, 0, 800, 285, "Frame1"},
        {lstSales, "lstSales", 3400, 0, 1000, 900, "Frame1"},
        {Lstönlist, "Lstönlist", 4500, 0, 1000, 900, "Frame1"},
        {Lstkn, "Lstkn", 5600, 0, 1000, 900, "Frame1"},
        {lblsablonno, "lblsablonno", 6700, 0, 500, 255, "Frame1"},
        {Yazı, "Yazı", 7300, 0, 2000, 1335, "Frame1"},
    });
    // clang-format on
    QFont bold = lblisim->font();
    bold.setBold(true);
    lblisim->setFont(bold);
    lblisim->setTextFormat(Qt::PlainText);
    lblsablonno->setText(u"0"_s);
    LR->setText(u"R"_s);
    LL->setText(u"L"_s);
    PSatış->setFrameShape(QFrame::StyledPanel);
    for (controls::Grid* grid : {msgrid1, msgrid2})
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    headerRow(*msgrid1, salesColumns);
    headerRow(*msgrid2, stockColumns);
}

void frmlens::connectEvents()
{
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &frmlens::tbToolBar_ButtonClick);
    connect(ChkSağ, &QCheckBox::toggled, this, &frmlens::eyeRule);
    connect(ChkSol, &QCheckBox::toggled, this, &frmlens::eyeRule);
    connect(StokNo, &QLineEdit::textChanged, this, &frmlens::StokNo_Change);
    connect(txtstok, &QLineEdit::textChanged, this, &frmlens::txtstok_Change);
    connect(msgrid1, &controls::Grid::SelChange, this, [this] {
        const int row = msgrid1->Row();
        if (msgrid1->Rows() > 1 && row >= 1 && row < msgrid1->Rows())
            chooseSale(msgrid1->RowData(row));
    });
    const auto stockChosen = [this] {
        const int row = msgrid2->Row();
        StokNo->setText(QString::number(row >= 0 && row < msgrid2->Rows() ? msgrid2->RowData(row) : 0));
    };
    connect(msgrid2, &controls::Grid::Click, this, stockChosen);
    connect(msgrid2, &controls::Grid::SelChange, this, stockChosen);
    for (QWidget* label : {LFiyat, LMaliyet})
        label->installEventFilter(this);
    for (QLineEdit* box : lensBoxes())
        box->installEventFilter(this);
    if (QAction* stock = menuItem(u"mnulensstok"_s))
        connect(stock, &QAction::triggered, this, &frmlens::mnulensstok_Click);
    recordkit::FrameItems items = recordkit::commonFrameItems;
    items.dump = nullptr;
    recordkit::connectFrameCommands(*this, items, dlgCommonDialog, {}, u"Lens"_s);
}

void frmlens::onLoad()
{
    msgrid1->setWidensColumnsToTexts(true);
    msgrid2->setWidensColumnsToTexts(true);
    RecordWindow::onLoad();
    setWindowTitle(dilmetni(u"Lens"_s));
    LDoktor->setText(dilmetni(u"Doktor"_s));
    // The person of the main window's card; a caller that names another person writes it
    // into `lblisim` afterwards.
    lblisim->setText(mainwindowparts::cardName());
    GridLensyaz();
}

// --- The record cycle -------------------------------------------------------------------------

bool frmlens::saveAllowed() const
{
    // A sale of no lenses is no sale: the count must begin with a number other than 0.
    return lens::leadingCount(txtadet->text()) != 0;
}

QString frmlens::deleteQuestionTail() const
{
    return u" "_s + txteye->text();
}

qint64 frmlens::chosenStockItem() const
{
    return static_cast<qint64>(lens::leadingCount(StokNo->text()));
}

lens::LensSale frmlens::saleShown() const
{
    lens::LensSale sale;
    sale.eye = txteye->text();
    sale.number = txtadet->text().trimmed();
    sale.firm = txtfirma->text().trimmed();
    sale.lens = txtlens->text().trimmed();
    sale.dioptr = txtdioptr->text().trimmed();
    sale.diameter = txtçap->text().trimmed();
    sale.color = txtrenk->text().trimmed();
    return sale;
}

void frmlens::beforeRecordWritten()
{
    // The stock moves with the sale, under the save's write lock: the stored sale's lenses go
    // back to the item they came from, the shown sale's are taken from the item chosen, or else
    // from that same item; too few in stock refuses the whole save.
    const lens::StockMove move =
        lens::moveStockForSale(dbCorvane, recordNumber(), saleShown(), chosenStockItem());
    if (move.shortItem != 0)
        throw dao::DaoError(0, dilmetni(u"msgstokyetersiz"_s) + stockItemWords(move.shortItem));
    takenFrom_ = move.item;
}

void frmlens::recordWritten(qint64 number)
{
    // The sale remembers the item its lenses came from, for a later change or delete.
    lens::rememberStockItem(dbCorvane, number, takenFrom_);
}

void frmlens::beforeRecordDeleted()
{
    lens::returnStockOfSale(dbCorvane, recordNumber());
}

void frmlens::recordLoaded()
{
    // A stored sale's count is what was sold: it is not changed. An item chosen before belongs
    // to no stored sale.
    txtadet->setReadOnly(true);
    forgetStockItem();
    offerOldFee(txtmaliyet);
    // After a conversion the stored price is converted too: it is read again.
    if (const auto stored = lens::readSale(dbCorvane, recordNumber()))
        txtfiyat->setText(stored->price);
    offerOldFee(txtfiyat);
}

void frmlens::offerOldFee(QLineEdit* box)
{
    ucretmetni = box->text();
    ignoringFailure([] { offerFeeConversion(); });
    box->setText(ucretmetni);
}

void frmlens::newRecordPrepared()
{
    txtadet->setReadOnly(false);
    forgetStockItem();
    // The window opens with neither eye ticked; a sale begun after New, a save or a delete is
    // for both eyes until the boxes say otherwise.
    const bool opening = takingUpPerson_;
    ChkSağ->setChecked(!opening);
    ChkSol->setChecked(!opening);
    eyeRule();
}

void frmlens::personTakingUp()
{
    takingUpPerson_ = true;
}

void frmlens::personTakenUp()
{
    takingUpPerson_ = false;
}

void frmlens::newCommand()
{
    RecordWindow::newCommand();
    tabgezf();
}

void frmlens::tabgez()
{
    for (QLineEdit* box : lensBoxes())
        box->setFocusPolicy(Qt::StrongFocus);
}

void frmlens::tabgezf()
{
    // Clicked into they still take the focus; the Tab key passes them by.
    for (QLineEdit* box : lensBoxes())
        box->setFocusPolicy(Qt::ClickFocus);
}

std::array<QLineEdit*, 7> frmlens::lensBoxes() const
{
    return {txtdioptr, txtçap, txtrenk, txtfirma, txtlens, txtmaliyet, txtfiyat};
}

void frmlens::eyeRule()
{
    const bool right = ChkSağ->isChecked();
    const bool left = ChkSol->isChecked();
    txteye->setText(right && left ? u"R&L"_s : right ? u"R"_s : left ? u"L"_s : QString());
}

void frmlens::visitListChanged()
{
    Gridleriyaz();
}

void frmlens::indexRowWritten(bool remains)
{
    examwindowparts::setModuleButtonPicture(u"Lens"_s, remains ? u"lensv"_s : u"lens"_s);
    // The stock as the save or delete left it; the chosen item served its sale, whose count
    // is now stored and is not changed.
    forgetStockItem();
    txtadet->setReadOnly(recordNumber() != 0);
    GridLensyaz();
}

void frmlens::forgetStockItem()
{
    // Emptying them takes nothing from the stock and caps nothing.
    const QSignalBlocker quietItem(StokNo);
    const QSignalBlocker quietStock(txtstok);
    StokNo->clear();
    txtstok->clear();
}

void frmlens::chooseSale(qint64 count)
{
    // A sale deleted at another workstation since the list was read is said; the list then
    // shows what is stored.
    if (!selectVisit(count) && !lens::readSale(dbCorvane, count))
        ui::MsgBox(dilmetni(u"msgkayitbulunamadi"_s), ui::vbInformation, mainWindowCaption());
}

// --- The grids ----------------------------------------------------------------------------------

void frmlens::gridkontrol()
{
    headerRow(*msgrid1, salesColumns);
    for (int column = 0; column < msgrid1->Cols(); ++column)
        msgrid1->setColAlignment(column, column < 2 ? controls::GridAlignment::CenterCenter
                                                    : controls::GridAlignment::General);
}

void frmlens::Gridleriyaz()
{
    const QSignalBlocker quiet(msgrid1);
    gridkontrol();
    // The sales of the visit list read together; one deleted meanwhile is left out.
    std::vector<qint64> numbers;
    for (const recordkit::VisitList::Entry& entry : visits().entries())
        numbers.push_back(entry.count);
    const std::map<qint64, lens::LensSale> stored = lens::readSales(numbers);
    for (const recordkit::VisitList::Entry& entry : visits().entries()) {
        const auto found = stored.find(entry.count);
        if (found == stored.end())
            continue;
        const lens::LensSale* sale = &found->second;
        const int row = msgrid1->Rows();
        msgrid1->setRows(row + 1);
        const QString cells[] = {basic::shortDateText(sale->date), sale->eye, sale->dioptr, sale->diameter,
                                 sale->color, sale->firm, sale->lens, sale->price, sale->number};
        for (int column = 0; column < 9; ++column)
            msgrid1->setTextMatrix(row, column, cells[column]);
        msgrid1->setRowData(row, static_cast<std::int32_t>(entry.count));
    }
}

void frmlens::GridLensyaz()
{
    const QSignalBlocker quiet(msgrid2);
    headerRow(*msgrid2, stockColumns);
    // The stock may hold thousands of lines: the lines shown are read at once, the rest a slice
    // at a time while the window is idle or as the grid is scrolled to them (GridFeed.h).
    stockFeed_->start([after = std::optional<qint64>()](int limit) mutable {
        std::vector<controls::GridRowTexts> rows;
        ignoringFailure([&] { rows = stockLinesAfter(after, limit); });
        return rows;
    });
    msgrid2->setRow(0);
}

void frmlens::StokNo_Change()
{
    const qint64 item = chosenStockItem();
    if (item == 0)
        return;
    dao::Recordset row = dbCorvane.OpenRecordset(
        u"SELECT \"Firm\", \"Lens\", \"Dioptr\", \"Diameter\", \"Color\", \"Cost price\", \"Price\", \"Stock\" "
        u"FROM \"Lens Stock\" WHERE \"Count\" = ?"_s,
        {item});
    if (row.AtEOF())
        return;
    QLineEdit* const boxes[] = {txtfirma, txtlens, txtdioptr, txtçap, txtrenk, txtmaliyet, txtfiyat, txtstok};
    for (int field = 0; field < 8; ++field)
        boxes[field]->setText(text(row.Fields(field)));
    ChkSağ->setChecked(true);
    ChkSol->setChecked(true);
}

void frmlens::txtstok_Change()
{
    if (!txtadet->isReadOnly() && lens::leadingCount(txtstok->text()) < lens::leadingCount(txtadet->text()))
        txtadet->setText(txtstok->text());
}

// --- Commands -------------------------------------------------------------------------------------

void frmlens::mnulensstok_Click()
{
    openLensStock(this);
    GridLensyaz();
}

void frmlens::tbToolBar_ButtonClick(const QString& key)
{
    recordkit::runToolbarRoute(*this, key, toolbarCommands);
}

void frmlens::showPrice(bool price)
{
    LFiyat->setVisible(price);
    txtfiyat->setVisible(price);
    LMaliyet->setVisible(!price);
    txtmaliyet->setVisible(!price);
}

bool frmlens::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == LFiyat || watched == LMaliyet)) {
        showPrice(watched == LMaliyet);
        return true;
    }
    // Entering one of the lens and price boxes makes all of them Tab stops.
    if (event->type() == QEvent::FocusIn) {
        const auto boxes = lensBoxes();
        if (std::find(boxes.begin(), boxes.end(), watched) != boxes.end())
            tabgez();
    }
    if (event->type() == QEvent::FocusOut && (watched == txtfiyat || watched == txtmaliyet)) {
        auto* box = static_cast<QLineEdit*>(watched);
        box->setText(feeText(box->text(), box->maxLength()));
    }
    return RecordWindow::eventFilter(watched, event);
}

// --- Printing -------------------------------------------------------------------------------------

ReportPageOptions frmlens::pageOptions() const
{
    ReportPageOptions options;
    options.blankLinesBeforeBody = false;
    return options;
}

void frmlens::body(ReportPage& page)
{
    // The sales list, over as many pages as it needs.
    recordkit::drawGridBody(page, *msgrid1);
}
