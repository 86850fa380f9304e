/*
 * Runs the dialog in which one person's laboratory results are listed, entered, changed and
 * deleted. The name in `lblisim` drives the list: when it changes, the visit list gives the record
 * numbers, the results are read into `listed_`, and the grid is drawn from there. A chosen grid
 * row puts its record number in the hidden `txtcount`, whose change loads the entry fields; an
 * empty or zero number there means a new result. Every edit is compared with the snapshot
 * `formizi` to switch Save and New, so whatever fills the fields must take the snapshot last.
 * Saves run in a transaction that first checks the person's card, and new results are remembered
 * in `lsttmp` until closing, when they are merged into the examination's text.
 */
#include "laboratory/frmtest.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "data/RecordNumbers.h"
#include "laboratory/ResultFlags.h"
#include "laboratory/ResultWriteBack.h"
#include "data/PersonRecords.h"
#include "lang/dilmetni.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/MenuBarFrame.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/PrinterDialog.h"
#include "print/ReportCommands.h"
#include "print/ReportFont.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/PersonRecordStore.h"
#include "recordkit/WindowReportFont.h"
#include "services/BirthEntry.h"
#include "windowkit/GridRowChoice.h"
#include "windowkit/MainPictures.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/UnsavableEntries.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"
#include "windowkit/frmabout.h"
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QSignalBlocker>
#include <unordered_map>

namespace {

// Width and height are in twips, like the control positions in the constructor, and the body
// converts them to pixels.
constexpr int windowWidth = 6825;
constexpr int bodyHeight = 4245;
// Reading and writing the window's settings both pass this number together with `formName`, so the
// two must stay the same for both directions.
constexpr int settingsRecord = 19;
const QString formName = QStringLiteral("frmtest");
const QString analyzeTable = QStringLiteral("Analyze");

using E = controls::MenuEntry;

// clang-format off
const controls::MenuEntry menuEntries[] = {
    {E::Menu, "mnudosya", nullptr},
    {E::Item, "mnuyeni", "mnudosya"},
    {E::Item, "mnukaydet", "mnudosya"},
    {E::Item, "mnusil", "mnudosya"},
    {E::Separator, "mnucizgi1", "mnudosya"},
    {E::Item, "mnuyazıtipi", "mnudosya"},
    {E::Item, "mnuyazıcıayarları", "mnudosya"},
    {E::Item, "mnuşablon", "mnudosya"},
    {E::Item, "mnuonizleme", "mnudosya"},
    {E::Item, "mnuyazdır", "mnudosya"},
    {E::Separator, "mnucizgi2", "mnudosya"},
    {E::Item, "mnuçık", "mnudosya"},
    {E::Menu, "mnupencere", nullptr},
    {E::Item, "mnutestdüzenle", "mnupencere"},
    {E::Item, "mnutestfiltrele", "mnupencere"},
    {E::Menu, "mnuyardım", nullptr},
    {E::Item, "mnuyardım1", "mnuyardım", "F1"},
    {E::Item, "mnuhakkında", "mnuyardım"},
};

// The key has three uses: it names the image, the button, and the command that
// `tbToolBar_ButtonClick` and `setCommand` refer to. Renaming one here means changing it in those
// places too.
const struct {
    const char* key;
    const char* picture;
} toolbarButtons[] = {{"New", "new"}, {"Save", "save"}, {"Delete", "delete"}};

// Six keys and six widths match the six grid columns; the loops count to 6 by hand, so a new
// column has to be added to both arrays, to `setCols` and to `showResults`.
const char* const headerKeys[] = {"Tarih", "Test", "sonuc", "Birim", "Min", "Max"};
const int columnWidths[] = {1200, 1200, 1000, 1000, 1000, 1000};
// clang-format on

constexpr int resultColumn = 2;
const std::int32_t cellTextColour = controls::colorValue(0, 64, 0);
const std::int32_t markedColour = controls::colorValue(255, 0, 0);

} // namespace

