#pragma once

#include "platform/controls/DateBox.h"
#include "platform/controls/ElidedLabel.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MsgBox.h"
#include "recordkit/RecordWindow.h"

#include <QPointer>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class FrmGravid;

namespace controls {
class Label;
}
namespace richtext {
class RichTextBox;
}

// The control-visit window: one control visit of the pregnancy shown in the pregnancy window,
// a row of `Gravid Control`. The pregnancy window hands it the person, the date, the record
// number of a chosen control and the dates of the pregnancy's controls; it saves or deletes
// the control, rebuilds the person's "Cont\" row from the table and has the pregnancy window
// rebuild its grid, then closes.
//
// Beside the record-window kit: the date lies after the pregnancy's last menstrual period and
// not after its end, checked when the date box is left and on every save; a control without
// complaint, examination, tests and advice is never saved; no question about unsaved entries
// (OK saves, Cancel and the close box drop); the gestational week; its own short report.
class FrmControl : public RecordWindow {
    Q_OBJECT

public:
    FrmControl();

    void onLoad() override;
    bool onQueryUnload() override { return true; }

    // The pregnancy window it works for (its dates and its grid).
    void setPregnancy(FrmGravid* pregnancy);
    // The gestational week of the date shown.
    void refreshWeek();

    void ButTamam_Click();
    void Butİptal_Click();
    void ButSil_Click();
    void Lstkontrol_Click();
    void txtücret_LostFocus();
    // Leaving the date: a date outside the pregnancy is refused (the focus returns, nothing
    // else changes); a date of a listed control opens it; else the week is shown.
    void txttarih_LostFocus();
    // The fee the fee window confirmed for this control goes into the fee box.
    void takeFee();

    // The control's report: the pregnancy's dates, the visit's date and week, its findings.
    void Yazılar() override;

    QFrame* Picture3 = nullptr;
    controls::ElidedLabel* lblisim = nullptr;
    QLabel* LblSAT = nullptr;
    QLabel* LblBDT = nullptr;
    QLabel* LKontroller = nullptr;
    QListWidget* Lstkontrol = nullptr;
    QLabel* LTarih = nullptr;
    controls::DateBox* txttarih = nullptr;
    QLabel* lgebelikhaftasi = nullptr;
    QLabel* lblgebelikhaftasi = nullptr;
    QLabel* lsikayet = nullptr;
    QPlainTextEdit* txtşikayet = nullptr;
    QLabel* LFizikmuayene = nullptr;
    QPlainTextEdit* txtfizikmuayene = nullptr;
    QLabel* LTetkik = nullptr;
    QPlainTextEdit* txttahlil = nullptr;
    QLabel* loneri = nullptr;
    QPlainTextEdit* txtöneri = nullptr;
    QLabel* LÜcret = nullptr;
    QLineEdit* txtücret = nullptr;
    QPushButton* ButYardım = nullptr;
    QPushButton* ButTamam = nullptr;
    QPushButton* ButSil = nullptr;
    QPushButton* Butİptal = nullptr;

    QFrame* Frame1 = nullptr; // hidden: the window's state
    QPushButton* KaydetT = nullptr;
    QLineEdit* txtnumara = nullptr;
    QListWidget* Lstkn = nullptr;
    QListWidget* lstPersonControls = nullptr; // every control of the person, by date
    QLabel* lblsablonno = nullptr;
    richtext::RichTextBox* Yazı = nullptr;

    ui::CommonDialog dlgCommonDialog;

protected:
    std::optional<bool> savedUnasked() const override { return false; }
    bool outputAllowed() const override;
    bool dateAllowed(QDate date) const override;
    QString dateRefusalKey() const override { return QStringLiteral("msggecersiztarih"); }
    // The pregnancy's dates are the only rule for the control's date.
    bool kitDateRuleHolds() const override { return false; }
    void recordLoaded() override;
    void newRecordPrepared() override;
    void personTakingUp() override;
    // The week follows the date when the date is left or a control chosen, not while typed.
    void refreshAge() override {}
    void visitListChanged() override;
    // The control stored or deleted, for the pregnancy window's grid to follow.
    void recordWritten(qint64 number) override;
    void beforeRecordDeleted() override;
    void indexRowWritten(bool remains) override;
    void recordDeleted() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<recordkit::FieldBinding> bindingTable();
    void placeControls();
    void connectEvents();

    QPointer<FrmGravid> pregnancy_; // gone with the pregnancy window
    // The number of the control the running save or delete writes.
    qint64 written_ = 0;
};
