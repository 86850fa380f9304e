/*
 * Builds the examination window on RecordWindow and supplies what differs for an examination: its
 * controls, menus, toolbar pictures, fee box, doctor list and tab pages. The constructor sets
 * everything up in a fixed order, onLoad prepares the lists and the clock, and the hooks then
 * answer as a person is taken up or the visits change. Commands run through the menu items, and a
 * toolbar button merely triggers its item. The name in `lblisim` is the key by which visits,
 * module records and warning notes are found.
 */
#include "exam/FrmExam.h"

#include "appointments/frmwarn.h"

#include "core/BranchSettings.h"
#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "data/FeeConversion.h"
#include "exam/ExamTables.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/MenuPictures.h"
#include "platform/controls/TabStrip.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/print/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Windows.h"
#include "print/ReportFont.h"
#include "recordkit/FeeText.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/MediaPaths.h"
#include "recordkit/RecordCommands.h"
#include "services/BirthEntry.h"
#include "services/ListFillers.h"
#include "services/yashesapla.h"
#include "windowkit/MainPictures.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/frmabout.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>

namespace {

// Tabs are told apart by these keys, kept as tab data, and not by their captions or positions.
const QString generalTab = QStringLiteral("TSGenel");
const QString specialTab = QStringLiteral("TSÖzel");

// The toolbar's buttons in order (key and picture at load); separators after "Delete",
// "dokum", "film" and "test".
using recordkit::ToolbarButton;
// clang-format off
const ToolbarButton toolbarButtons[] = {
    {"Exit", "exit"}, {"New", "new"}, {"Save", "save"}, {"Delete", "delete"}, {"sep1", nullptr},
    {"dokum", "dokum"}, {"sep2", nullptr}, {"recete", "recete"}, {"glass", "gozluk"}, {"istem", "istem"},
    {"resim", "picture"}, {"film", "film"}, {"sep3", nullptr}, {"operation", "operation"}, {"echo", "echo"},
    {"efor", "efor"}, {"angio", "angio"}, {"Gebe", "gebe"}, {"Lens", "lens"}, {"asi", "asi"},
    {"fizikgelişme", "fizikgelişme"}, {"motmengelişme", "motmengelişme"}, {"test", "test"},
    {"sep4", nullptr}, {"Help", "help"},
};

// The toolbar's pictures: each module's plain picture and its picture for a person with
// records of the module.
const char* const toolbarPictures[] = {
    "exit", "new", "save", "delete", "dokum", "recete", "gozluk", "istem", "picture", "picturev", "film",
    "filmv", "operation", "operationv", "echo", "echov", "efor", "eforv", "angio", "angiov", "gebe", "gebev",
    "lens", "lensv", "asi", "asiv", "fizikgelişme", "fizikgelişmev", "motmengelişme", "test", "testv", "help",
};

// The module buttons whose picture follows the person's visit-index rows of their kind.
struct ModuleKind {
    // Stands between the branch and the person's name in the visit-index key; the closing
    // backslash is part of it.
    const char* prefix;
    // The button's key, which can differ from its picture's name even in letter case, as "Gebe"
    // and "gebe" do.
    const char* button;
    const char* plain;
    const char* visited;
};
// The picture names must also stand in `toolbarPictures`. "motmengelişme" has no row here and no
// second picture, so its button looks the same for everyone.
const ModuleKind moduleKinds[] = {
    {"Op\\", "operation", "operation", "operationv"}, {"Per\\", "fizikgelişme", "fizikgelişme", "fizikgelişmev"},
    {"Vac\\", "asi", "asi", "asiv"}, {"Grv\\", "Gebe", "gebe", "gebev"}, {"Lens\\", "Lens", "lens", "lensv"},
    {"Angio\\", "angio", "angio", "angiov"}, {"Echo\\", "echo", "echo", "echov"}, {"Efor\\", "efor", "efor", "eforv"},
    {"Test\\", "test", "test", "testv"},
};

// The toolbar's buttons run the Click of these menu items.
struct ToolbarCommand {
    const char* key;
    const char* item;
};
// Every button except the separators has a row. The table is read both ways: from key to item when
// a button is clicked, and from item to key when a command is enabled or disabled.
const ToolbarCommand toolbarCommands[] = {
    {"Exit", "mnuçık"}, {"New", "mnuyeni"}, {"Save", "mnukaydet"}, {"Delete", "mnusil"},
    {"dokum", "mnumuayenedökümü"}, {"recete", "mnureçete"}, {"glass", "mnugözlükreçetesi"},
    {"istem", "mnuistem"}, {"resim", "mnuresim"}, {"film", "mnufilm"}, {"operation", "mnuameliyat"},
    {"echo", "mnueko"}, {"efor", "mnuefor"}, {"angio", "mnuanjiyo"}, {"Gebe", "mnugebetakip"},
    {"Lens", "mnulens"}, {"asi", "mnuasi"}, {"fizikgelişme", "mnufizikgelişme"},
    {"motmengelişme", "mnumotmengelişme"}, {"test", "mnutest"}, {"Help", "mnuyardım1"},
};

// Menu items with the main window's menu picture beside them.
struct MenuPicture {
    const char* item;
    const char* picture;
};
const MenuPicture menuPictures[] = {
    {"mnuyeni", "new"}, {"mnukaydet", "save"}, {"mnusil", "delete"}, {"mnuyazıtipi", "font"},
    {"mnuyazıcıayarları", "yazay"}, {"mnuonizleme", "previve"}, {"mnuyazdır", "print"}, {"mnuçık", "exit"},
    {"mnugerial", "undo"}, {"mnukes", "cut"}, {"mnukopyala", "copy"}, {"mnuyapıştır", "paste"},
    {"mnumuayenedökümü", "dokum"}, {"smnuyeni", "new"}, {"smnuaç", "open"},
};
// clang-format on

} // namespace