// The order matters here. The controls are placed before anything uses their pointers, and menus
// and toolbar exist before the events are connected, because the handlers switch menu items and
// buttons through `setCommand`.
frmtest::frmtest()
{
    setObjectName(formName);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    menuBar_ = new QMenuBar(this);
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    body_->setFixedSize(controls::twipsToPixels(QSize(windowWidth, bodyHeight)));
    controls::placeBelowMenuBar(*this, *menuBar_, *body_);
    body_->setAutoFillBackground(true);
    controls::setGround(*body_, QColor(0, 128, 128));

    // clang-format off
    controls::placeControls(body_, {
        {tbToolBar, "tbToolBar", 0, 0, windowWidth, 360},
        {lblisim, "lblisim", 240, 480, 0, 0},
        {txttarih, "txttarih", 150, 840, 1290, 300},
        {comtest, "comtest", 1440, 840, 1110, 315},
        {txtsonuç, "txtsonuç", 2550, 840, 1000, 315},
        {txtbirim, "txtbirim", 3555, 840, 1000, 315},
        {txtmin, "txtmin", 4545, 840, 1000, 315},
        {txtmax, "txtmax", 5550, 840, 1000, 315},
        {MSGrid1, "MSGrid1", 105, 1200, 6615, 2775},
        {txtcount, "txtcount", 0, 0, 0, 0},
        {Lstkn, "Lstkn", 0, 0, 0, 0},
        {lsttmp, "lsttmp", 0, 0, 0, 0},
        {lblsablonno, "lblsablonno", 0, 0, 0, 0},
        {visitDates_, "visitDates", 0, 0, 0, 0},
    });
    // clang-format on
    Yazı = new richtext::RichTextBox(this);
    Yazı->setObjectName(QStringLiteral("Yazı"));
    // These controls are never seen and serve as storage: `txtcount` holds the record number of
    // the result in the fields, `lsttmp` the numbers of new results saved in this window, and
    // `visitDates_` and `Lstkn` belong to the visit list.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{txtcount, Lstkn, lsttmp, lblsablonno, visitDates_, Yazı})
        hidden->hide();
    // Gives the label a value to stand on before the stored settings are read, since a failure of
    // that reading is ignored in `onLoad`.
    lblsablonno->setText(QStringLiteral("0"));

    lblisim->setAutoSize(true);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    lblisim->setFont(bold);
    controls::setForeColor(*lblisim, QColor(255, 255, 192));

    txttarih->setDisplayFormat(basic::regionalSettings().shortDatePattern);
    txttarih->setCalendarPopup(true);
    comtest->setEditable(true);
    // A typed test name can be saved with a result without joining the drop-down list, which keeps
    // to the catalogue's tests.
    comtest->setInsertPolicy(QComboBox::NoInsert);
    new controls::ComboTypeAhead(comtest);

    MSGrid1->setCols(6);
    MSGrid1->setRows(1);
    MSGrid1->setFixedRows(1);
    MSGrid1->setFixedCols(0);

    visits_ = std::make_unique<recordkit::VisitList>(
        recordkit::RecordKind{analyzeTable, &rsAnalyze, QStringLiteral("Test\\"), true, false},
        recordkit::VisitListControls{visitDates_, nullptr, Lstkn});
    // The store is given the very controls that hold the name and the record number, and reaches
    // the fields and the index row through the two callbacks. The second ignores its arguments
    // because `Visitkaydet` works from the person's name alone.
    store_ = std::make_unique<recordkit::PersonRecordStore>(recordkit::PersonRecordStore::Parts{
        analyzeTable, &rsAnalyze, lblisim, txtcount, [this](dao::Recordset& row) { writeEntry(row); },
        [this](qint64, bool) { Visitkaydet(); }});
    reportColor_ = controls::SystemColor::WindowText;

    buildMenus();
    buildToolbar();
    connectEvents();
    // Tab coming round from the grid passes the result's date, so what is typed on never changes it.
    ui::KeyboardFocus::markHeadOfTabOrder(*txttarih);
}

frmtest::~frmtest() = default;

void frmtest::buildMenus()
{
    menus_ = controls::buildMenus(menuBar_, menuEntries);
    const struct {
        const char* item;
        void (frmtest::*handler)();
    } commands[] = {{"mnuyeni", &frmtest::mnuyeni_Click},
                    {"mnusil", &frmtest::Sil},
                    {"mnuyazıtipi", &frmtest::mnuyazıtipi_Click},
                    {"mnutestdüzenle", &frmtest::mnutestdüzenle_Click},
                    {"mnutestfiltrele", &frmtest::mnutestfiltrele_Click}};
    // Several item names hold Turkish letters, so they are decoded as UTF-8; read as Latin-1,
    // "mnuyazıtipi" would become another name than the one in the menu table.
    for (const auto& command : commands)
        connect(menuItem(QString::fromUtf8(command.item)), &QAction::triggered, this, command.handler);
    // `Kaydet` returns a bool and so does not fit the table's `void` handler type; the lambda
    // drops the result.
    connect(menuItem(QStringLiteral("mnukaydet")), &QAction::triggered, this, [this] { Kaydet(); });
    connect(menuItem(QStringLiteral("mnuyazıcıayarları")), &QAction::triggered, this,
            [this] { ignoringFailure([this] { choosePrinter(dlgCommonDialog); }); });
    connect(menuItem(QStringLiteral("mnuşablon")), &QAction::triggered, this,
            [this] { reportTemplateCommand(*this); });
    connect(menuItem(QStringLiteral("mnuonizleme")), &QAction::triggered, this,
            [this] { reportPreviewCommand(*this); });
    connect(menuItem(QStringLiteral("mnuyazdır")), &QAction::triggered, this,
            [this] { reportPrintCommand(*this); });
    connect(menuItem(QStringLiteral("mnuçık")), &QAction::triggered, this, [this] { ui::unload(this); });
    connect(menuItem(QStringLiteral("mnuyardım1")), &QAction::triggered, this,
            [] { showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(QStringLiteral("Tetkik"))); });
    connect(menuItem(QStringLiteral("mnuhakkında")), &QAction::triggered, this,
            [this] { ui::showModal(&ui::Windows::get<frmabout>(), this); });
}

