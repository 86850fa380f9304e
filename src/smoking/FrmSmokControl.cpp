// The smoking clinic's visit window: its controls, load, the patient's arrival, the date box,
// the doctor and fee boxes, menus and toolbar. The visit list, saving, the predicted values
// and the grids live in the FrmSmokControl*.cpp files beside this one.

#include "smoking/FrmSmokControl.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/MenuBarFrame.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "recordkit/FeeEntry.h"
#include "recordkit/MainWindowParts.h"
#include "services/ListFillers.h"
#include "smoking/GridCellEditor.h"
#include "smoking/SmokeValuesOpener.h"
#include "windowkit/MainPictures.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/UnsavableEntries.h"
#include "windowkit/formdili.h"
#include "windowkit/frmabout.h"
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Sizes here and in the placement table are twips, 1440 to the inch; at 96 dpi 15 twips make a
// pixel, so the body is 640 by 484 pixels.
constexpr int windowWidth = 9600;
// The sum of the heights of the five bands stacked in placeControls: 435 + 420 + 2100 + 2505 +
// 1800 = 7260. A band that grows must push down the tops of those below it and raise this figure,
// or the last band is cut off.
constexpr int bodyHeight = 7260;

using E = controls::MenuEntry;

// clang-format off
const controls::MenuEntry menuEntries[] = {
    {E::Menu, "mnudosya", nullptr},
    {E::Item, "mnuyeni", "mnudosya"},
    {E::Item, "mnukaydet", "mnudosya", "F3"},
    {E::Item, "mnusil", "mnudosya"},
    {E::Separator, "cizgi", "mnudosya"},
    {E::Item, "mnucik", "mnudosya"},
    {E::Menu, "mnupencere", nullptr},
    {E::Item, "mnutestdüzenle", "mnupencere"},
    {E::Item, "mnudokum", "mnupencere"},
    {E::Item, "mnuestakip", "mnupencere"},
    {E::Menu, "mnuyardim", nullptr},
    {E::Item, "mnuyardim1", "mnuyardim", "F1"},
    {E::Item, "mnuhakkinda", "mnuyardim"},
};

// The buttons from left to right. The key is what ButtonClick reports and what
// tbToolBar_ButtonClick routes by; the picture name also serves as the key in the image list. A
// null picture marks a separator.
const struct {
    const char* key;
    const char* picture;
} toolbarButtons[] = {{"Exit", "exit"}, {"", nullptr}, {"New", "new"}, {"Save", "save"},
                      {"Delete", "delete"}, {"", nullptr}, {"Help", "help"}};
// clang-format on

QString menuCaption(const char* key, bool opensWindow)
{
    // The ampersand makes the first letter of the translated text the menu's access key; the dots
    // mark an item that opens a window.
    return u"&"_s + dilmetni(QString::fromUtf8(key)) + (opensWindow ? u"..."_s : QString());
}

} // namespace

