/*
 * Builds the exercise-test window and answers the calls its base class makes while records are
 * loaded, prepared and listed. The constructor creates the controls, hands the base its bindings
 * and parts, and only then connects signals. Loading a test ticks the findings that hold text, and
 * the check boxes in turn show or hide their boxes through one shared method. The target heart
 * rate is always worked out before the ratio, since the ratio is read back from the target's
 * label.
 */
#include "efor/frmefor.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "efor/HeartRates.h"
#include "lang/dilmetni.h"
#include "media/MediaOpeners.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/RegionalSettings.h"
#include "recordkit/ExamWindowParts.h"
#include "recordkit/FeeEntry.h"
#include "recordkit/FrameCommands.h"
#include "recordkit/LookupLists.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/RecordCommands.h"
#include "recordkit/ValueListPopup.h"
#include "services/ListFillers.h"
#include "windowkit/ProgramHelp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

// clang-format off
const recordkit::ToolbarButton toolbarButtons[] = {
    {"Exit", "exit"}, {"New", "new"}, {"Save", "save"}, {"Delete", "delete"}, {"sep1", nullptr},
    {"resim", "picture"}, {"dokum", "dokum"}, {"sep2", nullptr}, {"Help", "help"},
};
// Not one to one with the buttons: separators have no picture, and "picturev" is named by no
// button entry.
const char* const toolbarPictures[] = {"exit", "new", "save", "delete", "picture", "picturev", "dokum", "help"};
// The toolbar's buttons run the Click of these menu items.
const recordkit::ToolbarRoute toolbarCommands[] = {
    {"Exit", "mnuçık"}, {"New", "mnuyeni"}, {"Save", "mnukaydet"}, {"Delete", "mnusil"},
    {"dokum", "mnudöküm"}, {"resim", "mnuresim"}, {"Help", "mnuyardım1"},
};
// The pictures of the menu items, from the main window's menu pictures.
const recordkit::MenuPicture menuPictureKeys[] = {
    {"mnuyeni", "new"}, {"mnukaydet", "save"}, {"mnusil", "delete"}, {"mnuyazıtipi", "font"},
    {"mnuyazıcıayarları", "yazay"}, {"mnuonizleme", "previve"}, {"mnuyazdır", "print"}, {"mnuçık", "exit"},
    {"mnugerial", "undo"}, {"mnukes", "cut"}, {"mnukopyala", "copy"}, {"mnuyapıştır", "paste"},
    {"mnudöküm", "dokum"}, {"mnuyardım1", "help"},
};
// clang-format on

constexpr int dumpIndent = 200;

} // namespace

