// The radiology report window: its parts, binding table and menus, load and unload, and the
// rules it sets beside the record-window kit's.

#include "radiology/FrmRad.h"

#include "core/DatabaseHandles.h"
#include "core/DocumentSnapshot.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "editor/EditorSettingsRecord.h"
#include "editor/TextFormatting.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Windows.h"
#include "print/ReportPage.h"
#include "recordkit/FeeEntry.h"
#include "recordkit/FrameCommands.h"
#include "recordkit/LookupLists.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/RecordCommands.h"
#include "services/ListFillers.h"
#include "services/yashesapla.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;
using recordkit::FieldBinding;
using recordkit::FieldRules;

namespace {

// Twips, given to rtfText as its right margin by textayarlari. The value is fixed, so a wider or
// narrower window shows more or less of the page but breaks the lines at the same words.
constexpr int wrapWidth = 9300;
// The printout's own margin, local to its pages: the program's `solmarj` is left as it is.
constexpr int printMargin = 1150;
// Where the body of a page of the text alone starts.
constexpr double textOnlyTop = 1150;
// The space between the report's last line and the signature.
constexpr double signatureSpace = 400;
// Top of both the date list and the report, in twips. It must stay below the strip above them:
// Picture1 starts at 1155 and is 855 high, so it ends at 2010, which leaves a gap of 30.
constexpr int editorTop = 2040;

// clang-format off
const recordkit::ToolbarButton recordButtons[] = {
    {"Exit", "exit"}, {"sep1", nullptr}, {"New", "new"}, {"Save", "save"}, {"Delete", "delete"},
    {"sep2", nullptr}, {"Print", "print"}, {"dokum", "dokum"}, {"sep3", nullptr}, {"resim", "picture"},
    {"film", "film"},
};
// Besides a picture for each button above, the list holds picturev and filmv, which recordButtons
// does not name.
const char* const recordPictures[] = {"exit", "new", "save", "delete", "print", "dokum", "picture", "picturev",
                                      "film", "filmv"};
// The record toolbar's buttons run the Click of these menu items.
const recordkit::ToolbarRoute recordRoutes[] = {
    {"Exit", "mnuçık"}, {"New", "mnuyeni"}, {"Save", "mnukaydet"}, {"Delete", "mnusil1"},
    {"Print", "mnuyazdır"}, {"dokum", "mnudöküm"}, {"resim", "mnuresim"}, {"film", "mnufilm"},
};
// The edit toolbar: a button's key and the menu item it runs; no item makes a separator.
const recordkit::ToolbarRoute editRoutes[] = {
    {"", nullptr}, {"Undo", "mnugerial"}, {"Cut", "mnukes"}, {"Copy", "mnukopyala"}, {"Paste", "mnuyapıştır"},
    {"Delete", "mnusil"}, {"", nullptr}, {"Find", "mnubul"},
};
// The pictures of the menu items, from the main window's menu pictures.
const recordkit::MenuPicture menuPictureKeys[] = {
    {"mnuyeni", "new"}, {"mnukaydet", "save"}, {"mnusil1", "delete"}, {"mnuaç", "open"},
    {"mnukaydet1", "save"}, {"mnuyazıcıayarları", "yazay"}, {"mnuonizleme", "previve"}, {"mnuyazdır", "print"},
    {"mnumektup", "leter"}, {"mnuemail", "email"}, {"mnuçık", "exit"}, {"mnugerial", "undo"},
    {"mnukes", "cut"}, {"mnukopyala", "copy"}, {"mnuyapıştır", "paste"}, {"mnusil", "delete"},
    {"mnubul", "find"}, {"mnuyazıtipi", "font"}, {"mnuyardım1", "help"},
};

using M = controls::MenuEntry;
// An entry's third value names its parent menu, and each parent stands before its own items. The
// names are also the keys by which routes, pictures and menuItem() find an item, so a rename here
// has to be made in those tables and calls too.
const controls::MenuEntry radMenus[] = {
    {M::Menu, "mnudosya", nullptr},
    {M::Item, "mnuyeni", "mnudosya"},
    {M::Item, "mnukaydet", "mnudosya"},
    {M::Item, "mnusil1", "mnudosya"},
    {M::Separator, "cizgi1", "mnudosya"},
    {M::Menu, "mnuornek", "mnudosya"},
    {M::Item, "mnuaç", "mnuornek"},
    {M::Item, "mnukaydet1", "mnuornek"},
    {M::Item, "mnuyazitipi1", "mnudosya"},
    {M::Item, "mnuyazıcıayarları", "mnudosya"},
    {M::Item, "mnuşablon", "mnudosya"},
    {M::Item, "mnuonizleme", "mnudosya"},
    {M::Item, "mnuyazdır", "mnudosya"},
    {M::Separator, "cizgi2", "mnudosya"},
    {M::Item, "mnumektup", "mnudosya"},
    {M::Item, "mnuemail", "mnudosya"},
    {M::Separator, "cizgi3", "mnudosya"},
    {M::Item, "mnuçık", "mnudosya"},
    {M::Menu, "mnudüzen", nullptr},
    {M::Item, "mnugerial", "mnudüzen"},
    {M::Separator, "cizgi4", "mnudüzen"},
    {M::Item, "mnukes", "mnudüzen"},
    {M::Item, "mnukopyala", "mnudüzen"},
    {M::Item, "mnuyapıştır", "mnudüzen"},
    {M::Item, "mnusil", "mnudüzen"},
    {M::Item, "mnutümünüseç", "mnudüzen"},
    {M::Separator, "cizgi5", "mnudüzen"},
    {M::Item, "mnubul", "mnudüzen"},
    {M::Item, "mnusonrakinibul", "mnudüzen", "F3"},
    {M::Menu, "mnubiçim", nullptr},
    {M::Item, "mnuyazıtipi", "mnubiçim"},
    {M::Menu, "mnupencere", nullptr},
    {M::Item, "mnudöküm", "mnupencere"},
    {M::Item, "mnuresim", "mnupencere"},
    {M::Item, "mnufilm", "mnupencere"},
    {M::Menu, "mnuyardım", nullptr},
    {M::Item, "mnuyardım1", "mnuyardım", "F1"},
    {M::Item, "mnuhakkında", "mnuyardım"},
};
// clang-format on

// Items enabled while the report holds text (and the window is enabled).
const char* const textItems[] = {"mnubul", "mnukaydet1", "mnuyazdır", "mnutümünüseç", "mnuonizleme"};

} // namespace

