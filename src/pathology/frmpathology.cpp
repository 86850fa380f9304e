// The pathology window: its parts, binding table, tabs and menus, load and unload, and the
// rules it sets beside the record-window kit's.

#include "pathology/frmpathology.h"

#include "core/BranchSettings.h"
#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "editor/DocumentEditor.h"
#include "lang/dilmetni.h"
#include "media/MediaOpeners.h"
#include "platform/controls/TabStrip.h"
#include "services/WholeMonthsAge.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/dao/Recordset.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "recordkit/FrameCommands.h"
#include "recordkit/LookupBoxes.h"
#include "recordkit/LookupLists.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/MediaPaths.h"
#include "recordkit/RecordCommands.h"
#include "recordkit/RecordHeader.h"
#include "services/ListFillers.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>

using namespace Qt::StringLiterals;
using recordkit::FieldBinding;
using recordkit::FieldRules;

namespace {

// These keys are kept as tab data and identify the tabs in code, so comparisons do not depend on
// the visible captions or the tab order.
const QString biopsyTab = u"TSBiyopsi"_s;
const QString reportTab = u"TSRapor"_s;

// clang-format off
const recordkit::ToolbarButton toolbarButtons[] = {
    {"Exit", "exit"}, {"New", "new"}, {"Save", "save"}, {"Delete", "delete"}, {"sep1", nullptr},
    {"dokum", "dokum"}, {"sep2", nullptr}, {"resim", "picture"}, {"sep3", nullptr}, {"Help", "help"},
};
// Contains each picture that toolbarButtons refers to, so a button given a new picture needs its
// name added here.
const char* const toolbarPictures[] = {"exit1", "new", "save", "delete", "dokum", "picture", "picturev",
                                       "help", "exit"};
// Maps a button's key to the name of a menu item, so a button and its menu entry run the same
// command. Separators need no route.
const recordkit::ToolbarRoute toolbarRoutes[] = {
    {"Exit", "mnuçık"}, {"New", "mnuyeni"}, {"Save", "mnukaydet"}, {"Delete", "mnusil"},
    {"dokum", "mnudöküm"}, {"resim", "mnuresim"}, {"Help", "mnuyardım1"},
};
const recordkit::MenuPicture menuPictureKeys[] = {
    {"mnuyeni", "new"}, {"mnukaydet", "save"}, {"mnusil", "delete"}, {"mnuyazıtipi", "font"},
    {"mnuyazıcıayarları", "yazay"}, {"mnuonizleme", "previve"}, {"mnuyazdır", "print"}, {"mnuçık", "exit"},
    {"mnugerial", "undo"}, {"mnukes", "cut"}, {"mnukopyala", "copy"}, {"mnuyapıştır", "paste"},
    {"mnudöküm", "dokum"}, {"smnuyeni", "new"}, {"smnuaç", "open"}, {"mnuyardım1", "help"},
};

using M = controls::MenuEntry;
// Each entry gives its kind, its name, the menu it belongs to and, for one item, a shortcut key; a
// null parent marks a top-level menu. Menus stand before their entries. Code looks the items up by
// these names, as in connectEvents and the toolbar routes, so renaming one means changing those
// places too.
const controls::MenuEntry pathologyMenus[] = {
    {M::Menu, "mnudosya", nullptr},
    {M::Item, "mnuyeni", "mnudosya"},
    {M::Item, "mnukaydet", "mnudosya"},
    {M::Item, "mnusil", "mnudosya"},
    {M::Separator, "mnucizgi1", "mnudosya"},
    {M::Item, "mnuyazıtipi", "mnudosya"},
    {M::Item, "mnuyazıcıayarları", "mnudosya"},
    {M::Item, "mnuşablon", "mnudosya"},
    {M::Item, "mnuonizleme", "mnudosya"},
    {M::Item, "mnuyazdır", "mnudosya"},
    {M::Separator, "mnucizgi2", "mnudosya"},
    {M::Item, "mnuçık", "mnudosya"},
    {M::Menu, "mnudüzen", nullptr},
    {M::Item, "mnugerial", "mnudüzen"},
    {M::Separator, "mnucizgi3", "mnudüzen"},
    {M::Item, "mnukes", "mnudüzen"},
    {M::Item, "mnukopyala", "mnudüzen"},
    {M::Item, "mnuyapıştır", "mnudüzen"},
    {M::Separator, "Çizgi5", "mnudüzen"},
    {M::Item, "mnulistedüzenle", "mnudüzen"},
    {M::Menu, "mnupencere", nullptr},
    {M::Item, "mnudöküm", "mnupencere"},
    {M::Separator, "çizgi4", "mnupencere"},
    {M::Menu, "mnuhastalıklar", "mnupencere"},
    {M::Item, "smnuyeni", "mnuhastalıklar"},
    {M::Item, "smnuaç", "mnuhastalıklar"},
    {M::Item, "mnuresim", "mnupencere"},
    {M::Menu, "mnuyardım", nullptr},
    {M::Item, "mnuyardım1", "mnuyardım", "F1"},
    {M::Item, "mnuhakkında", "mnuyardım"},
};
// clang-format on

} // namespace

