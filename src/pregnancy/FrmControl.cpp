/*
 * Edits one control visit of a pregnancy, a row of rsGravidControl, through entry boxes bound to
 * its columns, while the save, load and delete cycle itself belongs to RecordWindow and calls back
 * into the hooks filled in here. A pregnancy window linked by setPregnancy supplies the last
 * period date and the range of dates allowed, and is told the number of a control that was written
 * or deleted. A click in the list and a date typed that matches a listed control both end in
 * Lstkontrol_Click, which switches the window to that record. The fee travels a separate path:
 * loading puts it in the shared text ucretmetni, and recordLoaded then brings it into its box.
 */
#include "pregnancy/FrmControl.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "data/FeeConversion.h"
#include "lang/dilmetni.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Label.h"
#include "platform/controls/Twips.h"
#include "platform/dao/Recordset.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "pregnancy/FrmGravid.h"
#include "pregnancy/PregnancyDates.h"
#include "pregnancy/SheetLines.h"
#include "print/ReportCommands.h"
#include "recordkit/FeeEntry.h"
#include "recordkit/FeeText.h"
#include "recordkit/FrameCommands.h"
#include "recordkit/NumberList.h"
#include "recordkit/RecordCommands.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/ProgramHelp.h"
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

using namespace Qt::StringLiterals;

using recordkit::FieldBinding;
using recordkit::FieldRules;

namespace {
constexpr int hangingIndent = 3500;
constexpr int rightMargin = 11500;

using M = controls::MenuEntry;
// clang-format off
const controls::MenuEntry controlMenus[] = {
    {M::Menu, "mnudosya", nullptr},
    {M::Item, "mnuyazitipi", "mnudosya"},
    {M::Item, "mnuyaziciayarlari", "mnudosya"},
    {M::Item, "mnusablon", "mnudosya"},
    {M::Item, "mnuonizleme", "mnudosya"},
    {M::Item, "mnuyazdir", "mnudosya"},
    {M::Separator, "cizgi1", "mnudosya"},
    {M::Item, "mnucik", "mnudosya"},
};
// clang-format on

} // namespace

FrmControl::FrmControl()
{
    setObjectName(QStringLiteral("FrmControl"));
    setWindowTitle(QStringLiteral("FrmControl"));
    setRecordKind(
        {QStringLiteral("Gravid Control"), &rsGravidControl, QStringLiteral("Cont\\"), true, false, false, false});
    // Its size and state are not kept: it opens at its design size each time.
    setSettingsPlace({14, QStringLiteral("FrmControl"), std::nullopt});
    setMenus(controlMenus);
    placeControls();
    // Comes after placeControls because the rows name Picture3, set up there, as the parent of the
    // entry boxes. The boxes' positions are in this table, not in placeControls.
    setBindings(bindingTable());

    txttarih->setDisplayFormat(basic::regionalSettings().shortDatePattern);
    txttarih->setCalendarPopup(true);
    // The search goes down through nested parents, so boxes inside Picture3 are found too; it has
    // to follow the placing of the boxes. Tab then moves to the next control instead of being
    // typed into the text.
    for (QPlainTextEdit* box : body()->findChildren<QPlainTextEdit*>())
        box->setTabChangesFocus(true);

    Parts parts;
    parts.person = lblisim;
    parts.number = txtnumara;
    parts.date = txttarih;
    parts.visits = {lstPersonControls, nullptr, Lstkn};
    parts.templateLabel = lblsablonno;
    parts.report = Yazı;
    parts.saveFlag = KaydetT;
    parts.amounts = {txtücret};
    // Print and Pattern under this window's own item names, which the change check follows.
    parts.printItem = u"mnuyazdir"_s;
    parts.templateItem = u"mnusablon"_s;
    setParts(parts);

    // Frame1 holds working controls the user does not see: the record number, the save flag, the
    // number lists, the template number and the report box. They carry state for the record cycle,
    // so they must exist although they are never shown.
    Frame1->hide();
    // Cancel and the list of controls take no focus from a click, so leaving a wrong date for
    // them is no leaving of the date box: the date is not checked on the way out.
    Butİptal->setFocusPolicy(Qt::NoFocus);
    Lstkontrol->setFocusPolicy(Qt::TabFocus);
    ButSil->setEnabled(false);
    KaydetT->setEnabled(false);
    connectEvents();
    // The client area below the menu bar.
    resizeBody(controls::twipsToPixels(QSize(7770, 4365)));
}

