#pragma once

#include "platform/controls/DateBox.h"
#include "platform/controls/MenuTable.h"
#include "platform/controls/ProportionalLayout.h"
#include "platform/print/FontStyle.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/WindowEvents.h"
#include "print/ReportWindow.h"
#include "recordkit/RecordBinding.h"
#include "recordkit/VisitList.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;

namespace controls {
class Label;
class Toolbar;
} // namespace controls
namespace recordkit {
class WindowGeometry;
}
namespace richtext {
class RichTextBox;
}

// The record-window kit: what every window that keeps one record per person and visit has in
// common, its report printed through the printing engine included. A window derives from RecordWindow,
// declares its binding table (one row per field control: member, field, placement, conversions, report role)
// and names its standard parts (the person's label, the record-number box, the date box, the visit list, the
// menus and the toolbar). From these the kit places the bound controls and limits each to what its field
// holds, loads a record by its number `Count`, saves it in one transaction (a new one under a
// reserved number), keeps the visit list and its index row, tracks changes against a snapshot
// and asks before unsaved entries are given up, checks the record date, and keeps the
// window's size, state, report font, page template and signature. The window adds its own
// rules through the hooks below.
//
// Procedures keep the names the record windows share (`alanlaritasi`, `Kaydet`, `Sil`,
// `Eskialan`, `tuskontrol`, `kayitkontrol`, ...).
class RecordWindow : public QDialog, public ui::WindowEvents, public ReportWindow {
    Q_OBJECT

public:
    // The parts of the window that the kit drives, named by the window.
    struct Parts {
        controls::Label* person = nullptr; // `lblisim`: the person's name; its change takes the person up
        QLineEdit* number = nullptr;       // `txtnumara`: the record number, empty for a new record
        controls::Label* numberLabel = nullptr; // `lblnumara`: "Numara : " and the number
        controls::DateBox* date = nullptr;              // `txttarih`: the record date
        recordkit::VisitListControls visits;    // the visit list and its two hidden lists
        controls::Toolbar* toolbar = nullptr;
        QLabel* templateLabel = nullptr;         // `lblsablonno`: the page template number
        richtext::RichTextBox* report = nullptr; // `Yazı`: the report is composed into it
        // A record that is a rich-text document written by the user (a radiology, pathology
        // or operation report): its report is that document, printed and dumped whole.
        richtext::RichTextBox* document = nullptr;
        QWidget* band = nullptr;        // the header band, in the colour of the person's card
        QComboBox* doctor = nullptr;    // `comdoktor`: a typed doctor joins `Doctors` on save
        QLineEdit* fee = nullptr;       // `txtücret`: stored with two decimals, an old fee offered
                                        // for conversion when loaded
        // Other boxes of amounts the window writes itself (a fee it binds on its own, prices):
        // like the fee box and the boxes of number fields, a save is refused while one of them
        // holds a text that is no number.
        std::vector<QLineEdit*> amounts;
        std::vector<QLineEdit*> pictures; // `txtp1` to `txtp6`: the toolbar's "resim" shows any
        QLineEdit* film = nullptr;        // `txtmov`: the toolbar's "film" shows it
        // The menu items of the report commands, as the window names them.
        QString printItem = QStringLiteral("mnuyazdır");
        QString templateItem = QStringLiteral("mnuşablon");
        QString deleteItem = QStringLiteral("mnusil"); // deletes the record
        QWidget* saveFlag = nullptr;             // a hidden button whose enabled state is the Save flag too
    };

    // Settings the window keeps: the settings file's record with its report font, template
    // and signature, and the section of the settings store with its size and state.
    struct SettingsPlace {
        int record = 0;   // record of Data/setting.dat; 0 for none
        QString formName; // the name the record is written under
        // The window's words in the names of its size and state ("Grv": "<speciality>Grv
        // Width"); a window that keeps no size and state has none.
        std::optional<QString> geometryWords = QString();
    };

    const std::vector<recordkit::FieldBinding>& bindings() const { return bindings_; }
    const recordkit::FieldBinding* binding(const QString& control) const;
    const recordkit::RecordKind& recordKind() const { return kind_; }
    const recordkit::VisitList& visits() const { return *visits_; }

