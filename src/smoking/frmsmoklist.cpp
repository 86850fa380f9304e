/*
 * Shows the follow-up lists and the statistics of the smoking clinic in one shared grid, chosen by
 * four tabs. A tab change shows the matching option frame and runs its loader. The lists go
 * through feed_, while the statistics are written straight into the grid, so the feed has to be
 * stopped before them and finished before printing. The options live in the controls themselves:
 * the day window in Combo1, the outcome filter in the hidden label Lson. A double click on a list
 * row loads that person's card and opens the smoking clinic for it.
 */
#include "smoking/frmsmoklist.h"

#include "core/IgnoringFailure.h"
#include "core/MainSettings.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/controls/MenuBarFrame.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/print/WinColor.h"
#include "windowkit/StripedGround.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Windows.h"
#include "print/BusyPointer.h"
#include "print/GridPrintout.h"
#include "print/PrinterDialog.h"
#include "print/ReportFont.h"
#include "recordkit/MainWindowParts.h"
#include "services/ChangeSnapshots.h"
#include "services/HiddenLock.h"
#include "services/hastayiyukle.h"
#include "smoking/FollowUpFeed.h"
#include "smoking/FollowUpTables.h"
#include "smoking/PrintingCommands.h"
#include "smoking/SmokingOpening.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/formdili.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

using namespace smoking;

namespace {

// The size of the area under the menu bar in twips; at 15 twips a pixel it is 459 by 375.
constexpr int clientWidth = 6885;
constexpr int clientHeight = 5625;
const QColor highlightRed(255, 0, 0);
// The day window of the due-control list, as typed, in section "Main".
constexpr MainSettingKey dayWindowSetting{u"smoklist", u"0"};

// The four tabs: caption key and tab key.
const std::pair<const char*, const char*> tabs[] = {
    {"kontrollar", "tskontrol"}, {"sonuclanan", "tssonuc"}, {"takiptencikan", "tstakcik"}, {"istatistik", "tsistatistik"}};

} // namespace