// Ties each entry box to its column and gives its place in the panel. The fee row is found by its
// control name, so rows can be reordered freely, but renaming txtücret here alone would silently
// drop its own load and save. Its load fills only ucretmetni, not the box: recordLoaded has to run
// afterwards for the fee to appear.
std::vector<FieldBinding> FrmControl::bindingTable()
{
    // In the order of the change snapshot.
    // clang-format off
    std::vector<FieldBinding> table{
        {txttarih, "txttarih", "Date", {1080, 630, 1300, 315, "Picture3"}},
        {txtşikayet, "txtşikayet", "Complain", {1200, 1050, 4400, 300, "Picture3"}},
        {txtfizikmuayene, "txtfizikmuayene", "Physical Exam", {1200, 1410, 6400, 500, "Picture3"}},
        {txttahlil, "txttahlil", "Test", {1200, 1950, 6400, 500, "Picture3"}},
        {txtöneri, "txtöneri", "Advice", {1200, 2490, 6400, 500, "Picture3"}},
        {txtücret, "txtücret", "Fee", {1200, 3030, 1200, 285, "Picture3"}},
    };
    // clang-format on
    for (FieldBinding& row : table)
        if (row.control == QStringLiteral("txtücret")) {
            // The stored fee passes through `ucretmetni`, where the old currency is converted.
            row.load = [](const dao::Value& value) { ucretmetni = value.toString(); };
            // The text is put through feeText again at save, so the stored value does not depend
            // on the focus having left the fee box first.
            row.save = [this] { return dao::Value(feeText(txtücret->text(), txtücret->maxLength())); };
        }
    return table;
}

// Positions and sizes are in twips, 1440 to the inch: at 96 dots per inch that is 15 to a pixel,
// so the panel's width of 7770 is 518 pixels. Children of Picture3 and Frame1 count from the
// corner of that frame, not of the window.
void FrmControl::placeControls()
{
    // clang-format off
    controls::placeControls(body(), {
        {Picture3, "Picture3", 0, 0, 7770, 3780},
        {lblisim, "lblisim", 120, 60, 3000, 255, "Picture3"},
        {LblSAT, "LblSAT", 3240, 60, 2400, 255, "Picture3"},
        {LblBDT, "LblBDT", 3240, 330, 2400, 255, "Picture3"},
        {LKontroller, "LKontroller", 5760, 60, 1900, 255, "Picture3"},
        {Lstkontrol, "Lstkontrol", 5760, 330, 1900, 420, "Picture3"},
        {LTarih, "LTarih", 120, 660, 900, 255, "Picture3"},
        {lgebelikhaftasi, "lgebelikhaftasi", 2500, 660, 1600, 255, "Picture3"},
        {lblgebelikhaftasi, "lblgebelikhaftasi", 4150, 660, 600, 255, "Picture3"},
        {lsikayet, "lsikayet", 120, 1080, 1080, 255, "Picture3"},
        {LFizikmuayene, "LFizikmuayene", 120, 1440, 1080, 255, "Picture3"},
        {LTetkik, "LTetkik", 120, 1980, 1080, 255, "Picture3"},
        {loneri, "loneri", 120, 2520, 1080, 255, "Picture3"},
        {LÜcret, "LÜcret", 120, 3060, 1080, 255, "Picture3"},
        {ButYardım, "ButYardım", 120, 3900, 1500, 375},
        {ButTamam, "ButTamam", 1800, 3900, 1500, 375},
        {ButSil, "ButSil", 3480, 3900, 1500, 375},
        {Butİptal, "Butİptal", 5160, 3900, 1500, 375},
        {Frame1, "Frame1", 0, 4500, 7770, 1500},
        {KaydetT, "KaydetT", 0, 0, 500, 255, "Frame1"},
        {txtnumara, "txtnumara", 600, 0, 800, 285, "Frame1"},
        {Lstkn, "Lstkn", 1500, 0, 1000, 900, "Frame1"},
        {lstPersonControls, "lstPersonControls", 2600, 0, 1000, 900, "Frame1"},
        {lblsablonno, "lblsablonno", 3700, 0, 500, 255, "Frame1"},
        {Yazı, "Yazı", 4300, 0, 3000, 1335, "Frame1"},
    });
    // clang-format on
    QFont bold = lblisim->font();
    bold.setBold(true);
    lblisim->setFont(bold);
    // A name is shown letter for letter; by default a label would render text that looks like
    // markup.
    lblisim->setTextFormat(Qt::PlainText);
    LblSAT->setFont(bold);
    LblBDT->setFont(bold);
    controls::setForeColor(*LblSAT, QColor(0, 0, 192));
    controls::setForeColor(*LblBDT, Qt::red);
    lblsablonno->setText(QStringLiteral("0"));
    Picture3->setFrameShape(QFrame::StyledPanel);
}

