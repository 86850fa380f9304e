/*
 * Builds and runs the frame that two examination windows share, leaving their own fields and tabs
 * to the derived window. That window calls placeFrame first, then places its own controls and
 * bindings, then calls finishFrame, which needs all of them to exist. From then on a toolbar click
 * is turned into a menu item by name, so button and menu end in the same command. names_ carries
 * the item names that differ between the windows, and tabs_ links a tab key to its panel. The
 * overrides at the end are called by the record kit as persons, visits and records change.
 */
#include "cardiology/CardiologyWindow.h"

#include "media/MediaOpeners.h"

#include "cardiology/CardiologyAge.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/TabStrip.h"
#include "print/PrinterDialog.h"
#include "recordkit/FrameCommands.h"
#include "recordkit/RecordCommands.h"
#include "recordkit/ExamWindowParts.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/LookupLists.h"
#include "recordkit/MediaPaths.h"
#include "services/ListFillers.h"
#include "windowkit/MainPictures.h"
#include "windowkit/frmabout.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/MenuPictures.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/shell/Help.h"
#include "platform/ui/EditCommands.h"
#include "platform/ui/Windows.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>

namespace {

constexpr int toolbarPictureSize = 22;

// One toolbar entry; key is what a click reports and what tbToolBar_ButtonClick looks up in its
// routes.
struct ToolbarButton {
    const char* key;
    // Null makes the entry a separator, whose key needs no route.
    const char* picture;
};
// clang-format off
const ToolbarButton toolbarButtons[] = {
    {"Exit", "exit"}, {"New", "new"}, {"Save", "save"}, {"Delete", "delete"}, {"sep1", nullptr},
    {"resim", "picture"}, {"film", "film"}, {"dokum", "dokum"}, {"sep2", nullptr}, {"Help", "help"},
};
// A picture named in toolbarButtons has to be listed here too, because the buttons refer to
// pictures by their key in imlToolbarIcons.
const char* const toolbarPictures[] = {
    "exit", "new", "save", "delete", "picture", "picturev", "film", "filmv", "dokum", "help",
};
// clang-format on

} // namespace

// kind_ and names_ copy only pointers, and the strings are read again long after construction, for
// example by indexRowWritten, so they must live as long as the window; string literals do. The
// window name doubles as the object name, which picturesCommand compares, and as the title until
// another is set.
CardiologyWindow::CardiologyWindow(const Kind& kind) : kind_(kind)
{
    setObjectName(QString::fromUtf8(kind.windowName));
    setWindowTitle(QString::fromUtf8(kind.windowName));
    setRecordKind({QString::fromUtf8(kind.table), kind.recordset, QString::fromUtf8(kind.prefix), true, false});
    setSettingsPlace({kind.settingRecord, QString::fromUtf8(kind.windowName), QString::fromUtf8(kind.geometryName)});
}

// The member pointers in the table are null until placeControls has run, so nothing may use these
// controls earlier. A trailing name puts a control inside that parent, with its position counted
// from the parent's corner; rows without one lie directly on body(). PGenel and PYorum share one
// rectangle, which works because TabStrip1_Click shows one panel at a time.
void CardiologyWindow::placeFrame(int tabs)
{
    imlToolbarIcons = new controls::ImageList(this);
    imlToolbarIcons->setObjectName(QStringLiteral("imlToolbarIcons"));
    for (const char* key : toolbarPictures)
        imlToolbarIcons->Add(QString::fromUtf8(key), mainPicture(QString::fromUtf8(key), toolbarPictureSize));
    // clang-format off
    controls::placeControls(body(), {
        {tbToolBar, "tbToolBar", 0, 0, 9450, 420},
        {Picture1, "Picture1", 0, 420, 9450, 1020},
        {lblisim, "lblisim", 120, 60, 2760, 900, "Picture1"},
        {LTarih, "LTarih", 3120, 60, 600, 255, "Picture1"},
        {Ldoktor, "Ldoktor", 3120, 390, 600, 255, "Picture1"},
        {LÜcret, "LÜcret", 3120, 690, 600, 255, "Picture1"},
        {Lsttarihler, "Lsttarihler", 6360, 60, 2970, 900, "Picture1"},
        {TabStrip1, "TabStrip1", 120, 1440, 9210, 360},
        {PGenel, "PGenel", 240, 1800, 8895, 4280},
        {PYorum, "PYorum", 240, 1800, 8895, 4280},
        {LBoy, "LBoy", 120, 480, 900, 255, "PGenel"},
        {Lkilo, "Lkilo", 120, 840, 900, 255, "PGenel"},
        {Frame1, "Frame1", 0, 6000, 9450, 2400},
        {txtnumara, "txtnumara", 1200, 0, 1000, 285, "Frame1"},
        {Lstkn, "Lstkn", 2400, 0, 1000, 900, "Frame1"},
        {Lstönlist, "Lstönlist", 3600, 0, 1000, 900, "Frame1"},
        {lblsablonno, "lblsablonno", 4800, 0, 500, 255, "Frame1"},
        {Yazı, "Yazı", 5400, 0, 3615, 1335, "Frame1"},
    });
    // clang-format on
    tbToolBar->setImageList(imlToolbarIcons);
    for (const ToolbarButton& button : toolbarButtons) {
        const QString key = QString::fromUtf8(button.key);
        if (button.picture)
            tbToolBar->AddButton(key, controls::ButtonStyle::Default, QString::fromUtf8(button.picture));
        else
            tbToolBar->AddButton(key, controls::ButtonStyle::Separator);
    }
    QFont nameFont = lblisim->font();
    nameFont.setBold(true);
    lblisim->setFont(nameFont);
    lblisim->setTextFormat(Qt::PlainText);
    // A long name takes a second line in its own column, which the band keeps free below it,
    // rather than running under the date; a short one stands on the band's first line.
    lblisim->setWordWrap(true);
    lblisim->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblsablonno->setText(QStringLiteral("0"));
    // The tabs start without text or key; finishFrame attaches the keys that TabStrip1_Click
    // matches.
    for (int i = 0; i < tabs; ++i)
        TabStrip1->addTab(QString());
}