// The order matters: placeControls comes before the steps that use the controls, and the menus
// stand before connectEvents, whose checks work with the Save item. Connecting after the first
// texts are set also keeps those texts from running the handlers. The tab order comes last, when
// the controls have their places.
frmsmokcontrol::frmsmokcontrol()
{
    setObjectName(u"frmsmokcontrol"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    menuBar_ = new QMenuBar(this);
    body_ = new QWidget(this);
    body_->setObjectName(u"body"_s);
    body_->setFixedSize(controls::twipsToPixels(QSize(windowWidth, bodyHeight)));
    controls::placeBelowMenuBar(*this, *menuBar_, *body_);
    placeControls();
    buildMenus();
    buildToolbar();
    connectEvents();
    controls::orderTabByReading(this);
}

frmsmokcontrol::~frmsmokcontrol() = default;

// Each row gives the member, its object name, left, top, width, height and, for a nested control,
// the name of its panel; a panel is listed before its contents. Nested positions count from the
// panel's corner: txttarih at top 300 in Picust, itself at 855, lies 1155 twips below the top of
// the body. Frame1 has no size and is hidden: its boxes and labels hold values for the code, not
// for the user.
void frmsmokcontrol::placeControls()
{
    // clang-format off
    controls::placeControls(body_, {
        {Picture1, "Picture1", 0, 0, windowWidth, 435},
        {lblisim, "lblisim", 120, 90, 4000, 255, "Picture1"},
        {Lblyaş, "Lblyaş", 4300, 90, 2400, 255, "Picture1"},
        {lbltarih, "lbltarih", 6900, 90, 2600, 255, "Picture1"},
        {tbToolBar, "tbToolBar", 0, 435, windowWidth, 420},
        {Picust, "Picust", 0, 855, windowWidth, 2100},
        {lkontrollar, "lkontrollar", 120, 60, 1500, 240, "Picust"},
        {lstdate, "lstdate", 120, 300, 1500, 1680, "Picust"},
        {LTarih, "LTarih", 1800, 60, 1500, 240, "Picust"},
        {txttarih, "txttarih", 1800, 300, 1500, 285, "Picust"},
        {Ldoktor, "Ldoktor", 1800, 660, 1500, 240, "Picust"},
        {comdoktor, "comdoktor", 1800, 900, 1500, 315, "Picust"},
        {LÜcret, "LÜcret", 1800, 1290, 1500, 240, "Picust"},
        {txtücret, "txtücret", 1800, 1530, 1500, 285, "Picust"},
        {MSGrid1, "MSGrid1", 3480, 60, 3000, 1920, "Picust"},
        {butpasil, "butpasil", 6720, 300, 1700, 375, "Picust"},
        {butsonuc, "butsonuc", 6720, 780, 1700, 375, "Picust"},
        {butdeneme, "butdeneme", 6720, 1260, 1700, 375, "Picust"},
        {Picorta, "Picorta", 0, 2955, windowWidth, 2505},
        {Picture6, "Picture6", 120, 60, 3000, 1860, "Picorta"},
        {lFVC, "lFVC", 60, 90, 600, 240, "Picture6"},
        {TxtFVC, "TxtFVC", 720, 60, 1000, 285, "Picture6"},
        {lblFVC, "lblFVC", 1800, 90, 1000, 240, "Picture6"},
        {lFEV1, "lFEV1", 60, 450, 600, 240, "Picture6"},
        {txtFEV1, "txtFEV1", 720, 420, 1000, 285, "Picture6"},
        {lblFEV1, "lblFEV1", 1800, 450, 1000, 240, "Picture6"},
        {lPEF, "lPEF", 60, 810, 600, 240, "Picture6"},
        {txtPEF, "txtPEF", 720, 780, 1000, 285, "Picture6"},
        {lblPEF, "lblPEF", 1800, 810, 1000, 240, "Picture6"},
        {LV1C, "LV1C", 60, 1170, 600, 240, "Picture6"},
        {txtFER, "txtFER", 720, 1140, 1000, 285, "Picture6"},
        {lblFER, "lblFER", 1800, 1170, 1000, 240, "Picture6"},
        {lCO, "lCO", 60, 1530, 600, 240, "Picture6"},
        {txtCO, "txtCO", 720, 1500, 1000, 285, "Picture6"},
        {Picture7, "Picture7", 120, 2010, 1320, 360, "Picorta"},
        {renkyesil, "renkyesil", 60, 60, 240, 240, "Picture7"},
        {renksari, "renksari", 360, 60, 240, 240, "Picture7"},
        {renkturuncu, "renkturuncu", 660, 60, 240, 240, "Picture7"},
        {renkkirmizi, "renkkirmizi", 960, 60, 240, 240, "Picture7"},
        {Picture8, "Picture8", 3240, 60, 2400, 720, "Picorta"},
        {Boy, "Boy", 60, 60, 1000, 240, "Picture8"},
        {txtboy, "txtboy", 60, 330, 1000, 285, "Picture8"},
        {Label1, "Label1", 1200, 60, 1000, 240, "Picture8"},
        {txtkilo, "txtkilo", 1200, 330, 1000, 285, "Picture8"},
        {MSGrid2, "MSGrid2", 3240, 840, 2400, 1560, "Picorta"},
        {txtgrid2, "txtgrid2", 3240, 840, 600, 255, "Picorta"},
        {MSGrid3, "MSGrid3", 5760, 60, 2600, 1140, "Picorta"},
        {buttedavi, "buttedavi", 8400, 60, 1100, 375, "Picorta"},
        {MSGrid4, "MSGrid4", 5760, 1260, 2600, 1140, "Picorta"},
        {butyanetki, "butyanetki", 8400, 1260, 1100, 375, "Picorta"},
        {Picalt, "Picalt", 0, 5460, windowWidth, 1800},
        {Label7, "Label7", 120, 60, 2400, 240, "Picalt"},
        {txtcomplain, "txtcomplain", 120, 300, 2400, 1380, "Picalt"},
        {Label8, "Label8", 2640, 60, 2400, 240, "Picalt"},
        {txtexam, "txtexam", 2640, 300, 2400, 1380, "Picalt"},
        {Label19, "Label19", 5160, 60, 1300, 240, "Picalt"},
        {txtsystol, "txtsystol", 5160, 300, 600, 285, "Picalt"},
        {txtdiastol, "txtdiastol", 5820, 300, 600, 285, "Picalt"},
        {lnabiz, "lnabiz", 5160, 660, 1300, 240, "Picalt"},
        {txtnabiz, "txtnabiz", 5160, 900, 600, 285, "Picalt"},
        {Label21, "Label21", 6600, 60, 2880, 240, "Picalt"},
        {txtnote, "txtnote", 6600, 300, 2880, 1380, "Picalt"},
        {Frame1, "Frame1", 0, 0, 0, 0},
        {txtsm_num, "txtsm_num", 0, 0, 600, 285, "Frame1"},
        {txtsmc_num, "txtsmc_num", 0, 0, 600, 285, "Frame1"},
        {lblrelapse, "lblrelapse", 0, 0, 600, 240, "Frame1"},
        {ksmok, "ksmok", 0, 0, 200, 240, "Frame1"},
        {kcont, "kcont", 0, 0, 200, 240, "Frame1"},
        {ktest, "ktest", 0, 0, 200, 240, "Frame1"},
        {kdrug, "kdrug", 0, 0, 200, 240, "Frame1"},
        {kse, "kse", 0, 0, 200, 240, "Frame1"},
    });
    // clang-format on
    Frame1->hide();
    butdeneme->hide();
    // Qt fills the ground from the palette before it delivers the paint event, so the gradient
    // that eventFilter draws on three of these panels lies over this fill and under their child
    // controls.
    for (QWidget* panel : {Picture1, Picust, Picorta, Picalt})
        panel->setAutoFillBackground(true);

    QFont bold = lblisim->font();
    bold.setBold(true);
    lblisim->setFont(bold);
    lkontrollar->setText(u"Kontrollar"_s);
    lFVC->setText(u"FVC"_s);
    lFEV1->setText(u"FEV1"_s);
    lPEF->setText(u"PEF"_s);
    LV1C->setText(u"FER"_s);
    lCO->setText(u"CO"_s);
    Boy->setText(u"Boy"_s);
    Label1->setText(u"Kilo"_s);
    Label7->setText(u"Şikayet"_s);
    Label8->setText(u"Bulgu"_s);
    Label19->setText(u"Tansiyon"_s);
    Label21->setText(u"Öneri"_s);
    butpasil->setText(u"Özgeçmiş..."_s);
    // The hidden labels carry their state as text, so they need a readable number from the start
    // instead of an empty text.
    lblrelapse->setText(u"1"_s);
    for (controls::Label* flag : {ksmok, kcont, ktest, kdrug, kse})
        flag->setText(u"0"_s);

    // The pattern is read once, when the window is built; a later change of the regional settings
    // does not reach this box.
    txttarih->setDisplayFormat(basic::regionalSettings().shortDatePattern);
    txttarih->setCalendarPopup(true);
    comdoktor->setEditable(true);
    // This policy covers a name confirmed with Enter; a name left in the box by moving the focus
    // away is added by comdoktor_LostFocus.
    comdoktor->setInsertPolicy(QComboBox::InsertAlphabetically);
    new controls::ComboTypeAhead(comdoktor);
    for (QLineEdit* box : {TxtFVC, txtFEV1, txtPEF, txtCO})
        box->setMaxLength(20);
    // The user cannot type here, and the grey ground shows it. Text set by code still emits
    // textChanged, so colourMeasured follows this box as it does the typed ones.
    txtFER->setReadOnly(true);
    QPalette grey = txtFER->palette();
    grey.setColor(QPalette::Base, QColor(192, 192, 192));
    txtFER->setPalette(grey);
    txtboy->setMaxLength(8);
    txtkilo->setMaxLength(8);
    for (QLineEdit* box : {txtsystol, txtdiastol, txtnabiz})
        box->setMaxLength(4);
    txtgrid2->setMaxLength(30);

    // A child label paints no ground of its own without this, and a lamp has no text to show
    // instead.
    for (controls::Label* lamp : {renkyesil, renksari, renkturuncu, renkkirmizi})
        lamp->setAutoFillBackground(true);
    // Called outright for the first state: txtCO is not connected yet, and an empty box that stays
    // empty would emit no change.
    lightLamps();

    MSGrid1->setCols(2);
    MSGrid1->setRows(0);
    MSGrid2->setCols(3);
    MSGrid2->setRows(0);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    // Two ticks a second. The timer is only set up here; onLoad starts it once the first snapshots
    // exist to compare with.
    Timer1->setInterval(500);
}

void frmsmokcontrol::buildMenus()
{
    // The names in menuEntries are the strings menuItem is asked for here, in onLoad and in the
    // toolbar routes; an entry renamed in the table must be renamed in those places too.
    menus_ = controls::buildMenus(menuBar_, menuEntries);
    // F3 saves as in every record window of the program; Ctrl+S saves too.
    QAction* save = menuItem(u"mnukaydet"_s);
    // setShortcuts replaces the whole list, so the F3 that came from the table is read back and
    // passed along with Ctrl+S; Ctrl+S alone would drop it.
    save->setShortcuts({save->shortcut(), QKeySequence(u"Ctrl+S"_s)});
    connect(menuItem(u"mnuyeni"_s), &QAction::triggered, this, &frmsmokcontrol::mnuyeni_Click);
    connect(menuItem(u"mnukaydet"_s), &QAction::triggered, this, &frmsmokcontrol::mnukaydet_Click);
    connect(menuItem(u"mnusil"_s), &QAction::triggered, this, &frmsmokcontrol::mnusil_Click);
    connect(menuItem(u"mnucik"_s), &QAction::triggered, this, [this] { ui::unload(this); });
    connect(menuItem(u"mnutestdüzenle"_s), &QAction::triggered, this, &frmsmokcontrol::mnutestdüzenle_Click);
    connect(menuItem(u"mnudokum"_s), &QAction::triggered, this, &frmsmokcontrol::mnudokum_Click);
    connect(menuItem(u"mnuestakip"_s), &QAction::triggered, this, &frmsmokcontrol::mnuestakip_Click);
    connect(menuItem(u"mnuyardim1"_s), &QAction::triggered, this,
            [] { showProgramHelp(u"Corhelp.hlp"_s, dilmetni(u"yardimahosgeldiniz"_s)); });
    connect(menuItem(u"mnuhakkinda"_s), &QAction::triggered, this,
            [this] { ui::showModal(&ui::Windows::get<frmabout>(), this); });
}

void frmsmokcontrol::buildToolbar()
{
    imlToolbarIcons = new controls::ImageList(this);
    imlToolbarIcons->setObjectName(u"imlToolbarIcons"_s);
    // Two passes over the same table: the pictures go into the image list first, as the buttons
    // added below refer to them by name.
    for (const auto& button : toolbarButtons)
        if (button.picture)
            imlToolbarIcons->Add(QString::fromLatin1(button.picture),
                                 mainPicture(QString::fromLatin1(button.picture), 22));
    tbToolBar->setImageList(imlToolbarIcons);
    for (const auto& button : toolbarButtons) {
        if (!button.picture)
            tbToolBar->AddButton(QString(), controls::ButtonStyle::Separator);
        else
            tbToolBar->AddButton(QString::fromLatin1(button.key), controls::ButtonStyle::Default,
                                 QString::fromLatin1(button.picture));
    }
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &frmsmokcontrol::tbToolBar_ButtonClick);
}

