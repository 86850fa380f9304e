/*
 * Runs the pregnancy window on top of the RecordWindow kit: the constructor builds the controls
 * and hands the kit its table, bindings and parts, and the overrides supply the rules of this
 * record kind. Edits end in Gebetuskontrol, which compares the joined field values with the
 * snapshot gebeizi and writes "1" or "0" into the hidden label GebeKay. That label's change signal
 * switches Save and the controls that depend on the dates, while a change of Gebeno rebuilds the
 * control-visit grid. One condition runs through it all: the record date (txttarih) must be later
 * than txtSAT. After a record is filled in, fieldsFilled applies the date rules and the grid
 * itself.
 */
#include "pregnancy/FrmGravid.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/dao/Recordset.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/Text.h"
#include "pregnancy/FrmControl.h"
#include "pregnancy/PregnancyDates.h"
#include "recordkit/FrameCommands.h"
#include "print/ReportCommands.h"
#include "recordkit/ChildGrid.h"
#include "recordkit/ExamWindowParts.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/RecordCommands.h"
#include "services/ListFillers.h"
#include "windowkit/MainPictures.h"
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// clang-format off
const recordkit::ToolbarButton toolbarButtons[] = {
    {"New", "new"}, {"Save", "save"}, {"Delete", "delete"}, {"sep1", nullptr}, {"dokum", "dokum"},
    {"sep2", nullptr}, {"Help", "help"},
};
// The same five picture names stand in toolbarButtons, whose separators carry nullptr instead;
// keep both tables in step when a button is added.
const char* const toolbarPictures[] = {"new", "save", "delete", "dokum", "help"};
// The toolbar's buttons run the Click of these menu items.
const recordkit::ToolbarRoute toolbarCommands[] = {
    {"New", "mnuyeni"}, {"Save", "mnukaydet"}, {"Delete", "mnusil"}, {"dokum", "mnudöküm"}, {"Help", "mnuyardım1"},
};
// clang-format on

// The outcomes by their stored code; code 0 is a pregnancy still followed. The last one has
// no language text and reads the same in both languages.
QStringList outcomeTexts()
{
    // The position in this list is the outcome code, so entries must not be reordered. Index 0 is
    // an empty text, which is why an empty currentText is read elsewhere as "no outcome yet".
    return {QString(), dilmetni(QStringLiteral("dogum")), dilmetni(QStringLiteral("dusuk")),
            dilmetni(QStringLiteral("kurtaj")), QStringLiteral("Takipden Çıktı")};
}

// Index of the "dogum" entry in outcomeTexts; the baby's name is shown for this outcome alone.
constexpr int birthOutcome = 1;

const QColor rhWarningColour(192, 64, 0);
const QColor rhPlainColour(0, 0, 255);

} // namespace

// controlVisits_ must stay declared before shownControls_ in the class, because the initializer of
// shownControls_ uses it and members are built in declaration order.
FrmGravid::FrmGravid()
    : controlVisits_(
          {QStringLiteral("Gravid Control"), &rsGravidControl, QStringLiteral("Cont\\"), true, false, false})
{
    setObjectName(QStringLiteral("FrmGravid"));
    setWindowTitle(QStringLiteral("FrmGravid"));
    setRecordKind({QStringLiteral("Gravid"), &rsGravid, QStringLiteral("Grv\\"), true, false, true, false});
    setSettingsPlace({14, QStringLiteral("FrmGravid"), QStringLiteral("Grv")});
    setMenus(gravidMenuEntries());
    buildToolbar();
    placeControls();
    setBindings(bindingTable());

    // The control pointers start as nullptr in the class, so the building steps above must have
    // run before anything from here on touches a control.
    for (QDateEdit* date : {txttarih, txtSAT, txtOptarih}) {
        date->setDisplayFormat(basic::regionalSettings().shortDatePattern);
        date->setCalendarPopup(true);
    }
    ComKanGrubu->setEditable(true);
    // A blood group typed by hand stays in the edit line without joining the list; the snapshot
    // and the Rh check read currentText, so they see it too.
    ComKanGrubu->setInsertPolicy(QComboBox::NoInsert);
    new controls::ComboTypeAhead(ComKanGrubu);
    // Tab moves on from a multi-line box instead of typing a tab character. The search also covers
    // boxes nested in frames, but finds just those that exist by now.
    for (QPlainTextEdit* box : body()->findChildren<QPlainTextEdit*>())
        box->setTabChangesFocus(true);

    Parts parts;
    parts.person = lblisim;
    parts.number = txtnumaraGebe;
    parts.date = txttarih;
    parts.visits = {Lstgebelikler, Lstönlist, Lstkn};
    parts.toolbar = tbToolBar;
    parts.templateLabel = lblsablonno;
    parts.report = Yazı;
    setParts(parts);

    // As designed: the outcome panel, the delivery date, the baby's name and the degree of
    // kinship hidden until they are filled.
    Frame1->hide();
    POperation->hide();
    LBDT->hide();
    LblBDT->hide();
    LBebekadı->hide();
    txtbebekadı->hide();
    txtakrabaevliliği->hide();
    // Connected last, so that the starting "0" which placeControls writes into GebeKay runs no
    // handler.
    connectEvents();
    // At 96 dpi a pixel is 15 twips, which makes 648 by 460 pixels. Frame1, placed at 7000, starts
    // below this height.
    resize(controls::twipsToPixels(QSize(9720, 6900)));
}