// The order matters. The control pointers start as null, so the toolbar and the controls are built
// before anything uses them, and the menus are set before any step that looks up a menu item.
frmefor::frmefor()
{
    setObjectName(u"frmefor"_s);
    setWindowTitle(u"frmefor"_s);
    // Several tests of one person may fall on one day; taking up a person shows today's test.
    setRecordKind({u"Efor"_s, &rsEfor, u"Efor\\"_s, true, false, true, true});
    setSettingsPlace({17, u"frmefor"_s, u"Efor"_s});
    setMenus(menuEntries());
    recordkit::buildToolbar(*body(), tbToolBar, imlToolbarIcons, toolbarButtons, toolbarPictures);
    placeControls();
    setBindings(bindingTable());

    txttarih->setDisplayFormat(basic::regionalSettings().shortDatePattern);
    txttarih->setCalendarPopup(true);
    comdoktor->setEditable(true);
    // Pressing Enter does not add the typed name to the list; that happens in eventFilter when the
    // box loses the focus.
    comdoktor->setInsertPolicy(QComboBox::NoInsert);
    new controls::ComboTypeAhead(comdoktor);
    // Tab leaves the comment box instead of putting a tab character into the text.
    txtYorum->setTabChangesFocus(true);
    QFont nameFont = lblisim->font();
    nameFont.setBold(true);
    lblisim->setFont(nameFont);
    // Without this a name containing markup characters could be taken for rich text.
    lblisim->setTextFormat(Qt::PlainText);
    // A long name takes a second line in its own column, which the band keeps free below it,
    // rather than running under the date; a short one stands on the band's first line.
    lblisim->setWordWrap(true);
    lblisim->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblsablonno->setText(u"0"_s);
    // These starting texts are not cleared when a calculation has no result, because the two
    // calculating methods then write nothing.
    txtHedefKH->setText(u"HKH"_s);
    txtHedUlKH->setText(u"UKH"_s);
    Picture2->setFrameShape(QFrame::StyledPanel);

    Parts parts;
    parts.person = lblisim;
    parts.number = txtcount;
    parts.date = txttarih;
    parts.visits = {Lsttarihler, Lstönlist, Lstkn};
    parts.toolbar = tbToolBar;
    parts.templateLabel = lblsablonno;
    parts.report = Yazı;
    parts.band = Picture1;
    parts.doctor = comdoktor;
    parts.fee = txtücret;
    parts.pictures = {txtp1, txtp2, txtp3, txtp4, txtp5, txtp6};
    setParts(parts);

    // Ties each check box to the boxes and captions it governs. It must be filled before
    // showFinding and connectEvents, which both walk it; a finding added here needs no further
    // code for showing, ticking or clearing.
    findings_ = {
        {LGöğüsAğrısı, {txtGöğüsAğrısı}, {LZamanı1}},
        {LAritmi, {txtAritmitipi, txtaritmizamanı}, {Ltipi, Lzamanı}},
        {L1mmçökme, {txtçökmetipi, txtçökmezamanı}, {LTipi1, LZamanı2}},
    };
    // The signals are not connected yet, so the starting state is applied by direct calls: boxes
    // of an unticked finding begin hidden.
    for (const Finding& finding : findings_)
        showFinding(finding.check);
    // The value lists' pop-up menu is built with the menus but kept off the menu bar.
    if (QAction* popup = menuItem(QStringLiteral("mnudüzeng")))
        popup->setVisible(false);
    // Needs the menus, for the editor's menu item, and the placed boxes and lists.
    makeValueLists();
    Frame1->hide();
    connectEvents();
    // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel and this size is 648 by
    // 460.
    resize(controls::twipsToPixels(QSize(9720, 6900)));
}

// Ten boxes share two list controls: the six of several choices use List1, the four of one choice
// use List2. Each box still has a ValueListPopup of its own, which carries its tag.
void frmefor::makeValueLists()
{
    // The lists' pop-up menu offers their editor (`frmlistef`) for the list's tag.
    QAction* editList = menuItem(u"mnudüzen1"_s);
    using recordkit::ValueChoice;
    using Place = recordkit::ValueListPopup::Place;
    // A tag must stay unique across both tables, since valueList returns the first match and a
    // second list with the same tag could not be reached.
    const std::pair<QLineEdit*, const char*> several[] = {
        {txtkulilaç, "drg"},   {txtGöğüsAğrısı, "gag"}, {txtAritmitipi, "art"},
        {txtaritmizamanı, "arz"}, {txtçökmetipi, "stt"},  {txtçökmezamanı, "stz"},
    };
    const std::pair<QLineEdit*, const char*> one[] = {
        {txtUyprotokol, "upr"}, {TxttestiSN, "tsn"}, {txtEKG0, "kg0"}, {txtSTYükselmesi, "sty"}};
    for (const auto& [box, tag] : several)
        valueLists_.push_back(new recordkit::ValueListPopup(box, List1, QString::fromUtf8(tag), ValueChoice::Several,
                                                            Place::Below, editList));
    for (const auto& [box, tag] : one)
        valueLists_.push_back(new recordkit::ValueListPopup(box, List2, QString::fromUtf8(tag), ValueChoice::One,
                                                            Place::Under, editList, true));
    const QColor paleYellow(255, 255, 192);
    for (QListWidget* list : {List1, List2}) {
        QPalette colours = list->palette();
        // Base is the palette role Qt uses for the background of item views, so the text colour
        // stays as it was.
        colours.setColor(QPalette::Base, paleYellow);
        list->setPalette(colours);
    }
}