void FrmControl::connectEvents()
{
    connect(ButTamam, &QPushButton::clicked, this, &FrmControl::ButTamam_Click);
    connect(Butİptal, &QPushButton::clicked, this, &FrmControl::Butİptal_Click);
    connect(ButSil, &QPushButton::clicked, this, &FrmControl::ButSil_Click);
    connect(KaydetT, &QPushButton::clicked, this, [this] { saveCommand(); });
    // itemClicked comes from the mouse only. Code that changes the current row has to call
    // Lstkontrol_Click itself, as txttarih_LostFocus does.
    connect(Lstkontrol, &QListWidget::itemClicked, this, [this] { Lstkontrol_Click(); });
    txtücret->installEventFilter(this);
    // An item name the menu does not have is skipped without a message, so a misspelt name leaves
    // its command dead.
    const auto item = [this](const char* name, auto handler) {
        if (QAction* action = menuItem(QString::fromUtf8(name)))
            connect(action, &QAction::triggered, this, handler);
    };
    item("mnusablon", [this] { reportTemplateCommand(*this); });
    item("mnuyazdir", [this] { reportPrintCommand(*this); });
    // Leaving by the menu acts as OK, not as Cancel: what is to be saved is saved before the
    // window closes.
    item("mnucik", [this] { ButTamam_Click(); });
    // The help button opens the same page as the pregnancy window's help item.
    recordkit::connectFrameCommands(*this, {nullptr, "mnuyazitipi", "mnuyaziciayarlari", nullptr, nullptr, nullptr},
                                    dlgCommonDialog, {}, {});
    connect(ButYardım, &QPushButton::clicked, this,
            [] { showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(QStringLiteral("gebetakip"))); });
}

void FrmControl::onLoad()
{
    // The base load runs first, so the disabled states below stand over anything it sets.
    RecordWindow::onLoad();
    ButSil->setEnabled(false);
    setCommandEnabled(QStringLiteral("mnuonizleme"), {}, false);
    setCommandEnabled(QStringLiteral("mnuyazdir"), {}, false);
}

// --- The record cycle -----------------------------------------------------------------------

void FrmControl::setPregnancy(FrmGravid* pregnancy)
{
    // May be null. Then any date is accepted, the week label is left as it is, the report omits
    // the last period line and no grid is told of changes. Setting it does not work out the week;
    // refreshWeek must run for that.
    pregnancy_ = pregnancy;
}

// One finding with text is enough, and a lone space counts as text. A record with only a date and
// a fee gives nothing to put out.
bool FrmControl::outputAllowed() const
{
    for (const QPlainTextEdit* box : {txtşikayet, txtfizikmuayene, txttahlil, txtöneri})
        if (!box->toPlainText().isEmpty())
            return true;
    return false;
}

bool FrmControl::dateAllowed(QDate date) const
{
    // A control lies after the last menstrual period and not after the pregnancy's end.
    return !pregnancy_ || pregnancy_->controlWindow().contains(date);
}

void FrmControl::personTakingUp()
{
    // A fee confirmed for another person or record is never this control's.
    recordkit::forgetConfirmedFee();
}

void FrmControl::newRecordPrepared()
{
    recordkit::forgetConfirmedFee();
    ButSil->setEnabled(false);
}

void FrmControl::recordLoaded()
{
    // The conversion offer comes before the box is filled, since it may change ucretmetni. It is
    // wrapped so that a failure there does not keep the loaded fee from being shown.
    ignoringFailure([] { offerFeeConversion(); });
    txtücret->setText(ucretmetni);
    ButSil->setEnabled(true);
}

void FrmControl::visitListChanged()
{
    // The person's control numbers as the table holds them.
    std::vector<qint64> numbers;
    numbers.reserve(visits().entries().size());
    for (const recordkit::VisitList::Entry& entry : visits().entries())
        numbers.push_back(entry.count);
    recordkit::showNumbers(*Lstkn, numbers);
}

void FrmControl::recordWritten(qint64 number)
{
    // Held until indexRowWritten passes it on to the pregnancy window.
    written_ = number;
}

void FrmControl::beforeRecordDeleted()
{
    // Taken before the deletion, while the window still stands on the record, so the grid can be
    // told which control went.
    written_ = recordNumber();
}

// Storing and deleting are handled alike, so the flag is not looked at. The number is cleared as
// it is handed over: after control 42 is stored, controlsWritten gets 42 and written_ is 0 again,
// so a later call cannot report 42 a second time.
void FrmControl::indexRowWritten(bool)
{
    // The pregnancy window's grid follows the control stored or deleted, through its label.
    if (pregnancy_)
        pregnancy_->controlsWritten({std::exchange(written_, 0)});
}

void FrmControl::recordDeleted()
{
    close();
}

// Counts from the dates now in the two windows' boxes, not from stored values, so a date typed but
// not yet saved already changes the week.
void FrmControl::refreshWeek()
{
    if (pregnancy_)
        lblgebelikhaftasi->setText(
            QString::number(pregnancy::gestationalWeek(pregnancy_->txtSAT->date(), txttarih->date())));
}

// --- Commands -------------------------------------------------------------------------------