void FrmGravid::buildToolbar()
{
    recordkit::buildToolbar(*body(), tbToolBar, imlToolbarIcons, toolbarButtons, toolbarPictures);
}

// The numbers are left, top, width and height in twips; a trailing name puts the control inside
// that frame. Each frame's row stands before the rows that name it. PGebe and POperation both end
// at 4260 (480 + 3780 and 2400 + 1860), just above the grid at 4380.
void FrmGravid::placeControls()
{
    // clang-format off
    controls::placeControls(body(), {
        {lbltarih, "lbltarih", 6840, 480, 2640, 255},
        {Lstgebelikler, "Lstgebelikler", 6840, 780, 2640, 1500},
        {PGebe, "PGebe", 120, 480, 6600, 3780},
        {LTarih, "LTarih", 60, 60, 1320, 255, "PGebe"},
        {LSAT, "LSAT", 2700, 60, 1650, 255, "PGebe"},
        {LBDT, "LBDT", 60, 420, 1800, 255, "PGebe"},
        {LblBDT, "LblBDT", 1900, 420, 1500, 255, "PGebe"},
        {LAlkol, "LAlkol", 60, 780, 1320, 255, "PGebe"},
        {Lsigara, "Lsigara", 2700, 780, 1650, 255, "PGebe"},
        {lilaç, "lilaç", 60, 1140, 1320, 255, "PGebe"},
        {Lrontgen, "Lrontgen", 2700, 1140, 1650, 255, "PGebe"},
        {LG, "LG", 60, 1500, 200, 255, "PGebe"},
        {LP, "LP", 740, 1500, 200, 255, "PGebe"},
        {LY, "LY", 1420, 1500, 200, 255, "PGebe"},
        {LA, "LA", 2100, 1500, 200, 255, "PGebe"},
        {LC, "LC", 2780, 1500, 200, 255, "PGebe"},
        {Lkangr, "Lkangr", 60, 1860, 2300, 255, "PGebe"},
        {Leşininkangrubu, "Leşininkangrubu", 2700, 1860, 1650, 255, "PGebe"},
        {LEvliliktarihi, "LEvliliktarihi", 60, 2220, 1320, 255, "PGebe"},
        {Chkakrabaevliliği, "Chkakrabaevliliği", 2700, 2220, 1650, 255, "PGebe"},
        {lozgecmis, "lozgecmis", 60, 2580, 1320, 255, "PGebe"},
        {lsoygecmis, "lsoygecmis", 3340, 2580, 1060, 255, "PGebe"},
        {lGebeliksonu, "lGebeliksonu", 60, 3300, 1320, 255, "PGebe"},
        {POperation, "POperation", 6840, 2400, 2640, 1860},
        {lblişlem, "lblişlem", 60, 60, 2500, 255, "POperation"},
        {LTarih1, "LTarih1", 60, 390, 800, 255, "POperation"},
        {LBebekadı, "LBebekadı", 60, 750, 800, 255, "POperation"},
        {LNot, "LNot", 60, 1110, 800, 255, "POperation"},
        {MSGrid1, "MSGrid1", 120, 4380, 8100, 2000},
        {ButKontrol, "ButKontrol", 8340, 4380, 1100, 375},
        {Frame1, "Frame1", 0, 7000, 9450, 1500},
        {lblisim, "lblisim", 0, 0, 2000, 255, "Frame1"},
        {txtnumaraGebe, "txtnumaraGebe", 2100, 0, 1000, 285, "Frame1"},
        {GebeKay, "GebeKay", 2100, 300, 500, 255, "Frame1"},
        {Gebeno, "Gebeno", 2100, 600, 500, 255, "Frame1"},
        {Lstönlist, "Lstönlist", 3200, 0, 1000, 900, "Frame1"},
        {Lstkn, "Lstkn", 4300, 0, 1000, 900, "Frame1"},
        {Lstkon, "Lstkon", 5400, 0, 1000, 900, "Frame1"},
        {lblsablonno, "lblsablonno", 6500, 0, 500, 255, "Frame1"},
        {Yazı, "Yazı", 7100, 0, 2000, 1335, "Frame1"},
    });
    // clang-format on
    lblisim->setTextFormat(Qt::PlainText);
    lblsablonno->setText(QStringLiteral("0"));
    GebeKay->setText(u"0"_s);
    PGebe->setFrameShape(QFrame::StyledPanel);
    POperation->setFrameShape(QFrame::StyledPanel);
    controls::setForeColor(*LblBDT, Qt::red);
    // Owned by the window through its parent. It is started at the end of onLoad and stopped in
    // onUnload, and each tick redraws the date and time.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
}