void frmsmokcontrol::connectEvents()
{
    connect(lblisim, &controls::Label::changed, this, &frmsmokcontrol::lblisim_Change);
    connect(txtsmc_num, &QLineEdit::textChanged, this, &frmsmokcontrol::txtsmc_num_Change);
    // itemClicked comes from the mouse, not from setCurrentRow, so a row chosen by code loads
    // nothing by itself; selectVisitOfDate therefore calls lstdate_Click on its own.
    connect(lstdate, &QListWidget::itemClicked, this, [this] { lstdate_Click(); });
    // An arrow key on the list picks the visit it moves to, as a click does.
    connect(lstdate, &QListWidget::currentRowChanged, this, [this] {
        // The exchange reads and clears the flag in one step, and stands first so that it is
        // cleared even when the list lacks the focus. One key press thus loads at most one visit,
        // and a row change made by code while no key is down passes without loading.
        if (std::exchange(keyOnVisitList_, false) && lstdate->hasFocus())
            lstdate_Click();
    });
    // Emitted for dates set by code as well as typed ones. Qt runs slots in the order they were
    // connected, so the age and SFTnormaller are done before the check connected to the same
    // signal further down.
    connect(txttarih, &QDateEdit::dateChanged, this, [this] {
        showAge();
        SFTnormaller();
    });
    connect(Timer1, &QTimer::timeout, this, &frmsmokcontrol::Timer1_Timer);
    connect(butpasil, &QPushButton::clicked, this, &frmsmokcontrol::butpasil_Click);
    connect(butsonuc, &QPushButton::clicked, this, &frmsmokcontrol::butsonuc_Click);
    connect(butdeneme, &QPushButton::clicked, this, &frmsmokcontrol::butdeneme_Click);
    connect(buttedavi, &QPushButton::clicked, this, &frmsmokcontrol::buttedavi_Click);
    connect(butyanetki, &QPushButton::clicked, this, &frmsmokcontrol::butyanetki_Click);

    // Measured volumes are written with the decimal comma: a typed point becomes a comma.
    for (QLineEdit* box : {TxtFVC, txtFEV1, txtPEF}) {
        // textEdited reports only the user's own edits, so the setText below does not call this
        // again. It does emit textChanged, which lets the colouring and the Save check see the
        // text with the comma.
        connect(box, &QLineEdit::textEdited, this, [box](const QString& text) {
            if (!text.contains(u'.'))
                return;
            // setText moves the cursor to the end. One character replaces one character, so the
            // old position still fits: a point typed between the digits of "34" gives "3.4" with
            // the cursor at 2, then "3,4" with the cursor back at 2 for the next digit.
            const int cursor = box->cursorPosition();
            box->setText(QString(text).replace(u'.', u','));
            box->setCursorPosition(cursor);
        });
    }
    // Unlike the loop above, this one takes in txtFER, which is filled by code, and listens to
    // textChanged, so that values loaded with a visit are coloured too.
    for (QLineEdit* box : {TxtFVC, txtFEV1, txtFER, txtPEF})
        connect(box, &QLineEdit::textChanged, this, &frmsmokcontrol::colourMeasured);
    connect(txtCO, &QLineEdit::textChanged, this, &frmsmokcontrol::lightLamps);

    new GridCellEditor(*MSGrid2, *txtgrid2, 1, 0);

    // Every change of a stored box is checked at once, so Save (F3) is offered the moment
    // something is typed; the timer only catches what no box reports.
    const auto check = [this] { Timer1_Timer(); };
    // textChanged also fires when code fills the boxes, so the check runs during the loading of a
    // visit as well, box by box. What counts as changed then depends on takeSnapshots being called
    // after the filling.
    for (QLineEdit* box :
         {txtücret, TxtFVC, txtFEV1, txtPEF, txtCO, txtboy, txtkilo, txtsystol, txtdiastol, txtnabiz})
        connect(box, &QLineEdit::textChanged, this, check);
    for (QPlainTextEdit* box : {txtcomplain, txtexam, txtnote})
        connect(box, &QPlainTextEdit::textChanged, this, check);
    // Both signals are needed: typing alters the edit text and leaves the index alone, while a
    // pick from the list is reported through the index.
    connect(comdoktor, &QComboBox::editTextChanged, this, check);
    connect(comdoktor, &QComboBox::currentIndexChanged, this, check);
    connect(txttarih, &QDateEdit::dateChanged, this, check);
    // The cell editor writes each key into its result cell before this runs.
    connect(txtgrid2, &QLineEdit::textEdited, this, check);

    // Has to match the branches of eventFilter: a branch there for a widget not listed here would
    // never run.
    for (QWidget* watched :
         std::initializer_list<QWidget*>{TxtFVC, txtFEV1, txtPEF, txtCO, txtboy, txttarih, comdoktor,
                                         txtücret, Picust, Picorta, Picalt, lstdate})
        watched->installEventFilter(this);
}