// The date, doctor and fee boxes lie in Picture1 next to their labels, while the picture and film
// paths go into Frame1, which is hidden, and only hold values there. These boxes have to be placed
// from the returned rows before finishFrame, which uses them directly.
std::vector<recordkit::FieldBinding> CardiologyWindow::commonBindings()
{
    // clang-format off
    std::vector<recordkit::FieldBinding> table{
        {txttarih, "txttarih", "Date", {3720, 30, 1400, 315, "Picture1"}},
        {comdoktor, "comdoktor", "Doctor", {3720, 345, 2300, 315, "Picture1"}},
        {txtücret, "txtücret", "Fee", {3720, 660, 900, 285, "Picture1"}},
    };
    // clang-format on
    for (recordkit::FieldBinding& row :
         recordkit::mediaPathBindings({&txtp1, &txtp2, &txtp3, &txtp4, &txtp5, &txtp6}, txtmov, "Frame1"))
        table.push_back(std::move(row));
    // The doctor and the fee are no part of what a new record starts with.
    for (recordkit::FieldBinding& row : table)
        if (row.control == QLatin1String("comdoktor") || row.control == QStringLiteral("txtücret"))
            row.blank = [] { return true; };
    return table;
}

// A row gives the kind, the name, the parent menu (null for a top-level menu) and for some items a
// shortcut. Names written out here are the same in both windows; connectCommands, menuikon and the
// toolbar routes look items up by them, so a renamed item has to be renamed there too.
std::vector<controls::MenuEntry> CardiologyWindow::menuEntries(const MenuNames& n,
                                                               std::span<const controls::MenuEntry> extra)
{
    using M = controls::MenuEntry;
    std::vector<M> menus{
        {M::Menu, "mnudosya", nullptr},
        {M::Item, "mnuyeni", "mnudosya", "F2"},
        {M::Item, "mnukaydet", "mnudosya", "F3"},
        {M::Item, "mnusil", "mnudosya"},
        {M::Separator, "cizgi1", "mnudosya"},
        {M::Item, n.font, "mnudosya"},
        {M::Item, n.printer, "mnudosya"},
        {M::Item, n.templateItem, "mnudosya"},
        {M::Item, "mnuonizleme", "mnudosya"},
        {M::Item, n.print, "mnudosya"},
        {M::Separator, "cizgi2", "mnudosya"},
        {M::Item, n.exit, "mnudosya"},
        {M::Menu, n.edit, nullptr},
        {M::Item, "mnugerial", n.edit},
        {M::Separator, "cizgi3", n.edit},
        {M::Item, "mnukes", n.edit},
        {M::Item, "mnukopyala", n.edit},
        {M::Item, n.paste, n.edit},
        {M::Menu, "mnupencere", nullptr},
        {M::Item, n.dump, "mnupencere"},
        {M::Separator, "cizgi4", "mnupencere"},
        {M::Item, "mnuresim", "mnupencere"},
        {M::Item, "mnufilm", "mnupencere"},
        {M::Menu, n.help, nullptr},
        {M::Item, n.helpItem, n.help, "F1"},
        {M::Item, n.about, n.help},
    };
    menus.insert(menus.end(), extra.begin(), extra.end());
    return menus;
}

