// The operation window: its parts, binding table and menus, load, and the rules it sets beside
// the record-window kit's.

#include "operations/frmoperation.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "editor/DocumentEditor.h"
#include "lang/dilmetni.h"
#include "media/MediaOpeners.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "recordkit/ExamWindowParts.h"
#include "recordkit/FrameCommands.h"
#include "recordkit/LookupBoxes.h"
#include "recordkit/LookupLists.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/MediaPaths.h"
#include "recordkit/RecordCommands.h"
#include "recordkit/RecordHeader.h"
#include "services/ListFillers.h"
#include "services/yashesapla.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using recordkit::FieldBinding;
using recordkit::FieldRules;

namespace {

// clang-format off
const recordkit::ToolbarButton toolbarButtons[] = {
    {"Exit", "exit"}, {"New", "new"}, {"Save", "save"}, {"Delete", "delete"}, {"sep1", nullptr},
    {"resim", "picture"}, {"film", "film"}, {"sep2", nullptr}, {"ameliyat dokumu", "dokum"},
    {"sep3", nullptr}, {"Help", "help"},
};
// Handed to buildToolbar beside the buttons. All eight pictures the buttons name are here, and
// picturev and filmv as well, though no button starts with them.
const char* const toolbarPictures[] = {"exit", "new", "save", "delete", "dokum", "picture", "picturev",
                                       "help", "film", "filmv"};
// Pairs a button key with a menu item, so that a click and the menu lead to the same command. The
// keys have to match toolbarButtons and the items operationMenus; each button that is not a
// separator has a row.
const recordkit::ToolbarRoute toolbarRoutes[] = {
    {"Exit", "mnuçık"}, {"New", "mnuyeni"}, {"Save", "mnukaydet"}, {"Delete", "mnusil"},
    {"resim", "mnuresim"}, {"film", "mnufilm"}, {"ameliyat dokumu", "mnuameliyatdökümü"},
    {"Help", "mnuyardım1"},
};
// Used by menuikon. Items without a row, such as mnuresim and mnufilm, get no picture from it.
const recordkit::MenuPicture menuPictureKeys[] = {
    {"mnuyeni", "new"}, {"mnukaydet", "save"}, {"mnusil", "delete"}, {"mnuyazıtipi", "font"},
    {"mnuyazıcıayarları", "yazay"}, {"mnuonizleme", "previve"}, {"mnuyazdır", "print"}, {"mnuçık", "exit"},
    {"mnugerial", "undo"}, {"mnukes", "cut"}, {"mnukopyala", "copy"}, {"mnuyapıştır", "paste"},
    {"mnuameliyatdökümü", "dokum"}, {"mnuyardım1", "help"},
};

using M = controls::MenuEntry;
// A row gives the kind, the name, the menu it belongs to and, for a few, a shortcut; a menu stands
// before its items. The names are the handles by which connectEvents, onLoad, toolbarRoutes and
// menuPictureKeys find the items, so a renamed item has to be renamed in all of these.
const controls::MenuEntry operationMenus[] = {
    {M::Menu, "mnudosya", nullptr},
    {M::Item, "mnuyeni", "mnudosya"},
    // Save on the key the examination and the other record windows give it.
    {M::Item, "mnukaydet", "mnudosya", "F3"},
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
    {M::Separator, "mnuçizgi6", "mnudüzen"},
    {M::Item, "mnulistedüzenle", "mnudüzen"},
    {M::Menu, "mnupencere", nullptr},
    {M::Item, "mnuameliyatdökümü", "mnupencere"},
    {M::Separator, "mnucizgi4", "mnupencere"},
    {M::Item, "mnuresim", "mnupencere"},
    {M::Item, "mnufilm", "mnupencere"},
    {M::Menu, "mnuyardım", nullptr},
    {M::Item, "mnuyardım1", "mnuyardım", "F1"},
    {M::Item, "mnuhakkında", "mnuyardım"},
};
// clang-format on

} // namespace

