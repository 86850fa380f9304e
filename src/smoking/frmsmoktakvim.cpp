/*
 * Edits the control calendar in a two-column grid, control number and days, that is loaded once
 * and written back as a whole. The count box sets how many rows there are, and a double-click
 * removes one; both renumber the rows, because saving takes the control's number from the grid. A
 * timer compares the day texts with the snapshot in `gridTag` and enables OK while they differ. OK
 * closes the window only when the save succeeded.
 */
#include "smoking/frmsmoktakvim.h"

#include "core/TypedNumber.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Twips.h"
#include "platform/ui/Windows.h"
#include "smoking/SmokeCatalogues.h"
#include "smoking/GridCellEditor.h"
#include "smoking/SmokeStep.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The window is wider than its design (2805 twips) so that a title bar in an 11 point font
// shows its title whole; its controls stand as designed, centred in the extra room.
constexpr int shownWidth = 3405;
// Half of the extra 600 twips, 300, goes to the left of the controls, so `txtks` stands at 2100
// instead of 1800.
constexpr int shift = (shownWidth - 2805) / 2;

} // namespace

frmsmoktakvim::frmsmoktakvim()
{
    setObjectName(u"frmsmoktakvim"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(shownWidth, 3270)));
    // clang-format off
    controls::placeControls(this, {
        {txtks, "txtks", shift + 1800, 120, 600, 285},
        {MSGrid1, "MSGrid1", shift + 120, 780, 1500, 1800},
        {txtgrid1, "txtgrid1", shift + 120, 780, 600, 255},
        {buttamam, "buttamam", shift + 1740, 1800, 960, 375},
        {butiptal, "butiptal", shift + 1740, 2280, 960, 375},
    });
    // clang-format on
    auto* count = new QLabel(u"Kontrol Sayısı"_s, this);
    count->setObjectName(u"Lkontsay"_s);
    count->setGeometry(controls::twipsToPixels(shift + 120, 150, 1600, 240));
    auto* interval = new QLabel(u"Kontrol Aralığı"_s, this);
    interval->setObjectName(u"lkontar"_s);
    interval->setGeometry(controls::twipsToPixels(shift + 120, 540, 1600, 240));
    new GridCellEditor(*MSGrid1, *txtgrid1, 1, 1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    // OK follows an edit with a delay of up to about half a second.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &frmsmoktakvim::Timer1_Timer);
    connect(MSGrid1, &controls::Grid::DblClick, this, &frmsmoktakvim::MSGrid1_DblClick);
    connect(buttamam, &QPushButton::clicked, this, [this] {
        // After a failed save the window stays open with the days as typed.
        if (kayit())
            ui::unload(this);
    });
    connect(butiptal, &QPushButton::clicked, this, [this] { ui::unload(this); });
    txtks->installEventFilter(this);
    controls::orderTabByReading(this);
}

void frmsmoktakvim::onLoad()
{
    MSGrid1->setWidensColumnsToTexts(true);
    setWindowTitle(dilmetni(u"kontroltakvimi"_s));
    buttamam->setText(dilmetni(u"Tamam"_s));
    butiptal->setText(dilmetni(u"iptal"_s));
    // The list is filled before the timer starts, since the timer compares against the snapshot
    // taken at the end of the fill.
    takvimlistele();
    Timer1->start();
}

void frmsmoktakvim::gridkontrol()
{
    MSGrid1->Clear();
    MSGrid1->setCols(2);
    MSGrid1->setRows(1);
    MSGrid1->setFixedRows(1);
    MSGrid1->setFixedCols(0);
    MSGrid1->setColWidth(0, 600);
    MSGrid1->setColWidth(1, 600);
    MSGrid1->setTextMatrix(0, 0, dilmetni(u"Kontrol"_s));
    MSGrid1->setTextMatrix(0, 1, dilmetni(u"Gün"_s));
}

void frmsmoktakvim::takvimlistele()
{
    gridkontrol();
    // Declared outside the step, so that it is simply empty when the step fails. The grid then
    // shows its heading alone, as with an empty calendar, and `txtks` is left untouched.
    std::vector<qint64> days;
    runSmokeStep([&] { days = smokecatalogue::calendarDays(); });
    if (!days.empty()) {
        txtks->setText(QString::number(days.size()));
        MSGrid1->setRows(static_cast<int>(days.size()) + 1);
        for (std::size_t index = 0; index < days.size(); ++index)
            MSGrid1->setTextMatrix(static_cast<int>(index) + 1, 1, QString::number(days[index]));
        renumber();
    }
    // Taken for an empty calendar too; OK then becomes available as soon as a day is entered.
    gridTag = dayTexts();
}

// Needed after each change of the row count: new rows have no number yet, and a removed row leaves
// a gap. Removing row 2 of 1, 2, 3 gives 1, 2 again.
void frmsmoktakvim::renumber()
{
    for (int row = 1; row < MSGrid1->Rows(); ++row)
        MSGrid1->setTextMatrix(row, 0, QString::number(row));
}

QString frmsmoktakvim::dayTexts() const
{
    QString joined;
    // A row without a day adds nothing to the text, so raising the count alone does not enable OK.
    for (int row = 1; row < MSGrid1->Rows(); ++row)
        joined += MSGrid1->TextMatrix(row, 1);
    return joined;
}

void frmsmoktakvim::txtks_LostFocus()
{
    // A text without a leading number counts as 0 controls. The row count includes the heading:
    // "3" gives 4 rows, and "9000" is held at 5000. The limits are applied before the cast, which
    // keeps the value within an int.
    const double controls = readLeadingTypedNumber(txtks->text().trimmed()).value_or(0);
    // A negative count keeps the header alone; the grid holds at most a few thousand rows.
    const int rows = static_cast<int>(std::clamp(std::nearbyint(controls + 1), 1.0, 5000.0));
    MSGrid1->setRows(rows);
    renumber();
}

void frmsmoktakvim::MSGrid1_DblClick()
{
    // The last remaining control goes by setting the row count instead of `RemoveItem`, whichever
    // row is current.
    if (MSGrid1->Rows() == 2) {
        MSGrid1->setRows(1);
        txtks->setText(u"0"_s);
        return;
    }
    // Row 0 is the heading and cannot be removed.
    if (MSGrid1->Row() < 1 || MSGrid1->Rows() < 2)
        return;
    MSGrid1->RemoveItem(MSGrid1->Row());
    txtks->setText(QString::number(MSGrid1->Rows() - 1));
    renumber();
}

void frmsmoktakvim::Timer1_Timer()
{
    buttamam->setEnabled(dayTexts() != gridTag);
}

bool frmsmoktakvim::kayit()
{
    std::vector<std::pair<int, qint64>> controls;
    for (int row = 1; row < MSGrid1->Rows(); ++row) {
        const std::optional<double> days = readTypedNumber(MSGrid1->TextMatrix(row, 1));
        // A day beyond a whole number of 32 bits is left out as no number.
        if (days && std::abs(*days) < 2147483648.0)
            controls.emplace_back(MSGrid1->TextMatrix(row, 0).toInt(), static_cast<qint64>(std::nearbyint(*days)));
    }
    return runSmokeStep([&controls] { smokecatalogue::saveCalendar(controls); }, SmokeStepKind::Writes);
}

bool frmsmoktakvim::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtks)
            txtks_LostFocus();
    }
    // The event is passed on even after it was handled here, so the edit box still gets its own
    // loss of focus.
    return QDialog::eventFilter(watched, event);
}