// The order of the steps matters. placeControls comes first because the editing strip is built in
// Picture1 and the bindings place their controls in Picture2 and Frame1. The parts are filled in
// once the bound controls are in place, and connectEvents runs after setMenus because it looks
// menu items up by name.
FrmRad::FrmRad()
{
    setObjectName(u"FrmRad"_s);
    setWindowTitle(u"FrmRad"_s);
    // Several reports of one person may fall on one day: a new report dated on a day that has
    // one stays a new report. Taking up a person loads none.
    setRecordKind({.table = u"Physical Exam"_s,
                   .recordset = &rsPhysicalExam,
                   .prefix = u"\\"_s,
                   .oneRecordPerDay = false,
                   .opensTodaysRecord = false,
                   .dateLeaveShowsDaysRecord = false});
    setSettingsPlace({9, u"FrmRad"_s, std::nullopt});
    recordkit::buildToolbar(*body(), tbToolbar2, imlToolbarIcons, recordButtons, recordPictures);
    tbToolbar2->setObjectName(u"tbToolbar2"_s);
    placeControls();
    buildEditingStrip();
    setBindings(bindingTable());

    txttarih->setDisplayFormat(basic::regionalSettings().shortDatePattern);
    txttarih->setCalendarPopup(true);
    // The box takes any typed name, but NoInsert keeps Qt from adding it to the list on Enter. The
    // eventFilter adds it through addTypedItem when the box loses the focus.
    comdoktor->setEditable(true);
    comdoktor->setInsertPolicy(QComboBox::NoInsert);
    new controls::ComboTypeAhead(comdoktor);
    QFont nameFont = lblisim->font();
    nameFont.setBold(true);
    lblisim->setFont(nameFont);
    // A QLabel guesses the format by default, so a name holding something like markup would be
    // drawn as rich text. Plain text shows it character for character.
    lblisim->setTextFormat(Qt::PlainText);
    lblsablonno->setText(u"0"_s);
    Picture2->setFrameShape(QFrame::StyledPanel);
    Picture2->setAutoFillBackground(true);

    Parts parts;
    parts.person = lblisim;
    parts.number = txtnumara;
    parts.date = txttarih;
    parts.visits = {Lsttarihler, Lstönlist, Lstkn};
    parts.toolbar = tbToolbar2;
    parts.templateLabel = lblsablonno;
    parts.report = Yazı;
    parts.document = rtfText;
    parts.band = Picture2;
    parts.doctor = comdoktor;
    parts.fee = txtücret;
    // Kept in the order of the columns Picture1 to Picture6 that bindingTable gives these boxes.
    parts.pictures = {txtp1, txtp2, txtp3, txtp4, txtp5, txtp6};
    parts.film = txtmov;
    // The item that deletes the record. The similarly named mnusil deletes text in the editor.
    parts.deleteItem = u"mnusil1"_s;
    setParts(parts);
    setMenus(menuEntries());

    // Hiding the frame hides its children too. They still work as stores for values that are not
    // shown in the window itself: the record number, the sample's name, the picture paths and the
    // film.
    Frame1->hide();
    connectEvents();
    // In twips, 15 to a pixel at 96 dpi: 9720 x 6900 gives 648 x 460 pixels. onLoad passes the
    // same size to editorrecord::apply, so change the two together.
    resize(controls::twipsToPixels(QSize(9720, 6900)));
}