// The captions come after formdili, so that they replace what it wrote. The date and the other
// starting values are set before takeSnapshots, which makes them the unchanged state, and only
// then are the check, the timer and the loaded_ flag let in. A value set after the snapshots would
// look like an entry of the user.
void frmsmokcontrol::onLoad()
{
    // Held from load to unload; onUnload gives it up again.
    smokeHeld_.emplace();
    formdili(*this);
    // The captions the language pass gives this window's menus, labels and toolbar.
    struct {
        const char* item;
        const char* key;
        bool opensWindow;
    } const captions[] = {{"mnudosya", "Dosya", false},  {"mnuyeni", "Yeni", false},
                          {"mnukaydet", "Kaydet", false}, {"mnusil", "Sil", false},
                          {"mnucik", "cik", false},       {"mnupencere", "Pencere", false},
                          {"mnuyardim", "yardim", false}, {"mnuyardim1", "yardim", false},
                          {"mnudokum", "dokum", true},    {"mnuhakkinda", "hakkinda", true}};
    for (const auto& caption : captions)
        menuItem(QString::fromUtf8(caption.item))->setText(menuCaption(caption.key, caption.opensWindow));
    // Set apart from the table because menuCaption would put an access key in front; the same goes
    // for mnuestakip below.
    menuItem(u"mnutestdüzenle"_s)->setText(dilmetni(u"testduzenle"_s) + u"..."_s);
    LTarih->setText(dilmetni(u"Tarih"_s));
    Ldoktor->setText(dilmetni(u"Doktor"_s));
    LÜcret->setText(dilmetni(u"ucret"_s));
    lnabiz->setText(dilmetni(u"nabiz"_s));
    // The first text is the button's key from toolbarButtons, the second the key of the translated
    // text. Separators have an empty key and get no tip.
    for (const auto& [key, text] : {std::pair{"Exit", "cik"}, {"New", "Yeni"}, {"Save", "Kaydet"},
                                    {"Delete", "Sil"}, {"Help", "yardim"}})
        tbToolBar->setButtonToolTip(QString::fromLatin1(key), dilmetni(QString::fromLatin1(text)));

    // No visit is picked yet, so there is nothing to delete.
    setCommand("mnusil", "Delete", false);
    Testlistele();
    Gridkontroltedavi();
    Gridkontrolyanetki();
    lbltarih->setText(basic::shortDateText(basic::Date()) + u"   "_s + basic::Time().toString(u"HH:mm:ss"_s));
    // Emits dateChanged when the date differs from the one in the box, which runs the handlers
    // before loaded_ is set. showAge is called outright below, so that the age caption does not
    // depend on that signal.
    txttarih->setDate(basic::Date());
    showAge();
    buttedavi->setText(dilmetni(u"Tedavi"_s) + u"..."_s);
    butyanetki->setText(dilmetni(u"yanetki"_s) + u"..."_s);
    butpasil->setText(dilmetni(u"ozgecmis"_s) + u"..."_s);
    butsonuc->setText(dilmetni(u"sonuc"_s) + u"..."_s);
    menuItem(u"mnuestakip"_s)->setText(dilmetni(u"eskitakipler"_s) + u"..."_s);
    menuItem(u"mnuestakip"_s)->setVisible(false);
    // Taken once the fields have their starting values; the check that follows then compares
    // against them.
    takeSnapshots();
    // Save and New follow the entries from the start, not only from the timer's first tick.
    Timer1_Timer();
    Timer1->start();
    // From here on a change of lblisim counts as a patient's name; until now lblisim_Change
    // returned at once.
    loaded_ = true;
}