// The controls sit on body_ and not on the dialog, so their positions count from below the menu
// bar. The three option frames share one place, and showFrame keeps at most one of them visible.
frmsmoklist::frmsmoklist()
{
    setObjectName(QStringLiteral("frmsmoklist"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    menuBar_ = new QMenuBar(this);
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    controls::placeBelowMenuBar(*this, *menuBar_, *body_);
    // clang-format off
    controls::placeControls(body_, {
        {tbToolBar, "tbToolBar", 0, 0, clientWidth, 570},
        {TabStrip1, "TabStrip1", 840, 720, 4240, 375},
        {frkontrol, "frkontrol", 960, 1080, 3975, 375},
        {Label1, "Label1", 240, 120, 1335, 255, "frkontrol"},
        {Combo1, "Combo1", 1560, 60, 615, 315, "frkontrol"},
        {Label2, "Label2", 2280, 120, 735, 255, "frkontrol"},
        {Label3, "Label3", 3000, 120, 495, 255, "frkontrol"},
        {Fristatistik, "Fristatistik", 960, 1080, 3975, 375},
        {Optumu1, "Optumu1", 120, 60, 1335, 255, "Fristatistik"},
        {Opsonuclanan, "Opsonuclanan", 1560, 60, 1695, 255, "Fristatistik"},
        {frsonuc, "frsonuc", 960, 1080, 3975, 375},
        {optum, "optum", 120, 60, 975, 255, "frsonuc"},
        {Opbasarili, "Opbasarili", 1200, 60, 1095, 255, "frsonuc"},
        {Opbasarisiz, "Opbasarisiz", 2400, 60, 1095, 255, "frsonuc"},
        {Lson, "Lson", 3480, 120, 375, 255, "frsonuc"},
        {msgrid2, "msgrid2", 120, 1440, 6315, 3615},
        {butcik, "butcik", 2520, 5160, 1215, 375},
    });
    // clang-format on
    body_->setFixedSize(controls::twipsToPixels(QSize(clientWidth, clientHeight)));
    // The key goes into the tab's data, so the click handler depends neither on the position nor
    // on the translated caption. Adding the first tab already emits currentChanged; connectEvents
    // runs later, so no list is loaded before feed_ exists.
    for (const auto& [captionKey, key] : tabs) {
        const int index = TabStrip1->addTab(QString::fromUtf8(captionKey));
        TabStrip1->setTabData(index, QString::fromLatin1(key));
    }
    Label1->setText(QStringLiteral("Kontrol tarihinden"));
    Label2->setText(QStringLiteral("gün önce"));
    Label3->setText(QStringLiteral("listele"));
    Label3->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label3->setCursor(Qt::PointingHandCursor);
    Optumu1->setText(QStringLiteral("Tümü"));
    optum->setText(QStringLiteral("Tümü"));
    Opbasarili->setText(QStringLiteral("başarılı"));
    Opbasarisiz->setText(QStringLiteral("başarısız"));
    // Both can be checked at once because radio buttons exclude each other only within one parent,
    // and these two stand in different frames.
    Optumu1->setChecked(true);
    optum->setChecked(true);
    // Never shown: its text is the filter that sonuclist reads, empty for all, "-" for Opbasarili
    // and "+" for Opbasarisiz.
    Lson->hide();
    for (QWidget* shown : std::initializer_list<QWidget*>{Label1, Label2, Label3, Optumu1, Opsonuclanan, optum,
                                                          Opbasarili, Opbasarisiz})
        shown->setForegroundRole(QPalette::Highlight);
    Combo1->setEditable(true);
    // A typed number of days is used as it is, without Enter adding it to the list.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    QFont gridFont(QStringLiteral("MS Sans Serif"));
    gridFont.setPointSizeF(8.25);
    msgrid2->setFont(gridFont);
    msgrid2->setFixedRows(1);
    feed_ = new FollowUpFeed(*msgrid2);
    setListLabelHot(false);

    buildMenus();
    buildToolbar();
    // Connected last, so that nothing done while building sets off a handler.
    connectEvents();
}

frmsmoklist::~frmsmoklist() = default;

// Wires the menu items by name; their captions follow in onLoad. The printout is made inside the
// lambdas, at the moment of the click, so it holds the list shown then.
void frmsmoklist::buildMenus()
{
    menus_ = controls::buildMenus(menuBar_, printingMenu());
    // A failure while choosing the printer is swallowed here and does not leave the click handler.
    connect(menuItem(QStringLiteral("mnuyaziciayarlari")), &QAction::triggered, this,
            [this] { ignoringFailure([this] { choosePrinter(dlgCommonDialog); }); });
    connect(menuItem(QStringLiteral("mnuonizleme")), &QAction::triggered, this,
            [this] { gridPreviewCommand(*this, gridPrintout()); });
    connect(menuItem(QStringLiteral("mnuyazdir")), &QAction::triggered, this,
            [this] { gridPrintCommand(*this, gridPrintout()); });
    connect(menuItem(QStringLiteral("mnucik")), &QAction::triggered, this, [this] { ui::unload(this); });
}

void frmsmoklist::buildToolbar()
{
    imlToolbarIcons = addPrintingButtons(*tbToolBar, this);
}

void frmsmoklist::connectEvents()
{
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &frmsmoklist::tbToolBar_ButtonClick);
    connect(TabStrip1, &QTabBar::currentChanged, this, &frmsmoklist::TabStrip1_Click);
    connect(butcik, &QPushButton::clicked, this, [this] { ui::unload(this); });
    // clicked comes only from the user and only for the button pressed, whereas toggled would also
    // fire for the one switched off. The label is set first because sonuclist reads its text.
    connect(optum, &QRadioButton::clicked, this, [this] {
        Lson->setText(QString());
        sonuclist();
    });
    connect(Opbasarili, &QRadioButton::clicked, this, [this] {
        Lson->setText(QStringLiteral("-"));
        sonuclist();
    });
    connect(Opbasarisiz, &QRadioButton::clicked, this, [this] {
        Lson->setText(QStringLiteral("+"));
        sonuclist();
    });
    connect(Optumu1, &QRadioButton::clicked, this, &frmsmoklist::istatistik);
    connect(Opsonuclanan, &QRadioButton::clicked, this, &frmsmoklist::istsonuclanan);
    connect(msgrid2, &controls::Grid::DblClick, this, &frmsmoklist::msgrid2_DblClick);
    // Label3 is a plain label, so hovering and clicking reach it through the event filter. The
    // widgets around it are watched to learn when the pointer has moved on.
    Label3->installEventFilter(this);
    for (QWidget* cooling : std::initializer_list<QWidget*>{body_, frkontrol, msgrid2})
        cooling->installEventFilter(this);
}

// Puts the translated texts over those set in the constructor, then fills the first tab's list.
void frmsmoklist::onLoad()
{
    formdili(*this);
    menuItem(QStringLiteral("mnuyaziciayarlari"))->setText(dilmetni(QStringLiteral("yaziciayarlari")));
    menuItem(QStringLiteral("mnuonizleme"))->setText(dilmetni(QStringLiteral("onizleme")));
    menuItem(QStringLiteral("mnuyazdir"))->setText(dilmetni(QStringLiteral("yazdir")));
    menuItem(QStringLiteral("mnucik"))->setText(dilmetni(QStringLiteral("cik")));
    // The same index serves the tab bar and the table because the constructor added the tabs in
    // the table's order.
    for (int index = 0; index < TabStrip1->count(); ++index)
        TabStrip1->setTabText(index, dilmetni(QString::fromUtf8(tabs[index].first)));
    captionPrintingButtons(*tbToolBar);
    Optumu1->setText(dilmetni(QStringLiteral("tum")));
    Opsonuclanan->setText(dilmetni(QStringLiteral("sonuclanan")));

    for (const char* days : {"0", "1", "2", "3", "5", "10", "15", "20", "30"})
        Combo1->addItem(QString::fromLatin1(days));
    // Has to follow the items: the first item added to an empty combo box becomes current and
    // would replace the saved text. It also has to precede Listeleriyaz, which reads it. The saved
    // text need not be one of the items.
    Combo1->setEditText(mainSetting(dayWindowSetting));
    Listeleriyaz();
    showFrame(frkontrol);

    butcik->setText(dilmetni(QStringLiteral("cik")));
    setWindowTitle(dilmetni(QStringLiteral("takip")));
    optum->setText(dilmetni(QStringLiteral("tum")));
    Opbasarili->setText(dilmetni(QStringLiteral("basarili")));
    Opbasarisiz->setText(dilmetni(QStringLiteral("basarisiz")));
}

// Saves the text as typed, so the next load shows just what was left here.
void frmsmoklist::onUnload()
{
    saveMainSetting(dayWindowSetting, Combo1->currentText());
}

void frmsmoklist::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    // The stripes begin at the top of body_; keepTextsReadable passes the same offset, and the two
    // must agree for the captions to be judged against what lies under them.
    stripedground::paintStripes(painter, body_->y(), width(), body_->height());
}

