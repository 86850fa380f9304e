/*
 * Runs the result filter dialog, from reading the range of the results grid to rebuilding that
 * grid. The opener hands over the results window, whose first and last rows set the two dates, and
 * onLoad fills the test list. OK then collects the person's visits, narrows them by date, reads
 * their results, drops unticked tests and unticked classes, and passes the rest back to the
 * results window. Since onLoad sets both dates to today, the range taken from the grid stands only
 * if setResultsWindow runs after it.
 */
#include "laboratory/frmtestfilter.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "laboratory/LaboratoryResults.h"
#include "laboratory/ResultFlags.h"
#include "laboratory/frmtest.h"
#include "lang/dilmetni.h"
#include "windowkit/StripedGround.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Windows.h"
#include "recordkit/VisitList.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <unordered_map>

frmtestfilter::frmtestfilter()
{
    setObjectName(QStringLiteral("frmtestfilter"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(5445, 3645)));

    // clang-format off
    controls::placeControls(this, {
        {lblilktarih, "lblilktarih", 120, 240, 1575, 255},
        {dpt1, "dpt1", 1800, 240, 1335, 375},
        {lblsontarih, "lblsontarih", 120, 720, 1575, 255},
        {dpt2, "dpt2", 1800, 720, 1335, 375},
        {LTestsonuçları, "LTestsonuçları", 240, 1320, 2175, 255},
        {ChkDüşük, "ChkDüşük", 240, 1680, 2175, 255},
        {ChkYüksek, "ChkYüksek", 240, 1920, 2175, 255},
        {ChkNormal, "ChkNormal", 240, 2160, 2175, 255},
        {LTest, "LTest", 3360, 120, 1815, 255},
        {Lsttest, "Lsttest", 3360, 360, 1815, 2760},
        {Lstkn, "Lstkn", 2760, 2160, 0, 0},
        {visitDates_, "visitDates", 0, 0, 0, 0},
        {ButYardım, "ButYardım", 240, 3240, 1215, 375},
        {ButTamam, "ButTamam", 2040, 3240, 1215, 375},
        {Butİptal, "Butİptal", 3840, 3240, 1215, 375},
    });
    // clang-format on
    Lstkn->hide();
    // Neither list is ever shown. Both are lent to the VisitList in VAnalizlerifiltrele as working
    // space.
    visitDates_->hide();
    for (QDateEdit* picker : {dpt1, dpt2}) {
        // Shows dates in the user's regional short form.
        picker->setDisplayFormat(basic::regionalSettings().shortDatePattern);
        picker->setCalendarPopup(true);
    }
    // With all three classes ticked no result is dropped for its value, so an untouched OK filters
    // by date alone.
    for (QCheckBox* box : {ChkDüşük, ChkYüksek, ChkNormal})
        box->setChecked(true);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    for (QLabel* label : {lblilktarih, lblsontarih, LTest})
        label->setFont(bold);
    // One font object serves twice. setFont keeps its own copy, so the three labels above stay at
    // 8.25 points when the size grows for the heading.
    bold.setPointSizeF(9.75);
    LTestsonuçları->setFont(bold);
    for (QWidget* shown : std::initializer_list<QWidget*>{lblilktarih, lblsontarih, LTestsonuçları, ChkDüşük,
                                                          ChkYüksek, ChkNormal, LTest})
        shown->setForegroundRole(QPalette::Highlight);
    // Drawn black or white where the stripes under them would swallow their colour.
    stripedground::keepReadable(*this, 0,
                                {lblilktarih, lblsontarih, LTestsonuçları, ChkDüşük, ChkYüksek, ChkNormal, LTest});

    connect(ButTamam, &QPushButton::clicked, this, [this] {
        // The filter reads the ticks and dates from this window's controls, so it has to finish
        // before the window is unloaded.
        VAnalizlerifiltrele();
        ui::unload(this);
    });
    connect(Butİptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    connect(ButYardım, &QPushButton::clicked, this,
            [] { showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(QStringLiteral("testfiltrele"))); });
    // Tab coming round from the buttons passes the range's start, so what is typed on never changes it.
    ui::KeyboardFocus::markHeadOfTabOrder(*dpt1);
}

void frmtestfilter::onLoad()
{
    formdili(*this);
    dpt1->setDate(basic::Date());
    dpt2->setDate(basic::Date());
    Testlistele();
    ignoringFailure([this] { formuortala(*this); });
}

void frmtestfilter::setResultsWindow(frmtest* results)
{
    // A null window is accepted: the range is then left as it is, and OK closes without filtering.
    results_ = results;
    takeRangeFromGrid();
}

