// The pregnancy's control visits: the grid, the control-visit window opened on a new or a
// chosen control, and deleting a pregnancy with its own control visits.

#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Windows.h"
#include "pregnancy/FrmControl.h"
#include "pregnancy/FrmGravid.h"
#include "pregnancy/PregnancyDates.h"
#include "recordkit/ChildGrid.h"
#include "recordkit/NumberList.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>

using recordkit::ChildColumn;
using recordkit::ChildRow;

namespace {

std::function<QString(const ChildRow&)> trimmedField(const char* field)
{
    const QString name = QString::fromUtf8(field);
    return [name](const ChildRow& row) { return basic::Trim(row.fields.value(name).toString()); };
}

} // namespace

std::vector<ChildColumn> FrmGravid::controlColumns() const
{
    const QDate lastPeriod = txtSAT->date();
    return {
        {"Kontrol", 700, true},
        {"Tarih", 900, true, [](const ChildRow& row) { return basic::shortDateText(row.date); }},
        {"Hafta", 700, true,
         [lastPeriod](const ChildRow& row) {
             return QString::number(pregnancy::gestationalWeek(lastPeriod, row.date));
         }},
        {"sikayet", 1500, false, trimmedField("Complain")},
        {"fizikmuayene", 1500, false, trimmedField("Physical Exam")},
        {"Tetkik", 1500, false, trimmedField("Test")},
        {"oneri", 1500, false, trimmedField("Advice")},
    };
}

recordkit::DateWindow FrmGravid::controlWindow() const
{
    return {txtSAT->date(), txtOptarih->date()};
}

void FrmGravid::gridkontrol()
{
    const std::vector<ChildColumn> columns = controlColumns();
    recordkit::layOutChildGrid(*MSGrid1, columns);
}

void FrmGravid::VKontrolTarihleri()
{
    if (writing_ && writing_->followed) {
        // A later rebuild of the same writing: nothing changed since the first.
        if (shownControls_.held()) {
            MSGrid1->show();
            ButKontrol->setEnabled(true);
        }
        return;
    }
    const std::vector<ChildColumn> columns = controlColumns();
    const QString person = lblisim->text();
    const recordkit::DateWindow window = controlWindow();
    std::optional<std::vector<qint64>> numbers;
    if (writing_ && shownControls_.holds(person, window)) {
        // Following a control visit's writing over the rows shown: the written rows are read
        // with those another workstation listed meanwhile, and the grid changes where it
        // differs.
        numbers = shownControls_.readChanged(person, window, writing_->numbers);
        if (numbers)
            recordkit::showChildRows(*MSGrid1, columns, shownControls_.rows(), writing_->numbers);
        else
            gridkontrol();
    } else {
        // Another pregnancy, person or period than the rows shown: all read afresh.
        gridkontrol();
        numbers = shownControls_.readAll(person, window);
        if (numbers)
            recordkit::fillChildGrid(*MSGrid1, columns, shownControls_.rows());
    }
    if (writing_)
        writing_->followed = true;
    recordkit::showNumbers(*Lstkon, numbers.value_or(std::vector<qint64>{}));
    // Without a "Cont\" row the grid is left empty, its visibility and the button as they are.
    if (!numbers)
        return;
    // A person with control visits has the grid and its button, whatever the dates say; the
    // change flag's handler sets them by the dates when it runs later.
    MSGrid1->show();
    ButKontrol->setEnabled(true);
}

void FrmGravid::controlsWritten(std::vector<qint64> numbers)
{
    writing_ = ControlsWriting{std::move(numbers)};
    const auto followed = qScopeGuard([this] { writing_.reset(); });
    Gebeno->setText(QString());
    Gebeno->setText(QString::number(Lstgebelikler->currentRow()));
}