// The order matters: names_ is stored before connectCommands reads it, and tabs_ before
// TabStrip1_Click walks it. If the number of tabs differs from the strip's count, only the
// positions both have get a key.
void CardiologyWindow::finishFrame(const MenuNames& names, std::span<const controls::MenuEntry> menus,
                                   std::vector<Tab> tabs)
{
    names_ = names;
    tabs_ = std::move(tabs);
    for (int i = 0; i < static_cast<int>(tabs_.size()) && i < TabStrip1->count(); ++i)
        TabStrip1->setTabData(i, QString::fromUtf8(tabs_[static_cast<std::size_t>(i)].key));

    // With NoInsert, pressing Enter does not put typed text into the list; a new name is added
    // only when the box loses focus, through eventFilter and addTypedName.
    comdoktor->setEditable(true);
    comdoktor->setInsertPolicy(QComboBox::NoInsert);
    new controls::ComboTypeAhead(comdoktor);
    txttarih->setDisplayFormat(basic::regionalSettings().shortDatePattern);
    txttarih->setCalendarPopup(true);
    // Tab then moves on to the next field instead of typing a tab character. The search reaches
    // only boxes that already exist under body(), so a box placed later would keep Qt's default.
    for (QPlainTextEdit* box : body()->findChildren<QPlainTextEdit*>())
        box->setTabChangesFocus(true);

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
    parts.film = txtmov;
    parts.printItem = QString::fromUtf8(names.print);
    parts.templateItem = QString::fromUtf8(names.templateItem);
    setParts(parts);
    // The menus come before connectCommands, which fetches items such as mnuresim by name and
    // connects to their signals.
    setMenus(menus);

    Frame1->hide();
    // Called by hand to show the first panel, because currentChanged is not connected until the
    // next line.
    TabStrip1_Click();
    connectCommands();
    // Sizes are in twips: at 15 twips to the pixel, 9720 by 6900 gives 648 by 460 pixels.
    resize(controls::twipsToPixels(QSize(9720, 6900)));
}

void CardiologyWindow::connectCommands()
{
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &CardiologyWindow::tbToolBar_ButtonClick);
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    // Lets eventFilter see the doctor box lose its focus.
    comdoktor->installEventFilter(this);
    recordkit::connectFrameCommands(*this,
                                    {names_.exit, names_.font, names_.printer, names_.dump, names_.helpItem,
                                     names_.about},
                                    dlgCommonDialog, [this] { dokumCommand(); },
                                    QString::fromUtf8(kind_.helpKeyword));
    recordkit::connectEditMenu(*this, QString::fromUtf8(names_.edit), QString::fromUtf8(names_.paste));
    connect(menuItem(QStringLiteral("mnuresim")), &QAction::triggered, this, [this] { picturesCommand(); });
    connect(menuItem(QStringLiteral("mnufilm")), &QAction::triggered, this, [this] { openFilmPlayer(*this, *txtmov); });
}

// mid(1) drops the first character whatever it is, so the access-key mark has to lead the item's
// text: "&Resim" becomes "Resim", but "R&esim" would become "&esim".
void CardiologyWindow::picturesCommand()
{
    // The angiography window is titled with the text of "Resim" alone, the others with their
    // item's caption after its access-key mark.
    const QString caption = objectName() == QLatin1String("frmangio") ? dilmetni(QStringLiteral("Resim"))
                                                                      : menuItem(QStringLiteral("mnuresim"))->text().mid(1);
    openPictureSlots(*this, {txtp1, txtp2, txtp3, txtp4, txtp5, txtp6}, caption, txttarih->date());
}

// --- Load -------------------------------------------------------------------------------------

void CardiologyWindow::onLoad()
{
    // The base class loads first. The two steps after it are guarded separately, so a failure in
    // one neither stops the window from loading nor skips the other.
    RecordWindow::onLoad();
    ignoringFailure([this] { menuikon(); });
    // The listing command starts out disabled; visitListChanged enables it when there are visits
    // to list.
    ignoringFailure([this] { setCommandEnabled(QString::fromUtf8(names_.dump), QStringLiteral("dokum"), false); });
}

