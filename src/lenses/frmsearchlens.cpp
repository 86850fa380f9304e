/*
 * Searches the lens sales by the criteria entered, lists them with a totals row, prints the list
 * and opens the lens records of a person double-clicked. A change to a criterion or a column
 * choice runs tuskontrol, which decides whether Search is available. butbul_Click checks the
 * amount bounds and calls Listele, which gathers the criteria, runs findLensSales and builds the
 * columns and rows. print_ and the hidden label lblsablonno hold the print choices: onLoad reads
 * them from the settings, the list commands are handed them, printout uses them and onUnload
 * writes them back.
 */
#include "lenses/frmsearchlens.h"

#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "core/TypedNumber.h"
#include "finder/ExamSearch.h"
#include "finder/FinderHost.h"
#include "finder/FoundList.h"
#include "finder/SearchWindowParts.h"
#include "finder/TextFolding.h"
#include "lang/dilmetni.h"
#include "lenses/LensOpening.h"
#include "lenses/StockValues.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ColorValue.h"
#include "platform/print/WinColor.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListRows.h"
#include "platform/controls/RowListView.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/print/TextMeasure.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/ListPrintout.h"
#include "print/PageTemplates.h"
#include "print/ReportPage.h"
#include "recordkit/ExamWindowParts.h"
#include "services/ListFillers.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Settings record 8 is shared by the search windows; each applies it only when it wrote it last.
constexpr int settingsRecord = 8;
// Body heights in twips before and after a search. The list begins at 3120, below the opening
// height, and ends at 3120 + 1575 = 4695, so it comes into view only at the searched height.
constexpr int openingHeight = 3060;
constexpr int searchedHeight = 4800;
// The printout's columns stand 1800 twips apart on paper and 1200 on the preview page; each
// text keeps as many characters as letters "m" of the print font fill 1800 twips.
constexpr double paperColumnStep = 1800;
constexpr double previewColumnStep = 1200;

// An amount as the list shows it: grouped, with its decimals; a text that is no number as it stands.
QString amountText(const QString& stored)
{
    // An empty amount stays empty and is not shown as zero.
    if (stored.trimmed().isEmpty())
        return stored;
    return readTypedNumber(stored) ? basic::Format(leadingStoredNumber(stored), u"#,##0.00"_s) : stored;
}

// The amounts of a column as the list shows them, each stored text formatted once: the sales
// come with their texts shared, so the text of the sale before (the same characters at the same
// place) is known without looking it up.
class AmountTexts {
public:
    // The reference returned points at a member that the next call may overwrite, so the caller
    // has to use it before asking for another amount.
    const QString& of(const QString& stored)
    {
        // Compares whether both strings share the same data, not their characters, so a repeated
        // price costs neither a comparison nor a hash look-up. Equal texts with separate data
        // still meet in the hash below.
        if (!stored.isSharedWith(lastStored_)) {
            auto known = shown_.constFind(stored);
            if (known == shown_.cend())
                known = shown_.insert(stored, amountText(stored));
            // Keeping a copy, and not a bare pointer, holds the shared data alive. Otherwise its
            // memory could be freed and reused for another text, which would then be taken for
            // this one.
            lastStored_ = stored;
            lastShown_ = *known;
        }
        return lastShown_;
    }

private:
    QHash<QString, QString> shown_;
    QString lastStored_;
    QString lastShown_;
};

} // namespace

frmsearchlens::frmsearchlens()
{
    setObjectName(u"frmsearchlens"_s);
    // Must come first: it supplies the body that placeControls fills and the menu actions that the
    // next lines and connectEvents use.
    body_ = buildListWindow(*this, menus, QSize(8505, openingHeight));
    menus.mnuyardım1->setShortcut(QKeySequence(Qt::Key_F1));
    placeControls();
    connectEvents();
}