void FrmGravid::prepareControl(FrmControl& control, int row)
{
    const bool stored = row >= 0 && recordkit::childRowNumber(*MSGrid1, row) != 0;
    control.setPregnancy(this);
    control.lblisim->setText(lblisim->text());
    const auto shown = stored ? basic::parseDate(recordkit::childCell(*MSGrid1, row, 1)) : std::nullopt;
    control.txttarih->setDate(shown ? shown->date() : basic::Date());
    const QString ordinal =
        row >= 0 ? recordkit::childCell(*MSGrid1, row, 0) : QString::number(MSGrid1->rowCount());
    control.setWindowTitle(ordinal + QStringLiteral(". ") + dilmetni(QStringLiteral("kontrol")));
    control.Lstkontrol->clear();
    for (int r = 0; r < MSGrid1->rowCount(); ++r)
        if (const qint64 number = recordkit::childRowNumber(*MSGrid1, r); number != 0) {
            auto* item = new QListWidgetItem(recordkit::childCell(*MSGrid1, r, 1));
            item->setData(Qt::UserRole, number);
            control.Lstkontrol->addItem(item);
        }
    if (stored)
        control.txtnumara->setText(QString::number(recordkit::childRowNumber(*MSGrid1, row)));
    control.LblSAT->setText(dilmetni(QStringLiteral("sonadettarihi")) + QStringLiteral(" : ") +
                            basic::shortDateText(txtSAT->date()));
    control.LblBDT->setText(dilmetni(QStringLiteral("beklenendogumtarihi")) + QStringLiteral(" : ") +
                            LblBDT->text());
    if (row >= 0)
        control.refreshWeek();
}

void FrmGravid::ButKontrol_Click()
{
    FrmControl& control = ui::Windows::get<FrmControl>();
    prepareControl(control, -1);
    ui::showModal(&control, this);
    // The first control of a pregnancy not yet saved saves the pregnancy too.
    if (!recordkit::childNumbers(*MSGrid1).empty() && commandEnabled(QStringLiteral("mnukaydet")))
        GebeKaydet();
}

void FrmGravid::MSGrid1_DblClick()
{
    if (!MSGrid1->isEnabled() || MSGrid1->isHidden())
        return;
    FrmControl& control = ui::Windows::get<FrmControl>();
    prepareControl(control, std::max(0, MSGrid1->currentRow()));
    ui::showModal(&control, this);
}

// --- Deleting a pregnancy -----------------------------------------------------------------------

std::vector<qint64> FrmGravid::ownControlVisits(qint64 pregnancyNumber) const
{
    rsGravid.Seek(QStringLiteral("="), dao::Value(pregnancyNumber));
    if (rsGravid.NoMatch())
        return {};
    const QDate lastPeriod = rsGravid.Fields(QStringLiteral("LM Date")).toDate();
    const bool ended = basic::Trim(rsGravid.Fields(QStringLiteral("operation")).toString()).toInt() >= 1;
    const dao::Value outcomeDate = rsGravid.Fields(QStringLiteral("Date of Operation"));
    QDate upTo = ended && !outcomeDate.isNull() ? outcomeDate.toDate() : basic::Date();

    // A later pregnancy's control visits are never this one's: the window ends at the next
    // last menstrual period of the person, whatever this pregnancy's outcome says.
    const QString name = basic::Trim(lblisim->text());
    dao::Recordset later = dbCorvane.OpenRecordset(
        QStringLiteral(
            "SELECT \"LM Date\", \"Name\" FROM \"Gravid\" WHERE \"Name\" = ? AND \"Speciality\" = ? AND "
            "\"LM Date\" > ? AND \"Count\" <> ?"),
        {dao::Value(name), dao::Value::integer(bransturu), dao::Value(lastPeriod),
         dao::Value(pregnancyNumber)});
    for (; !later.AtEOF(); later.MoveNext()) {
        const QDate next = later.Fields(0).toDate();
        if (basic::Trim(later.Fields(1).toString()) == name && next > lastPeriod && next < upTo)
            upTo = next;
    }
    return controlVisits_.storedIn(lblisim->text(), {lastPeriod, upTo});
}

void FrmGravid::beforeRecordDeleted()
{
    // Inside the delete's transaction: the pregnancy's own control visits go with it, and the
    // person's "Cont\" row is rebuilt from what remains in the table.
    controlVisits_.remove(ownControlVisits(recordNumber()));
    controlVisits_.rebuildIndex(lblisim->text());
}

void FrmGravid::recordDeleted()
{
    openNewest();
}