void frmtestfilter::takeRangeFromGrid()
{
    // Row 0 holds the headings, so fewer than two rows means there is no result to take a date
    // from. With six rows the range comes from rows 1 and 5; with two rows both dates come from
    // row 1.
    if (!results_ || results_->MSGrid1->Rows() < 2)
        return;
    const controls::Grid& grid = *results_->MSGrid1;
    // The grid is in date order: its first and last rows span the results shown.
    if (const std::optional<QDateTime> first = basic::parseDate(grid.TextMatrix(1, 0)))
        dpt1->setDate(first->date());
    // Each end is parsed on its own, and a cell that is not a date leaves its picker unchanged.
    if (const std::optional<QDateTime> last = basic::parseDate(grid.TextMatrix(grid.Rows() - 1, 0)))
        dpt2->setDate(last->date());
}

void frmtestfilter::Testlistele()
{
    // Emptied first, so a second call does not list the tests twice.
    Lsttest->clear();
    ignoringFailure([this] {
        // Moving to the first record of an empty DAO recordset is an error, hence the early way
        // out.
        if (rsTests.RecordCount() == 0)
            return;
        // This moves the shared rsTests and leaves it past its last record. Should a read fail
        // midway, the tests listed so far remain.
        for (rsTests.MoveFirst(); !rsTests.AtEOF(); rsTests.MoveNext()) {
            // Giving the list as parent both adds the line and makes the list its owner, so there
            // is nothing to delete here.
            auto* line = new QListWidgetItem(rsTests.Fields(QStringLiteral("Test")).toString(), Lsttest);
            line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
            // Qt draws a check box only once a check state has been set; the flag alone would show
            // none.
            line->setCheckState(Qt::Checked);
        }
    });
}

void frmtestfilter::VAnalizlerifiltrele()
{
    if (!results_)
        return;
    recordkit::VisitList visits(
        {QStringLiteral("Analyze"), &rsAnalyze, QStringLiteral("Test\\"), true, false},
        {visitDates_, nullptr, Lstkn});
    // Stays false both when fromIndex finds nothing and when it fails. In either case the grid
    // keeps its rows and only the print state is brought up to date.
    bool listed = false;
    ignoringFailure([&] { listed = visits.fromIndex(results_->lblisim->text()); });
    if (!listed) {
        results_->setPrintEnabled();
        return;
    }

    // Collects the unticked names, not the ticked ones, so that a result whose test is no longer
    // in the catalogue has no line to exclude it and is kept. For the same reason an empty list
    // excludes nothing.
    QSet<QString> unticked;
    for (int line = 0; line < Lsttest->count(); ++line)
        if (Lsttest->item(line)->checkState() != Qt::Checked)
            unticked.insert(Lsttest->item(line)->text());

    // Both days belong to the range: from the 1st to the 31st, a visit on the 31st counts. If the
    // first date lies after the last, nothing passes and the results window is given an empty
    // list.
    std::vector<qint64> counts;
    for (const recordkit::VisitList::Entry& entry : visits.entries())
        if (entry.date >= dpt1->date() && entry.date <= dpt2->date())
            counts.push_back(entry.count);
    std::vector<laboratory::LabResult> found;
    ignoringFailure([&] { found = laboratory::readResults(counts); });
    // Holds pointers into `found`, which must therefore not be changed or resized while this map
    // is in use. For a repeated count the first result wins.
    std::unordered_map<qint64, const laboratory::LabResult*> byCount;
    for (const laboratory::LabResult& result : found)
        byCount.emplace(result.count, &result);

    std::vector<laboratory::LabResult> kept;
    // Walks the visits' numbers and not `found`, so the results keep the order of the visit list
    // however readResults returns them. A number without a result is skipped.
    for (const qint64 count : counts) {
        const auto at = byCount.find(count);
        if (at == byCount.end())
            continue;
        const laboratory::LabResult& result = *at->second;
        // Letter case counts: a result whose name differs from the line only in case stays.
        if (unticked.contains(result.test))
            continue;
        const laboratory::ResultFlags flags = laboratory::resultFlags(result.result, result.min, result.max);
        // A result that is not a number has no class and is kept whatever the three boxes say. A
        // numeric one needs the box of its class: flagged low with only ChkNormal ticked, it is
        // dropped; with neither flag set it counts as normal and stays.
        const bool keep = !flags.numeric || (flags.low && ChkDüşük->isChecked()) ||
                          (flags.high && ChkYüksek->isChecked()) ||
                          (!flags.low && !flags.high && ChkNormal->isChecked());
        if (keep)
            kept.push_back(result);
    }
    results_->showResults(kept, false);
}

void frmtestfilter::paintEvent(QPaintEvent* event)
{
    // Each second pixel row a line, from dark blue at the top towards lighter shades.
    QPainter painter(this);
    // Qt paints child widgets after their parent, so the stripes end up behind the labels and
    // boxes.
    stripedground::paintStripes(painter, 0, width(), height());
    QDialog::paintEvent(event);
}