    // --- Records ------------------------------------------------------------------------
    // The record number shown: 0 for a new record.
    qint64 recordNumber() const;
    // Loads the record of the number into the fields (the number box's change). False, and
    // nothing changes, when the table has no such record.
    bool loadRecord(qint64 count);
    // Puts a record's values (field name to value) into the fields, then takes the snapshot.
    void alanlaritasi(const QHash<QString, dao::Value>& row);
    // Writes the fields into the current row of the record recordset (adding or editing).
    void Forumalanlaritasi(dao::Recordset& row);
    // Prepares a new record: fields cleared, carried-over fields from the newest visit, dated
    // today, New and Delete off, snapshot taken. False when the newest visit's record is
    // missing: it stops after clearing the fields.
    bool alanlaribosalt();
    // Saves the record shown. A new one gets a reserved number; a stored one that another
    // workstation deleted or gave to another person meanwhile is offered as a new record.
    // Inside the save's write transaction the person's card must still be stored under the
    // window's name (else nothing is written, the user is told and offered to take the person
    // up again) and, for a kind of one record a day, no other record of the day may exist.
    // False (with the reason shown, the fields as they are) when nothing was saved.
    bool Kaydet();
    // Deletes the record shown after the user confirms, then prepares a new one.
    void Sil();

    // --- Change tracking -----------------------------------------------------------------
    // The join of the tracked values, the snapshot taken of it, and the check that enables
    // Save while they differ; a window with a snapshot and change flag of its own replaces them.
    virtual QString YeniAlanlar() const;
    virtual void Eskialan();
    virtual void tuskontrol();
    // Asks whether to save unsaved entries (when Save is enabled). Returns whether the caller
    // may go on: after Yes only when the save succeeded, after No always, after Cancel
    // (offered when `cancellable`) never.
    bool kayitkontrol(bool cancellable = false);
    // Values typed into a record that cannot be saved yet (the window's own condition for Save
    // unmet, the fields differing from the snapshot) are given up only when the user agrees to
    // clear them; whether the caller may go on.
    bool unsavableEntriesMayGo();
    // Whether the fields differ from the snapshot (Save is then enabled).
    bool hasUnsavedEntries() const;

    // --- Person, visits and dates ----------------------------------------------------------
    QString sisim() const override; // the person's name without trailing "*"
    // Selects the visit of the record number in the list, which loads it (after asking to
    // save unsaved entries). False when the list has no such visit or the user kept the
    // record shown.
    bool selectVisit(qint64 count);
    // The toolbar's picture button shows whether any picture path is set ("picturev" or
    // "picture"), its film button whether the film is ("filmv" or "film").
    void ResimVar();
    void filmState();
    // Whether the date box's date is wrong for the person (after today, before the card's
    // birth); when it is, says so and puts the date back as it was when the box got the focus.
    bool hatalitarih();
    // The fee window for the record shown (its caption up to "(", its date, doctor, person and
    // fee), the fee confirmed there put into the fee box. A double-click on the fee box runs
    // `feeBoxDoubleClicked`, which opens it unless the window routes it otherwise.
    void openFeeWindow();
    virtual void feeBoxDoubleClicked();

    // --- Report ---------------------------------------------------------------------------
    // The report: a written document as it stands (see Parts::document); otherwise the window's report blocks in order, each from its bound values by their
    // print roles, with the left indent `solmarj`, a hanging indent of 3500 and a right
    // margin of 11500 twips. Appends at the insertion point of `Yazı`; ends in the body
    // format.
    void Yazılar() override;
    // The same report appended to another rich-text box.
    void composeReport(richtext::RichTextBox& into);
    QWidget& reportWindow() override { return *this; }
    richtext::RichTextBox& reportBox() override { return *parts_.report; }
    QLabel& templateLabel() override { return *parts_.templateLabel; }
    QDate reportDate() const override;
    // The caption of a control (a label's, button's or check box's text, a frame's title).
    QString captionOf(const QString& control) const;

    // --- Settings --------------------------------------------------------------------------
    void Setkayitlarioku();
    void setkayityaz();
    void AyarOku();
    void Ayaryaz();
    // The report font: the window's own font and text colour, which its controls do not use
    // (they stand on `body()` in the design font). The colour as its value (&H00BBGGRR, or a
    // system colour as the negative number it was given).
    printing::FontStyle reportFont() const;
    qint32 reportColor() const { return reportColor_; }
    void setReportFont(const printing::FontStyle& font, qint32 color);
    // The window's area below its menu bar, which holds every control.
    QWidget* body() const { return body_; }