// The order of the steps matters. placeControls comes before setBindings because the bound fields
// name its panels as their parents; the top band, the lookup boxes and the parts follow because
// they use the bound fields; setMenus comes before connectEvents, which looks up menu items by
// name.
frmpathology::frmpathology()
{
    setObjectName(u"frmpathology"_s);
    setWindowTitle(u"frmpathology"_s);
    // A biopsy is its own report: any number may fall on one day, and their numbers are never
    // given twice, also after the highest was deleted.
    setRecordKind({u"Pathology"_s, &rsPathology, u"\\"_s, true, false, true, true, true});
    setSettingsPlace({18, u"frmpathology"_s, u"Pathology"_s});
    recordkit::buildToolbar(*body(), tbToolBar, imlToolbarIcons, toolbarButtons, toolbarPictures);
    placeControls();
    setBindings(bindingTable());

    recordkit::setUpTopBand(*lblisim, *lblsablonno, *Picture1, {txttarih, txtGelTar});
    // The lookup boxes are typed into: editable before the kit limits them to their fields.
    for (QComboBox* box : {comdoktor, comgönderendoktor, comgönderenbölüm})
        box->setEditable(true);
    // The tabs start without captions. Adding them happens before currentChanged is connected, so
    // TabStrip1_Click does not run during construction and the report page has to be hidden by
    // hand below.
    TabStrip1->addTab(QString());
    TabStrip1->setTabData(0, biopsyTab);
    TabStrip1->addTab(QString());
    TabStrip1->setTabData(1, reportTab);
    PRapor->hide();

    // Tells the record-window kit which of this window's controls play which role. The pointers
    // are copied here, so every control named must already exist.
    Parts parts;
    parts.person = lblisim;
    parts.number = txtnumara;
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
    setMenus(pathologyMenus);

    // Frame1 is never laid out for the user: it holds zero-sized controls that carry data, such as
    // the record number, the visit lists, the picture paths and the box Yazı in which the printed
    // report is composed.
    Frame1->hide();
    connectEvents();
    resize(controls::twipsToPixels(QSize(9720, 6900)));
    setMinimumSize(controls::twipsToPixels(QSize(7000, 6000)));
    recordLayout();
}

frmpathology::~frmpathology()
{
    // The lookup boxes stop watching before the window's parts go: a box losing the focus as it
    // is destroyed must not reach a window that is half gone.
    delete lookups_;
}