// The order matters. The menus must be set before connectEvents, which silently skips any item it
// cannot find, and the controls must be placed before the loop that looks for the text boxes
// inside the body.
FrmExam::FrmExam()
{
    setObjectName(QStringLiteral("FrmExam"));
    setWindowTitle(QStringLiteral("FrmExam"));
    setRecordKind({QStringLiteral("Physical Exam"), &rsPhysicalExam, QStringLiteral("\\"), true, true});
    setSettingsPlace({9, QStringLiteral("FrmExam")});
    setMenus(examMenuEntries());
    buildToolbar();
    placeControls();
    setBindings(bindingTable());

    // A doctor who is not in the list can be typed in. Qt's own insertion is turned off because
    // comdoktor_LostFocus puts the new name in its sorted place.
    comdoktor->setEditable(true);
    comdoktor->setInsertPolicy(QComboBox::NoInsert);
    new controls::ComboTypeAhead(comdoktor);
    // Tab moves on to the next control instead of typing a tab character into the text.
    for (QPlainTextEdit* box : body()->findChildren<QPlainTextEdit*>())
        box->setTabChangesFocus(true);
    txttarih->setDisplayFormat(basic::regionalSettings().shortDatePattern);
    txttarih->setCalendarPopup(true);

    Parts parts;
    parts.person = lblisim;
    parts.number = txtnumara;
    parts.numberLabel = lblnumara;
    parts.date = txttarih;
    parts.visits = {Lstmuayeneler, Lstönlist, Lstkn};
    parts.toolbar = tbToolBar;
    parts.templateLabel = lblsablonno;
    parts.report = Yazı;
    parts.band = Picture1;
    parts.doctor = comdoktor;
    parts.fee = txtücret;
    parts.pictures = {txtp1, txtp2, txtp3, txtp4, txtp5, txtp6};
    parts.film = txtmov;
    setParts(parts);

    // As designed: the general page shown, the speciality frames and the fee hidden.
    PÖzel->hide();
    for (QFrame* frame : {FKBB, FGoz, FKado, FKalp})
        frame->hide();
    // Hiding this frame also hides what lies in it: the number box, the two helper lists, the
    // template number, the report text and the icon. The code can still use them as storage.
    Frame1->hide();
    txtücret->hide();
    lblnumara->hide();
    connectEvents();
    // A twip is 1/1440 inch, so this is 6.75 by about 4.8 inches.
    resize(controls::twipsToPixels(QSize(9720, 6900)));
}

// The call must name its namespace; without it the member of the same name would be found first.
void FrmExam::buildToolbar()
{
    recordkit::buildToolbar(*body(), tbToolBar, imlToolbarIcons, toolbarButtons, toolbarPictures);
}