bool frmsmokcontrol::onQueryUnload()
{
    // Unsaved entries are never given up unasked: Yes saves (a refused save keeps the window
    // open with what was typed), No drops them, Cancel keeps the window.
    return kayitkontrol(true);
}

// Returns whether the caller may go on and leave the entries. The question itself is asked by
// mayLeaveEntries; this method tells it what state the window is in and how to save.
bool frmsmokcontrol::kayitkontrol(bool cancellable)
{
    // Whether there are unsaved entries is read from the Save item's enabled state, which may lag
    // by up to one tick; the check is run first so that the answer fits the fields as they are
    // now.
    Timer1_Timer();
    // An empty or non-numeric txtsmc_num converts to 0 and so counts as a new record, while "57"
    // is an existing one.
    return mayLeaveEntries({.window = this,
                            .typed = menuItem(u"mnukaydet"_s)->isEnabled(),
                            .savable = true,
                            .newRecord = txtsmc_num->text().trimmed().toLongLong() == 0,
                            .cancellable = cancellable,
                            .save = [this] {
                                // mnukaydet_Click gives no result to use here, so success is read
                                // from the Save item: still enabled afterwards means that the
                                // entries were not saved, and the window must stay.
                                mnukaydet_Click();
                                return !menuItem(u"mnukaydet"_s)->isEnabled();
                            }});
}