// Places the labels, panels and hidden controls; the entry fields get their positions in
// bindingTable. A label and its field therefore have to be moved in both places: LAlınmayeri and
// txtAlınmayeri both stand at 840 from the top of PBiyopsi. PBiyopsi and PRapor share one
// rectangle, so just one of them should be visible at a time.
void frmpathology::placeControls()
{
    // clang-format off
    controls::placeControls(body(), {
        {Picture1, "Picture1", 0, 600, 9420, 855},
        {lblisim, "lblisim", 120, 45, 2715, 240, "Picture1"},
        {lbltarih, "lbltarih", 3000, 0, 1770, 195, "Picture1"},
        {Lblyaş, "Lblyaş", 2940, 240, 1950, 195, "Picture1"},
        {LTarih, "LTarih", 120, 480, 480, 255, "Picture1"},
        {Ldoktor, "Ldoktor", 4950, 45, 690, 255, "Picture1"},
        {LÜcret, "LÜcret", 5010, 465, 630, 255, "Picture1"},
        {Lsttarihler, "Lsttarihler", 7800, 0, 1455, 645, "Picture1"},
        {TabStrip1, "TabStrip1", 480, 1560, 8295, 360},
        {PBiyopsi, "PBiyopsi", 840, 2040, 7695, 3855},
        {LGelTar, "LGelTar", 0, 480, 2300, 255, "PBiyopsi"},
        {Lblbiyopsino, "Lblbiyopsino", 4680, 480, 2500, 255, "PBiyopsi"},
        {LAlınmayeri, "LAlınmayeri", 0, 840, 2300, 255, "PBiyopsi"},
        {LAlınmaşekli, "LAlınmaşekli", 0, 1200, 2300, 255, "PBiyopsi"},
        {LKliniktanı, "LKliniktanı", 0, 1560, 2300, 255, "PBiyopsi"},
        {LKlinikbulgu, "LKlinikbulgu", 0, 1920, 2300, 255, "PBiyopsi"},
        {LGönderendoktor, "LGönderendoktor", 0, 2280, 2300, 255, "PBiyopsi"},
        {LGönderenbölüm, "LGönderenbölüm", 0, 2640, 2300, 255, "PBiyopsi"},
        {PRapor, "PRapor", 840, 2040, 7695, 3855},
        {Lmakroskopikbulgu, "Lmakroskopikbulgu", 0, 0, 3000, 240, "PRapor"},
        {Lmikroskopikbulgu, "Lmikroskopikbulgu", 0, 960, 3000, 240, "PRapor"},
        {LPatolojiktanı, "LPatolojiktanı", 0, 1920, 3000, 240, "PRapor"},
        {LYorum, "LYorum", 0, 2880, 3000, 240, "PRapor"},
        {Frame1, "Frame1", 0, 0, 0, 0},
        {txtnumara, "txtnumara", 0, 0, 0, 0, "Frame1"},
        {Lstkn, "Lstkn", 0, 0, 0, 0, "Frame1"},
        {Lstönlist, "Lstönlist", 0, 0, 0, 0, "Frame1"},
        {lblsablonno, "lblsablonno", 0, 0, 0, 0, "Frame1"},
        {Yazı, "Yazı", 0, 0, 0, 0, "Frame1"},
    });
    // clang-format on
    Lstönlist->setSortingEnabled(true);
}

// Each entry ties a control to the record field it shows and saves, with its object name, its
// place and its parent. The field names must stay spelled exactly as they are, since they name the
// data's own fields. The six picture paths are appended from the kit's helper and live in the
// hidden Frame1.
std::vector<FieldBinding> frmpathology::bindingTable()
{
    // Texts are kept as typed.
    constexpr FieldRules asTyped{.trimOnSave = false};
    // Holds the same rule as asTyped; one is used for the text boxes, the other for the lookup
    // boxes. Entries that give no rule, such as the dates and the fee, take the defaults of
    // FieldRules.
    constexpr FieldRules text{.trimOnSave = false};
    // clang-format off
    std::vector<FieldBinding> table{
        {txtmakroskopi, "txtmakroskopi", "Makroscopi", {0, 240, 7575, 615, "PRapor"}, text},
        {txtmikroskopi, "txtmikroskopi", "Microscopi", {0, 1200, 7575, 615, "PRapor"}, text},
        {txttanı, "txttanı", "Diagnosis", {0, 2160, 7575, 615, "PRapor"}, text},
        {txtyorum, "txtyorum", "Yorum", {0, 3120, 7620, 615, "PRapor"}, text},
        {txtGelTar, "txtGelTar", "Biopsi Date", {2400, 480, 1335, 315, "PBiyopsi"}},
        {txtAlınmayeri, "txtAlınmayeri", "Alınma Yeri", {2400, 840, 4140, 315, "PBiyopsi"}, text},
        {txtAlınmaşekli, "txtAlınmaşekli", "Alınma Şekli", {2400, 1200, 4140, 315, "PBiyopsi"}, text},
        {txtKliniktanı, "txtKliniktanı", "klinik tanı", {2400, 1560, 4140, 315, "PBiyopsi"}, text},
        {txtKlinikbulgu, "txtKlinikbulgu", "klinik bulgu", {2400, 1920, 4140, 315, "PBiyopsi"}, text},
        {comgönderendoktor, "comgönderendoktor", "Referance", {2400, 2280, 2055, 315, "PBiyopsi"}, asTyped},
        {comgönderenbölüm, "comgönderenbölüm", "Corvane Center", {2400, 2640, 2055, 315, "PBiyopsi"}, asTyped},
        {comdoktor, "comdoktor", "Doctor", {5640, 40, 1815, 315, "Picture1"}, asTyped},
        {txtücret, "txtücret", "Fee", {5640, 465, 1215, 285, "Picture1"}},
        {txttarih, "txttarih", "Date", {600, 420, 1335, 300, "Picture1"}},
    };
    // clang-format on
    for (FieldBinding& paths : recordkit::pictureBindings({&txtp1, &txtp2, &txtp3, &txtp4, &txtp5, &txtp6}, "Frame1"))
        table.push_back(std::move(paths));
    return table;
}