void FrmControl::ButTamam_Click()
{
    // OK saves what is to be saved; a refused save keeps the window open with what was typed.
    if (commandEnabled(QStringLiteral("mnukaydet")) && !saveCommand())
        return;
    close();
}

void FrmControl::Butİptal_Click()
{
    close();
}

void FrmControl::ButSil_Click()
{
    deleteCommand();
}

void FrmControl::Lstkontrol_Click()
{
    const QListWidgetItem* chosen = Lstkontrol->currentItem();
    if (!chosen)
        return;
    const qint64 number = chosen->data(Qt::UserRole).toLongLong();
    // The seek only makes sure the row still exists before the number box is changed; the box is
    // what names the record to the record cycle.
    rsGravidControl.Seek(QStringLiteral("="), dao::Value(number));
    if (rsGravidControl.NoMatch()) {
        // Deleted meanwhile at another workstation: said, and the control shown stays.
        ui::MsgBox(dilmetni(QStringLiteral("msgkayitbulunamadi")), ui::vbInformation, mainWindowCaption());
        return;
    }
    // The number goes in before the week is worked out, because refreshWeek reads the date box,
    // which must already hold the chosen control's date.
    txtnumara->setText(QString::number(number));
    refreshWeek();
}

void FrmControl::txtücret_LostFocus()
{
    txtücret->setText(feeText(txtücret->text(), txtücret->maxLength()));
}

void FrmControl::takeFee()
{
    // Only a fee confirmed for this record can arrive here, since personTakingUp and
    // newRecordPrepared drop any left from before.
    recordkit::takeConfirmedFee(*txtücret);
}

void FrmControl::txttarih_LostFocus()
{
    // A refused date stays in the box for correction, and neither the list nor the week is
    // touched.
    if (!dateAllowed(txttarih->date())) {
        ui::MsgBox(dilmetni(dateRefusalKey()), ui::vbInformation, mainWindowCaption());
        txttarih->setFocus();
        return;
    }
    // A date that already has a control opens that control. With row 0 current and the typed date
    // equal to that of row 1, row 1 is made current and loaded. Rows whose text is no date are
    // passed over, and the first match wins.
    for (int row = 0; row < Lstkontrol->count(); ++row) {
        const auto listed = basic::parseDate(Lstkontrol->item(row)->text());
        if (listed && listed->date() == txttarih->date()) {
            // The control already chosen is not loaded again.
            if (Lstkontrol->currentRow() != row) {
                // The row must be current first, because Lstkontrol_Click reads the current item.
                Lstkontrol->setCurrentRow(row);
                Lstkontrol_Click();
            }
            return;
        }
    }
    refreshWeek();
}

// Leaving the fee box tidies its text, and the event then goes on to the base filter. A double
// click there opens the fee window and is consumed, so the box does not also select a word.
// Leaving the date box checks the date and returns false, so the box still handles the event
// itself but the base filter does not see it.
bool FrmControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtücret && event->type() == QEvent::FocusOut) {
        txtücret_LostFocus();
    } else if (watched == txtücret && event->type() == QEvent::MouseButtonDblClick) {
        // The fee window for the visit shown; a control visit names no receiver.
        recordkit::enterFee(*this,
                            {recordkit::feeDescription(windowTitle()), txttarih->date(), QString(), lblisim->text(),
                             txtücret->text()},
                            *txtücret);
        return true;
    } else if (watched == txttarih && ui::leavesForAnotherControl(*event)) {
        txttarih_LostFocus();
        return false;
    }
    return RecordWindow::eventFilter(watched, event);
}

// --- Report ---------------------------------------------------------------------------------

void FrmControl::Yazılar()
{
    // In the report box's own font: only the weight follows the window's font.
    pregnancy::SheetLines lines(*Yazı, reportFont().bold);
    lines.paragraph(solmarj, hangingIndent, rightMargin);
    lines.bold();
    if (pregnancy_)
        lines.write(pregnancy_->LSAT->text() + u" : "_s + basic::shortDateText(pregnancy_->txtSAT->date()) +
                    u'\n');
    lines.write(LblBDT->text() + u'\n');
    lines.labelled(dilmetni(u"Tarih"_s), basic::shortDateText(txttarih->date()));
    // Prints the week as refreshWeek last set it; it is not worked out again here.
    lines.labelled(lgebelikhaftasi->text(), lblgebelikhaftasi->text());
    const std::pair<QLabel*, QPlainTextEdit*> findings[] = {
        {lsikayet, txtşikayet}, {LFizikmuayene, txtfizikmuayene}, {LTetkik, txttahlil}, {loneri, txtöneri}};
    // Findings print in the order of the pairs above, and an empty one is left out with its label.
    for (const auto& [label, box] : findings)
        if (!box->toPlainText().isEmpty())
            lines.labelled(label->text(), box->toPlainText());
}
