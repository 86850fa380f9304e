// The visit window's list of the attempt's visits, showing a stored visit with its results,
// drugs and side effects, clearing the window for a new visit, and the joins of its contents.

#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/MsgBox.h"
#include "smoking/FrmSmokControl.h"
#include "smoking/SmokeStep.h"
#include "windowkit/MainWindowLink.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace {

constexpr int visitRole = Qt::UserRole;
constexpr int dateRole = Qt::UserRole + 1;

qint64 numberIn(const QLineEdit& box)
{
    return box.text().trimmed().toLongLong();
}

QString cellsOf(const controls::Grid& grid, int firstRow, int columns)
{
    QString joined;
    for (int row = firstRow; row < grid.Rows(); ++row)
        for (int column = 0; column < columns; ++column)
            joined += grid.TextMatrix(row, column);
    return joined;
}

} // namespace

void frmsmokcontrol::Kontrollistele()
{
    lstdate->clear();
    std::vector<smokevisit::ListedVisit> visits;
    const qint64 attempt = numberIn(*txtsm_num);
    runSmokeStep([&] { visits = smokevisit::visitsOf(attempt); });
    for (const smokevisit::ListedVisit& visit : visits) {
        auto* item = new QListWidgetItem(basic::shortDateText(visit.date), lstdate);
        item->setData(visitRole, visit.number);
        item->setData(dateRole, visit.date);
    }
    menuItem(u"mnudokum"_s)->setEnabled(lstdate->count() > 0);
    butsonuc->setVisible(lstdate->count() > 1);
}

void frmsmokcontrol::lstdate_Click()
{
    if (pickingVisit_)
        return;
    const QScopedValueRollback picking(pickingVisit_, true);
    QListWidgetItem* chosen = lstdate->currentItem();
    if (chosen && chosen->isSelected()) {
        // The visit is known by its number: a save may rebuild the list under the click.
        const qint64 visit = chosen->data(visitRole).toLongLong();
        const qint64 shown = numberIn(*txtsmc_num);
        // The visit shown picked again: nothing is asked and nothing loaded again.
        if (visit == shown)
            return;
        if (!kayitkontrol(true)) {
            // Cancel, or a refused save, keeps the visit shown with what was typed, and the list
            // on its row.
            lstdate->clearSelection();
            lstdate->setCurrentRow(-1);
            for (int row = 0; row < lstdate->count(); ++row)
                if (lstdate->item(row)->data(visitRole).toLongLong() == shown)
                    lstdate->setCurrentRow(row);
            return;
        }
        // No: what was typed gives way, the height back to the person's own.
        if (menuItem(u"mnukaydet"_s)->isEnabled())
            txtboy->setText(heightTag);
        for (int row = 0; row < lstdate->count(); ++row)
            if (lstdate->item(row)->data(visitRole).toLongLong() == visit)
                lstdate->setCurrentRow(row);
        txtsmc_num->setText(QString::number(visit));
    }
    alanlaritasi();
    showAge();
    SFTnormaller();
    SFTyorum();
}

void frmsmokcontrol::alanlaritasi()
{
    alanlaribosalt();
    std::optional<smokevisit::StoredVisit> stored;
    const qint64 visit = numberIn(*txtsmc_num);
    runSmokeStep([&] { stored = smokevisit::loadVisit(visit); });
    if (!stored)
        return;
    showStoredVisit(*stored);
    SFTyorum();
    takeSnapshots();
}

void frmsmokcontrol::showStoredVisit(const smokevisit::StoredVisit& visit)
{
    showVisitFields(visit.fields);
    // The results stand beside the catalogue's tests: each grid row's test is known by its
    // name, and the result of that test's number goes into its row.
    std::vector<std::optional<qint64>> testNumbers;
    const QStringList tests = gridTests();
    runSmokeStep([&] { testNumbers = smokevisit::testNumbersOf(tests); });
    for (int row = 0; row < MSGrid2->Rows() && row < static_cast<int>(testNumbers.size()); ++row) {
        const std::optional<qint64> test = testNumbers[static_cast<std::size_t>(row)];
        if (!test)
            continue;
        const auto result = visit.results.constFind(*test);
        if (result == visit.results.constEnd())
            continue;
        MSGrid2->setTextMatrix(row, 1, result->result);
        MSGrid2->setRowData(row, static_cast<std::int32_t>(result->resultNumber));
    }
    for (const smokevisit::DrugRow& drug : visit.drugs)
        appendRow(*MSGrid3, {drug.drug, drug.dosage, drug.amount});
    for (const smokevisit::SideEffectRow& sideEffect : visit.sideEffects)
        appendRow(*MSGrid4, {sideEffect.sideEffect, sideEffect.therapy});
    // Results, drugs and side effects of any length show whole, the grids then scrolling sideways.
    for (controls::Grid* grid : {MSGrid2, MSGrid3, MSGrid4})
        grid->setWidensColumnsToTexts(true);
}