void frmsmokcontrol::onUnload()
{
    smokeHeld_.reset();
}

// Switches a menu item and its toolbar button together. Setting one alone would leave the two out
// of step, and a button that looks live would do nothing, as tbToolBar_ButtonClick goes by the
// menu item.
void frmsmokcontrol::setCommand(const char* item, const char* button, bool enabled)
{
    menuItem(QString::fromUtf8(item))->setEnabled(enabled);
    tbToolBar->setButtonEnabled(QString::fromLatin1(button), enabled);
}

// Loads the patient whose name has just been written into the label. The visit list is filled
// before selectVisitOfDate searches it, and a visit on the date in the date box is opened at once;
// without one the window stays ready for a new entry. The snapshots follow the filling, so that
// the loaded values do not count as typed.
void frmsmokcontrol::lblisim_Change()
{
    // The language pass writes its caption into the name label during the load; only a
    // patient's name loads data.
    if (!loaded_)
        return;
    controls::setGround(*Picture1, mainwindowparts::cardColour());
    alanlaritasiozgec();
    Kontrollistele();
    selectVisitOfDate(visitDate());
    doktorlaridoldur(*this);
    // With no visit in the list there are no values to show in that window.
    menuItem(u"mnudokum"_s)->setEnabled(lstdate->count() > 0);
    takeSnapshots();
    renklendir();
}