void frmtest::buildToolbar()
{
    imlIcons = new controls::ImageList(this);
    imlIcons->setObjectName(QStringLiteral("imlIcons"));
    for (const auto& button : toolbarButtons)
        imlIcons->Add(QString::fromLatin1(button.key), mainPicture(QString::fromLatin1(button.picture), 22));
    tbToolBar->setImageList(imlIcons);
    for (const auto& button : toolbarButtons)
        tbToolBar->AddButton(QString::fromLatin1(button.key), controls::ButtonStyle::Default,
                             QString::fromLatin1(button.key));
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &frmtest::tbToolBar_ButtonClick);
}

void frmtest::connectEvents()
{
    // A new name replaces the whole content of the window: its results are listed first, then the
    // entry fields are emptied, so no record number of the former person stays behind in
    // `txtcount`.
    connect(lblisim, &controls::Label::changed, this, [this] {
        VAnalizleriyaz();
        alanlaribosalt();
    });
    connect(comtest, &QComboBox::editTextChanged, this, &frmtest::tuskontrol);
    connect(comtest, &QComboBox::activated, this, [this](int) { takeCatalogueTest(); });
    for (QLineEdit* box : {txtsonuç, txtbirim, txtmin, txtmax}) {
        connect(box, &QLineEdit::textChanged, this, &frmtest::tuskontrol);
        box->installEventFilter(this);
    }
    connect(txttarih, &QDateEdit::dateChanged, this, &frmtest::tuskontrol);
    txttarih->installEventFilter(this);
    comtest->installEventFilter(this);
    // Another row of the grid, or the current one clicked again, loads its result once the
    // result in the fields is settled.
    new GridRowChoice(this, {.grid = MSGrid1,
                             .shownRecord = [this] { return txtcount->text().trimmed().toLongLong(); },
                             .mayLeave = [this] { return kayitkontrol(); },
                             .take = [this](std::int64_t count) { txtcount->setText(QString::number(count)); },
                             .clickRetakes = true});
    // Writing a record number here is what loads a result. Empty text, text that is no whole
    // number, and 0 load nothing. `alanlaribosalt` blocks this signal, so clearing the fields does
    // not come through here.
    connect(txtcount, &QLineEdit::textChanged, this, [this](const QString& text) {
        bool whole = false;
        const qint64 count = text.trimmed().toLongLong(&whole);
        if (whole && count != 0)
            chooseResult(count);
        // While the fields are being filled, each one runs `tuskontrol` against the old snapshot
        // and may switch Save on; a result just loaded has nothing to save, so it is switched off
        // afterwards.
        setCommand("mnukaydet", "Save", false);
        // Delete was switched on by `chooseResult` if the record could be read. Passing the menu
        // item's own state back leaves it unchanged and brings the toolbar button into line with
        // it.
        setCommand("mnusil", "Delete", commandEnabled("mnusil"));
    });
}

// Watches focus without consuming it: each event still goes on to the dialog. Entering the date
// box notes the date that `hatalitarih` may have to restore, and entering a text box selects its
// content so that typing replaces it.
bool frmtest::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == txttarih)
            eskitarih = basic::shortDateText(txttarih->date());
        else if (auto* box = qobject_cast<QLineEdit*>(watched))
            box->selectAll();
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == txttarih && ui::leavesForAnotherControl(*event))
            hatalitarih();
        else if (watched == comtest && !comtest->view()->isVisible())
            takeCatalogueTest();
    }
    return QDialog::eventFilter(watched, event);
}