void frmpathology::connectEvents()
{
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &frmpathology::tbToolBar_ButtonClick);
    // The signal's index is dropped because the handler asks selectedTab for the key. It also
    // fires when code changes the tab, so newRecordPrepared need not swap the pages itself.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    recordkit::connectFrameCommands(*this, recordkit::commonFrameItems, dlgCommonDialog,
                                    [this] { mnudöküm_Click(); }, u"Patoloji Raporu"_s);
    recordkit::connectEditMenu(*this);
    // Pairs each lookup box with the function that fills its list. The object is held by a raw
    // pointer, and the destructor deletes it ahead of the window's parts.
    lookups_ = new recordkit::LookupBoxes(*this, {{comdoktor, [this] { doktorlaridoldur(*this); }},
                                                  {comgönderendoktor, [this] { ListGönönderendok(); }},
                                                  {comgönderenbölüm, [this] { ListGönderenböl(); }}});
    connect(menuItem(u"mnuresim"_s), &QAction::triggered, this, &frmpathology::mnuresim_Click);
    connect(menuItem(u"smnuyeni"_s), &QAction::triggered, this, &frmpathology::smnuyeni_Click);
    connect(menuItem(u"smnuaç"_s), &QAction::triggered, this, &frmpathology::smnuaç_Click);
    // A scroll bar that is always there keeps the width for the text constant, so lines do not
    // wrap anew when the text outgrows the box.
    for (QPlainTextEdit* box : {txtmakroskopi, txtmikroskopi, txttanı, txtyorum})
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// --- Load and unload -----------------------------------------------------------------------------

void frmpathology::onLoad()
{
    RecordWindow::onLoad();
    // Menu pictures are decoration: if setting them fails, the window still loads.
    ignoringFailure([this] { menuikon(); });
    menuItem(u"mnulistedüzenle"_s)->setEnabled(false);
    // The time is taken once, here at load. Without an AM/PM marker in the pattern "hh" counts 24
    // hours, so two in the afternoon reads 14:00:00.
    lbltarih->setText(basic::Now().toString(basic::regionalSettings().shortDatePattern + u" hh:mm:ss"_s));
}

void frmpathology::onUnload()
{
    RecordWindow::onUnload();
    // The tab the window opens on next time (the examination window keeps its own tab there too).
    saveBranchSetting(branchsettings::specialTabLastShown,
                      selectedTab() == reportTab ? u"True"_s : u"False"_s);
}

void frmpathology::menuikon()
{
    recordkit::setMenuPictures(*this, menuPictureKeys);
}

QString frmpathology::selectedTab() const
{
    return recordkit::selectedTabKey(*TabStrip1);
}

// --- Commands ------------------------------------------------------------------------------------

void frmpathology::TabStrip1_Click()
{
    // Both pages are hidden before the chosen one is shown, since they occupy the same place. A
    // key that matches neither tab leaves both hidden.
    PBiyopsi->hide();
    PRapor->hide();
    if (selectedTab() == biopsyTab) {
        PBiyopsi->show();
        controls::focusShownPage(*TabStrip1, *txtGelTar);
    } else if (selectedTab() == reportTab) {
        PRapor->show();
        controls::focusShownPage(*TabStrip1, *txtmakroskopi);
    }
}

void frmpathology::tbToolBar_ButtonClick(const QString& key)
{
    recordkit::runToolbarRoute(*this, key, toolbarRoutes);
}

void frmpathology::mnuresim_Click()
{
    // The pictures go with the record's date from txttarih, not with the biopsy date in txtGelTar.
    openPictureSlots(*this, {txtp1, txtp2, txtp3, txtp4, txtp5, txtp6},
                     captionOfItem(menuItem(u"mnuresim"_s)->text()), txttarih->date());
}