// Only watches, so the widgets still get their events. The label cools down when the pointer
// enters one of its surroundings, not when it leaves the label.
bool frmsmoklist::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label3) {
        if (event->type() == QEvent::Enter)
            setListLabelHot(true);
        else if (event->type() == QEvent::MouseButtonRelease)
            Listeleriyaz();
    } else if (event->type() == QEvent::Enter) {
        setListLabelHot(false);
    }
    return QDialog::eventFilter(watched, event);
}

// Hot means larger and red. The label is resized to its new font, and the readable colours are
// worked out last, since both its size and its colour have just changed.
void frmsmoklist::setListLabelHot(bool hot)
{
    QFont font = Label3->font();
    font.setPointSizeF(hot ? 9.5 : 8);
    Label3->setFont(font);
    // The stripes under it decide the colour it reads in (keepTextsReadable).
    QPalette palette = Label3->palette();
    palette.setColor(QPalette::WindowText, hot ? highlightRed : palette.color(QPalette::Highlight));
    Label3->setPalette(palette);
    Label3->adjustSize();
    keepTextsReadable();
}

// The captions keep their colours where they stand on plain ground and are drawn black or
// white where the stripes under them would swallow them.
void frmsmoklist::keepTextsReadable()
{
    stripedground::keepReadable(*this, body_->y(),
                                {Label1, Label2, Label3, Optumu1, Opsonuclanan, optum, Opbasarili, Opbasarisiz});
}

// With null no frame matches and all three are hidden, as the tab without options needs it.
void frmsmoklist::showFrame(QFrame* frame)
{
    for (QFrame* each : {frsonuc, frkontrol, Fristatistik})
        each->setVisible(each == frame);
}