void FrmGravid::connectEvents()
{
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &FrmGravid::tbToolBar_ButtonClick);
    connect(Timer1, &QTimer::timeout, this, &FrmGravid::showClock);
    connect(ButKontrol, &QPushButton::clicked, this, &FrmGravid::ButKontrol_Click);
    connect(MSGrid1, &QTableWidget::cellDoubleClicked, this, [this] { MSGrid1_DblClick(); });
    // The signal also comes when code sets the tick, as recordLoaded and newRecordPrepared do. The
    // kinship box must appear or vanish in that case too, but moving the focus and checking for
    // changes wait until no filling is under way.
    connect(Chkakrabaevliliği, &QCheckBox::toggled, this, [this](bool ticked) {
        txtakrabaevliliği->setVisible(ticked);
        if (ticked && !filling())
            txtakrabaevliliği->setFocus();
        if (!filling())
            tuskontrol();
    });
    connect(GebeKay, &controls::Label::changed, this, &FrmGravid::GebeKay_Change);
    connect(Gebeno, &controls::Label::changed, this, &FrmGravid::VKontrolTarihleri);
    // Save writes through the window's own save, which leaves the list without a selection.
    if (QAction* save = menuItem(u"mnukaydet"_s)) {
        // Drops every earlier connection from this action to the window; one left in place would
        // run beside GebeKaydet on the same click.
        disconnect(save, &QAction::triggered, this, nullptr);
        connect(save, &QAction::triggered, this, [this] { GebeKaydet(); });
    }
    txtSAT->installEventFilter(this);
    MSGrid1->installEventFilter(this);
    recordkit::connectFrameCommands(*this, recordkit::commonFrameItems, dlgCommonDialog,
                                    [this] { mnudöküm_Click(); }, u"gebetakip"_s);
    recordkit::connectEditMenu(*this);
}

// --- Load and unload --------------------------------------------------------------------------

void FrmGravid::onLoad()
{
    RecordWindow::onLoad();
    // The caption in the outcome panel borrows the text LTarih has after the base load, so this
    // cannot move above it.
    LTarih1->setText(LTarih->text());
    Lkangr->setText(dilmetni(QStringLiteral("kangrubu")) + QStringLiteral(": ") +
                    mainwindowparts::cardBloodGroup());
    // Each step is wrapped separately, so a failing one does not keep the next from running or the
    // timer from starting. The lists come before any record is shown: selecting outcome 0, as
    // newRecordPrepared does, has no effect on an empty list.
    ignoringFailure([this] { fillLists(); });
    ignoringFailure([this] {
        // These commands start switched off and are released later: mnudöküm by visitListChanged
        // once the person has pregnancies, the other three by followNumberShown.
        setCommandEnabled(QStringLiteral("mnudöküm"), QStringLiteral("dokum"), false);
        setCommandEnabled(QStringLiteral("mnuonizleme"), {}, false);
        setCommandEnabled(QStringLiteral("mnuyazdır"), {}, false);
        setCommandEnabled(QStringLiteral("mnusil"), QStringLiteral("Delete"), false);
    });
    ignoringFailure([this] { alanlaribosalt(); });
    ignoringFailure([this] { showClock(); });
    Timer1->start();
}