// --- Load and unload ------------------------------------------------------------------------

void frmtest::onLoad()
{
    MSGrid1->setWidensColumnsToTexts(true);
    formdili(*this);
    gridkontrol();
    // Writing the name lists the person's results and clears the entry fields.
    lblisim->setText(mainwindowparts::cardName());
    // Repeated here so that the fields start empty and the commands off even if the label already
    // held this name and reported no change.
    alanlaribosalt();
    Testlistele();
    ignoringFailure([this] { Setkayitlarioku(); });
    ignoringFailure([this] { formuortala(*this); });
}

bool frmtest::onQueryUnload()
{
    return kayitkontrol();
}

void frmtest::onUnload()
{
    // A failure to store the settings is swallowed so that the results still reach the examination
    // in the next step.
    ignoringFailure([this] { setkayityaz(); });
    tetkikleriyazdır();
}

void frmtest::Setkayitlarioku()
{
    readWindowReportSettings(settingsRecord, formName, *this, lblsablonno, reportColor_);
}

void frmtest::setkayityaz()
{
    writeWindowReportSettings(settingsRecord, formName, *this, lblsablonno, reportColor_);
}

// --- The list ---------------------------------------------------------------------------------

void frmtest::gridkontrol()
{
    MSGrid1->setRows(1);
    for (int column = 0; column < 6; ++column) {
        const QString key = QString::fromLatin1(headerKeys[column]);
        // The first four headings are looked up as language keys; "Min" and "Max" are shown as
        // they are written.
        MSGrid1->setTextMatrix(0, column, column < 4 ? dilmetni(key) : key);
        MSGrid1->gridModel()->changeCell(0, column, [](controls::GridCell& cell) {
            cell.foreColor = controls::SystemColor::Highlight;
            cell.alignment = controls::GridAlignment::CenterCenter;
        });
        MSGrid1->setColWidth(column, columnWidths[column]);
        MSGrid1->setColAlignment(column, column == 0 ? controls::GridAlignment::CenterCenter
                                                     : controls::GridAlignment::General);
    }
}

void frmtest::VAnalizleriyaz()
{
    // Grid and results are emptied before anything is read, so a failed read leaves an empty list
    // and not the previous person's results under the new name.
    MSGrid1->setRows(1);
    listed_.clear();
    const QString person = lblisim->text();
    bool listed = false;
    try {
        listed = visits_->fromIndex(person);
    } catch (const dao::DaoError&) {
        // A database error is treated like a person without an index row: the list stays empty and
        // Preview and Print go off.
        listed = false;
    }
    if (!listed) {
        setPrintEnabled();
        return;
    }
    // The record numbers are collected first so that all the results can be read in one call.
    std::vector<qint64> counts;
    for (const recordkit::VisitList::Entry& entry : visits_->entries())
        counts.push_back(entry.count);
    std::vector<laboratory::LabResult> found;
    ignoringFailure([&] { found = laboratory::readResults(counts); });
    listed_.clear();
    for (laboratory::LabResult& result : found)
        listed_.emplace(result.count, std::move(result));
    showListed();
}

void frmtest::showListed()
{
    // In the order of the visit list: by date, then by number.
    std::vector<laboratory::LabResult> ordered;
    ordered.reserve(listed_.size());
    // `listed_` is unordered, so the visit list supplies the order, and an entry whose result was
    // not read is passed over. With entries 12, 7, 9 and only 7 and 12 in `listed_`, the grid
    // shows 12, then 7. A result that has left the visit list is not shown either, even if it is
    // still in `listed_`.
    for (const recordkit::VisitList::Entry& entry : visits_->entries())
        if (const auto at = listed_.find(entry.count); at != listed_.end())
            ordered.push_back(at->second);
    showResults(ordered);
}

void frmtest::showSaved(qint64 saved)
{
    // The visit list as a new result's save rebuilt it; after a change (whose date may move the
    // result) read afresh from the index row.
    bool listed = true;
    // If this read fails, `listed` stays true and the entries already held are used; it becomes
    // false only when the read itself reports no index row.
    if (!savedRebuilt_)
        ignoringFailure([&] { listed = visits_->fromIndex(lblisim->text()); });
    if (!listed) {
        VAnalizleriyaz();
        return;
    }
    // The saved result, and those another workstation added since the list was read.
    std::vector<qint64> counts{saved};
    // Only what is missing is read, not the whole list. With entries 5, 8, 11, results 5 and 8
    // already held and 8 just saved, the numbers read are 8 and 11.
    for (const recordkit::VisitList::Entry& entry : visits_->entries())
        if (entry.count != saved && listed_.find(entry.count) == listed_.end())
            counts.push_back(entry.count);
    std::vector<laboratory::LabResult> found;
    ignoringFailure([&] { found = laboratory::readResults(counts); });
    // Removed before the fresh copy is put in, so if the read failed the grid drops the saved
    // result and does not show its values from before the save.
    listed_.erase(saved);
    for (laboratory::LabResult& result : found)
        listed_.insert_or_assign(result.count, std::move(result));
    showListed();
}