// Each row gives a control, its object name, then left, top, width and height in twips, and last
// the name of its container. Positions count from the container's corner, and a container's row
// comes before those of its children. The two pages share one rectangle, as do the four speciality
// frames, so only one of each should be visible at a time.
void FrmExam::placeControls()
{
    // clang-format off
    controls::placeControls(body(), {
        {Picture1, "Picture1", 0, 420, 9450, 1020},
        {lblisim, "lblisim", 120, 60, 2760, 285, "Picture1"},
        {lbltarih, "lbltarih", 120, 360, 2760, 255, "Picture1"},
        {Lblyaş, "Lblyaş", 120, 660, 2760, 255, "Picture1"},
        {Frame2, "Frame2", 3000, 60, 30, 900, "Picture1"},
        {LTarih, "LTarih", 3120, 60, 600, 255, "Picture1"},
        {Ldoktor, "Ldoktor", 3120, 390, 600, 255, "Picture1"},
        {lblnumara, "lblnumara", 3120, 690, 1900, 255, "Picture1"},
        {lucret, "lucret", 5280, 660, 735, 285, "Picture1"},
        {Frame3, "Frame3", 6240, 60, 30, 900, "Picture1"},
        {Lstmuayeneler, "Lstmuayeneler", 6360, 60, 2970, 900, "Picture1"},

        {TabStrip1, "TabStrip1", 120, 1440, 9210, 360},
        {PGenel, "PGenel", 240, 1800, 8895, 4280},
        {lsikayet, "lsikayet", 60, 60, 1200, 255, "PGenel"},
        {LHikaye, "LHikaye", 4460, 60, 1200, 255, "PGenel"},
        {lozgecmis, "lozgecmis", 60, 720, 1200, 255, "PGenel"},
        {lsoygecmis, "lsoygecmis", 4460, 720, 1200, 255, "PGenel"},
        {lnabiz, "lnabiz", 60, 1380, 600, 255, "PGenel"},
        {LTansiyon, "LTansiyon", 1200, 1380, 700, 255, "PGenel"},
        {lates, "lates", 2940, 1380, 520, 255, "PGenel"},
        {LBoy, "LBoy", 4060, 1380, 480, 255, "PGenel"},
        {LKilo, "LKilo", 5100, 1380, 520, 255, "PGenel"},
        {LFizikmuayene, "LFizikmuayene", 60, 1740, 1200, 255, "PGenel"},
        {LTetkik, "LTetkik", 60, 2400, 1200, 255, "PGenel"},
        {lteshis, "lteshis", 4460, 2400, 1200, 255, "PGenel"},
        {LTedavi, "LTedavi", 60, 3060, 1200, 255, "PGenel"},
        {loneri, "loneri", 4460, 3060, 1200, 255, "PGenel"},
        {LKontrol, "LKontrol", 60, 3720, 1200, 255, "PGenel"},

        {PÖzel, "PÖzel", 240, 1800, 8895, 4280},
        {FKBB, "FKBB", 60, 60, 8775, 3375, "PÖzel"},
        {LOralkavite, "LOralkavite", 120, 120, 1500, 255, "FKBB"},
        {LNazalkavite, "LNazalkavite", 120, 780, 1500, 255, "FKBB"},
        {LOtoskopi, "LOtoskopi", 120, 1440, 1000, 255, "FKBB"},
        {Lsağ[0], "Lsağ(0)", 1140, 1440, 500, 255, "FKBB"},
        {Lsol[0], "Lsol(0)", 4740, 1440, 800, 255, "FKBB"},
        {LBoyun, "LBoyun", 120, 2100, 1500, 255, "FKBB"},
        {FKado, "FKado", 60, 60, 8775, 3375, "PÖzel"},
        {LMedenidurum, "LMedenidurum", 120, 120, 1500, 255, "FKado"},
        {LİAT, "LİAT", 120, 480, 1500, 255, "FKado"},
        {LSAT, "LSAT", 120, 840, 1500, 255, "FKado"},
        {LAdedleri, "LAdedleri", 120, 1200, 1500, 255, "FKado"},
        {LDismenore, "LDismenore", 120, 1560, 1500, 255, "FKado"},
        {LVaginalAkıntı, "LVaginalAkıntı", 120, 1920, 1500, 255, "FKado"},
        {LKorunma, "LKorunma", 4000, 120, 1500, 255, "FKado"},
        {LDiğer, "LDiğer", 4000, 1440, 1500, 255, "FKado"},
        {LG, "LG", 4000, 2430, 200, 255, "FKado"},
        {LP, "LP", 4700, 2430, 200, 255, "FKado"},
        {LY, "LY", 5400, 2430, 200, 255, "FKado"},
        {LA, "LA", 6100, 2430, 200, 255, "FKado"},
        {LC, "LC", 6800, 2430, 200, 255, "FKado"},
        {FGoz, "FGoz", 60, 60, 8775, 3375, "PÖzel"},
        {Lsağ[1], "Lsağ(1)", 2000, 120, 1500, 255, "FGoz"},
        {Lsol[1], "Lsol(1)", 4400, 120, 1500, 255, "FGoz"},
        {LGörme, "LGörme", 120, 480, 1800, 255, "FGoz"},
        {LTasgörme, "LTasgörme", 120, 840, 1800, 255, "FGoz"},
        {LGözlük, "LGözlük", 120, 1200, 1800, 255, "FGoz"},
        {LKeratometri, "LKeratometri", 120, 1620, 1800, 255, "FGoz"},
        {LH, "LH", 900, 1980, 1000, 255, "FGoz"},
        {LV, "LV", 900, 2340, 1000, 255, "FGoz"},
        {FKalp, "FKalp", 60, 60, 8775, 3375, "PÖzel"},
        {LEKG, "LEKG", 120, 120, 4200, 1200, "FKalp"},
        {LTele, "LTele", 4440, 120, 4200, 1200, "FKalp"},
        {LRiskFaktörleri, "LRiskFaktörleri", 120, 1440, 8520, 900, "FKalp"},

        {Frame1, "Frame1", 0, 6000, 9450, 2400},
        {txtnumara, "txtnumara", 1200, 0, 1000, 285, "Frame1"},
        {Lstkn, "Lstkn", 2400, 0, 1000, 900, "Frame1"},
        {Lstönlist, "Lstönlist", 3600, 0, 1000, 900, "Frame1"},
        {lblsablonno, "lblsablonno", 4800, 0, 500, 255, "Frame1"},
        {Yazı, "Yazı", 5400, 0, 3615, 1335, "Frame1"},
        {İkon, "İkon", 1200, 600, 480, 480, "Frame1"},
    });
    // clang-format on

    QFont nameFont = lblisim->font();
    nameFont.setBold(true);
    lblisim->setFont(nameFont);
    // A name containing "<" or a tag is shown as typed instead of being read as rich text.
    lblisim->setTextFormat(Qt::PlainText);
    lblsablonno->setText(QStringLiteral("0"));
    for (QFrame* line : {Frame2, Frame3})
        line->setFrameShape(QFrame::VLine);
    for (QFrame* frame : {FKBB, FGoz, FKado, FKalp})
        frame->setFrameShape(QFrame::StyledPanel);
    // Adding the first tab makes it current, but connectEvents has not run yet, so TabStrip1_Click
    // is not called during construction. The captions stay empty here, and the index given to
    // setTabData relies on the order of the two additions.
    TabStrip1->addTab(QString());
    TabStrip1->setTabData(0, generalTab);
    TabStrip1->addTab(QString());
    TabStrip1->setTabData(1, specialTab);
    İkon->SetAutoSize(true);
    // The window is the timer's parent and deletes it. It ticks once a second, but only between
    // onLoad and onUnload.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
}