    // --- Commands ------------------------------------------------------------------------
    QAction* menuItem(const QString& name) const { return menus_.item(name); }
    void setCommandEnabled(const QString& item, const QString& buttonKey, bool enabled);
    bool commandEnabled(const QString& item) const;
    // The New, Save and Delete commands (menu items `mnuyeni`, `mnukaydet`, `mnusil`).
    virtual void newCommand();
    bool saveCommand(); // whether the record was saved
    void deleteCommand();
    // Print and Preview of the report, after unsaved entries are settled (Cancel prints
    // nothing; No prints what is shown). A window whose printout differs from the report page
    // gives its own.
    virtual void printCommand();
    virtual void previewCommand();
    // The dump of every visit (RecordWindowCommands.cpp): composed into `Yazı`, a heading with the
    // person's name, then each visit, oldest first: its date, its report and a separator
    // line; every line at `indent`. Leaves the window on the visit shown before, or on a new
    // record.
    void composeDump(int indent);
    // The dump command: unsaved entries settled first, then the dump opened in the document
    // editor under the title of `titleKey`.
    void dumpCommand(const QString& titleKey, int indent);
    // The report font chosen in the font dialog (Cancel changes nothing).
    void fontCommand(ui::CommonDialog& dialog);
    // The Edit menu opens: Cut (`mnukes`) and Copy (`mnukopyala`) while a text is selected,
    // Paste while the clipboard holds text.
    void enableEditCommands(const QString& pasteItem);

    void onLoad() override;
    bool onQueryUnload() override;
    void onUnload() override;

protected:
    RecordWindow();

    // Set by the window's constructor, in this order.
    void setRecordKind(const recordkit::RecordKind& kind) { kind_ = kind; }
    // Places the bound controls (their containers placed before) and limits each to its field.
    void setBindings(std::vector<recordkit::FieldBinding> bindings);
    void setParts(const Parts& parts);
    // Builds the menus and wires the record and report commands (after setParts).
    void setMenus(std::span<const controls::MenuEntry> entries);
    void setSettingsPlace(const SettingsPlace& place) { settingsPlace_ = place; }
    // Records every control's place for the proportional resizing (after the constructor has
    // placed and hidden what it shows later).
    void recordLayout();

    recordkit::VisitList& visitList() { return *visits_; }
    // Whether anything is shown: a filled field, a record number or a picked visit.
    bool blankTest() const;
    bool dateShownIsNotToday() const;
    // Puts the list's selection on a row (-1: none) without picking a visit.
    void listSelect(int row);
    // True while the kit itself fills the fields (loading, clearing): the fields' change
    // handling waits for the end of the fill.
    bool filling() const { return filling_ > 0; }

    // --- Hooks of the window -----------------------------------------------------------------
    // A window whose rule settles unsaved entries without the save question: true saves them,
    // false gives them up; empty (the kit's own rule) asks the user.
    virtual std::optional<bool> savedUnasked() const { return std::nullopt; }
    // A condition of the window's own for Save beside a change (a save is refused without it).
    virtual bool saveAllowed() const { return true; }
    // Whether New is offered; the kit offers it while anything is shown or the date is not today.
    virtual bool newAllowed() const { return blankTest() || dateShownIsNotToday(); }
    // Whether Preview and Print are offered; the kit follows New.
    virtual bool outputAllowed() const;
    // The window's own rule for the record date, held when the date box is left and on every
    // save; a date it refuses is told with the text of `dateRefusalKey`.
    virtual bool dateAllowed(QDate) const { return true; }
    virtual QString dateRefusalKey() const { return QStringLiteral("msghatalitarih"); }
    // Whether the kit's own rule for the record date holds too (not after today, not before
    // the person's birth); a window that follows its own rule alone says no.
    virtual bool kitDateRuleHolds() const { return true; }
    // Inside the delete's transaction, before the record is deleted (its child rows go first).
    virtual void beforeRecordDeleted() {}
    // What the delete question names after the record's date.
    virtual QString deleteQuestionTail() const { return {}; }
    // After a delete, once the new record is prepared.
    virtual void recordDeleted() {}
    // The blocks of the report, in order.
    virtual std::vector<recordkit::ReportBlock> reportBlocks() const { return {{.id = 0, .always = true}}; }
    // Writes a value of the pattern Custom.
    virtual void writeCustom(const recordkit::FieldBinding&, recordkit::ReportWriter&) {}
    // Where the snapshot is kept (a program-wide value for some windows).
    virtual QString& snapshotStore() { return snapshot_; }
    // A field's value changed by the user or by a hand-back (not while the kit fills).
    virtual void fieldChanged(const recordkit::FieldBinding&) {}
    // After the fields were filled from a record, before the snapshot.
    virtual void recordLoaded() {}
    // After the kit filled or cleared the fields (a record loaded, a new record prepared).
    virtual void fieldsFilled() {}
    // The record number shown changed (a record loaded or saved, a new one prepared): the
    // window's own showing of it.
    virtual void numberShown() {}
    // After a new record was prepared (before the snapshot): tabs, visible fields.
    virtual void newRecordPrepared() {}
    // Inside the save's transaction, before the record is written.
    virtual void beforeRecordWritten() {}
    // Inside the save's transaction, once the record is written under its number.
    virtual void recordWritten(qint64 /*number*/) {}
    // Whether the follow-up part is shown: on after a visit is picked, off for a new record.
    virtual void showFollowUp(bool) {}
    // The age at the record date, after the date changed or a record was loaded.
    virtual void refreshAge() {}
    // The visit list changed (built, rebuilt).
    virtual void visitListChanged() {}
    // The person's index row of the window's kind remains (true) or was deleted (false).
    virtual void indexRowWritten(bool) {}
    // The window's own resizing after the proportional one.
    virtual void afterResize() {}
    // The person is taken up: after the visit list, before the new record is prepared.
    virtual void personTakingUp() {}
    // The person is taken up: after today's visit was opened.
    virtual void personTakenUp() {}