void FrmGravid::fillLists()
{
    ComKanGrubu->clear();
    ComKanGrubu->addItems(bloodGroupItems());
    // Qt selects the first entry when items are added to an empty combo box; -1 takes that back,
    // so nothing looks chosen before a record is shown.
    ComKanGrubu->setCurrentIndex(-1);
    ComGebeliksonu->clear();
    ComGebeliksonu->addItems(outcomeTexts());
    ComGebeliksonu->setCurrentIndex(-1);
}

void FrmGravid::onUnload()
{
    // Stopped first, so no tick writes to the clock label while the base class unloads.
    Timer1->stop();
    RecordWindow::onUnload();
}

void FrmGravid::showClock()
{
    // Read once, so that date and time belong to the same instant even around midnight.
    const QDateTime now = basic::Now();
    lbltarih->setText(basic::shortDateText(now.date()) + QStringLiteral("   ") +
                      basic::longTimeText(now.time()));
}

// --- The record cycle -----------------------------------------------------------------------

QString& FrmGravid::snapshotStore()
{
    // The kit works on the same string that GebeEskiAlan fills and Gebetuskontrol compares, so a
    // snapshot written on either side holds for both.
    return gebeizi;
}

// The answer is never left empty. A flag that newRecordPrepared has blanked reads as 0 through
// toInt and so gives false.
std::optional<bool> FrmGravid::savedUnasked() const
{
    // No question: a saved pregnancy keeps its changes, one never saved is dropped.
    return GebeKay->text().toInt() == 1 && recordNumber() != 0;
}

QString FrmGravid::GebeYeniAlan() const
{
    // The snapshot and the later comparison both come from this function, so a new input field is
    // noticed as a change only once it is joined here. The outcome enters as its index, -1 when
    // nothing is selected.
    const auto day = [](const QDateEdit* box) { return basic::shortDateText(box->date()); };
    return day(txttarih) + day(txtSAT) + TxtAlkol->text() + txtsigara->text() + txtilaç->text() +
           txtrontgen->text() + recordkit::shownText(txtözgeçmiş) + recordkit::shownText(txtsoygeçmiş) +
           txtevliliktarihi->text() + ComKanGrubu->currentText() +
           QString::number(Chkakrabaevliliği->isChecked() ? 1 : 0) + txtakrabaevliliği->text() +
           QString::number(ComGebeliksonu->currentIndex()) + txtg->text() + txtp->text() + txty->text() +
           txta->text() + txtc->text() + day(txtOptarih) + txtbebekadı->text() + recordkit::shownText(txtnot);
}

void FrmGravid::GebeEskiAlan()
{
    // Whatever the fields show now counts as unchanged from here on, so call this only when they
    // hold their final values. Resetting the flag then switches Save off through GebeKay_Change.
    gebeizi = GebeYeniAlan();
    GebeKay->setText(u"0"_s);
}

void FrmGravid::Gebetuskontrol()
{
    // The comparison is strict. With txtSAT on 1 March and the record date also on 1 March the
    // flag is "0" whatever was typed; with 2 March any difference makes it "1". Typing the old
    // value back returns it to "0".
    const bool changed = txttarih->date() > txtSAT->date() && GebeYeniAlan() != gebeizi;
    GebeKay->setText(changed ? u"1"_s : u"0"_s);
}

void FrmGravid::GebeKay_Change()
{
    // Any text other than "1" switches Save off, including the empty text set while a new record
    // is prepared.
    setCommandEnabled(u"mnukaydet"_s, u"Save"_s, GebeKay->text() == u"1");
    followDates();
}

bool FrmGravid::GebeKaydet()
{
    // Must be read before the save, which gives a new pregnancy its number; afterwards the two
    // cases could not be told apart.
    const bool firstSave = recordNumber() == 0;
    if (!saveCommand())
        return false;
    listSelect(-1);
    // The number written for a new pregnancy loads nothing: Delete waits for a choice.
    if (firstSave)
        setCommandEnabled(u"mnusil"_s, u"Delete"_s, false);
    return true;
}

void FrmGravid::followNumberShown()
{
    // The two tests differ on purpose of each command: a record number of 0 keeps Delete off,
    // while a number box showing "0" is not empty and leaves Preview and Print on.
    setCommandEnabled(u"mnusil"_s, u"Delete"_s, recordNumber() != 0);
    const bool shown = !txtnumaraGebe->text().isEmpty();
    setCommandEnabled(u"mnuonizleme"_s, {}, shown);
    setCommandEnabled(u"mnuyazdır"_s, {}, shown);
}