// Opens the first visit in the list that has this date and returns true; returns false, with the
// list and the fields untouched, when none has it or the list is empty. The date is compared as a
// date kept with the row, not as the row's text, so the display format plays no part.
bool frmsmokcontrol::selectVisitOfDate(QDate day)
{
    for (int row = 0; row < lstdate->count(); ++row) {
        if (lstdate->item(row)->data(Qt::UserRole + 1).toDate() != day)
            continue;
        lstdate->setCurrentRow(row);
        // setCurrentRow moves the mark without a click signal, so the loading is started by hand.
        lstdate_Click();
        return true;
    }
    return false;
}

QDate frmsmokcontrol::visitDate() const
{
    return txttarih->date();
}

void frmsmokcontrol::showAge()
{
    Lblyaş->setText(dilmetni(u"yasi"_s) + u" : "_s + yhyas());
}

// Runs when the focus leaves the date box, not at each change, so that the dates passed through
// while typing do not open visits. A date with a visit opens that visit; any other stays as the
// date of the entries in the window, and the age and SFTnormaller are brought up to it.
void frmsmokcontrol::txttarih_LostFocus()
{
    if (selectVisitOfDate(visitDate()))
        return;
    showAge();
    SFTnormaller();
}

// Adds a doctor's name that is not in the list yet. The comparison is exact, so "Ali" and "ali"
// are two entries.
void frmsmokcontrol::comdoktor_LostFocus()
{
    const QString typed = comdoktor->currentText();
    for (int item = 0; item < comdoktor->count(); ++item)
        if (comdoktor->itemText(item) == typed)
            return;
    comdoktor->addItem(typed);
    // Sorting moves the rows under the combo box's current index, so the typed text is put back
    // afterwards to keep the name the user entered in the box.
    comdoktor->model()->sort(0);
    comdoktor->setCurrentText(typed);
}