    void resizeEvent(QResizeEvent* event) override;
    // Sizes the window so that its body, below the menu bar, has this size in pixels.
    void resizeBody(QSize size);
    // Escape closes the window as its close box does, so unsaved entries are settled.
    void reject() override { close(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FillGuard;
    struct StillFields;
    // The menu bar across the top at the height its menus need, the body below it.
    void placeMenuBarAndBody();
    void connectBinding(const recordkit::FieldBinding& binding);
    void onFieldChanged(const recordkit::FieldBinding& binding);
    void personChanged();
    // After a save found the person's card gone: the person of the main window's card is taken
    // up (the window's own when the card shows it still).
    void takePersonUpAgain();
    void visitPicked(int row);
    void numberChanged();
    void dateGotFocus();
    void dateChanged();
    void dateLostFocus();
    void showNumber();
    void followNew();
    std::optional<QHash<QString, dao::Value>> readRecord(qint64 count) const;
    bool belongsToPerson(const QHash<QString, dao::Value>& row) const;
    bool sameDayRecordExists(qint64 ownNumber) const;
    bool writeRecord(qint64 number);
    bool ownDateRuleBroken();
    // The fee box and the window's other amounts, written with two decimals.
    std::vector<QLineEdit*> amountBoxes() const;
    // The first box of an amount or a measurement that holds a text that is no number, said
    // with the number reader's message; true when there was one.
    bool unreadNumberRefused();
    // The kit's join of the tracked values with the record date as given.
    QString joinWithDate(QDate date) const;
    // Whether the record date is all that differs from the snapshot the kit took.
    bool dateIsTheOnlyChange();
    bool dateWrong(bool ownRuleToo);

    std::vector<recordkit::FieldBinding> bindings_;
    // The boxes of amounts and measurements: the fee, the window's other amounts and the boxes
    // of number fields, each read by the one reader of typed numbers on every save.
    std::vector<QLineEdit*> numberBoxes_;
    recordkit::RecordKind kind_;
    Parts parts_;
    controls::MenuSet menus_;
    SettingsPlace settingsPlace_;
    recordkit::WindowGeometry* geometry_ = nullptr; // owned by the window, made by the first AyarOku
    std::unique_ptr<recordkit::VisitList> visits_;
    controls::ProportionalLayout layout_{controls::ProportionalLayout::Rules{9720, 6900, 9720, 6900, true}};
    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    qint32 reportColor_ = 0;
    // The controls captionOf has found by name: a report asks for the same captions again for
    // every visit it composes.
    mutable QHash<QString, QPointer<const QWidget>> captionControls_;
    QString snapshot_;
    std::optional<QDate> snapshotDate_; // the record date when the kit took the snapshot
    int filling_ = 0;
    bool selecting_ = false;
    mutable int still_ = 0;                      // StillFields alive
    mutable std::optional<QString> stillJoin_;   // the join made while they live
};
