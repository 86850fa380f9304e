// The visit window's change tracking, Save, New and Delete of a visit, and starting a new
// attempt after a failed one.

#include "smoking/FrmSmokControl.h"

#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/MsgBox.h"
#include "recordkit/MainWindowParts.h"
#include "smoking/SmokeStep.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/NumberBoxes.h"
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

qint64 numberIn(const QLineEdit& box)
{
    return box.text().trimmed().toLongLong();
}

QString flag(bool changed)
{
    return changed ? u"1"_s : u"0"_s;
}

} // namespace

void frmsmokcontrol::Timer1_Timer()
{
    ksmok->setText(flag(txtboy->text() != heightTag));
    // A visit whose boxes are all empty never counts as changed, not even by its date.
    kcont->setText(flag(smokeskaycont() != windowTag && !visitTexts().isEmpty()));
    ktest->setText(flag(smokeskaytest() != grid2Tag));
    kdrug->setText(flag(smokeskaydrug() != grid3Tag));
    kse->setText(flag(smokeskayse() != grid4Tag));
    bool changed = false;
    for (const controls::Label* section : {ksmok, kcont, ktest, kdrug, kse})
        changed = changed || section->text() == u"1"_s;
    setCommand("mnukaydet", "Save", changed);
    setCommand("mnuyeni", "New", !alanlar().isEmpty() || visitDate() != basic::Date());
}

void frmsmokcontrol::mnukaydet_Click()
{
    // A refused save leaves Save offered, the entries still unsaved.
    if (kayit())
        setCommand("mnukaydet", "Save", false);
}

bool frmsmokcontrol::kayit()
{
    // The fee and the measurements are read as numbers: one that is no number is said, never
    // stored as typed.
    if (refusedAsNoNumber({txtücret, TxtFVC, txtFEV1, txtPEF, txtCO, txtsystol, txtdiastol, txtnabiz, txtkilo, txtboy}))
        return false;
    smokevisit::VisitSave save;
    save.person = lblisim->text();
    save.attempt = numberIn(*txtsm_num);
    save.relapse = lblrelapse->text().toInt();
    save.height = txtboy->text();
    save.visit = numberIn(*txtsmc_num);
    save.fields = visitFields();
    save.writeTests = ktest->text() == u"1"_s;
    save.writeDrugs = kdrug->text() == u"1"_s;
    save.writeSideEffects = kse->text() == u"1"_s;
    // A change in any grid stores the visit row first, so its rows have a visit number.
    save.writeVisit = kcont->text() == u"1"_s || save.writeTests || save.writeDrugs || save.writeSideEffects;
    const QStringList tests = gridTests();
    for (int row = 0; row < MSGrid2->Rows(); ++row)
        save.results.push_back({tests.at(row), MSGrid2->TextMatrix(row, 1), MSGrid2->RowData(row)});
    for (int row = 1; row < MSGrid3->Rows(); ++row)
        save.drugs.push_back({MSGrid3->TextMatrix(row, 0), MSGrid3->TextMatrix(row, 1), MSGrid3->TextMatrix(row, 2)});
    for (int row = 1; row < MSGrid4->Rows(); ++row)
        save.sideEffects.push_back({MSGrid4->TextMatrix(row, 0), MSGrid4->TextMatrix(row, 1)});

    smokevisit::SaveOutcome outcome;
    if (!runSmokeStep([&] { outcome = smokevisit::saveVisit(save); }, SmokeStepKind::Writes))
        return false;
    if (outcome.vanished) {
        reportVanished();
        return false;
    }
    txtsm_num->setText(QString::number(outcome.attempt));
    if (save.writeVisit)
        txtsmc_num->setText(QString::number(outcome.visit));
    for (std::size_t row = 0; row < outcome.resultNumbers.size(); ++row)
        MSGrid2->setRowData(static_cast<int>(row), static_cast<std::int32_t>(outcome.resultNumbers[row]));
    Kontrollistele();
    heightTag = txtboy->text();
    takeSnapshots();
    return true;
}

void frmsmokcontrol::reportVanished()
{
    // Deleted at another workstation meanwhile: nothing was written; what is typed stays, and
    // the list shows what is stored now.
    ui::MsgBox(dilmetni(u"msgkayitbulunamadi"_s), ui::vbExclamation, mainWindowCaption());
    Kontrollistele();
}

void frmsmokcontrol::mnuyeni_Click()
{
    // A refused save, or Cancel, keeps what was typed in front of the user.
    if (!kayitkontrol(true))
        return;
    if (QListWidgetItem* chosen = lstdate->currentItem(); chosen && chosen->isSelected()) {
        lstdate->clearSelection();
        lstdate->setCurrentRow(-1);
    }
    alanlaribosalt();
    txtsmc_num->clear();
    txttarih->setFocus();
}

void frmsmokcontrol::mnusil_Click()
{
    const qint64 visit = numberIn(*txtsmc_num);
    if (visit == 0)
        return;
    if (ui::MsgBox(dilmetni(u"msgsilinecekkayit"_s) + basic::shortDateText(visitDate()), ui::vbYesNo | ui::vbQuestion,
                   mainWindowCaption()) != ui::vbYes)
        return;
    if (!runSmokeStep([visit] { smokevisit::deleteVisit(visit); }, SmokeStepKind::Writes))
        return;
    Kontrollistele();
    // The deleted visit is gone: nothing of it is offered for saving.
    txtsmc_num->clear();
    takeSnapshots();
    setCommand("mnukaydet", "Save", false);
    mnuyeni_Click();
}

void frmsmokcontrol::butdeneme_Click()
{
    const qint64 attempt = numberIn(*txtsm_num);
    const int relapse = lblrelapse->text().toInt();
    std::optional<qint64> added;
    if (!runSmokeStep([&] { added = smokevisit::startNewAttempt(lblisim->text(), attempt, relapse); },
                      SmokeStepKind::Writes))
        return;
    if (!added) {
        reportVanished();
        return;
    }
    lblrelapse->setText(QString::number(relapse + 1));
    txtsm_num->setText(QString::number(*added));
    controls::setGround(*Picture1, mainwindowparts::cardColour());
    alanlaritasiozgec();
    Kontrollistele();
    // The visit on screen belongs to the attempt just closed: the window starts a new visit,
    // so no later save moves it to the new attempt.
    lstdate->setCurrentRow(-1);
    alanlaribosalt();
    txtsmc_num->clear();
    selectVisitOfDate(visitDate());
    takeSnapshots();
    butdeneme->hide();
}