void frmtest::showResults(const std::vector<laboratory::LabResult>& results, bool colourMarks)
{
    // Cutting back to the header first gives fresh rows. The loop below sets bold on marked cells
    // but does not clear it elsewhere, so it relies on cells that carry no earlier formatting.
    MSGrid1->setRows(1);
    MSGrid1->setRows(static_cast<int>(results.size()) + 1);
    int row = 1;
    for (const laboratory::LabResult& result : results) {
        // Low and high are worked out from the result and the limits stored with it, not from the
        // catalogue, so a later change to the catalogue does not alter old marks.
        const laboratory::ResultFlags flags = laboratory::resultFlags(result.result, result.min, result.max);
        const QString cells[] = {basic::shortDateText(result.date),
                                 result.test,
                                 laboratory::markedResult(result.result, flags),
                                 result.unit,
                                 result.min,
                                 result.max};
        const bool marked = colourMarks && (flags.low || flags.high);
        for (int column = 0; column < 6; ++column) {
            MSGrid1->gridModel()->changeCell(row, column, [&](controls::GridCell& cell) {
                cell.text = cells[column];
                cell.foreColor = marked && column == resultColumn ? markedColour : cellTextColour;
                if (marked && column == resultColumn)
                    cell.bold = true;
            });
        }
        // The record number travels with the row because none of the six cells shows it.
        MSGrid1->setRowData(row, static_cast<std::int32_t>(result.count));
        ++row;
    }
    setPrintEnabled();
}

void frmtest::setPrintEnabled()
{
    // Row 0 is the header, so one row means an empty list and two rows mean one result.
    const bool any = MSGrid1->Rows() > 1;
    menuItem(QStringLiteral("mnuonizleme"))->setEnabled(any);
    menuItem(QStringLiteral("mnuyazdır"))->setEnabled(any);
}

void frmtest::Testlistele()
{
    // With signals on, the refill would run `tuskontrol` for each passing text and could switch
    // commands for an entry nobody typed.
    comtest->blockSignals(true);
    const QString typed = comtest->currentText();
    comtest->clear();
    comtest->addItems(laboratory::catalogueTests());
    // Clearing the box also clears its text, and the first item added to an empty combo box
    // becomes the current one. Without this line the first catalogue test would stand in the box
    // as if it had been entered.
    comtest->setEditText(typed);
    comtest->blockSignals(false);
}

void frmtest::takeCatalogueTest()
{
    const QString name = comtest->currentText();
    if (name.isEmpty())
        return;
    ignoringFailure([&] {
        rsTests.Seek(QStringLiteral("="), dao::Value(name));
        // A test that is not in the catalogue is allowed: the unit and limits stay as they are and
        // the focus is not moved.
        if (rsTests.NoMatch())
            return;
        // A null column becomes empty text, so a test without a limit clears the limit left by the
        // test chosen before it.
        const auto field = [](const char* name) {
            const dao::Value value = rsTests.Fields(QString::fromLatin1(name));
            return value.isNull() ? QString() : value.toString();
        };
        txtbirim->setText(field("Unit"));
        txtmin->setText(field("Min"));
        txtmax->setText(field("Max"));
        txtsonuç->setFocus();
    });
}

// --- The entry fields --------------------------------------------------------------------------

void frmtest::setCommand(const char* item, const char* button, bool enabled)
{
    // Menu item and toolbar button are switched together here, which lets `commandEnabled` ask the
    // menu item alone.
    menuItem(QString::fromUtf8(item))->setEnabled(enabled);
    tbToolBar->setButtonEnabled(QString::fromLatin1(button), enabled);
}

bool frmtest::commandEnabled(const char* item) const
{
    return menuItem(QString::fromUtf8(item))->isEnabled();
}