bool FrmGravid::saveAllowed() const
{
    // The same strict date test as in Gebetuskontrol, so equal dates are refused here as well;
    // change the two together.
    return txttarih->date() > txtSAT->date();
}

// The empty text covers both index 0 and no selection at all, so New is refused in either case.
bool FrmGravid::newAllowed() const
{
    // A further pregnancy is begun only once the one shown has an outcome.
    return !ComGebeliksonu->currentText().isEmpty();
}

bool FrmGravid::outputAllowed() const
{
    // Keep this equal to the test followNumberShown applies to the Preview and Print items.
    return !txtnumaraGebe->text().isEmpty();
}

void FrmGravid::newCommand()
{
    openNewest();
}

void FrmGravid::openNewest()
{
    // The check is needed because back() requires at least one entry. The last entry is taken as
    // the newest, so the list has to run from oldest to newest.
    if (!visits().isEmpty())
        selectVisit(visits().entries().back().count);
    // Tested after the selection, so the outcome of the newest pregnancy decides: with "dogum" the
    // window goes on to a blank record, with index 0 that pregnancy stays open.
    if (!ComGebeliksonu->currentText().isEmpty()) {
        alanlaribosalt();
        // The blank dates select no control visit; a person with control visits gets the
        // grid and its button once more after the clear's flag has set them by the dates.
        VKontrolTarihleri();
        listSelect(-1);
    }
}

void FrmGravid::printCommand()
{
    reportPrintCommand(*this);
}

void FrmGravid::previewCommand()
{
    reportPreviewCommand(*this);
}

void FrmGravid::personTakenUp()
{
    // Taking up a person follows the same rule as New.
    openNewest();
}

void FrmGravid::visitListChanged()
{
    setCommandEnabled(QStringLiteral("mnudöküm"), QStringLiteral("dokum"), !visits().isEmpty());
}

void FrmGravid::indexRowWritten(bool remains)
{
    // The main window's button shows gebev while an index row remains and gebe once none is left.
    examwindowparts::setModuleButtonPicture(QStringLiteral("Gebe"),
                                           remains ? QStringLiteral("gebev") : QStringLiteral("gebe"));
    showExpectedDeliveryIfDue();
}

void FrmGravid::newRecordPrepared()
{
    // With txtSAT on today, a record date of today is not later than it. Save, the control button,
    // the grid and the outcome list therefore stay out of use until an earlier date is entered
    // here.
    txtSAT->setDate(basic::Date());
    txtOptarih->setDate(basic::Date());
    ComGebeliksonu->setCurrentIndex(0);
    Chkakrabaevliliği->setChecked(false);
    // The flag is emptied while the fields are cleared, so the snapshot's "0" is a change.
    GebeKay->setText(QString());
}

void FrmGravid::recordLoaded()
{
    // A stored degree of kinship ticks the consanguinity box.
    Chkakrabaevliliği->setChecked(!txtakrabaevliliği->text().isEmpty());
    // Emptied first, so the date of the pregnancy shown before does not linger when this one has
    // an outcome.
    setExpectedDelivery(QString());
    if (ComGebeliksonu->currentText().isEmpty())
        setExpectedDelivery(basic::shortDateText(pregnancy::expectedDelivery(txtSAT->date())));
}

void FrmGravid::fieldsFilled()
{
    const int outcome = ComGebeliksonu->currentIndex();
    // Greater than 0 keeps the panel hidden both for a pregnancy still followed (0) and for no
    // selection (-1).
    POperation->setVisible(outcome > 0);
    lblişlem->setText(ComGebeliksonu->currentText());
    LBebekadı->setVisible(outcome == birthOutcome);
    txtbebekadı->setVisible(outcome == birthOutcome);
    setCommandEnabled(u"mnuyeni"_s, u"New"_s, newAllowed());
    colourBloodGroup();
    // The fields' own changes are quiet while they are filled; the flag's passing changes
    // would have set the grid by the dates filled in.
    followDates();
    VKontrolTarihleri();
}

void FrmGravid::fieldChanged(const recordkit::FieldBinding& binding)
{
    // Controls are told apart by name. The kinship box's name contains ğ, which Latin-1 lacks, so
    // it is compared as a UTF-16 literal; QLatin1String would never match it.
    if (binding.control == QLatin1String("ComGebeliksonu"))
        outcomeChosen();
    else if (binding.control == QLatin1String("ComKanGrubu"))
        colourBloodGroup();
    else if (binding.control == QStringLiteral("txtakrabaevliliği") && !txtakrabaevliliği->text().isEmpty())
        Chkakrabaevliliği->setChecked(true);
}