// Coming back to a tab keeps its last choice: the statistics look at which radio button is
// checked, and sonuclist at the text left in Lson. A key that matches none of the four changes
// nothing.
void frmsmoklist::TabStrip1_Click()
{
    const QString key = TabStrip1->tabData(TabStrip1->currentIndex()).toString();
    if (key == QLatin1String("tskontrol")) {
        showFrame(frkontrol);
        Listeleriyaz();
    } else if (key == QLatin1String("tssonuc")) {
        showFrame(frsonuc);
        sonuclist();
    } else if (key == QLatin1String("tstakcik")) {
        showFrame(nullptr);
        takciklist();
    } else if (key == QLatin1String("tsistatistik")) {
        showFrame(Fristatistik);
        if (Opsonuclanan->isChecked())
            istsonuclanan();
        else
            istatistik();
    }
}

// The day window is read from the edit text on each call, so a typed number counts as much as a
// picked one. The busy pointer lasts until the function returns.
void frmsmoklist::Listeleriyaz()
{
    BusyPointer busy(*this);
    const int days = readLeadingDays(Combo1->currentText());
    feed_->show(NameList::DueControls, dueControlsList(basic::Date(), days), basic::Date(), gizlilerisil());
}

// Takes its filter from Lson, so whoever changes the filter sets the label before calling.
void frmsmoklist::sonuclist()
{
    BusyPointer busy(*this);
    feed_->show(NameList::Concluded, concludedList(Lson->text()), basic::Date(), gizlilerisil());
}

void frmsmoklist::takciklist()
{
    BusyPointer busy(*this);
    feed_->show(NameList::DroppedOut, droppedOutList(basic::Date()), basic::Date(), gizlilerisil());
}

// The feed is stopped before the table is written; otherwise rows of the former list could still
// arrive among the counts. istsonuclanan keeps to the same order.
void frmsmoklist::istatistik()
{
    BusyPointer busy(*this);
    feed_->stop();
    showParticipation(*msgrid2, participationCounts(basic::Date()));
}

void frmsmoklist::istsonuclanan()
{
    BusyPointer busy(*this);
    feed_->stop();
    showOutcomes(*msgrid2, outcomeCounts());
}

// The names each list is given to leave out: none while the lock is open, the hidden persons while
// it is closed. It is asked anew for every list, so a changed lock shows at the next refresh.
QSet<QString> frmsmoklist::gizlilerisil() const
{
    if (!isHiddenLockClosed())
        return {};
    return hiddenPersons();
}

void frmsmoklist::msgrid2_DblClick()
{
    // Row 0 is the header and names no person.
    if (msgrid2->Row() == 0)
        return;
    const QString name = msgrid2->TextMatrix(msgrid2->Row(), 0);
    // hastayiyukle takes no argument, so the name has to stand in this shared variable before the
    // call.
    hastaadi = name;
    hastayiyukle();
    kayitizisakla();
    // The card's name tells whether the load worked: if it still shows someone else, the clinic
    // must not open, as it would open for that other person.
    if (mainwindowparts::cardName() != name)
        return;
    QString caption;
    if (QWidget* main = mainWindow())
        if (const auto* item = main->findChild<QAction*>(QStringLiteral("mnusigara")))
            caption = item->text();
    // The title is borrowed from the main window's menu item, less its shortcut mark, so "&Abc"
    // becomes "Abc". Without that item it stays empty.
    openSmokingClinic(this, mainwindowparts::cardName(), caption.remove(QLatin1Char('&')));
}

// Shared by the menu and the toolbar, so both print the same rows in the same font.
GridPrintout frmsmoklist::gridPrintout()
{
    // The printout shows every row of the list.
    feed_->finish();
    return takeGrid(*msgrid2, windowReportFont(*this).font);
}

// The keys must match those of the buttons letter for letter, "Prewive" included; a key not listed
// here does nothing.
void frmsmoklist::tbToolBar_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Exit"))
        ui::unload(this);
    else if (key == QLatin1String("Print"))
        gridPrintCommand(*this, gridPrintout());
    else if (key == QLatin1String("Prewive"))
        gridPreviewCommand(*this, gridPrintout());
}