void frmtest::alanlaribosalt()
{
    // Holds back the record number's signal until the method ends, so clearing it does not run the
    // loading handler. The other fields still signal.
    const QSignalBlocker quiet(txtcount);
    comtest->setEditText(QString());
    for (QLineEdit* box : {txtsonuç, txtbirim, txtmin, txtmax, txtcount})
        box->clear();
    txttarih->setDate(basic::Date());
    // The commands are set after the fields because clearing the fields runs `tuskontrol`, which
    // sets Save and New by itself.
    setCommand("mnuyeni", "New", false);
    setCommand("mnusil", "Delete", false);
    setCommand("mnukaydet", "Save", false);
    // The empty form dated today becomes the snapshot, so an untouched form counts as unchanged.
    Eskialan();
}

void frmtest::alanlaritasi(const laboratory::LabResult& result)
{
    txttarih->setDate(result.date);
    comtest->setEditText(result.test);
    txtsonuç->setText(result.result);
    txtbirim->setText(result.unit);
    txtmin->setText(result.min);
    txtmax->setText(result.max);
    // Has to come last: the snapshot must hold the values just loaded, or the next keystroke would
    // be compared with the result shown before.
    Eskialan();
}

void frmtest::Eskialan()
{
    formizi = YeniAlanlar();
}

QString frmtest::YeniAlanlar() const
{
    // The date is part of the text, so changing the date alone counts as a change to the result.
    return basic::shortDateText(txttarih->date()) + comtest->currentText() + txtsonuç->text() +
           txtbirim->text() + txtmin->text() + txtmax->text();
}

bool frmtest::entryComplete() const
{
    return !comtest->currentText().isEmpty() && !txtsonuç->text().isEmpty();
}

void frmtest::tuskontrol()
{
    // The comparison is by content and not by whether a key was pressed. If a stored value "5.1"
    // is changed to "5.2", Save goes on; typed back to "5.1", it goes off again. Emptying the test
    // or the value also switches it off.
    const bool save = YeniAlanlar() != formizi && entryComplete();
    // New is offered as soon as there is something to clear: a date other than today, or text in
    // at least one field.
    bool anything = txttarih->date() != basic::Date();
    for (const QString& text :
         {comtest->currentText(), txtsonuç->text(), txtbirim->text(), txtmin->text(), txtmax->text()})
        anything = anything || !text.isEmpty();
    setCommand("mnukaydet", "Save", save);
    setCommand("mnuyeni", "New", anything);
}

void frmtest::chooseResult(qint64 count)
{
    std::optional<laboratory::LabResult> result;
    ignoringFailure([&] { result = laboratory::readResult(count); });
    if (!result)
        return;
    alanlaritasi(*result);
    setCommand("mnusil", "Delete", true);
}

bool frmtest::kayitkontrol()
{
    // This first question covers a result that Save would take, with Save's enabled state as the
    // sign of it. An empty record number reads as 0 and marks the entry as new.
    if (!mayLeaveEntries({.window = this,
                          .typed = commandEnabled("mnukaydet"),
                          .savable = true,
                          .newRecord = txtcount->text().trimmed().toLongLong() == 0,
                          .cancellable = true,
                          .save = [this] { return Kaydet(); }}))
        return false;
    // This second question covers changes that Save does not take, such as a unit typed without a
    // test. After a successful save the first question has left the fields empty and the snapshot
    // renewed, so nothing counts as typed here.
    return mayLeaveEntries({.window = this, .typed = YeniAlanlar() != formizi, .savable = entryComplete()});
}

void frmtest::mnuyeni_Click()
{
    if (!kayitkontrol())
        return;
    alanlaribosalt();
    comtest->setFocus();
}

void frmtest::tbToolBar_ButtonClick(const QString& key)
{
    if (key == QLatin1String("New"))
        ignoringFailure([this] { mnuyeni_Click(); });
    else if (key == QLatin1String("Save"))
        ignoringFailure([this] { Kaydet(); });
    else if (key == QLatin1String("Delete"))
        ignoringFailure([this] { Sil(); });
}

QString frmtest::sisim() const
{
    QString name = lblisim->text();
    // Only asterisks at the end are removed, however many there are: "AB**" gives "AB", while
    // "A*B" stays whole. A name made of asterisks alone ends as empty text, which stops the loop.
    while (name.endsWith(QLatin1Char('*')))
        name.chop(1);
    return name;
}

// --- Save and delete -----------------------------------------------------------------------------

void frmtest::Visitkaydet()
{
    const QString person = lblisim->text();
    // The list is rebuilt before the index row is written from it, so a new result must already be
    // stored when this runs, as it is in `saveNew`.
    visits_->rebuild(person);
    const bool indexed = visits_->writeIndex(person);
    // The callback is empty until an examination has been set, so it is tested before the call.
    // The picture tells whether the person now has an index row.
    if (examination_.setButtonPicture)
        examination_.setButtonPicture(indexed ? QStringLiteral("testv") : QStringLiteral("test"));
}