// Compares tags exactly, upper and lower case included.
recordkit::ValueListPopup* frmefor::valueList(const QString& tag) const
{
    for (recordkit::ValueListPopup* list : valueLists_)
        if (list->tag() == tag)
            return list;
    return nullptr;
}

void frmefor::connectEvents()
{
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &frmefor::tbToolBar_ButtonClick);
    connect(menuItem(u"mnuresim"_s), &QAction::triggered, this, [this] {
        // The menu text is read at each click, so it follows the current language. Its first
        // character is dropped whatever it is; "&Resim" would give "Resim". The date passed is the
        // one shown at that moment.
        openPictureSlots(*this, {txtp1, txtp2, txtp3, txtp4, txtp5, txtp6}, menuItem(u"mnuresim"_s)->text().mid(1),
                         txttarih->date());
    });
    for (const Finding& finding : findings_) {
        // The lambda keeps the check box pointer rather than the loop's reference, which would be
        // tied to an element of the vector.
        QCheckBox* check = finding.check;
        // stateChanged also fires when code changes the tick, which recordLoaded and
        // newRecordPrepared rely on to show and hide the boxes.
        connect(check, &QCheckBox::stateChanged, this, [this, check] { showFinding(check); });
    }
    txtUlaşılanKH->installEventFilter(this);
    // This class has no branch of its own for the fee box; its events go on to
    // RecordWindow::eventFilter.
    txtücret->installEventFilter(this);
    comdoktor->installEventFilter(this);
    recordkit::connectFrameCommands(*this, recordkit::commonFrameItems, dlgCommonDialog,
                                    [this] { mnudöküm_Click(); }, u"Efor"_s);
    recordkit::connectEditMenu(*this);
}

// --- Load -------------------------------------------------------------------------------------

void frmefor::onLoad()
{
    RecordWindow::onLoad();
    // The steps are wrapped separately, so a failure in the captions does not keep the menu
    // pictures or the dump command from being set.
    ignoringFailure([this] {
        // These captions are copies of what other labels hold now. A later change of those labels
        // does not reach them, so this has to run after their texts are set.
        LHedUlKH->setText(LHedefKH->text() + u"/"_s + LUlaşılanKH->text());
        LZamanı1->setText(Lzamanı->text());
        LZamanı2->setText(Lzamanı->text());
        LTipi1->setText(Ltipi->text());
        if (QAction* edit = menuItem(u"mnudüzen1"_s))
            edit->setText(dilmetni(u"duzen"_s) + u"..."_s);
    });
    ignoringFailure([this] { menuikon(); });
    // Off until visitListChanged finds at least one test to dump.
    ignoringFailure([this] { setCommandEnabled(u"mnudöküm"_s, u"dokum"_s, false); });
}

void frmefor::menuikon()
{
    recordkit::setMenuPictures(*this, menuPictureKeys);
}

// --- Findings and heart rates -------------------------------------------------------------

void frmefor::showFinding(QCheckBox* check)
{
    for (const Finding& finding : findings_) {
        if (finding.check != check)
            continue;
        // A partly checked box counts as ticked.
        const bool ticked = check->checkState() != Qt::Unchecked;
        for (QLineEdit* box : finding.boxes) {
            // Clearing loses the text for good, so a box has to be tested for text before its
            // finding is unticked, as recordLoaded does.
            if (!ticked)
                box->clear();
            box->setVisible(ticked);
        }
        for (QLabel* caption : finding.captions)
            caption->setVisible(ticked);
    }
}