FrmRad::~FrmRad() = default;

// Positions are twips inside the parent named last, or inside the window's body when none is
// named, and a parent is listed before its children. For example, Picture2 starts at 420 and is
// 735 high, so Picture1 follows it at 1155. The bound controls, rtfText among them, get their
// places from bindingTable instead.
void FrmRad::placeControls()
{
    // clang-format off
    controls::placeControls(body(), {
        {Picture2, "Picture2", 0, 420, 9600, 735},
        {lblisim, "lblisim", 120, 60, 4200, 285, "Picture2"},
        {Lblyaş, "Lblyaş", 120, 390, 2800, 255, "Picture2"},
        {LTarih, "LTarih", 4440, 60, 600, 255, "Picture2"},
        {lbltarih, "lbltarih", 6720, 60, 2760, 255, "Picture2"},
        {Ldoktor, "Ldoktor", 4440, 390, 600, 255, "Picture2"},
        {LÜcret, "LÜcret", 7320, 390, 600, 255, "Picture2"},
        {Picture1, "Picture1", 0, 1155, 9600, 855},
        {picyazıtipi, "picyazıtipi", 6300, 435, 3285, 360, "Picture1"},
        // The size box shows a size of two decimals ("8.25") whole beside its arrow.
        {ComFontName, "ComFontName", 0, 0, 1815, 315, "picyazıtipi"},
        {ComFontSize, "ComFontSize", 1920, 15, 735, 315, "picyazıtipi"},
        {cbrenk, "cbrenk", 2760, 0, 350, 330, "picyazıtipi"},
        {PicRenk, "PicRenk", 2840, 240, 160, 25, "picyazıtipi"},
        {Lsttarihler, "Lsttarihler", 0, editorTop, 1500, 4000},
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

// Stacks two bars inside Picture1, which is 855 twips high: the edit bar from 0 to 390 and the
// style bar from 420 to 810. Both draw on imlIcons, so its pictures are added before either bar is
// built.
void FrmRad::buildEditingStrip()
{
    imlIcons = new controls::ImageList(this);
    imlIcons->setObjectName(u"imlIcons"_s);
    formatting::addButtonPictures(*imlIcons);
    tbToolbar1 = new controls::Toolbar(Picture1);
    tbToolbar1->setObjectName(u"tbToolbar1"_s);
    tbToolbar1->setImageList(imlIcons);
    // The key given to a button here is the one ButtonClick later hands to runToolbarRoute, which
    // searches this same table, so buttons and commands cannot drift apart.
    for (const auto& [key, item] : editRoutes) {
        if (!item)
            tbToolbar1->AddButton(QString(), controls::ButtonStyle::Separator);
        else
            tbToolbar1->AddButton(QString::fromUtf8(key), controls::ButtonStyle::Default, QString::fromUtf8(key));
    }
    tbToolbar1->setGeometry(controls::twipsToPixels(0, 0, 3945, 390));
    tbToolBar = formatting::buildStyleBar(Picture1, imlIcons);
    tbToolBar->setGeometry(controls::twipsToPixels(0, 420, 2610, 390));
    // At the start there is no text, no selection and nothing to undo. rtfText_Change later
    // switches Undo and Find, and rtfText_SelChange switches Cut, Copy and Delete. Paste depends
    // on none of these and is left on.
    for (const char* key : {"Undo", "Cut", "Copy", "Delete", "Find"})
        tbToolbar1->setButtonEnabled(QString::fromUtf8(key), false);
}

// Ties each control to its column in the record. The report is stored twice from the one editor:
// with its formatting in Physical Exam3 and as plain text in Physical Exam4, so rtfText has two
// rows with the same place.
std::vector<FieldBinding> FrmRad::bindingTable()
{
    FieldBinding sample(lblornek, "lblornek", "Physical Exam2", {0, 0, 0, 0, "Frame1"});
    // A null or blank column does not clear the name: sampleName_ keeps its value and the label
    // shows it again. With "A" in sampleName_, loading null leaves "A" on the label, while loading
    // "B" replaces it. Whoever needs an empty name must call setSampleName first.
    sample.load = [this](const dao::Value& value) {
        if (!value.isNull() && !basic::Trim(value.toString()).isEmpty())
            sampleName_ = value.toString();
        lblornek->setText(sampleName_);
    };
    sample.save = [this] { return dao::Value(basic::Trim(lblornek->text())); };
    // Answers true whatever the label holds, so a check that asks this hook does not take a
    // sample's name for entered content.
    sample.blank = [] { return true; };
    constexpr FieldRules path{.trimOnSave = true};
    // clang-format off
    std::vector<FieldBinding> table{
        {txttarih, "txttarih", "Date", {5100, 30, 1500, 315, "Picture2"}},
        {comdoktor, "comdoktor", "Doctor", {5100, 360, 2100, 315, "Picture2"}},
        {txtücret, "txtücret", "Fee", {7980, 360, 1000, 315, "Picture2"}},
        sample,
        {rtfText, "rtfText", "Physical Exam3", {1560, editorTop, 8040, 4000}},
        {rtfText, "rtfText", "Physical Exam4", {1560, editorTop, 8040, 4000},
         {.plainText = true}},
        {txtp1, "txtp1", "Picture1", {0, 0, 0, 0, "Frame1"}, path},
        {txtp2, "txtp2", "Picture2", {0, 0, 0, 0, "Frame1"}, path},
        {txtp3, "txtp3", "Picture3", {0, 0, 0, 0, "Frame1"}, path},
        {txtp4, "txtp4", "Picture4", {0, 0, 0, 0, "Frame1"}, path},
        {txtp5, "txtp5", "Picture5", {0, 0, 0, 0, "Frame1"}, path},
        {txtp6, "txtp6", "Picture6", {0, 0, 0, 0, "Frame1"}, path},
        {txtmov, "txtmov", "Mov", {0, 0, 0, 0, "Frame1"}, path},
    };
    // clang-format on
    return table;
}

// The span points into radMenus, which lives as long as the program, so it stays valid after the
// call.
std::span<const controls::MenuEntry> FrmRad::menuEntries()
{
    return radMenus;
}

// Needs the menus and controls to exist already. Three kinds of wiring meet here: signals of the
// editor and toolbars, menu items with handlers of this class, and the shared frame commands.
// Controls whose focus or keys matter get this window as their event filter.
void FrmRad::connectEvents()
{
    formatting::connectControls(this, formattingControls());
    ComFontName->lineEdit()->installEventFilter(this);
    connect(rtfText, &richtext::RichTextBox::Change, this, &FrmRad::rtfText_Change);
    connect(rtfText, &richtext::RichTextBox::SelChange, this, &FrmRad::rtfText_SelChange);
    rtfText->installEventFilter(this);
    connect(tbToolbar1, &controls::Toolbar::ButtonClick, this, &FrmRad::tbToolbar1_ButtonClick);
    connect(tbToolbar2, &controls::Toolbar::ButtonClick, this, &FrmRad::tbToolbar2_ButtonClick);
    // Only the commands this class handles itself. Each name must match an entry of radMenus
    // exactly, Turkish letters included.
    const struct {
        const char* item;
        void (FrmRad::*handler)();
    } commands[] = {
        {"mnuaç", &FrmRad::mnuaç_Click},
        {"mnukaydet1", &FrmRad::mnukaydet1_Click},
        {"mnugerial", &FrmRad::mnugerial_Click},
        {"mnukes", &FrmRad::mnukes_Click},
        {"mnukopyala", &FrmRad::mnukopyala_Click},
        {"mnuyapıştır", &FrmRad::mnuyapıştır_Click},
        {"mnusil", &FrmRad::mnusil_Click},
        {"mnutümünüseç", &FrmRad::mnutümünüseç_Click},
        {"mnubul", &FrmRad::mnubul_Click},
        {"mnusonrakinibul", &FrmRad::mnusonrakinibul_Click},
        {"mnuyazıtipi", &FrmRad::mnuyazıtipi_Click},
        {"mnuresim", &FrmRad::mnuresim_Click},
        {"mnufilm", &FrmRad::mnufilm_Click},
        {"mnumektup", &FrmRad::mnumektup_Click},
        {"mnuemail", &FrmRad::mnuemail_Click},
    };
    for (const auto& command : commands)
        connect(menuItem(QString::fromUtf8(command.item)), &QAction::triggered, this, command.handler);
    // A copy, so the change of the font item stays within this window. Note the spelling:
    // mnuyazitipi1 in the file menu goes through the frame commands, while mnuyazıtipi in the
    // format menu has its own handler in the table above.
    recordkit::FrameItems frame = recordkit::commonFrameItems;
    frame.font = "mnuyazitipi1";
    recordkit::connectFrameCommands(*this, frame, dlgCommonDialog, [this] { mnudöküm_Click(); }, u"yazi"_s);
    // This class's eventFilter has no branch for the fee box; its events pass straight on to
    // RecordWindow::eventFilter.
    txtücret->installEventFilter(this);
    comdoktor->installEventFilter(this);
}

// Builds the set of pointers anew at each call and owns nothing. The values are positional, so
// their order must follow the members of formatting::Controls.
formatting::Controls FrmRad::formattingControls()
{
    return {rtfText, tbToolBar, ComFontName, ComFontSize, cbrenk, PicRenk, imlIcons, &dlgCommonDialog};
}

// --- Load and unload ---------------------------------------------------------------------------

void FrmRad::onLoad()
{
    // The editor record first; record 9, under this window's name, overrides its template,
    // font and signature.
    ignoringFailure([this] { editorrecord::apply(*this, *rtfText, *lblsablonno, QSize(9720, 6900)); });
    // Comes before the captions below, which copy the texts that mnukaydet and mnusil have by
    // then.
    RecordWindow::onLoad();
    ignoringFailure([this] {
        menuItem(u"mnukaydet1"_s)->setText(menuItem(u"mnukaydet"_s)->text() + u"..."_s);
        menuItem(u"mnusil1"_s)->setText(menuItem(u"mnusil"_s)->text());
        menuItem(u"mnuyazitipi1"_s)->setText(dilmetni(u"yazitipi"_s));
    });
    ignoringFailure([this] { menuikon(); });
    // Runs before the baseline is cleared and the record commands are switched off, so the window
    // starts with an empty baseline, which rtfText_Change reads as "the editor has not had the
    // focus yet".
    YazıNormaller();
    textayarlari();
    lbltarih->setText(basic::Now().toString(basic::regionalSettings().shortDatePattern + u" hh:mm:ss"_s));
    undoBaseline_.clear();
    // Each call names a menu item and its toolbar button, so that the two ways to one command go
    // off together.
    setCommandEnabled(u"mnusil1"_s, u"Delete"_s, false);
    setCommandEnabled(u"mnudöküm"_s, u"dokum"_s, false);
    setCommandEnabled(u"mnukaydet"_s, u"Save"_s, false);
    // Opened from the report search for a chosen report: no sample is offered, and the search
    // stays open under this window. Opened otherwise, a hidden search is not left loaded.
    if (QWidget* search = ui::Windows::instance().findByClassName(u"frmsearchrad"_s)) {
        // Leaves onLoad altogether, so a step needed in both cases has to stand above this block.
        if (search->isVisible())
            return;
        ui::unload(search);
    }
    // Last, once the editor is set up. If it leaves text in the report, personTakingUp keeps that
    // text for the person being opened.
    ornekac();
}

void FrmRad::onUnload()
{
    // Written while the window's controls still hold their state, before the base class unloads. A
    // failure here does not stop the unloading.
    ignoringFailure([this] { editorrecord::write(*this, *rtfText, *lblsablonno, u"FrmRad"_s); });
    RecordWindow::onUnload();
}

void FrmRad::menuikon()
{
    recordkit::setMenuPictures(*this, menuPictureKeys);
}

void FrmRad::textayarlari()
{
    rtfText->SetRightMargin(wrapWidth);
}

void FrmRad::YazıNormaller()
{
    formatting::fillFontLists(formattingControls());
    // These items start off because the report is empty and nothing is selected. The two handlers
    // that follow the text turn the editing ones on again as text or a selection appears.
    for (const char* item : {"mnuyeni", "mnukaydet", "mnukaydet1", "mnugerial", "mnukes", "mnukopyala", "mnusil",
                             "mnubul", "mnusonrakinibul", "mnutümünüseç"})
        menuItem(QString::fromUtf8(item))->setEnabled(false);
    tbToolbar1->setButtonEnabled(u"Undo"_s, false);
    // These indents serve the screen only; pageOptions sets bodyAtMargin so that the printout does
    // without them.
    rtfText->SetSelIndent(200);
    rtfText->SetSelRightIndent(1000);
}

void FrmRad::afterResize()
{
    // The report fills the window below the strip and right of the date list; its lines keep
    // wrapping at the same place.
    const QRect area = body()->rect();
    // Left and top are read back from the present geometry, so only the size changes. The max
    // keeps a small window from giving a negative size: with the editor's top at 136 pixels and a
    // body 100 high, the height is 0 and not -36.
    const QRect editor = rtfText->geometry();
    rtfText->setGeometry(editor.left(), editor.top(), std::max(0, area.width() - editor.left()),
                         std::max(0, area.height() - editor.top()));
    const QRect list = Lsttarihler->geometry();
    Lsttarihler->setGeometry(list.left(), editor.top(), list.width(), std::max(0, area.height() - editor.top()));
    textayarlari();
}

ReportPageOptions FrmRad::pageOptions() const
{
    // Starts from the defaults of ReportPageOptions; only the fields set here differ for this
    // window.
    ReportPageOptions options;
    options.margin = printMargin;
    options.blankLinesBeforeBody = false;
    options.signatureGap = signatureSpace;
    options.textOnlyTop = textOnlyTop;
    // The report's lines from the margin, not at the indents the editor shows them with.
    options.bodyAtMargin = true;
    return options;
}

// Gives the current day and not the date in txttarih, so an older report opened again yields
// today.
QDate FrmRad::reportDate() const
{
    return basic::Date();
}

// --- Kit hooks ---------------------------------------------------------------------------------

QString& FrmRad::snapshotStore()
{
    // Returned by reference, so the caller can replace the stored text as well as read it.
    return eskimetin;
}

bool FrmRad::newAllowed() const
{
    // Only the text counts: a fee, a doctor or a picture path without report text does not allow a
    // new record.
    return rtfText->TextLength() > 0;
}

bool FrmRad::outputAllowed() const
{
    return rtfText->TextLength() > 0;
}

// Appends the sample's name in quotes after three spaces, so a name A adds 'A' to the question.
// With no name the quotes stand empty.
QString FrmRad::deleteQuestionTail() const
{
    return u"   '"_s + lblornek->text() + u"'"_s;
}

// Sets the member and the label together. If only the label changed, the next load of a null
// column would bring the old name back from sampleName_.
void FrmRad::setSampleName(const QString& name)
{
    sampleName_ = name;
    lblornek->setText(name);
}

void FrmRad::newRecordPrepared()
{
    // A new report starts from nothing: no sample, no pictures and no film of the report shown
    // before.
    recordkit::forgetConfirmedFee();
    setSampleName(QString());
    for (QLineEdit* box : {txtp1, txtp2, txtp3, txtp4, txtp5, txtp6, txtmov})
        box->clear();
    textayarlari();
}

void FrmRad::recordLoaded()
{
    recordkit::forgetConfirmedFee();
    textayarlari();
}

// yashesapla takes no arguments, so the birth data and the reference date are set just before the
// call. The reference is the report's date, so the age shown is the one on that day and not
// today's.
void FrmRad::refreshAge()
{
    dogumbilgisi = mainwindowparts::cardBirth();
    hesaptarihi = basic::shortDateText(txttarih->date());
    Lblyaş->setText(dilmetni(u"yas"_s) + u" : "_s + yashesapla());
}

void FrmRad::visitListChanged()
{
    setCommandEnabled(u"mnudöküm"_s, u"dokum"_s, !visits().isEmpty());
}

void FrmRad::indexRowWritten(bool remains)
{
    mainwindowparts::setExamButtonPicture(remains ? u"raporv"_s : u"rapor"_s);
}

// Runs before the person's data reaches the window, while the sample from onLoad is still in the
// editor. It is kept only with record number 0 and some text; personTakenUp then puts it back.
void FrmRad::personTakingUp()
{
    recordkit::forgetConfirmedFee();
    ignoringFailure([this] { doktorlaridoldur(*this); });
    // The sample chosen as the window opened is the new report of the person it opens for.
    if (recordNumber() == 0 && rtfText->TextLength() > 0)
        openingSample_ = std::pair{rtfText->TextRTF(), lblornek->text()};
}

void FrmRad::personTakenUp()
{
    if (!openingSample_)
        return;
    const auto [rtf, name] = *openingSample_;
    // Emptied so that the sample is used once and the next person does not get it. The line above
    // copies the pair rather than referring to it, so rtf and name outlive this reset.
    openingSample_.reset();
    rtfText->SetTextRTF(rtf);
    setSampleName(name);
    textayarlari();
}

void FrmRad::beforeRecordDeleted()
{
    // Kept aside because preparing a new record clears the name; recordDeleted restores it from
    // here.
    sampleBeforeDelete_ = lblornek->text();
}

void FrmRad::recordDeleted()
{
    // After a delete the sample's name stays for the next report.
    setSampleName(sampleBeforeDelete_);
}

bool FrmRad::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ComFontName->lineEdit()) {
        formatting::fontNameBoxEvent(formattingControls(), event);
    } else if (watched == rtfText && event->type() == QEvent::FocusIn) {
        // Taken at each entry into the editor, so "changed" means changed since the focus last
        // came in. Leaving and returning makes the present text the new baseline, and Undo is
        // judged against that from the next change on.
        undoBaseline_ = rtfText->TextRTF();
    } else if (watched == comdoktor && event->type() == QEvent::FocusOut) {
        recordkit::addTypedItem(comdoktor);
    }
    // Events are only observed here and always go on to the base class, which decides whether to
    // consume them.
    return RecordWindow::eventFilter(watched, event);
}

// --- Toolbars ----------------------------------------------------------------------------------

void FrmRad::tbToolbar1_ButtonClick(const QString& key)
{
    // Both toolbars have a button with the key Delete, and the table passed tells them apart: here
    // it runs mnusil on the text, in the record toolbar mnusil1 on the record.
    recordkit::runToolbarRoute(*this, key, editRoutes);
}

void FrmRad::tbToolbar2_ButtonClick(const QString& key)
{
    recordkit::runToolbarRoute(*this, key, recordRoutes);
}

// --- Following the text --------------------------------------------------------------------

void FrmRad::rtfText_Change()
{
    const bool enabled = isEnabled();
    const bool hasText = rtfText->TextLength() > 0;
    for (const char* item : textItems)
        menuItem(QString::fromUtf8(item))->setEnabled(hasText && enabled);
    // Before the box first had the focus there is no baseline: an empty report then is
    // nothing to undo, any other is.
    const bool undo = undoBaseline_.isEmpty() ? hasText : rtfText->TextRTF() != undoBaseline_;
    // Unlike the commands around it, undo does not depend on whether the window is enabled.
    menuItem(u"mnugerial"_s)->setEnabled(undo);
    tbToolbar1->setButtonEnabled(u"Undo"_s, undo);
    tbToolbar1->setButtonEnabled(u"Find"_s, hasText && enabled);
    tbToolbar2->setButtonEnabled(u"Print"_s, hasText && enabled);
}

void FrmRad::rtfText_SelChange()
{
    const bool enabled = isEnabled();
    const int selected = rtfText->SelLength();
    for (const char* item : {"mnukes", "mnukopyala", "mnusil", "mnusonrakinibul"})
        menuItem(QString::fromUtf8(item))->setEnabled(selected != 0 && enabled);
    // Off once everything is selected: with 10 characters, 9 selected leaves it on and 10 turns it
    // off. In an empty report 0 < 0 is false, so it is off there too.
    menuItem(u"mnutümünüseç"_s)->setEnabled(selected < rtfText->Text().size() && enabled);
    tbToolbar1->setButtonEnabled(u"Cut"_s, selected > 0 && enabled);
    tbToolbar1->setButtonEnabled(u"Copy"_s, selected > 0 && enabled);
    tbToolbar1->setButtonEnabled(u"Delete"_s, selected > 0 && enabled);
    // Brings the font, size and style controls in line with the selection. A failure is ignored,
    // since the commands above have been set by then.
    ignoringFailure([this] { formatting::followSelection(formattingControls()); });
}