// Builds the window in order of dependence: toolbar, unbound controls, bound fields, lookup boxes,
// roles for the record-window kit, menus, and then the connections that look the menu items up.
frmoperation::frmoperation()
{
    setObjectName(u"frmoperation"_s);
    setWindowTitle(u"frmoperation"_s);
    // Any number of operations may fall on one day; taking up a person opens today's.
    setRecordKind({u"Operation"_s, &rsOperation, u"Op\\"_s, true, false, true, true});
    setSettingsPlace({10, u"frmoperation"_s, u"Op"_s});
    recordkit::buildToolbar(*body(), tbToolBar, imlToolbarIcons, toolbarButtons, toolbarPictures);
    // Comes before setBindings because the bound fields name Picture1, Picture2 and Frame1 as
    // their parents.
    placeControls();
    setBindings(bindingTable());

    // Works on txttarih, which gets its place from the binding table, so it cannot move above
    // setBindings.
    recordkit::setUpTopBand(*lblisim, *lblsablonno, *Picture1, {txttarih});
    // Pairs each combo box with the function that fills its list. The window owns this object and
    // deletes it in its destructor.
    lookups_ = new recordkit::LookupBoxes(*this, {{comdoktor, [this] { doktorlaridoldur(*this); }},
                                                  {comhastane, [this] { hastaneleridoldur(*this); }}});

    // Tells the kit which control plays which role. The pointers are taken as they are now, so the
    // controls have to exist already.
    Parts parts;
    parts.person = lblisim;
    parts.number = txtnumara;
    parts.date = txttarih;
    parts.visits = {Lstmuayeneler, Lstönlist, Lstkn};
    parts.toolbar = tbToolBar;
    parts.templateLabel = lblsablonno;
    parts.report = Yazı;
    parts.band = Picture1;
    parts.doctor = comdoktor;
    parts.fee = txtücret;
    // The six path boxes stand in the same order here, in bindingTable and in mnuresim_Click. Keep
    // the three alike, so that a position means the same picture in each.
    parts.pictures = {txtp1, txtp2, txtp3, txtp4, txtp5, txtp6};
    parts.film = txtmov;
    setParts(parts);
    setMenus(operationMenus);

    // The frame holds controls that serve as state, among them the record number, two lists and
    // the media paths. Hiding it hides them all at once.
    Frame1->hide();
    connectEvents();
    // At 96 dpi this is 648 by 460 pixels.
    resize(controls::twipsToPixels(QSize(9720, 6900)));
    // Follows the placement and the resize, so that it finds the window at its finished starting
    // size.
    recordLayout();
}

frmoperation::~frmoperation()
{
    // The lookup boxes stop watching before the window's parts go: a box losing the focus as it
    // is destroyed must not reach a window that is half gone.
    delete lookups_;
}

// Places the controls that are not tied to a record field; the bound ones bring their places in
// bindingTable. Positions are in twips and count from the named parent, which has to stand above
// its children: lblisim at 120, 45 inside Picture1, itself at 0, 600, appears at 120, 645 in the
// body. Rows with four zeros belong to the hidden Frame1 and need no place.
void frmoperation::placeControls()
{
    // clang-format off
    controls::placeControls(body(), {
        {Picture1, "Picture1", 0, 600, 9420, 800},
        {lblisim, "lblisim", 120, 45, 2715, 240, "Picture1"},
        {lbltarih, "lbltarih", 3000, 0, 1770, 195, "Picture1"},
        {Lblyaş, "Lblyaş", 3000, 240, 1770, 195, "Picture1"},
        {LTarih, "LTarih", 240, 480, 480, 255, "Picture1"},
        {Ldoktor, "Ldoktor", 4830, 45, 690, 255, "Picture1"},
        {LÜcret, "LÜcret", 4830, 465, 690, 255, "Picture1"},
        {Lstmuayeneler, "Lstmuayeneler", 7800, 0, 1455, 645, "Picture1"},
        {Picture2, "Picture2", 0, 1440, 9420, 4980},
        {LAsistan, "LAsistan", 960, 0, 1935, 240, "Picture2"},
        {LAnastezist, "LAnastezist", 3600, 0, 1935, 240, "Picture2"},
        {LHemşire, "LHemşire", 6120, 0, 1935, 240, "Picture2"},
        {LHastane, "LHastane", 120, 1080, 1500, 255, "Picture2"},
        {Löntanı, "Löntanı", 120, 1440, 1500, 240, "Picture2"},
        {Lanastezişekli, "Lanastezişekli", 120, 1680, 1500, 240, "Picture2"},
        {LAmeliyat, "LAmeliyat", 120, 1920, 1500, 240, "Picture2"},
        {Lameliyatnotu, "Lameliyatnotu", 120, 2400, 1500, 240, "Picture2"},
        {lteshis, "lteshis", 120, 3220, 1500, 240, "Picture2"},
        {LHPTanı, "LHPTanı", 120, 3720, 1500, 480, "Picture2"},
        {Lkomplikasyon, "Lkomplikasyon", 120, 4200, 1500, 240, "Picture2"},
        {Frame1, "Frame1", 0, 0, 0, 0, "Picture2"},
        {txtnumara, "txtnumara", 0, 0, 0, 0, "Frame1"},
        {Lstkn, "Lstkn", 0, 0, 0, 0, "Frame1"},
        {Lstönlist, "Lstönlist", 0, 0, 0, 0, "Frame1"},
        {lblsablonno, "lblsablonno", 0, 0, 0, 0, "Frame1"},
        {Yazı, "Yazı", 0, 0, 0, 0, "Frame1"},
    });
    // clang-format on
    Lstönlist->setSortingEnabled(true);
    // This caption's box is 480 twips high against the 240 of most captions around it, so a long
    // text can run on to a second line.
    LHPTanı->setWordWrap(true);
}