void frmsearchlens::placeControls()
{
    // clang-format off
    controls::placeControls(body_, {
        {Fr1, "Fr1", 120, 60, 3615, 2295},
        {LDoktor1, "LDoktor1", 120, 180, 1000, 255, "Fr1"},
        {comdoktor, "comdoktor", 1200, 150, 2295, 315, "Fr1"},
        {LFirma, "LFirma", 120, 540, 1000, 255, "Fr1"},
        {comFirma, "comFirma", 1200, 510, 2295, 315, "Fr1"},
        {LLens, "LLens", 120, 900, 1000, 255, "Fr1"},
        {ComLens, "ComLens", 1200, 870, 2295, 315, "Fr1"},
        {LDioptr, "LDioptr", 120, 1260, 1000, 255, "Fr1"},
        {ComDioptr, "ComDioptr", 1200, 1230, 1100, 315, "Fr1"},
        {LÇap, "LÇap", 120, 1620, 1000, 255, "Fr1"},
        {ComÇap, "ComÇap", 1200, 1590, 1100, 315, "Fr1"},
        {LRenk, "LRenk", 120, 1980, 1000, 255, "Fr1"},
        {ComRenk, "ComRenk", 1200, 1950, 1100, 315, "Fr1"},
        {fr2, "fr2", 3840, 60, 2775, 1095},
        {LMin, "LMin", 1080, 120, 780, 255, "fr2"},
        {LMax, "LMax", 1920, 120, 780, 255, "fr2"},
        {LMaliyet, "LMaliyet", 60, 420, 960, 255, "fr2"},
        {txtmaliyet0, "txtmaliyet0", 1080, 390, 780, 285, "fr2"},
        {txtmaliyet1, "txtmaliyet1", 1920, 390, 780, 285, "fr2"},
        {LFiyat, "LFiyat", 60, 750, 960, 255, "fr2"},
        {txtfiyat0, "txtfiyat0", 1080, 720, 780, 285, "fr2"},
        {txtfiyat1, "txtfiyat1", 1920, 720, 780, 285, "fr2"},
        {ChkTariharalığı, "ChkTariharalığı", 3840, 1260, 2775, 255},
        {dpt1, "dpt1", 3840, 1560, 1300, 315},
        {Label1, "Label1", 5160, 1590, 135, 255},
        {dpt2, "dpt2", 5315, 1560, 1300, 315},
        {Frliste, "Frliste", 6720, 60, 1665, 1695},
        {LDoktor, "LDoktor", 60, 120, 1500, 255, "Frliste"},
        {LFirma1, "LFirma1", 60, 420, 1500, 255, "Frliste"},
        {LLens1, "LLens1", 60, 720, 1500, 255, "Frliste"},
        {LMaliyet1, "LMaliyet1", 60, 1020, 1500, 255, "Frliste"},
        {LFiyat1, "LFiyat1", 60, 1320, 1500, 255, "Frliste"},
        {butbul, "butbul", 3840, 2520, 1215, 375},
        {ButYardım, "ButYardım", 5400, 2520, 1215, 375},
        {ButTamam, "ButTamam", 6960, 2520, 1215, 375},
        {lstbul, "lstbul", 120, 3120, 8295, 1575},
        {lblsablonno, "lblsablonno", 0, 0, 0, 0},
    });
    // clang-format on
    lblsablonno->hide();
    // The hidden label is the store for the number of the print template, kept as text; printout()
    // turns it back into a number.
    lblsablonno->setText(u"0"_s);
    LMin->setText(u"Min"_s);
    LMax->setText(u"Max"_s);
    Label1->setText(u"-"_s);
    Label1->setAlignment(Qt::AlignCenter);
    for (QFrame* frame : {Fr1, fr2, Frliste})
        frame->setFrameShape(QFrame::StyledPanel);
    // NoInsert keeps search texts typed by the user out of the lists, which are to offer stored
    // values.
    for (QComboBox* combo : {comdoktor, comFirma, ComLens, ComDioptr, ComÇap, ComRenk}) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    new controls::ComboTypeAhead(comdoktor);
    for (QDateEdit* picker : {dpt1, dpt2}) {
        picker->setDisplayFormat(basic::regionalSettings().shortDatePattern);
        picker->setCalendarPopup(true);
    }
}