bool frmtest::Kaydet()
{
    bool whole = false;
    // Chooses between adding and changing: empty text or "0" goes to `saveNew`, while "42" looks
    // for record 42 and changes it.
    const qint64 count = txtcount->text().trimmed().toLongLong(&whole);
    bool cardStored = true;
    try {
        if (!whole || count == 0) {
            cardStored = saveNew();
        } else {
            // The row is sought before the write lock is taken, so the question about a row that
            // is gone never holds up another workstation; a row deleted in between fails the edit.
            rsAnalyze.Seek(QStringLiteral("="), dao::Value(count));
            if (rsAnalyze.NoMatch()) {
                // Deleted at another workstation meanwhile: what is typed is stored as a new
                // result when the user wants it, and otherwise stays in the fields.
                if (ui::MsgBox(dilmetni(QStringLiteral("msgkayitbaskayerde")), ui::vbYesNo | ui::vbQuestion,
                               mainWindowCaption()) != ui::vbYes)
                    return false;
                cardStored = saveNew();
            } else {
                cardStored = saveChanged();
            }
        }
    } catch (const dao::DaoError&) {
        // Nothing of the save is kept; what was typed stays in the fields.
        ui::MsgBox(dilmetni(QStringLiteral("msgkayitkaydedilemedi")), ui::vbExclamation, mainWindowCaption());
        return false;
    }
    if (!cardStored) {
        // Renamed or deleted at another workstation: nothing was written. Taken up again, the
        // person is the one the main window's card holds now.
        if (ui::MsgBox(dilmetni(QStringLiteral("msgkartartikyok")), ui::vbYesNo | ui::vbExclamation,
                       mainWindowCaption()) != ui::vbYes)
            return false;
        // Setting the name goes through the label's change handler, so the window turns to the
        // card's person, and the entry typed for the old name is given up.
        lblisim->setText(mainwindowparts::cardName());
    }
    // `showSaved` depends on `savedCount_` and `savedRebuilt_`, which are set by a completed save,
    // so it is used only in that case; otherwise the whole list is read again.
    if (cardStored)
        showSaved(savedCount_);
    else
        VAnalizleriyaz();
    // This also empties the record number, so the next entry is added as a new result and does not
    // overwrite the one just saved.
    alanlaribosalt();
    comtest->setFocus();
    // False after the user has taken up the card's name as well, since nothing was written;
    // `kayitkontrol` then knows that the entry was not saved.
    return cardStored;
}

void frmtest::writeEntry(dao::Recordset& row) const
{
    // Fills the fields of the row and nothing more: opening and closing the edit is the caller's
    // part, as `saveChanged` does with `Edit` and `Update`. The name written is the same label
    // text that the card check used.
    row.SetField(QStringLiteral("Name"), dao::Value(lblisim->text()));
    // The time is fixed at midnight, so results of one day carry equal date values whatever the
    // hour of entry.
    row.SetField(QStringLiteral("Date"), dao::Value(QDateTime(txttarih->date(), QTime(0, 0))));
    row.SetField(QStringLiteral("Speciality"), dao::Value::integer(bransturu));
    row.SetField(QStringLiteral("Test"), dao::Value(comtest->currentText()));
    row.SetField(QStringLiteral("result"), dao::Value(txtsonuç->text()));
    row.SetField(QStringLiteral("Unit"), dao::Value(txtbirim->text()));
    row.SetField(QStringLiteral("Min"), dao::Value(txtmin->text()));
    row.SetField(QStringLiteral("Max"), dao::Value(txtmax->text()));
}

bool frmtest::saveNew()
{
    // Declared outside the inner block because the transaction ends with that block, while the
    // number is needed after it.
    qint64 saved = 0;
    {
        dao::Transaction transaction(dbCorvane);
        // Under the write lock, a rename or delete of the person elsewhere has ended or not begun.
        if (!personCardStoredAs(lblisim->text()))
            return false;
        saved = addNumberedRecord(rsAnalyze, analyzeTable, [this](dao::Recordset& row) { writeEntry(row); });
        // Runs before the commit so that the result and the person's index row are stored together
        // or not at all.
        Visitkaydet();
        transaction.Commit();
    }
    // Set after the commit, so a save that throws leaves the details of the last completed save
    // untouched.
    savedCount_ = saved;
    savedRebuilt_ = true;
    // Only new results are noted for the examination; `saveChanged` adds nothing to this list.
    lsttmp->addItem(QString::number(saved));
    return true;
}

