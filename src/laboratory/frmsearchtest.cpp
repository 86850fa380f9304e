/*
 * Collects test criteria in a grid, runs them through laboratory::searchResults and lists what is
 * found above a totals row, ready for preview and printing. The grid itself stores the criteria:
 * butartı_Click writes its rows, criteria() reads them back and Listele hands them to the search.
 * The hidden label rsıra carries the selected grid row and decides whether Buteksi is enabled.
 * Listele fills lstbul and foundDays_ in the same order, which lstbul_DblClick relies on to find
 * the day of a line. onLoad prepares the controls that the constructor has built, and onUnload
 * writes the report settings back.
 */
#include "laboratory/frmsearchtest.h"

#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/MenuBarFrame.h"
#include "platform/controls/Twips.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/Windows.h"
#include "print/ListPrintout.h"
#include "print/PrinterDialog.h"
#include "print/ReportCommands.h"
#include "print/ReportFont.h"
#include "recordkit/WindowReportFont.h"
#include "services/HiddenLock.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"
#include "windowkit/frmabout.h"
#include "windowkit/StripedGround.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const QString formName = QStringLiteral("frmsearchtest");
// Passed with formName both when onLoad reads the report settings and when onUnload writes them,
// so the two calls must keep the same pair.
constexpr int settingsRecord = 21;
constexpr int windowWidth = 7845;
// In twips, and equal to the top of lstbul, so the closed body ends exactly where the result list
// begins. paintEvent also ends the stripes at this height; move the three together.
constexpr int closedHeight = 3120;
// After Find the window shows the result list below the criteria: 5800 twips high with its
// title and menu bars.
constexpr int openedHeight = 5800 - 570;

using E = controls::MenuEntry;
// clang-format off
const controls::MenuEntry menuEntries[] = {
    {E::Menu, "mnudosya", nullptr},
    {E::Item, "mnuyazıtipi", "mnudosya"},
    {E::Item, "mnuyazıcıayarları", "mnudosya"},
    {E::Item, "mnuşablon", "mnudosya"},
    {E::Item, "mnuonizleme", "mnudosya"},
    {E::Item, "mnuyazdır", "mnudosya"},
    {E::Separator, "mnucizgi1", "mnudosya"},
    {E::Item, "mnuçık", "mnudosya"},
    {E::Menu, "mnuyardım", nullptr},
    {E::Item, "mnuyardım1", "mnuyardım", "F1"},
    {E::Item, "mnuhakkında", "mnuyardım"},
};
// clang-format on

} // namespace