// Ties each control to a field of the record, with its place and, where given, its rules for
// saving. The third entry is the field's name and has to match it letter for letter, including
// spellings such as anes'thetist1.
std::vector<FieldBinding> frmoperation::bindingTable()
{
    // The doctor and the hospital are kept as typed, cut to their fields.
    constexpr FieldRules team{};
    // With trimOnSave off, blanks typed at either end are kept when the record is saved. team
    // above names the default rules.
    constexpr FieldRules asTyped{.trimOnSave = false};
    // Holds the same value as asTyped but is a constant of its own, so the hospital's rule can
    // change without touching the doctor's.
    constexpr FieldRules hospital{.trimOnSave = false};
    // clang-format off
    std::vector<FieldBinding> table{
        {txtasistan1, "txtasistan1", "Assistant1", {960, 240, 1935, 240, "Picture2"}, team},
        {Txtasistan2, "Txtasistan2", "Assistant2", {960, 480, 1935, 240, "Picture2"}, team},
        {txtasistan3, "txtasistan3", "Assistant3", {960, 720, 1935, 240, "Picture2"}, team},
        {txtanastezi1, "txtanastezi1", "anes'thetist1", {3600, 240, 1935, 240, "Picture2"}, team},
        {txtanastezi2, "txtanastezi2", "anes'thetist2", {3600, 480, 1935, 240, "Picture2"}, team},
        {txtHemşire1, "txtHemşire1", "Nurse1", {6120, 240, 1935, 240, "Picture2"}, team},
        {txtHemşire2, "txtHemşire2", "Nurse2", {6120, 480, 1935, 240, "Picture2"}, team},
        {txtHemşire3, "txtHemşire3", "Nurse3", {6120, 720, 1935, 240, "Picture2"}, team},
        {comhastane, "comhastane", "Hospital", {1680, 1080, 4935, 315, "Picture2"}, hospital},
        {txtöntanı, "txtöntanı", "Prodiagnosis", {1680, 1380, 7260, 280, "Picture2"}},
        {txtanastezişekli, "txtanastezişekli", "Anesthetize", {1680, 1680, 7260, 280, "Picture2"}},
        {txtameliyat, "txtameliyat", "Operation", {1680, 1980, 7260, 480, "Picture2"}},
        {txtameliyatnotu, "txtameliyatnotu", "OpNot", {1680, 2450, 7260, 765, "Picture2"}},
        {txttanı, "txttanı", "Diagnosis", {1680, 3220, 7260, 480, "Picture2"}},
        {txtHPtanı, "txtHPtanı", "HP Diagnosis", {1680, 3720, 7260, 480, "Picture2"}},
        {txtkomplikasyon, "txtkomplikasyon", "Complication", {1680, 4180, 7260, 480, "Picture2"}},
        {comdoktor, "comdoktor", "Doctor", {5520, 40, 1815, 315, "Picture1"}, asTyped},
        {txtücret, "txtücret", "Fee", {5520, 450, 1215, 285, "Picture1"}},
        {txttarih, "txttarih", "Date", {720, 420, 1335, 300, "Picture1"}},
    };
    // clang-format on
    for (FieldBinding& paths : recordkit::mediaPathBindings({&txtp1, &txtp2, &txtp3, &txtp4, &txtp5, &txtp6}, txtmov,
                                                            "Frame1"))
        table.push_back(std::move(paths));
    // The table now holds the nineteen visible fields followed by the media paths, which name
    // Frame1 as their parent and so belong to the record without being seen.
    return table;
}