void FrmExam::connectEvents()
{
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &FrmExam::tbToolBar_ButtonClick);
    // Qt sends this when the current tab changes, whether by a click or from code, so selectTab
    // swaps the pages as well. Choosing the tab already shown does nothing.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    connect(lucret, &QPushButton::clicked, this, &FrmExam::lucret_Click);
    connect(Timer1, &QTimer::timeout, this, &FrmExam::showClock);
    txtücret->installEventFilter(this);
    comdoktor->installEventFilter(this);
    // An item missing from the menu is passed over without a message, so a misspelt name here
    // shows only as a dead command.
    const auto item = [this](const char* name, auto handler) {
        if (QAction* action = menuItem(QString::fromUtf8(name)))
            connect(action, &QAction::triggered, this, handler);
    };
    item("mnuçık", [this] { close(); });
    item("mnuyazıtipi", [this] { mnuyazıtipi_Click(); });
    item("mnuhakkında", [this] { mnuhakkında_Click(); });
    item("mnuyardım1", [this] { mnuyardım1_Click(); });
    connectOutputCommands();
    connectModules();
}

// --- Load and unload --------------------------------------------------------------------------

void FrmExam::onLoad()
{
    // The base class loads first. Each later step has its own ignoringFailure, so one that fails
    // does not keep the others from running.
    RecordWindow::onLoad();
    // Off until visitListChanged finds at least one visit to dump.
    ignoringFailure(
        [this] { setCommandEnabled(QStringLiteral("mnumuayenedökümü"), QStringLiteral("dokum"), false); });
    ignoringFailure([this] {
        // Cleared first, so that loading the window again does not double the entries.
        ComMedeniDurum->clear();
        ComMedeniDurum->addItems({QString(), dilmetni(QStringLiteral("Bekar")),
                                  dilmetni(QStringLiteral("Evli")), dilmetni(QStringLiteral("bosanmis")),
                                  dilmetni(QStringLiteral("Dul"))});
        // Qt selects the first entry when an empty box is filled. This takes the selection away
        // again, which is not the same as having the blank entry chosen.
        ComMedeniDurum->setCurrentIndex(-1);
    });
    // Stays off until the doctor box gets the focus; eventFilter switches it from then on.
    ignoringFailure([this] { setCommandEnabled(QStringLiteral("mnulistedüzenle"), {}, false); });
    ignoringFailure([this] { menuikon(); });
    // Fills the label at once; the timer's first tick comes only a second later.
    ignoringFailure([this] { showClock(); });
    ignoringFailure([this] { disableMissingModules(); });
    Timer1->start();
}