frmsearchtest::frmsearchtest()
{
    setObjectName(formName);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    menuBar_ = new QMenuBar(this);
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    controls::placeBelowMenuBar(*this, *menuBar_, *body_);

    // clang-format off
    controls::placeControls(body_, {
        {Picture1, "Picture1", 2160, 480, 3375, 360},
        {comtest, "comtest", 0, 0, 1000, 315, "Picture1"},
        {txtmin, "txtmin", 1000, 0, 800, 315, "Picture1"},
        {txtmax, "txtmax", 1800, 0, 800, 315, "Picture1"},
        {butartı, "butartı", 2640, 0, 315, 315, "Picture1"},
        {Buteksi, "Buteksi", 3000, 0, 315, 315, "Picture1"},
        {msgrid1, "msgrid1", 2160, 840, 3135, 1575},
        {butbul, "butbul", 6240, 840, 1215, 375},
        {ButYardım, "ButYardım", 6240, 1320, 1215, 375},
        {ButTamam, "ButTamam", 6240, 1800, 1215, 375},
        {ChkTariharalığı, "ChkTariharalığı", 480, 2640, 2055, 255},
        {dpt1, "dpt1", 2520, 2640, 1335, 255},
        {Label1, "Label1", 3975, 2520, 135, 360},
        {dpt2, "dpt2", 4200, 2655, 1335, 255},
        {lstbul, "lstbul", 720, 3120, 6015, 1695},
        {List1, "List1", 0, 0, 0, 0},
        {rsıra, "rsıra", 0, 0, 0, 0},
        {lblsablonno, "lblsablonno", 0, 0, 0, 0},
    });
    // clang-format on
    for (QWidget* hidden : std::initializer_list<QWidget*>{List1, rsıra, lblsablonno})
        hidden->hide();
    List1->setSortingEnabled(true);
    // Holds the selected criteria row as text. 0 is the header row and stands for no selection.
    rsıra->setText(QStringLiteral("0"));
    // Holds the page template number as text; listPrintout reads it back as a number.
    lblsablonno->setText(QStringLiteral("0"));
    butartı->setText(QStringLiteral("+"));
    Buteksi->setText(QStringLiteral("-"));
    Label1->setText(QStringLiteral("-"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont dash(QStringLiteral("MS Sans Serif"));
    dash.setPointSizeF(13.5);
    dash.setBold(true);
    Label1->setFont(dash);
    Label1->setForegroundRole(QPalette::Shadow);
    ChkTariharalığı->setForegroundRole(QPalette::Highlight);
    stripedground::keepReadable(*this, 0, {Label1, ChkTariharalığı});

    comtest->setEditable(true);
    // Pressing Enter on a typed name must not add it to the drop-down, which holds the catalogue's
    // tests alone.
    comtest->setInsertPolicy(QComboBox::NoInsert);
    new controls::ComboTypeAhead(comtest);
    for (QDateEdit* picker : {dpt1, dpt2}) {
        picker->setDisplayFormat(basic::regionalSettings().shortDatePattern);
        picker->setCalendarPopup(true);
    }
    msgrid1->setCols(3);
    // Row 0 is the header from here on, so criteria start at row 1 and Rows() is one more than
    // their number.
    msgrid1->setRows(1);
    msgrid1->setFixedRows(1);
    msgrid1->setFixedCols(0);
    reportColor_ = controls::SystemColor::WindowText;

    setBodyHeight(closedHeight);
    buildMenus();
    // Connected last, so the texts and sizes set above do not run the handlers.
    connectEvents();
}

frmsearchtest::~frmsearchtest() = default;

void frmsearchtest::setBodyHeight(int twips)
{
    body_->setFixedSize(controls::twipsToPixels(QSize(windowWidth, twips)));
}

void frmsearchtest::buildMenus()
{
    // menuItem looks names up in menus_, so the set must be built before the connections below,
    // and each name used there must match its entry in menuEntries.
    menus_ = controls::buildMenus(menuBar_, menuEntries);
    connect(menuItem(QStringLiteral("mnuyazıtipi")), &QAction::triggered, this, &frmsearchtest::mnuyazıtipi_Click);
    connect(menuItem(QStringLiteral("mnuyazıcıayarları")), &QAction::triggered, this,
            [this] { ignoringFailure([this] { choosePrinter(dlgCommonDialog); }); });
    connect(menuItem(QStringLiteral("mnuşablon")), &QAction::triggered, this,
            [this] { chooseTemplate(*this, *lblsablonno, TemplateNames::List); });
    // The printout is put together at the click, so it takes the list, font and template as they
    // are at that moment.
    connect(menuItem(QStringLiteral("mnuonizleme")), &QAction::triggered, this,
            [this] { listPreviewCommand(*this, listPrintout()); });
    connect(menuItem(QStringLiteral("mnuyazdır")), &QAction::triggered, this,
            [this] { listPrintCommand(*this, listPrintout()); });
    connect(menuItem(QStringLiteral("mnuçık")), &QAction::triggered, this, [this] { ui::unload(this); });
    connect(menuItem(QStringLiteral("mnuyardım1")), &QAction::triggered, this, &frmsearchtest::showHelp);
    connect(menuItem(QStringLiteral("mnuhakkında")), &QAction::triggered, this,
            [this] { ui::showModal(&ui::Windows::get<frmabout>(), this); });
}

void frmsearchtest::connectEvents()
{
    connect(butartı, &QPushButton::clicked, this, &frmsearchtest::butartı_Click);
    connect(Buteksi, &QPushButton::clicked, this, &frmsearchtest::Buteksi_Click);
    connect(butbul, &QPushButton::clicked, this, &frmsearchtest::butbul_Click);
    connect(ButTamam, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(ButYardım, &QPushButton::clicked, this, &frmsearchtest::showHelp);
    // Clearing the box from code also emits this signal, so butartı goes off again once a row has
    // been added.
    connect(comtest, &QComboBox::editTextChanged, this,
            [this](const QString& text) { butartı->setEnabled(!text.isEmpty()); });
    connect(comtest, &QComboBox::activated, this,
            [this] { butartı->setEnabled(!comtest->currentText().isEmpty()); });
    // The selected criteria row follows the grid's current row.
    const auto takeRow = [this] { rsıra->setText(QString::number(msgrid1->Row())); };
    connect(msgrid1, &controls::Grid::Click, this, takeRow);
    connect(msgrid1, &controls::Grid::EnterCell, this, takeRow);
    connect(msgrid1, &controls::Grid::DblClick, this, &frmsearchtest::msgrid1_DblClick);
    // The header row cannot be removed, so row 0 turns the button off.
    connect(rsıra, &controls::Label::changed, this,
            [this] { Buteksi->setEnabled(rsıra->text().toInt() != 0); });
    // clicked answers the user only, not a state set from code. A changed period makes the last
    // search out of date, so Find is offered again, provided the grid has a criterion.
    connect(ChkTariharalığı, &QCheckBox::clicked, this, [this] {
        const bool on = ChkTariharalığı->checkState() == Qt::Checked;
        dpt1->setEnabled(on);
        dpt2->setEnabled(on);
        enableFind();
    });
    for (QDateEdit* picker : {dpt1, dpt2})
        connect(picker, &QDateEdit::dateChanged, this, &frmsearchtest::enableFind);
    connect(lstbul, &controls::ListView::DblClick, this, &frmsearchtest::lstbul_DblClick);
}

void frmsearchtest::onLoad()
{
    formdili(*this);
    ChkTariharalığı->setText(dilmetni(QStringLiteral("tariharaligi")));
    const QDate today = basic::Date();
    {
        // Setting the days is no change of the user's.
        const QSignalBlocker first(dpt1);
        const QSignalBlocker last(dpt2);
        dpt2->setDate(today);
        // The period offered is the month up to today. addMonths falls back to the last day of a
        // shorter month: 31 March gives 28 or 29 February.
        dpt1->setDate(today.addMonths(-1));
    }
    dpt1->setEnabled(false);
    dpt2->setEnabled(false);
    Grid1kontrol();
    Testleriyaz();
    butbul->setEnabled(false);
    ignoringFailure(
        [this] { readWindowReportSettings(settingsRecord, formName, *this, lblsablonno, reportColor_); });
    // Set outright rather than left to the signals, since emptying a test box that is already
    // empty emits no change.
    butartı->setEnabled(false);
    Buteksi->setEnabled(false);
    menuItem(QStringLiteral("mnuonizleme"))->setEnabled(false);
    menuItem(QStringLiteral("mnuyazdır"))->setEnabled(false);
    ignoringFailure([this] { formuortala(*this); });
}

void frmsearchtest::onUnload()
{
    ignoringFailure(
        [this] { writeWindowReportSettings(settingsRecord, formName, *this, lblsablonno, reportColor_); });
}

void frmsearchtest::paintEvent(QPaintEvent* event)
{
    // Each second pixel row a line, from dark blue at the top towards lighter shades; the part
    // that Find uncovers keeps the plain background.
    QPainter painter(this);
    // The painter works in the dialog's coordinates, where the body starts below the menu bar, so
    // the bar's height is added to that of the closed body.
    const int height = menuBar_->height() + controls::twipsToPixels(QSize(0, closedHeight)).height();
    stripedground::paintStripes(painter, 0, width(), height);
    QDialog::paintEvent(event);
}

void frmsearchtest::showHelp()
{
    showProgramHelp(QStringLiteral("Corhelp.hlp"), windowTitle());
}

// --- The criteria ---------------------------------------------------------------------------------------

void frmsearchtest::Grid1kontrol()
{
    // Cutting the grid to one row drops all criteria, which is how Buteksi_Click removes the last
    // one.
    msgrid1->setRows(1);
    msgrid1->setRow(0);
    msgrid1->setCol(0);
    const QString headers[] = {dilmetni(QStringLiteral("Test")), QStringLiteral("min"), QStringLiteral("max")};
    // The same widths as comtest, txtmin and txtmax in the constructor, so each column stands
    // under the box that fills it.
    const int widths[] = {1000, 800, 800};
    for (int column = 0; column < 3; ++column) {
        msgrid1->setCol(column);
        msgrid1->setCellFontBold(true);
        msgrid1->setTextMatrix(0, column, headers[column]);
        msgrid1->setColWidth(column, widths[column]);
        msgrid1->setFixedAlignment(column, controls::GridAlignment::CenterCenter);
    }
    msgrid1->setCol(0);
}

void frmsearchtest::Testleriyaz()
{
    comtest->clear();
    comtest->addItems(laboratory::catalogueTests());
    // Adding items to an empty combo box selects the first one and shows its name, so the text is
    // emptied afterwards.
    comtest->setEditText(QString());
}

void frmsearchtest::butartı_Click()
{
    const QString test = comtest->currentText();
    int target = 0;
    // A test has one row at most, whatever its letter case: adding "glucose" when "Glucose" is
    // listed overwrites that row's name and both bounds, even with empty ones.
    for (int row = 1; row < msgrid1->Rows() && target == 0; ++row)
        if (msgrid1->TextMatrix(row, 0).compare(test, Qt::CaseInsensitive) == 0)
            target = row;
    // No row matched. With only the header present, Rows() grows from 1 to 2 and the new criterion
    // goes to row 1.
    if (target == 0) {
        msgrid1->setRows(msgrid1->Rows() + 1);
        target = msgrid1->Rows() - 1;
    }
    msgrid1->setRow(target);
    const QString cells[] = {test, txtmin->text(), txtmax->text()};
    for (int column = 0; column < 3; ++column) {
        msgrid1->setCol(column);
        msgrid1->setTextMatrix(target, column, cells[column]);
    }
    // Selects the row just written, so Buteksi can take it out again at once.
    rsıra->setText(QString::number(target));
    comtest->setEditText(QString());
    txtmin->clear();
    txtmax->clear();
    enableFind();
}

void frmsearchtest::Buteksi_Click()
{
    // Header and one criterion: the grid is reset whatever rsıra holds. With more rows only the
    // selected one goes, and a number outside the criteria rows removes nothing.
    if (msgrid1->Rows() == 2)
        Grid1kontrol();
    else if (const int row = rsıra->text().toInt(); row > 0 && row < msgrid1->Rows())
        msgrid1->RemoveItem(row);
    // The rows below a removed one move up, so the old number would now name another criterion.
    // Back at 0, a row must be selected before the next removal.
    rsıra->setText(QStringLiteral("0"));
    enableFind();
}

void frmsearchtest::msgrid1_DblClick()
{
    const int row = msgrid1->Row();
    // The header is no criterion and must not be copied into the boxes.
    if (row <= 0)
        return;
    rsıra->setText(QString::number(row));
    // The row stays in the grid while it is edited. butartı_Click finds it again by name, so
    // changed bounds replace it, but a changed name adds a second row.
    comtest->setEditText(msgrid1->TextMatrix(row, 0));
    txtmin->setText(msgrid1->TextMatrix(row, 1));
    txtmax->setText(msgrid1->TextMatrix(row, 2));
}

void frmsearchtest::enableFind()
{
    butbul->setEnabled(msgrid1->Rows() > 1);
}

std::vector<laboratory::TestCriterion> frmsearchtest::criteria() const
{
    std::vector<laboratory::TestCriterion> rows;
    // Bounds are passed on as typed; searchResults does the reading, so a bound that is no number
    // is not reported here.
    for (int row = 1; row < msgrid1->Rows(); ++row)
        rows.push_back({msgrid1->TextMatrix(row, 0), msgrid1->TextMatrix(row, 1), msgrid1->TextMatrix(row, 2)});
    return rows;
}

// --- The search and its list ----------------------------------------------------------------------------

void frmsearchtest::butbul_Click()
{
    // The same search need not run twice. Find comes back through enableFind when a criterion, the
    // period box or one of its days changes.
    butbul->setEnabled(false);
    Listele();
    setBodyHeight(openedHeight);
    // Run after the height has changed, so that it works with the opened window's size.
    ignoringFailure([this] { formuortala(*this); });
    menuItem(QStringLiteral("mnuonizleme"))->setEnabled(true);
    menuItem(QStringLiteral("mnuyazdır"))->setEnabled(true);
}

void frmsearchtest::Listele()
{
    List1->clear();
    // Emptied along with the list, since line numbers index into it.
    foundDays_.clear();
    std::optional<laboratory::SearchPeriod> period;
    // Both days count in full. Without the tick the period stays empty and results of any day are
    // found.
    if (ChkTariharalığı->checkState() == Qt::Checked)
        period = laboratory::SearchPeriod{dpt1->date(), dpt2->date()};
    // Filled only once the search returns, so a failure passed over below leaves an empty list
    // with a total of 0.
    std::vector<laboratory::LabResult> found;
    ignoringFailure([&] {
        found = laboratory::searchResults(criteria(), period, bransturu, isHiddenLockClosed());
    });

    lstbul->ClearItems();
    lstbul->ClearColumnHeaders();
    lstbul->AddColumnHeader(dilmetni(QStringLiteral("Tarih")), 1000);
    lstbul->AddColumnHeader(dilmetni(QStringLiteral("isim")), 1400);
    lstbul->AddColumnHeader(dilmetni(QStringLiteral("Test")), 1200);
    lstbul->AddColumnHeader(dilmetni(QStringLiteral("sonuc")), 2000);
    // The lines and the totals row are put in the list together: one insertion, rather than
    // one for each line and another for each of its cells.
    QList<QStringList> lines;
    lines.reserve(qsizetype(found.size()) + 1);
    foundDays_.reserve(found.size());
    for (const laboratory::LabResult& result : found) {
        // The order follows the column headers above, and lstbul_DblClick takes the person from
        // the second cell. Keep the three in step.
        lines.append({basic::shortDateText(result.date), result.name, result.test, result.result});
        // The line holds the day only as regional text, so the date itself is kept for opening the
        // examination.
        foundDays_.push_back(result.date);
    }
    // This line gets no entry in foundDays_. After three results the lines are 0 to 3 while the
    // days end at 2, and that is how a double-click recognises the totals.
    lines.append({dilmetni(QStringLiteral("Toplam")), QString::number(found.size())});
    lstbul->AddItems(lines);
}

void frmsearchtest::lstbul_DblClick()
{
    controls::ListItem* line = lstbul->SelectedItem();
    // Nothing is selected, or no opener has been set.
    if (!line || !openExamination_)
        return;
    const int index = lstbul->indexOfTopLevelItem(line);
    if (index < 0 || index >= int(foundDays_.size()))
        return; // the totals row
    openExamination_(line->SubItems(1), foundDays_[std::size_t(index)]);
}

ListPrintout frmsearchtest::listPrintout() const
{
    ListPrintout printout;
    takeListView(printout, *lstbul);
    printout.font = windowReportFont(*this);
    printout.templateNumber = lblsablonno->text().toInt();
    // The last line is the totals row that Listele appends.
    printout.lastRowBold = true;
    return printout;
}

void frmsearchtest::mnuyazıtipi_Click()
{
    // The colour is handed over with the window because it is kept in reportColor_, which onUnload
    // passes on to be stored.
    chooseWindowReportFont(*this, dlgCommonDialog, reportColor_);
}