void frmsmokcontrol::appendRow(controls::Grid& grid, const QStringList& cells)
{
    const int row = grid.Rows();
    grid.setRows(row + 1);
    for (int column = 0; column < cells.size() && column < grid.Cols(); ++column)
        grid.setTextMatrix(row, column, cells.at(column));
}

void frmsmokcontrol::showVisitFields(const smokevisit::VisitFields& fields)
{
    if (fields.date.isValid())
        txttarih->setDate(fields.date);
    TxtFVC->setText(fields.fvc);
    txtFEV1->setText(fields.fev1);
    txtPEF->setText(fields.pef);
    txtCO->setText(fields.co);
    txtcomplain->setPlainText(fields.complain);
    txtexam->setPlainText(fields.exam);
    txtsystol->setText(fields.systol);
    txtdiastol->setText(fields.diastol);
    txtnabiz->setText(fields.pulse);
    txtkilo->setText(fields.weight);
    txtnote->setPlainText(fields.note);
}

smokevisit::VisitFields frmsmokcontrol::visitFields() const
{
    smokevisit::VisitFields fields;
    fields.date = visitDate();
    fields.complain = txtcomplain->toPlainText();
    fields.fvc = TxtFVC->text();
    fields.fev1 = txtFEV1->text();
    fields.pef = txtPEF->text();
    fields.co = txtCO->text();
    fields.exam = txtexam->toPlainText();
    fields.systol = txtsystol->text();
    fields.diastol = txtdiastol->text();
    fields.pulse = txtnabiz->text();
    fields.weight = txtkilo->text();
    fields.note = txtnote->toPlainText();
    return fields;
}

void frmsmokcontrol::alanlaribosalt()
{
    txttarih->setDate(basic::Date());
    comdoktor->setCurrentText(QString());
    for (QLineEdit* box : {txtücret, TxtFVC, txtFEV1, txtFER, txtPEF, txtCO, txtsystol, txtdiastol, txtnabiz, txtkilo})
        box->clear();
    for (QPlainTextEdit* box : {txtcomplain, txtexam, txtnote})
        box->clear();
    for (int row = 0; row < MSGrid2->Rows(); ++row) {
        MSGrid2->setTextMatrix(row, 1, QString());
        MSGrid2->setRowData(row, 0);
    }
    MSGrid3->setRows(1);
    MSGrid4->setRows(1);
    takeSnapshots();
}

QString frmsmokcontrol::visitTexts() const
{
    QString joined = comdoktor->currentText() + txtücret->text() + txtcomplain->toPlainText();
    for (const QLineEdit* box : {TxtFVC, txtFEV1, txtPEF, txtCO})
        joined += box->text();
    joined += txtexam->toPlainText();
    for (const QLineEdit* box : {txtsystol, txtdiastol, txtnabiz, txtkilo})
        joined += box->text();
    return joined + txtnote->toPlainText();
}

QString frmsmokcontrol::alanlar() const
{
    return visitTexts() + smokeskaytest() + smokeskaydrug() + smokeskayse();
}

QString frmsmokcontrol::smokeskaycont() const
{
    return basic::shortDateText(visitDate()) + visitTexts();
}

QString frmsmokcontrol::smokeskaytest() const
{
    QString results;
    for (int row = 0; row < MSGrid2->Rows(); ++row)
        results += MSGrid2->TextMatrix(row, 1);
    return results;
}

QString frmsmokcontrol::smokeskaydrug() const
{
    return cellsOf(*MSGrid3, 1, 3);
}

QString frmsmokcontrol::smokeskayse() const
{
    return cellsOf(*MSGrid4, 1, 2);
}

void frmsmokcontrol::takeSnapshots()
{
    windowTag = smokeskaycont();
    grid2Tag = smokeskaytest();
    grid3Tag = smokeskaydrug();
    grid4Tag = smokeskayse();
    // What is shown now is what is stored: Save goes off at once, not at the next tick.
    Timer1_Timer();
}

void frmsmokcontrol::txtsmc_num_Change()
{
    setCommand("mnusil", "Delete", numberIn(*txtsmc_num) != 0);
}