void frmpathology::mnudöküm_Click()
{
    dumpCommand(u"dokum"_s, solmarj);
}

void frmpathology::smnuyeni_Click()
{
    // The title comes from the submenu mnuhastalıklar rather than from the item clicked, so
    // opening a new document and opening an existing one carry the same title.
    openEmptyDocument(this, captionOfItem(menuItem(u"mnuhastalıklar"_s)->text()) + u"..."_s,
                      diseaseDocumentsFolder());
}

void frmpathology::smnuaç_Click()
{
    openChosenDocument(this, captionOfItem(menuItem(u"mnuhastalıklar"_s)->text()) + u"..."_s,
                       diseaseDocumentsFolder());
}

void frmpathology::ListGönönderendok()
{
    fillLookupBox(*comgönderendoktor, rsReferance2, u"Referance"_s, false);
}

void frmpathology::ListGönderenböl()
{
    fillLookupBox(*comgönderenbölüm, rsCorvaneCenter, u"Corvane Center"_s, true);
}

// --- Kit hooks -----------------------------------------------------------------------------------

void frmpathology::beforeRecordWritten()
{
    // A referring doctor or department not yet listed joins its list, cut to the list's field.
    recordkit::addToLookupList(rsReferance2, u"Referance"_s, comgönderendoktor->currentText(), 40);
    // The two lists differ in length: a 45-character name is cut to 40 for the doctors but joins
    // the departments whole.
    recordkit::addToLookupList(rsCorvaneCenter, u"Corvane Center"_s, comgönderenbölüm->currentText(), 100);
}

void frmpathology::showBiopsyNumber()
{
    // The number itself sits in a hidden box, so this label is where the user sees it. Number 152
    // gives the caption followed by ": 152"; without a number a bare colon follows the caption.
    // numberShown calls this to keep the label in step.
    const QString number = txtnumara->text();
    Lblbiyopsino->setText(dilmetni(u"biyopsino"_s) + (number.isEmpty() ? u":"_s : u": "_s + number));
}

void frmpathology::numberShown()
{
    showBiopsyNumber();
}

void frmpathology::newRecordPrepared()
{
    // A new record starts with today as its biopsy date, which the user can change.
    txtGelTar->setDate(basic::Date());
    // Moves to the report tab when the window was last closed on it. Any other value, including
    // none saved yet, leaves the current tab as it is.
    if (branchSetting(branchsettings::specialTabLastShown) == u"True"_s && selectedTab() != reportTab)
        recordkit::selectTabByKey(*TabStrip1, reportTab);
}

void frmpathology::refreshAge()
{
    // The birth entry and the date to reckon to reach YHYaş through these two variables, not as
    // arguments, so both must be set right before the call. beforeBody sets them as well, with the
    // biopsy date, whereas the label on screen shows the age on the record's date.
    dogumbilgisi = mainwindowparts::cardBirth();
    hesaptarihi = basic::shortDateText(txttarih->date());
    // Without an age (no readable birth entry) the label keeps what it showed.
    if (const std::optional<QString> age = YHYaş())
        Lblyaş->setText(dilmetni(u"yas"_s) + u" : "_s + *age);
}

void frmpathology::visitListChanged()
{
    // There is nothing to dump without a visit, so the menu item and the toolbar button are
    // switched together.
    setCommandEnabled(u"mnudöküm"_s, u"dokum"_s, !visits().isEmpty());
}

void frmpathology::indexRowWritten(bool remains)
{
    // The main window's button shows from outside whether an index row still remains: "raporv" if
    // so, "rapor" if not.
    mainwindowparts::setExamButtonPicture(remains ? u"raporv"_s : u"rapor"_s);
}

void frmpathology::personTakingUp()
{
    // The lists are filled under separate guards, so a failure in one neither stops the other two
    // nor keeps the person from being taken up.
    ignoringFailure([this] { doktorlaridoldur(*this); });
    ignoringFailure([this] { ListGönönderendok(); });
    ignoringFailure([this] { ListGönderenböl(); });
}

// An empty result means that no age could be worked out. The callers treat it differently:
// refreshAge leaves its label alone, while beforeBody prints an empty age.
std::optional<QString> frmpathology::YHYaş()
{
    return wholeMonthsAge(QString());
}