void frmsearchlens::connectEvents()
{
    connect(butbul, &QPushButton::clicked, this, &frmsearchlens::butbul_Click);
    connect(ButTamam, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(ButYardım, &QPushButton::clicked, menus.mnuyardım1, &QAction::trigger);
    // The list commands get pointers to print_, the label and the dialog, so a choice made there
    // is seen by printout() and onUnload. The page itself comes from a function, so it is built
    // from the list as it stands when asked for.
    connectListCommands(*this, menus,
                        {&print_, lblsablonno, &dlgCommonDialog, TemplateNames::List, u"lensara"_s,
                         [this] { return printout(); }});
    connect(lstbul, &controls::RowListView::DblClick, this, &frmsearchlens::lstbul_DblClick);
    // The two dates can be edited only while the range is ticked, which is also the condition
    // under which criteria() takes them.
    connect(ChkTariharalığı, &QCheckBox::toggled, this, [this](bool on) {
        dpt1->setEnabled(on);
        dpt2->setEnabled(dpt1->isEnabled());
        tuskontrol();
    });
    for (QDateEdit* picker : {dpt1, dpt2})
        connect(picker, &QDateEdit::dateChanged, this, &frmsearchlens::tuskontrol);
    for (QComboBox* combo : {comdoktor, comFirma, ComLens, ComDioptr, ComÇap, ComRenk})
        connect(combo, &QComboBox::editTextChanged, this, &frmsearchlens::tuskontrol);
    for (QLineEdit* box : {txtmaliyet0, txtmaliyet1, txtfiyat0, txtfiyat1}) {
        connect(box, &QLineEdit::textChanged, this, &frmsearchlens::tuskontrol);
        box->installEventFilter(this);
    }
    // The column choices are no criteria, but a change to one must make Search available again,
    // because butbul_Click switches it off and the list takes on the new columns only at the next
    // search.
    for (QCheckBox* column : {LDoktor, LFirma1, LLens1, LMaliyet1, LFiyat1})
        connect(column, &QCheckBox::toggled, this, &frmsearchlens::tuskontrol);
    // The combo box and its inner line edit are both watched, as eventFilter acts on the loss of
    // focus of either.
    comFirma->installEventFilter(this);
    comFirma->lineEdit()->installEventFilter(this);
}

void frmsearchlens::captionControls()
{
    // formdili goes first, so the texts set below have the last word on the controls they name.
    formdili(*this);
    setWindowTitle(dilmetni(u"lensara"_s));
    Frliste->setWindowTitle(QString());
    ChkTariharalığı->setText(dilmetni(u"tariharaligi"_s));
    LDoktor1->setText(dilmetni(u"Doktor"_s));
    LDoktor->setText(dilmetni(u"Doktor"_s));
    LFirma1->setText(dilmetni(u"Firma"_s));
    LLens1->setText(dilmetni(u"Lens"_s));
    LMaliyet1->setText(dilmetni(u"Maliyet"_s));
    LFiyat1->setText(dilmetni(u"Fiyat"_s));
    butbul->setText(dilmetni(u"Bul"_s));
    ButTamam->setText(dilmetni(u"Tamam"_s));
    // The ampersand makes the first letter of the caption the button's Alt key.
    ButYardım->setText(u"&"_s + dilmetni(u"yardim"_s));
    captionListMenus(menus);
}

void frmsearchlens::onLoad()
{
    captionControls();
    const QDate today = basic::Date();
    dpt2->setDate(today);
    // The range offered is the past month. addMonths stays within the shorter month: from 31 March
    // it gives the last day of February.
    dpt1->setDate(today.addMonths(-1));
    // The dates are disabled explicitly: setChecked(false) on a box that is already unticked sends
    // no toggled signal, so the connection would not do it.
    dpt1->setEnabled(false);
    dpt2->setEnabled(false);
    ChkTariharalığı->setChecked(false);
    // Each list is filled under its own guard, so a failure in one leaves the others filled and
    // the window usable.
    ignoringFailure([this] { doktorlaridoldur(*this); });
    comdoktor->setEditText(QString());
    ignoringFailure([this] { FirmaListele(); });
    ignoringFailure([this] { LensÖzellik(); });
    // Comes after the filling of the lists, which can change the texts of combo boxes and thereby
    // run tuskontrol.
    butbul->setEnabled(false);
    // The window's own font and the system text colour are set before the settings are read, so
    // print_ holds usable values even if reading fails.
    print_ = {printing::fontStyleOf(font()), controls::SystemColor::WindowText};
    ignoringFailure([this] { readReportSettings(settingsRecord, objectName(), lblsablonno, print_, true); });
    // Preview and print stay off until there is a found list to put on paper.
    menus.mnuonizleme->setEnabled(false);
    menus.mnuyazdır->setEnabled(false);
    controls::orderTabByReading(this);
    formuortala(*this);
}

void frmsearchlens::onUnload()
{
    // A failure to store the print choices is passed over, so it does not get in the way of
    // closing the window.
    ignoringFailure([this] { writeReportSettings(settingsRecord, objectName(), lblsablonno, print_); });
}

// --- The criteria lists -------------------------------------------------------------------------

void frmsearchlens::FirmaListele()
{
    QStringList firms = lens::distinctStockValues(u"Firm"_s);
    if (firms.isEmpty())
        return;
    // The firm list offers its names from Z to A.
    std::reverse(firms.begin(), firms.end());
    // Filling an empty combo box selects its first entry; with the signals blocked, that passing
    // text does not reach tuskontrol as if it were a criterion.
    const QSignalBlocker quiet(comFirma);
    comFirma->clear();
    comFirma->addItems(firms);
    comFirma->setEditText(QString());
}

void frmsearchlens::LensListele()
{
    const QString firm = comFirma->currentText();
    if (firm.isEmpty())
        return;
    // The lens text is carried over the refill, so a lens typed as a criterion survives leaving
    // the firm box, even if the firm has no such lens.
    const QString typed = ComLens->currentText();
    ComLens->clear();
    ComLens->addItems(lens::distinctStockValues(u"Lens"_s, firm));
    ComLens->setEditText(typed);
}

void frmsearchlens::LensÖzellik()
{
    const std::pair<QComboBox*, const char*> lists[] = {{ComDioptr, "Dioptr"}, {ComÇap, "Diameter"},
                                                        {ComRenk, "Color"}};
    for (const auto& [combo, field] : lists) {
        // The blocker lasts for one turn of the loop, covering the clearing, the filling and the
        // emptying of this box.
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItems(lens::distinctStockValues(QString::fromLatin1(field)));
        combo->setEditText(QString());
    }
}

// At least one criterion must be given before Search is enabled, so the button cannot start a
// search for the whole stock of sales. The column choices do not count, although changing them
// runs this test.
void frmsearchlens::tuskontrol()
{
    bool any = ChkTariharalığı->isChecked();
    for (const QComboBox* combo : {comdoktor, comFirma, ComLens, ComDioptr, ComÇap, ComRenk})
        any = any || !combo->currentText().isEmpty();
    for (const QLineEdit* box : {txtmaliyet0, txtmaliyet1, txtfiyat0, txtfiyat1})
        any = any || !box->text().isEmpty();
    butbul->setEnabled(any);
}

// --- The search -------------------------------------------------------------------------------------

LensCriteria frmsearchlens::criteria() const
{
    LensCriteria c;
    // The range is left unset while the box is unticked. The date boxes hold dates even then, so
    // they must not be copied unconditionally.
    if (ChkTariharalığı->isChecked())
        c.dateRange = std::pair(dpt1->date(), dpt2->date());
    c.doctor = comdoktor->currentText();
    c.firm = comFirma->currentText();
    c.lens = ComLens->currentText();
    c.dioptr = ComDioptr->currentText();
    c.diameter = ComÇap->currentText();
    c.color = ComRenk->currentText();
    // The bounds are passed on as typed. butbul_Click has unreadAmountBox check them before
    // Listele starts a search.
    c.lowestCost = txtmaliyet0->text();
    c.highestCost = txtmaliyet1->text();
    c.lowestPrice = txtfiyat0->text();
    c.highestPrice = txtfiyat1->text();
    return c;
}

void frmsearchlens::butbul_Click()
{
    const LensCriteria given = criteria();
    // An amount bound that is no number is said, and nothing is searched.
    if (const QString box = unreadAmountBox(given); !box.isEmpty()) {
        // The sales found before no longer answer the criteria shown.
        lstbul->ClearItems();
        // The list has just been emptied, so there is nothing left to preview or print.
        menus.mnuonizleme->setEnabled(false);
        menus.mnuyazdır->setEnabled(false);
        ui::MsgBox(dilmetni(u"msgsayiformati"_s), ui::vbExclamation, mainWindowCaption());
        // The focus is set after the message has been closed, so the user lands in the box that
        // needs correcting.
        if (auto* refused = findChild<QLineEdit*>(box))
            refused->setFocus();
        return;
    }
    // Search stays off until a criterion or a column choice changes, since the same search would
    // give the list already shown.
    butbul->setEnabled(false);
    Listele();
    // The body keeps a fixed size: it is grown as the other search windows grow theirs, or the
    // list would stay below the window's edge.
    showFoundList(*this, *body_, searchedHeight, menus);
}

void frmsearchlens::Listele()
{
    const QList<FoundLensSale> found = findLensSales(criteria(), foldingOfLanguage(), bransturu);
    lstbul->ClearItems();
    lstbul->ClearColumnHeaders();
    lstbul->AddColumnHeader(dilmetni(u"Tarih"_s), 1000);
    lstbul->AddColumnHeader(nameColumnHeader(), 1200);
    // The order here fixes the order of the optional columns, and the cells below must be appended
    // in the same order. The doctor column has no label paired with it, so its header is the text
    // of its check box.
    const std::pair<QCheckBox*, QLabel*> optional[] = {
        {LDoktor, nullptr}, {LFirma1, LFirma}, {LLens1, LLens}, {LMaliyet1, LMaliyet}, {LFiyat1, LFiyat}};
    for (const auto& [column, label] : optional)
        if (column->isChecked())
            lstbul->AddColumnHeader(label ? label->text() : column->text(), 1200);
    // The rows are made whole and handed to the list at once, which makes no item of its own
    // for a row; an amount text shown once is not formatted again for the next sale of the
    // same price (AmountTexts), nor the day of a sale on the day of the sale before it (they
    // come by date).
    QDate lastDay;
    QString lastDayText;
    // The test for a null text is for the first sale: if its date were invalid, it would equal the
    // initial lastDay and would otherwise be shown without having been formatted.
    const auto shownDay = [&lastDay, &lastDayText](QDate day) {
        if (day != lastDay || lastDayText.isNull()) {
            lastDay = day;
            lastDayText = basic::shortDateText(day);
        }
        return lastDayText;
    };
    // Cost and price have a memory each. With a shared one, the two amounts of a sale would keep
    // displacing each other as the last text seen.
    AmountTexts costs;
    AmountTexts prices;
    // Each cell is written straight into the list's rows, without a list of texts per row.
    const int columns = lstbul->ColumnHeaderCount();
    controls::ListRows rows;
    // The extra row is the one for the totals. With 99 sales and 4 columns, the sizes reserved are
    // 100, 400 and 4800.
    rows.reserve(found.size() + 1, (found.size() + 1) * columns, (found.size() + 1) * columns * 12);
    const bool doctor = LDoktor->isChecked();
    const bool firm = LFirma1->isChecked();
    const bool lensName = LLens1->isChecked();
    const bool cost = LMaliyet1->isChecked();
    const bool price = LFiyat1->isChecked();
    for (const FoundLensSale& sale : found) {
        rows.startRow();
        rows.appendCell(shownDay(sale.date));
        rows.appendCell(sale.name);
        // A cell is appended only for a ticked column, because cells have no column number of
        // their own: one too many or too few would shift the rest of the row.
        if (doctor)
            rows.appendCell(sale.doctor);
        if (firm)
            rows.appendCell(sale.firm);
        if (lensName)
            rows.appendCell(sale.lens);
        if (cost)
            rows.appendCell(costs.of(sale.costPrice));
        if (price)
            rows.appendCell(prices.of(sale.price));
    }
    const LensTotals totals = lensTotals(found);
    rows.startRow();
    rows.appendCell(dilmetni(u"Toplam"_s));
    // The number of sales stands in the name column, which is there whatever columns are ticked.
    rows.appendCell(QString::number(totals.sales));
    // Empty cells hold the places of the text columns, so the sums land under their own headers.
    // With firm and cost ticked, the row reads total, number of sales, empty, cost.
    for (const bool shown : {doctor, firm, lensName})
        if (shown)
            rows.appendCell(QString());
    if (cost)
        rows.appendCell(basic::Format(totals.cost, u"#,##0.00"_s));
    if (price)
        rows.appendCell(basic::Format(totals.price, u"#,##0.00"_s));
    // The rows are moved into the list, so they must not be used after this call.
    lstbul->setRows(std::move(rows));
}

void frmsearchlens::lstbul_DblClick()
{
    // Rows count from 1 and 0 means none is selected, so the last row, the totals, has the index
    // ItemCount. With 5 sales, rows 1 to 5 open a person and row 6 does not.
    const int row = lstbul->SelectedIndex();
    // The totals row opens nothing.
    if (row == 0 || row == lstbul->ItemCount())
        return;
    // Column 1, counted from 0, is the name; it stands right after the date, before the optional
    // columns, so ticking those does not move it.
    const QString person = lstbul->ItemText(row, 1);
    // A person the card cannot take up (held at another workstation, hidden, no longer
    // stored) opens nothing: the user has been told why.
    FinderHost* host = finderHost();
    if (host == nullptr || !host->takeUpListedPerson(person))
        return;
    openLensRecords(this, person);
    examwindowparts::unloadHiddenExamWindow();
}

ListPrintout frmsearchlens::printout() const
{
    ListPrintout page;
    takeListView(page, *lstbul);
    // The last row of the list is the totals row that Listele appends after the sales.
    page.lastRowBold = true;
    page.font = {print_.font, printing::colorFromWin(print_.color)};
    page.templateNumber = templateNumber(lblsablonno->text());
    // The number of characters depends on the print font, so it is worked out anew for each
    // printout. A letter 150 twips wide gives 1800 / 150 = 12 characters. A width of zero would
    // divide by zero, so it leaves the texts practically uncut.
    const double letterWidth = printing::TextMeasure::width(print_.font, u"m"_s);
    const int characters = letterWidth > 0 ? int(std::nearbyint(paperColumnStep / letterWidth))
                                           : std::numeric_limits<int>::max();
    page.columnSteps = ColumnSteps{paperColumnStep, previewColumnStep, characters};
    return page;
}

bool frmsearchlens::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // The lens list is refilled when the firm box is left, not while a firm is being typed, so
        // the stock is not read at each letter.
        if (watched == comFirma || watched == comFirma->lineEdit()) {
            LensListele();
        } else if (auto* box = qobject_cast<QLineEdit*>(watched);
                   box && (box == txtmaliyet0 || box == txtmaliyet1 || box == txtfiyat0 || box == txtfiyat1)) {
            // Grouped in thousands, without decimals; zero as nothing; a text that is no number as typed.
            if (const auto value = readTypedNumber(box->text()))
                box->setText(*value == 0 ? QString() : basic::Format(*value, u"###,###"_s));
        }
    }
    // The event goes on to the base class, so the box still handles its own loss of focus.
    return QDialog::eventFilter(watched, event);
}