void FrmExam::onUnload()
{
    // Stopped before the base class unloads, so no tick writes to the label of a closed window.
    Timer1->stop();
    RecordWindow::onUnload();
    ignoringFailure([this] {
        // Written as the words "True" or "False", and newRecordPrepared compares with exactly
        // "True". Any other stored text, an empty one included, leaves the tab as it is.
        saveBranchSetting(branchsettings::specialTabLastShown,
                              selectedTab() == specialTab ? QStringLiteral("True") : QStringLiteral("False"));
    });
}

void FrmExam::menuikon()
{
    // Without the main window's picture list the menu still works, only without pictures.
    const controls::ImageList* pictures = mainwindowparts::menuPictures();
    if (!pictures)
        return;
    for (const MenuPicture& entry : menuPictures)
        if (QAction* action = menuItem(QString::fromUtf8(entry.item)))
            controls::setMenuPicture(action, *pictures, QString::fromUtf8(entry.picture));
}

void FrmExam::showClock()
{
    lbltarih->setText(basic::shortDateText(basic::Date()) + QStringLiteral("   ") +
                      basic::longTimeText(basic::Time()));
}

// --- Hooks of the kit -------------------------------------------------------------------------

QString& FrmExam::snapshotStore()
{
    // Returned by reference, so the base class reads and writes this variable itself and not a
    // copy.
    return muayeneizi;
}

// Goes back to the special page if it was showing when the window was last unloaded. The test uses
// isHidden and not isVisible, because a control in a window not yet on screen is never visible,
// while isHidden tells only whether the strip itself was hidden by the layout.
void FrmExam::newRecordPrepared()
{
    const QString lastTab = branchSetting(branchsettings::specialTabLastShown);
    // Only where the layout offers the tab strip: the others always show the general page.
    if (!TabStrip1->isHidden() && selectedTab() != specialTab && lastTab == QLatin1String("True"))
        selectTab(specialTab);
}

void FrmExam::showFollowUp(bool shown)
{
    LKontrol->setVisible(shown);
    txtkontrol->setVisible(shown);
}

void FrmExam::refreshAge()
{
    yasgoster();
}

// The dump needs something to write, so its menu item and its button follow whether the list has
// any visits.
void FrmExam::visitListChanged()
{
    setCommandEnabled(QStringLiteral("mnumuayenedökümü"), QStringLiteral("dokum"), !visits().isEmpty());
}

// `remains` tells whether the person still has an examination row; the main window's button gets
// its marked picture only then.
void FrmExam::indexRowWritten(bool remains)
{
    mainwindowparts::setExamButtonPicture(remains ? QStringLiteral("muayenev") : QStringLiteral("muayene"));
}

// While the fee box is shown its button stands just left of it, so the button has to be placed
// again when the box may have moved.
void FrmExam::afterResize()
{
    if (!txtücret->isHidden())
        placeFeeButton(true);
}

void FrmExam::personTakingUp()
{
    ignoringFailure([this] { doktorlaridoldur(*this); });
}