void frmsmokcontrol::txtücret_DblClick()
{
    // The values are matched to the fields of FeeRequest by position, and several are texts, so a
    // swapped pair would still compile.
    const recordkit::FeeRequest request{recordkit::feeDescription(windowTitle()), visitDate(),
                                        comdoktor->currentText(), lblisim->text(), txtücret->text()};
    recordkit::enterFee(*this, request, *txtücret);
}

void frmsmokcontrol::mnudokum_Click()
{
    // The texts go as they stand in the boxes, so a value in txtboy that is typed but not yet
    // saved is passed on as well.
    openSmokeValues(this, txtboy->text(), lblisim->text(), txtsm_num->text());
}

// Sends a button through its menu item, so both ways run the same handler under the same enabled
// state: "Save" triggers mnukaydet, which runs mnukaydet_Click, and does nothing while that item
// is disabled. A key without a route is ignored.
void frmsmokcontrol::tbToolBar_ButtonClick(const QString& key)
{
    const struct {
        const char* key;
        const char* item;
    } routes[] = {{"Exit", "mnucik"}, {"New", "mnuyeni"}, {"Save", "mnukaydet"}, {"Delete", "mnusil"},
                  {"Help", "mnuyardim1"}};
    for (const auto& route : routes) {
        if (key != QString::fromLatin1(route.key))
            continue;
        QAction* item = menuItem(QString::fromUtf8(route.item));
        if (item->isEnabled())
            item->trigger();
        return;
    }
}

// Sees the events of the watched widgets before the widgets do. Apart from the double click on
// txtücret, the events go on to the base class and then to the widget, so the usual typing, focus
// and painting stay as they are.
bool frmsmokcontrol::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Set on the press, before the list moves its row, and cleared on the release. Without the
        // release, an arrow pressed on the last row, which changes no row, would leave the flag
        // set, and the next row change made by code could pass for a key.
        if (watched == lstdate)
            keyOnVisitList_ = event->type() == QEvent::KeyPress;
        break;
    case QEvent::Paint:
        // Drawn ahead of the panel's own painting, which still follows because the event is not
        // consumed.
        if (watched == Picust || watched == Picorta || watched == Picalt)
            paintGradient(watched == Picust ? *Picust : watched == Picorta ? *Picorta : *Picalt);
        break;
    case QEvent::FocusOut:
        if (watched == TxtFVC || watched == txtFEV1 || watched == txtPEF || watched == txtCO) {
            // Done on leaving the box and not at each key, so that half-typed numbers are not
            // judged.
            SFTyorum();
        } else if (watched == txtboy) {
            // The height calls for both steps, with SFTnormaller first so that SFTyorum works
            // after the figures have been renewed; the measured boxes above need only the second.
            SFTnormaller();
            SFTyorum();
        } else if (watched == txttarih) {
            txttarih_LostFocus();
        } else if (watched == comdoktor) {
            comdoktor_LostFocus();
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == txtücret) {
            txtücret_DblClick();
            // Consumes the double click; the line edit would otherwise go on to select the word
            // under the mouse after the fee entry returns.
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