void FrmGravid::outcomeChosen()
{
    const int outcome = ComGebeliksonu->currentIndex();
    if (outcome == 0 && txttarih->date() > txtSAT->date())
        setExpectedDelivery(basic::shortDateText(pregnancy::expectedDelivery(txtSAT->date())));
    POperation->setVisible(outcome > 0);
    lblişlem->setText(ComGebeliksonu->currentText());
    // Going back to "still followed" discards the outcome date. This comes before tuskontrol
    // because that date is one of the compared values.
    if (outcome == 0)
        txtOptarih->setDate(basic::Date());
    tuskontrol();
    // A further pregnancy is begun only once this one has an outcome.
    setCommandEnabled(u"mnuyeni"_s, u"New"_s, newAllowed());
    LBebekadı->setVisible(outcome == birthOutcome);
    txtbebekadı->setVisible(outcome == birthOutcome);
}

void FrmGravid::setExpectedDelivery(const QString& text)
{
    // The text passed in is shown only if delivery is still expected on the record date. The label
    // and its caption then follow the resulting text, so an empty one hides both.
    const bool due = pregnancy::deliveryStillExpected(txtSAT->date(), txttarih->date());
    LblBDT->setText(due ? text : QString());
    LblBDT->setVisible(!LblBDT->text().isEmpty());
    LBDT->setVisible(!LblBDT->text().isEmpty());
}

void FrmGravid::showExpectedDeliveryIfDue()
{
    if (ComGebeliksonu->currentText().isEmpty() && txttarih->date() > txtSAT->date())
        setExpectedDelivery(basic::shortDateText(pregnancy::expectedDelivery(txtSAT->date())));
}

QString FrmGravid::expectedDeliveryText() const
{
    return LblBDT->text();
}

void FrmGravid::colourBloodGroup()
{
    // The card's group goes first and the one in the combo box second. The colour is set on the
    // label that shows the card's group.
    controls::setForeColor(*Lkangr, pregnancy::rhWarning(mainwindowparts::cardBloodGroup(), ComKanGrubu->currentText())
                                        ? rhWarningColour
                                        : rhPlainColour);
}

void FrmGravid::followDates()
{
    // Equal dates count as not in use: with both on 10 May the button and outcome list are
    // disabled and the grid hidden; a record date of 11 May brings them back.
    const bool inUse = txtSAT->date() < txttarih->date();
    ButKontrol->setEnabled(inUse);
    MSGrid1->setVisible(inUse);
    ComGebeliksonu->setEnabled(inUse);
}

bool FrmGravid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSAT && event->type() == QEvent::FocusOut) {
        // No return here, so the base class still receives this focus event at the end of the
        // function.
        showExpectedDeliveryIfDue();
        tuskontrol();
    } else if (watched == txttarih && ui::leavesForAnotherControl(*event)) {
        txttarih_LostFocus();
        // The base filter is bypassed for this event, while false still lets the date box handle
        // its own loss of focus.
        return false;
    } else if (watched == MSGrid1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            MSGrid1_DblClick();
            // Reports the key as handled, so the table does not act on Enter as well.
            return true;
        }
    }
    return RecordWindow::eventFilter(watched, event);
}

void FrmGravid::txttarih_LostFocus()
{
    const auto& entries = visits().entries();
    for (std::size_t row = 0; row < entries.size(); ++row)
        if (entries[row].date == txttarih->date()) {
            // The entry's index is used directly as the list row, so the list must show the visits
            // in the same order. The row already selected is not chosen again.
            if (Lstgebelikler->currentRow() != static_cast<int>(row))
                Lstgebelikler->setCurrentRow(static_cast<int>(row));
            // The first pregnancy with this date wins. Stopping at once also matters because
            // choosing a row opens another pregnancy, which can change the entries being walked.
            break;
        }
    // Runs with or without a match, since the new date alone can alter the flag.
    tuskontrol();
}

// --- Commands -------------------------------------------------------------------------------

void FrmGravid::tbToolBar_ButtonClick(const QString& key)
{
    // The buttons have no logic of their own: Save from the toolbar goes through the menu item and
    // so reaches GebeKaydet.
    recordkit::runToolbarRoute(*this, key, toolbarCommands);
}