// The warning comes last because its window is modal: the button pictures and the smoking item are
// already right while it waits to be closed. A failure in one step does not stop the next.
void FrmExam::personTakenUp()
{
    ignoringFailure([this] { moduleButtonPictures(); });
    ignoringFailure([this] {
        if (QAction* smoking = menuItem(QStringLiteral("mnusigara")))
            smoking->setVisible(mainwindowparts::smokingClinicOffered());
    });
    // A person with a warning note sees it before the examination.
    ignoringFailure([this] {
        if (hasWarningNote(lblisim->text()))
            openModule(QStringLiteral("mnuwarn"));
    });
}

// Looks up one visit-index row per module kind and picks the picture by whether it exists. The
// seeks move `rsVisit`, so a caller cannot count on its earlier position afterwards.
void FrmExam::moduleButtonPictures()
{
    for (const ModuleKind& kind : moduleKinds) {
        // Branch, prefix and name are joined with nothing added between them, so for operations
        // the key is the branch text, then Op\, then the name.
        const QString key = aktifbrans + QString::fromUtf8(kind.prefix) + lblisim->text();
        rsVisit.Seek(QStringLiteral("="), dao::Value(key));
        tbToolBar->setButtonImage(QString::fromUtf8(kind.button),
                                  QString::fromUtf8(rsVisit.NoMatch() ? kind.plain : kind.visited));
        if (QLatin1String(kind.prefix) == QLatin1String("Per\\")) {
            // Growth records need a full birth date, not a year alone.
            const bool fullDate = readBirthEntry(mainwindowparts::cardBirth()).isDate();
            // Both conditions are needed, since this call overwrites what disableMissingModules
            // set. The birth date alone would enable a command that has no window to open.
            setCommandAvailable(QStringLiteral("mnufizikgelişme"),
                                fullDate && moduleAvailable(QStringLiteral("mnufizikgelişme")));
        }
    }
}

// --- Procedures -------------------------------------------------------------------------------

void FrmExam::VMuayeneTarihleri()
{
    // Takes the list from the visit index. When that gives no result the dump command keeps its
    // state; MuayeneTarihleri is the variant that rebuilds the list and always updates the
    // command.
    if (visitList().fromIndex(lblisim->text()))
        visitListChanged();
}

void FrmExam::MuayeneTarihleri()
{
    visitList().rebuild(lblisim->text());
    visitListChanged();
}

void FrmExam::yasgoster()
{
    // yashesapla takes no arguments and works from these two variables, so both must be set before
    // the call. The age is reckoned to the date of the visit, not to today: an old visit shows the
    // age the person had then.
    dogumbilgisi = mainwindowparts::cardBirth();
    hesaptarihi = basic::shortDateText(txttarih->date());
    QString age;
    try {
        age = yashesapla();
    } catch (const basic::RuntimeError&) {
        // A birth text that is neither a date nor a year gives no age.
    }
    // Written even when no age was found, so the age of the person shown before does not stay on
    // screen.
    Lblyaş->setText(dilmetni(QStringLiteral("yasi")) + QStringLiteral(" : ") + age);
}

QString FrmExam::selectedTab() const
{
    return recordkit::selectedTabKey(*TabStrip1);
}

// Shows the page too, because the tab change runs TabStrip1_Click.
void FrmExam::selectTab(const QString& key)
{
    recordkit::selectTabByKey(*TabStrip1, key);
}

// --- Commands and events ----------------------------------------------------------------------

void FrmExam::TabStrip1_Click()
{
    // Both pages are hidden first, so exactly one is showing at the end whichever was there
    // before.
    PGenel->hide();
    PÖzel->hide();
    if (selectedTab() == generalTab) {
        PGenel->show();
        controls::focusShownPage(*TabStrip1, *txtşikayet);
        return;
    }
    PÖzel->show();
    // Pairs each speciality frame with the control that gets the focus. The layout leaves at most
    // one frame unhidden, so at most one pair applies; with none, the focus is not moved here.
    const struct {
        QFrame* frame;
        QWidget* first;
    } firsts[] = {{FKBB, txtoralkavite}, {FKado, ComMedeniDurum}, {FGoz, txtgörmesağ}, {FKalp, txtekg}};
    for (const auto& first : firsts)
        if (!first.frame->isHidden())
            controls::focusShownPage(*TabStrip1, *first.first);
}