void CardiologyWindow::menuikon()
{
    // Built on each call rather than kept as a constant, since several item names come from names_
    // and differ between the windows.
    const recordkit::MenuPicture entries[] = {
        {"mnuyeni", "new"},        {"mnukaydet", "save"},      {"mnusil", "delete"},
        {names_.font, "font"},     {names_.printer, "yazay"},  {"mnuonizleme", "previve"},
        {names_.print, "print"},   {names_.exit, "exit"},      {"mnugerial", "undo"},
        {"mnukes", "cut"},         {"mnukopyala", "copy"},     {names_.paste, "paste"},
        {names_.dump, "dokum"},    {names_.helpItem, "help"},
    };
    recordkit::setMenuPictures(*this, entries);
}

// --- Commands -------------------------------------------------------------------------------

void CardiologyWindow::tbToolBar_ButtonClick(const QString& key)
{
    // The keys must match those in toolbarButtons. A click on "dokum", for example, leads to the
    // item named by names_.dump, whose handler runs dokumCommand.
    const recordkit::ToolbarRoute routes[] = {
        {"Exit", names_.exit},   {"New", "mnuyeni"},      {"Save", "mnukaydet"}, {"Delete", "mnusil"},
        {"resim", "mnuresim"},   {"film", "mnufilm"},     {"dokum", names_.dump}, {"Help", names_.helpItem},
    };
    recordkit::runToolbarRoute(*this, key, routes);
}

QString CardiologyWindow::selectedTab() const
{
    return recordkit::selectedTabKey(*TabStrip1);
}

// When this changes the strip's current tab, currentChanged runs TabStrip1_Click, which swaps the
// panels; the caller need not do so.
void CardiologyWindow::selectTab(const QString& key)
{
    recordkit::selectTabByKey(*TabStrip1, key);
}

// All panels are hidden before one is shown, since they lie on top of each other. A key that
// matches no entry of tabs_ leaves all of them hidden.
void CardiologyWindow::TabStrip1_Click()
{
    for (const Tab& tab : tabs_)
        tab.panel->hide();
    const QString key = selectedTab();
    for (const Tab& tab : tabs_)
        if (key == QString::fromUtf8(tab.key)) {
            tab.panel->show();
            // A tab may have a null focus control; its panel is then shown without moving the
            // focus.
            if (tab.focus)
                controls::focusShownPage(*TabStrip1, *tab.focus);
        }
}

void CardiologyWindow::dokumCommand()
{
    dumpCommand(QStringLiteral("dokum"), 200);
}

void CardiologyWindow::addTypedName(QComboBox* box)
{
    recordkit::addTypedItem(box);
}

// YHYaş takes no arguments and reads dogumbilgisi and hesaptarihi, which the rest of the program
// shares, so both are set right before the call. When there is no age, the empty text clears what
// lblyaş showed for the previous person or date.
void CardiologyWindow::yasgoster()
{
    dogumbilgisi = mainwindowparts::cardBirth();
    hesaptarihi = basic::shortDateText(txttarih->date());
    lblyaş->setText(YHYaş());
}

// The event is only observed: the base class decides the result, so the doctor box still handles
// its own loss of focus.
bool CardiologyWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == comdoktor)
            addTypedName(comdoktor);
    }
    return RecordWindow::eventFilter(watched, event);
}

// --- Hooks of the kit -------------------------------------------------------------------------

void CardiologyWindow::newRecordPrepared()
{
    // A new record starts with the height and weight of the person's current examination.
    txtboy->setText(examwindowparts::examHeight());
    txtkilo->setText(examwindowparts::examWeight());
}

void CardiologyWindow::refreshAge()
{
    yasgoster();
}

// Menu item and toolbar button are switched together, so the listing cannot be started from either
// while the visit list is empty.
void CardiologyWindow::visitListChanged()
{
    setCommandEnabled(QString::fromUtf8(names_.dump), QStringLiteral("dokum"), !visits().isEmpty());
}

// The picture name is the button name, with a "v" added while a row remains: for "angio" that is
// "angiov" with a row and "angio" without.
void CardiologyWindow::indexRowWritten(bool remains)
{
    const QString button = QString::fromUtf8(kind_.moduleButton);
    examwindowparts::setModuleButtonPicture(button, remains ? button + QLatin1Char('v') : button);
}

// The doctor list is refilled for each person taken up. A failure there is swallowed so that it
// does not stop the person from being taken up.
void CardiologyWindow::personTakingUp()
{
    ignoringFailure([this] { doktorlaridoldur(*this); });
}