void frmoperation::connectEvents()
{
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &frmoperation::tbToolBar_ButtonClick);
    recordkit::FrameItems frame = recordkit::commonFrameItems;
    // Starts from the kit's common item names and replaces one, because the dump item has a name
    // of its own in this window.
    frame.dump = "mnuameliyatdökümü";
    recordkit::connectFrameCommands(*this, frame, dlgCommonDialog, [this] { mnuameliyatdökümü_Click(); },
                                    u"Ameliyat"_s);
    recordkit::connectEditMenu(*this);
    connect(menuItem(u"mnulistedüzenle"_s), &QAction::triggered, this, &frmoperation::mnulistedüzenle_Click);
    connect(menuItem(u"mnuresim"_s), &QAction::triggered, this, &frmoperation::mnuresim_Click);
    connect(menuItem(u"mnufilm"_s), &QAction::triggered, this, [this] { openFilmPlayer(*this, *txtmov); });
    // A bar that is always there keeps the text width constant, so lines do not wrap anew when the
    // text outgrows its box.
    for (QPlainTextEdit* box : {txtameliyat, txtameliyatnotu, txttanı, txtHPtanı})
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// --- Load ----------------------------------------------------------------------------------------

void frmoperation::onLoad()
{
    // The base load comes first, so that the lines below have the last word on this window's
    // command states.
    RecordWindow::onLoad();
    // Missing pictures leave the menus usable, so a failure here does not stop the load.
    ignoringFailure([this] { menuikon(); });
    // The date follows the regional short pattern, while the time is fixed to two-digit 24-hour
    // form: seven in the evening reads 19:00:00. It is the moment of loading and not the
    // operation's date.
    lbltarih->setText(basic::Now().toString(basic::regionalSettings().shortDatePattern + u"   hh:mm:ss"_s));
    // Off until visitListChanged finds at least one operation for the person.
    setCommandEnabled(u"mnuameliyatdökümü"_s, u"ameliyat dokumu"_s, false);
    menuItem(u"mnulistedüzenle"_s)->setEnabled(false);
}

void frmoperation::menuikon()
{
    recordkit::setMenuPictures(*this, menuPictureKeys);
}

// --- Commands ------------------------------------------------------------------------------------

void frmoperation::tbToolBar_ButtonClick(const QString& key)
{
    // A key is resolved through toolbarRoutes, so a new button needs a row there as well as in
    // toolbarButtons.
    recordkit::runToolbarRoute(*this, key, toolbarRoutes);
}

void frmoperation::mnulistedüzenle_Click()
{
    // Passed on because the lookup boxes, and not the window, hold the pairing of a combo box with
    // its list.
    lookups_->editList();
}

void frmoperation::mnuresim_Click()
{
    // The caption is taken from the menu item, so it follows the text the menu shows. The date is
    // that of the operation on screen, not today's.
    openPictureSlots(*this, {txtp1, txtp2, txtp3, txtp4, txtp5, txtp6},
                     captionOfItem(menuItem(u"mnuresim"_s)->text()), txttarih->date());
}

// Handed to connectFrameCommands as the action of the dump item. visitListChanged keeps the
// command off while the person has no operation.
void frmoperation::mnuameliyatdökümü_Click()
{
    dumpCommand(u"ameliyatdokumu"_s, solmarj);
}

// --- Kit hooks -----------------------------------------------------------------------------------

void frmoperation::beforeRecordWritten()
{
    // A hospital not yet listed joins the hospital list, under the first 100 characters.
    recordkit::addToLookupList(rsHospitals, u"Hospital"_s, comhastane->currentText(), 100);
}

void frmoperation::refreshAge()
{
    // yashesapla takes no arguments, so the birth and the reckoning date have to be set before it
    // is called. The age is reckoned to the operation's date: for someone born in 1950 and
    // operated on in 1990 it is about 40, whatever the year is now.
    dogumbilgisi = mainwindowparts::cardBirth();
    hesaptarihi = basic::shortDateText(txttarih->date());
    Lblyaş->setText(dilmetni(u"yasi"_s) + u" : "_s + yashesapla());
}

void frmoperation::visitListChanged()
{
    // Menu item and toolbar button are named together, so the two cannot differ. An empty list
    // leaves nothing to dump and switches both off.
    setCommandEnabled(u"mnuameliyatdökümü"_s, u"ameliyat dokumu"_s, !visits().isEmpty());
}

void frmoperation::indexRowWritten(bool remains)
{
    // Decided by remains alone: true shows operationv on the module's button, and a later call
    // with false puts the plain picture back.
    examwindowparts::setModuleButtonPicture(u"operation"_s, remains ? u"operationv"_s : u"operation"_s);
}

void frmoperation::personTakingUp()
{
    // Each list is filled under a guard of its own, so if the doctors cannot be read the hospitals
    // are still filled and the person is still taken up.
    ignoringFailure([this] { doktorlaridoldur(*this); });
    ignoringFailure([this] { hastaneleridoldur(*this); });
}