bool frmtest::saveChanged()
{
    dao::Transaction transaction(dbCorvane);
    if (!personCardStoredAs(lblisim->text()))
        return false;
    // Edits the row on which the `Seek` in `Kaydet` left the recordset, so nothing between the two
    // may move it.
    rsAnalyze.Edit();
    try {
        writeEntry(rsAnalyze);
        rsAnalyze.Update();
    } catch (const dao::DaoError&) {
        // `rsAnalyze` is shared by the whole window; leaving the edit open would disturb its next
        // use. The error is passed on so that `Kaydet` can tell the user.
        rsAnalyze.CancelUpdate();
        throw;
    }
    transaction.Commit();
    // Read from `txtcount` while it still holds the number, as `Kaydet` clears the fields only
    // after this returns.
    savedCount_ = txtcount->text().trimmed().toLongLong();
    savedRebuilt_ = false;
    return true;
}

void frmtest::reportVanished()
{
    ui::MsgBox(dilmetni(QStringLiteral("msgsonucyok")), ui::vbExclamation, mainWindowCaption());
    VAnalizleriyaz();
    alanlaribosalt();
}

void frmtest::Sil()
{
    const QString question = dilmetni(QStringLiteral("msgsilinecekkayit")) +
                             basic::shortDateText(txttarih->date()) + QLatin1Char(' ') +
                             comtest->currentText();
    // The list and the fields are renewed both when the result was deleted and when it turned out
    // to be gone already. In the remaining two cases they stay as they are, so the entry is still
    // there to work on.
    switch (store_->remove(question)) {
    case recordkit::PersonRecordStore::Removal::Vanished:
        reportVanished();
        break;
    case recordkit::PersonRecordStore::Removal::Deleted:
        VAnalizleriyaz();
        alanlaribosalt();
        break;
    case recordkit::PersonRecordStore::Removal::Kept:
    case recordkit::PersonRecordStore::Removal::Failed:
        break;
    }
}

// --- The date check ---------------------------------------------------------------------------------

void frmtest::hatalitarih()
{
    const QDate day = txttarih->date();
    // Today itself is accepted; tomorrow is not.
    bool wrong = day > basic::Date();
    if (!wrong) {
        const QString birth = mainwindowparts::cardBirth();
        // A birth text under five characters is taken as a year alone and compared as text, hence
        // the padding to four digits. For a result dated in 1985, birth "1990" is wrong, while
        // "1985" and an empty birth pass.
        if (birth.size() < 5) {
            wrong =
                !birth.isEmpty() && birth > QString::number(day.year()).rightJustified(4, QLatin1Char('0'));
        } else {
            // A longer birth text must be readable as a date, otherwise the check fails. A result
            // dated on the day of birth itself is accepted.
            const std::optional<QDateTime> born = basic::parseDate(birth);
            wrong = !born || born->date() > day;
        }
    }
    if (!wrong)
        return;
    ui::MsgBox(dilmetni(QStringLiteral("msghatalitarih")), ui::vbInformation, mainWindowCaption());
    // Goes back to the date noted when the box got the focus; if that text cannot be read as a
    // date, the box keeps what it shows.
    if (const std::optional<QDateTime> earlier = basic::parseDate(eskitarih))
        txttarih->setDate(earlier->date());
    txttarih->setFocus();
}

// --- Commands ------------------------------------------------------------------------------------------

void frmtest::mnuyazıtipi_Click()
{
    chooseWindowReportFont(*this, dlgCommonDialog, reportColor_);
}

// --- Closing: the results into the examination ----------------------------------------------------------

void frmtest::tetkikleriyazdır()
{
    // All three callbacks are needed and the examination must be open; otherwise closing this
    // window passes nothing on.
    if (!examination_.shown || !examination_.shown() || !examination_.laboratoryText ||
        !examination_.setLaboratoryText)
        return;
    QString text = examination_.laboratoryText();
    const QString before = text;
    for (int entry = 0; entry < lsttmp->count(); ++entry) {
        std::optional<laboratory::LabResult> result;
        // Each result is read again by its number, so a change made after it was first saved is
        // carried over, and one deleted since is left out.
        ignoringFailure([&] { result = laboratory::readResult(lsttmp->item(entry)->text().toLongLong()); });
        if (result)
            text = laboratory::withResult(text, result->test, result->result, result->unit);
    }
    // Written back only when something differs, so closing without news does not touch the
    // examination's text.
    if (text != before)
        examination_.setLaboratoryText(text);
}