// Goes through the menu item, so button and menu run the same handler. Qt ignores trigger on a
// disabled action, which means a disabled command does not run from here either. A key without a
// row does nothing.
void FrmExam::tbToolBar_ButtonClick(const QString& key)
{
    for (const ToolbarCommand& entry : toolbarCommands)
        if (key == QString::fromUtf8(entry.key)) {
            if (QAction* action = menuItem(QString::fromUtf8(entry.item)))
                action->trigger();
            return;
        }
}

// Keeps a menu item and its button in step without the caller knowing the button's key. An item
// with no button, such as "mnulensstok", has only its menu entry changed.
void FrmExam::setCommandAvailable(const QString& item, bool enabled)
{
    setCommandEnabled(item, {}, enabled);
    for (const ToolbarCommand& entry : toolbarCommands)
        if (item == QString::fromUtf8(entry.item))
            tbToolBar->setButtonEnabled(QString::fromUtf8(entry.key), enabled);
}

// With the box at 400, a button 49 wide and a gap of 3 pixels, the button goes to 348 beside the
// box, or to 403 when it takes the hidden box's place. Only the horizontal position changes.
void FrmExam::placeFeeButton(bool besideBox)
{
    const int boxLeft = txtücret->x();
    lucret->move(besideBox ? boxLeft - lucret->width() - controls::twipsToPixels(50)
                           : boxLeft + controls::twipsToPixels(50),
                 lucret->y());
}

// The flag is turned first, and the button's place, the box's visibility and the focus all follow
// its new value. The focus moves only when the box opens.
void FrmExam::lucret_Click()
{
    feeShown_ = !feeShown_;
    placeFeeButton(feeShown_);
    txtücret->setVisible(feeShown_);
    if (feeShown_)
        txtücret->setFocus();
}

void FrmExam::comdoktor_LostFocus()
{
    // A name counts as known only if it matches an entry letter for letter, case included; then
    // the list is left alone.
    const QString typed = comdoktor->currentText();
    for (int i = 0; i < comdoktor->count(); ++i)
        if (comdoktor->itemText(i) == typed)
            return;
    // In its sorted place, letter case ignored as the list sorts it.
    int place = 0;
    // Steps past the entries that sort before the typed name or equal it apart from case. With A
    // and C in the list, B stops at place 1; a lower-case a goes right after A. This relies on the
    // list being sorted already.
    while (place < comdoktor->count() &&
           QString::compare(comdoktor->itemText(place), typed, Qt::CaseInsensitive) <= 0)
        ++place;
    // Inserting and selecting would send the box's change signals, though the doctor has not
    // changed: the typed text is only being added to the list.
    const QSignalBlocker quiet(comdoktor);
    comdoktor->insertItem(place, typed);
    comdoktor->setCurrentIndex(place);
}

void FrmExam::mnuyazıtipi_Click()
{
    fontCommand(dlgCommonDialog);
}

void FrmExam::mnuhakkında_Click()
{
    frmabout& about = ui::Windows::get<frmabout>();
    // Drops the first character of the menu caption, its access-key mark.
    about.setWindowTitle(menuItem(QStringLiteral("mnuhakkında"))->text().mid(1));
    ui::showModal(&about, this);
}

void FrmExam::mnuyardım1_Click()
{
    showProgramHelp(QStringLiteral("Corhelp.hlp"), dilmetni(QStringLiteral("Muayene")));
}

// The fee box is no menu item, but its name serves as a command. Going through moduleCommand
// matters, because it clears `feeConfirmed` before the window opens and takes the fee over
// afterwards.
void FrmExam::feeBoxDoubleClicked()
{
    moduleCommand(QStringLiteral("txtücret"));
}

// Watches the doctor box to add a newly typed name and to offer the list editor only while the box
// has the focus.
bool FrmExam::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Runs whatever took the focus away, so the name is already in the list when an open menu
        // leads to the list editor.
        if (watched == comdoktor)
            comdoktor_LostFocus();
        // The doctors' list is edited while the doctor box has the focus; opening a menu to
        // choose the item keeps it there.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Without the two exceptions the item would be disabled by the very act of opening its
        // menu.
        if (watched == comdoktor && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
            setCommandEnabled(QStringLiteral("mnulistedüzenle"), {}, false);
    } else if (event->type() == QEvent::FocusIn && watched == comdoktor) {
        setCommandEnabled(QStringLiteral("mnulistedüzenle"), {}, true);
    }
    // Nothing is swallowed here: each event goes on to the base class, which may have its own use
    // for it.
    return RecordWindow::eventFilter(watched, event);
}