void frmefor::HedefKHHesapla()
{
    // The birth entry comes from the main window's card, the date from this window, so the figure
    // belongs to the test shown and not to today.
    if (const auto target = efor::targetHeartRate(mainwindowparts::cardBirth(), txttarih->date()))
        txtHedefKH->setText(QString::number(*target));
}

void frmefor::HedUlKHHesapla()
{
    if (const auto ratio = efor::heartRateRatio(txtHedefKH->text(), txtUlaşılanKH->text()))
        txtHedUlKH->setText(*ratio);
}

void frmefor::recordLoaded()
{
    // A fee confirmed for another test is never this one's.
    recordkit::forgetConfirmedFee();
    // Each finding whose boxes hold text is ticked, the others unticked.
    for (const Finding& finding : findings_) {
        // One filled box is enough: an arrhythmia time without a type still ticks the finding and
        // shows both boxes.
        const bool held = std::any_of(finding.boxes.begin(), finding.boxes.end(),
                                      [](const QLineEdit* box) { return !box->text().isEmpty(); });
        // A signal comes only when the tick really changes. From one ticked test to another the
        // boxes simply stay shown with the new text; on unticking, the boxes being cleared are
        // already empty.
        finding.check->setChecked(held);
    }
    // The figures of the test's own date.
    HedefKHHesapla();
    // Must follow the target, whose label it reads.
    HedUlKHHesapla();
}

void frmefor::newRecordPrepared()
{
    recordkit::forgetConfirmedFee();
    // Unticking a ticked finding runs showFinding through the signal, which empties and hides its
    // boxes, so no finding of the previous test stays in a new one.
    for (const Finding& finding : findings_)
        finding.check->setChecked(false);
}

void frmefor::refreshAge()
{
    // The date shown changed: the target of that date, the ratio against it.
    HedefKHHesapla();
    // HedUlKHHesapla writes nothing when there is no ratio. Without the clearing, the ratio of the
    // former date would remain beside the new target.
    txtHedUlKH->clear();
    HedUlKHHesapla();
}

// --- Kit hooks ------------------------------------------------------------------------------

void frmefor::visitListChanged()
{
    // Menu item and toolbar button are switched together.
    setCommandEnabled(u"mnudöküm"_s, u"dokum"_s, !visits().isEmpty());
}

void frmefor::indexRowWritten(bool remains)
{
    // The main window's button shows "eforv" while a row remains and goes back to "efor" when none
    // does.
    examwindowparts::setModuleButtonPicture(u"efor"_s, remains ? u"eforv"_s : u"efor"_s);
}

void frmefor::personTakingUp()
{
    recordkit::forgetConfirmedFee();
    // The doctor list is refilled for each person taken up; a failure here must not stop that.
    ignoringFailure([this] { doktorlaridoldur(*this); });
}

void frmefor::afterResize()
{
    for (recordkit::ValueListPopup* list : valueLists_)
        list->close();
}

// Acts on the loss of focus but never consumes an event: each one goes on to the base class, so
// the boxes still handle it themselves. The ratio therefore follows the rate reached when its box
// is left, not at every key.
bool frmefor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtUlaşılanKH && event->type() == QEvent::FocusOut) {
        HedUlKHHesapla();
    } else if (watched == comdoktor && event->type() == QEvent::FocusOut) {
        recordkit::addTypedItem(comdoktor);
    }
    return RecordWindow::eventFilter(watched, event);
}

// --- Commands -------------------------------------------------------------------------------

void frmefor::mnudöküm_Click()
{
    dumpCommand(u"dokum"_s, dumpIndent);
}

void frmefor::mnuyardım1_Click()
{
    showProgramHelp(u"Corhelp.hlp"_s, dilmetni(u"Efor"_s));
}

void frmefor::tbToolBar_ButtonClick(const QString& key)
{
    recordkit::runToolbarRoute(*this, key, toolbarCommands);
}
