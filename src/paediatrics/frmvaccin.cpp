/*
 * Runs the entry window for a person's vaccine doses: it lays out the controls, wires them up and
 * moves doses between the boxes, the Vaccine table and the grid. A changed name in the header
 * empties the boxes and relists the doses; picking a grid row, New and closing first pass through
 * kayitkontrol, which settles unsaved typing. Whether something is unsaved is judged by comparing
 * the boxes' joined text with the snapshot in formizi, so code that fills or empties the boxes has
 * to end with Eskialan. Ages come from yashesapla, which takes its two dates from shared variables
 * that must be set just before the call. Saving and deleting go through store_, after which the
 * dose list is read again and the grid refilled.
 */
#include "paediatrics/frmvaccin.h"

#include "core/DatabaseHandles.h"
#include "core/IgnoringFailure.h"
#include "core/ProgramErrors.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "paediatrics/VaccinationSchedule.h"
#include "paediatrics/frmvacstan.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ColorValue.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/controls/MenuBarFrame.h"
#include "platform/controls/RowRoom.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/dao/Recordset.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/PrinterDialog.h"
#include "print/ReportCommands.h"
#include "recordkit/EntryCommands.h"
#include "recordkit/EntryVisitStore.h"
#include "recordkit/MainWindowParts.h"
#include "recordkit/RecordCommands.h"
#include "recordkit/VisitList.h"
#include "recordkit/WindowReportFont.h"
#include "services/yashesapla.h"
#include "windowkit/GridRowChoice.h"
#include "windowkit/MainPictures.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/UnsavableEntries.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"
#include "windowkit/frmabout.h"
#include "windowkit/metnisec.h"
#include "platform/controls/ForeColor.h"

#include <QAction>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace {

// Sizes here and in the placement table are in twips, 1440 to the inch; at 96 dpi 15 twips make a
// pixel, so the body of 6945 x 5460 becomes 463 x 364 pixels.
constexpr int windowWidth = 6945;
constexpr int bodyHeight = 5460;
// Used with formName by both onLoad and onUnload; the two must agree, or the window would not read
// back the settings it wrote.
constexpr int settingsRecord = 13;
const QString formName = u"frmvaccin"_s;
const QString vaccineTable = u"Vaccine"_s;

using E = controls::MenuEntry;

// clang-format off
const controls::MenuEntry menuEntries[] = {
    {E::Menu, "mnudosya", nullptr},
    {E::Item, "mnuyazıtipi", "mnudosya"},
    {E::Item, "mnuyazıcıayarları", "mnudosya"},
    {E::Item, "mnuşablon", "mnudosya"},
    {E::Separator, "mnucizgi1", "mnudosya"},
    {E::Item, "mnuçık", "mnudosya"},
    {E::Menu, "mnudüzen", nullptr},
    {E::Item, "mnugerial", "mnudüzen"},
    {E::Separator, "mnucizgi2", "mnudüzen"},
    {E::Item, "mnukes", "mnudüzen"},
    {E::Item, "mnukopyala", "mnudüzen"},
    {E::Item, "mnuyapıştır", "mnudüzen"},
    {E::Menu, "mnupencere", nullptr},
    {E::Item, "mnustandartaşıtakvimi", "mnupencere"},
    {E::Menu, "mnuyardım", nullptr},
    {E::Item, "mnuyardım1", "mnuyardım", "F1"},
    {E::Item, "mnuhakkında", "mnuyardım"},
};

// The toolbar's buttons in order. A null picture makes a separator, and the key is what
// tbToolBar_ButtonClick compares, so a key changed here must be changed there too.
const struct {
    const char* key;
    const char* picture;
} doseButtons[] = {{"New", "new"}, {"Save", "save"}, {"Delete", "delete"}, {"", nullptr},
                   {"Prewive", "previve"}, {"Print", "print"}};

// Text keys of the column headings, in column order. The cells array in Gridleriyaz follows the
// same order, so a column moved here has to be moved there as well.
const char* const headerKeys[] = {"Tarih", "yas", "asi", "Firma", "Notlar"};

// Stored as the data of the tabs, so that code can recognise a tab by its key whatever its caption
// or position.
const char* const tabKeys[] = {"TSaşı", "TSaşıtakvimi", "TSaşıtarihleri"};
// clang-format on

QString fieldText(const dao::Recordset& row, const QString& field)
{
    // A null field reads as an empty string, so callers can put the result straight into a cell.
    const dao::Value value = row.Fields(field);
    return value.isNull() ? QString() : value.toString();
}

} // namespace

// Builds the window in dependency order: the controls first, because commands_, visits_ and store_
// are handed pointers to them, then the menus and toolbars, and the event connections last, so
// that the initial settings made here do not run the window's own handlers.
frmvaccin::frmvaccin()
{
    setObjectName(formName);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    menuBar_ = new QMenuBar(this);
    body_ = new QWidget(this);
    body_->setObjectName(u"body"_s);
    body_->setFixedSize(controls::twipsToPixels(QSize(windowWidth, bodyHeight)));
    controls::placeBelowMenuBar(*this, *menuBar_, *body_);

    // clang-format off
    controls::placeControls(body_, {
        {Picture1, "Picture1", 0, 0, windowWidth, 435},
        // up to the birth date's caption, so a long name, shortened, never runs under it
        {lblisim, "lblisim", 120, 45, 3000, 240, "Picture1"},
        {lbldtcins, "lbldtcins", 3120, 120, 0, 0, "Picture1"},
        {Frame1, "Frame1", 3600, 3720, 3975, 1695},
        {txtnumara, "txtnumara", 0, 0, 600, 285, "Frame1"},
        {Lstkn, "Lstkn", 0, 300, 600, 600, "Frame1"},
        {Lstönlist, "Lstönlist", 600, 300, 600, 600, "Frame1"},
        {lblsablonno, "lblsablonno", 1200, 0, 600, 285, "Frame1"},
        {visitDates_, "visitDates", 1800, 300, 600, 600, "Frame1"},
        {TabStrip1, "TabStrip1", 240, 720, 6495, 4575},
        {paşı, "paşı", 420, 1260, 6255, 3915},
        {tbToolBar, "tbToolBar", 0, 0, 3735, 330, "paşı"},
        // A little wider than the grid's column below it, so a whole date shows beside the
        // calendar button.
        {txttarih, "txttarih", 0, 360, 1290, 285, "paşı"},
        // The age over column 1, centred in the room between the date and the vaccine boxes, from
        // the toolbar down to the grid: two lines where the longest age ("23 Mounth 26 Day")
        // needs them.
        {Lblyaş, "Lblyaş", 1305, 333, 1125, 390, "paşı"},
        {txtaşı, "txtaşı", 2440, 360, 1200, 285, "paşı"},
        {txtfirma, "txtfirma", 3650, 360, 1200, 285, "paşı"},
        {txtnot, "txtnot", 4850, 360, 1200, 285, "paşı"},
        {msgrid1, "msgrid1", 0, 720, 6195, 3200, "paşı"},
        {paşıtakvimi, "paşıtakvimi", 600, 1320, 5535, 3855},
        {tbToolbar1, "tbToolbar1", 120, 0, 3735, 330, "paşıtakvimi"},
        {msgrid2, "msgrid2", 0, 495, 5475, 3200, "paşıtakvimi"},
        {Paşıtarihleri, "Paşıtarihleri", 600, 1320, 5535, 3855},
        {tbToolbar2, "tbToolbar2", 120, 0, 3735, 330, "Paşıtarihleri"},
        {msgrid3, "msgrid3", 0, 495, 5475, 3200, "Paşıtarihleri"},
    });
    // clang-format on
    commands_ = recordkit::EntryCommands({this, &menus_, tbToolBar, txtnumara, txttarih});
    Yazı = new richtext::RichTextBox(Frame1);
    Yazı->setObjectName(u"Yazı"_s);
    // Frame1 carries working state rather than controls for the user: the record number, the
    // template number, the lists behind visits_ and the text box used for reports. Hiding the
    // frame hides them together, while their contents stay usable from code.
    Frame1->hide();
    // The first tab's panel, paşı, stays visible; the other two cover much of the same area and
    // would lie over it.
    paşıtakvimi->hide();
    Paşıtarihleri->hide();
    lblsablonno->setText(u"0"_s);
    Picture1->setAutoFillBackground(true);

    QFont bold(u"MS Sans Serif"_s);
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    lblisim->setFont(bold);
    controls::setForeColor(*lblisim, lblisim->palette().color(QPalette::Highlight));
    // The caption is placed with a size of 0 x 0 and takes its real size from its text, which
    // keepHeaderRow then relies on.
    lbldtcins->setAutoSize(true);
    Lblyaş->setWordWrap(true);
    Lblyaş->setAlignment(Qt::AlignCenter);
    controls::setForeColor(*Lblyaş, QColor(255, 0, 0));
    txttarih->setDisplayFormat(basic::regionalSettings().shortDatePattern);
    txttarih->setCalendarPopup(true);
    // A QLineEdit applies its maximum length to text set by code as well as to typing, so these
    // limits also govern what is shown when a stored dose is loaded.
    txtaşı->setMaxLength(50);
    txtfirma->setMaxLength(50);
    txtnot->setMaxLength(150);

    TabStrip1->setDrawBase(true);
    // The keys contain Turkish letters, hence fromUtf8; fromLatin1 would garble them and later
    // comparisons with the key would fail.
    for (const char* key : tabKeys) {
        const int tab = TabStrip1->addTab(QString());
        TabStrip1->setTabData(tab, QString::fromUtf8(key));
    }
    // The strip's rectangle also covers the area of the panels, so it has to lie beneath them to
    // leave them visible and clickable.
    TabStrip1->lower();

    msgrid1->setCols(5);
    msgrid1->setRows(1);
    msgrid1->setFixedRows(1);
    msgrid1->setFixedCols(0);
    for (controls::Grid* grid : {msgrid2, msgrid3}) {
        grid->setRows(2);
        grid->setCols(2);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
    }

    // The boxes in the order their fields are copied both ways; the manufacturer and the note
    // are stored as typed.
    entryFields_ = {{txtaşı, u"Vaccin"_s}, {txttarih, u"Date"_s}, {txtfirma, u"Firm"_s, false}, {txtnot, u"Note"_s, false}};
    // Must exist before store_, which is given the raw pointer from visits_.get() and does not own
    // the list.
    visits_ = std::make_unique<recordkit::VisitList>(
        recordkit::RecordKind{vaccineTable, &rsVaccine, u"Vac\\"_s, true, false, true, false},
        recordkit::VisitListControls{visitDates_, Lstönlist, Lstkn});
    store_ = std::make_unique<recordkit::EntryVisitStore>(
        recordkit::EntryVisitStore::Parts{vaccineTable, &rsVaccine, lblisim, txtnumara, &entryFields_,
                                          visits_.get(), u"asi"_s, u"asiv"_s, [this] { reportVanished(); }});
    // The starting colour for reports, in place before onLoad reads the stored settings.
    reportColor_ = controls::SystemColor::WindowText;

    // The menus come before the events: commands_ holds a pointer to menus_, and the handlers
    // connected later switch menu items as well as buttons.
    buildMenus();
    buildToolbars();
    connectEvents();
    // Tab coming round from the grids passes the dose's date, so what is typed on never changes it.
    ui::KeyboardFocus::markHeadOfTabOrder(*txttarih);
}

// Defined here, where VisitList and EntryVisitStore are complete types. The header only declares
// them, and a unique_ptr cannot delete an incomplete type.
frmvaccin::~frmvaccin() = default;

// Fills menus_ first, since menuItem looks the actions up there, and connects the edit menu last
// through commands_, which reads the same set.
void frmvaccin::buildMenus()
{
    menus_ = controls::buildMenus(menuBar_, menuEntries);
    connect(menuItem(u"mnuyazıtipi"_s), &QAction::triggered, this,
            [this] { chooseWindowReportFont(*this, dlgCommonDialog, reportColor_); });
    connect(menuItem(u"mnuyazıcıayarları"_s), &QAction::triggered, this,
            [this] { ignoringFailure([this] { choosePrinter(dlgCommonDialog); }); });
    connect(menuItem(u"mnuşablon"_s), &QAction::triggered, this, [this] { reportTemplateCommand(*this); });
    connect(menuItem(u"mnuçık"_s), &QAction::triggered, this, [this] { ui::unload(this); });
    connect(menuItem(u"mnustandartaşıtakvimi"_s), &QAction::triggered, this,
            &frmvaccin::mnustandartaşıtakvimi_Click);
    connect(menuItem(u"mnuyardım1"_s), &QAction::triggered, this, [] {
        // The help keyword is the translated word with each dotless ı turned into i, other letters
        // kept: "aşı" would be looked up as "aşi".
        QString keyword = dilmetni(u"asi"_s);
        showProgramHelp(u"Corhelp.hlp"_s, keyword.replace(u'ı', u'i'));
    });
    connect(menuItem(u"mnuhakkında"_s), &QAction::triggered, this,
            [this] { ui::showModal(&ui::Windows::get<frmabout>(), this); });
    commands_.connectEditMenu();
}

// Gives the three toolbars one shared image list, filled before the buttons are added because
// buttons name their pictures by the keys used here.
void frmvaccin::buildToolbars()
{
    imlIcons = new controls::ImageList(this);
    imlIcons->setObjectName(u"imlIcons"_s);
    for (const char* picture : {"new", "save", "delete", "previve", "print", "asi"})
        imlIcons->Add(QString::fromLatin1(picture), mainPicture(QString::fromLatin1(picture), 16));
    for (controls::Toolbar* toolbar : {tbToolBar, tbToolbar1, tbToolbar2})
        toolbar->setImageList(imlIcons);
    for (const auto& button : doseButtons) {
        if (!button.picture)
            tbToolBar->AddButton(QString(), controls::ButtonStyle::Separator);
        else
            tbToolBar->AddButton(QString::fromLatin1(button.key), controls::ButtonStyle::Default,
                                 QString::fromLatin1(button.picture));
    }
    // Both toolbars use the same two keys; the separate handlers below decide which grid is meant,
    // the schedule or the due dates.
    for (controls::Toolbar* toolbar : {tbToolbar1, tbToolbar2}) {
        toolbar->AddButton(u"Prewive"_s, controls::ButtonStyle::Default, u"previve"_s);
        toolbar->AddButton(u"Print"_s, controls::ButtonStyle::Default, u"print"_s);
    }
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, &frmvaccin::tbToolBar_ButtonClick);
    connect(tbToolbar1, &controls::Toolbar::ButtonClick, this, [this](const QString& key) {
        if (key == u"Prewive"_s)
            previewGrid(PrintedGrid::Schedule);
        else if (key == u"Print"_s)
            printGrid(PrintedGrid::Schedule);
    });
    connect(tbToolbar2, &controls::Toolbar::ButtonClick, this, [this](const QString& key) {
        if (key == u"Prewive"_s)
            previewGrid(PrintedGrid::DueDates);
        else if (key == u"Print"_s)
            printGrid(PrintedGrid::DueDates);
    });
}

void frmvaccin::connectEvents()
{
    // A new name means another person: the boxes are emptied first, so that no dose of the
    // previous person stays in them, then the doses are listed, and Eskialan marks the result as
    // unchanged.
    connect(lblisim, &controls::Label::changed, this, [this] {
        alanlaribosalt();
        controls::setGround(*Picture1, mainwindowparts::cardColour());
        VAşıTarihleri();
        Eskialan();
    });
    // Typing re-evaluates Save and New at once; the event filter adds what happens when a box gets
    // the focus.
    for (QLineEdit* box : {txtaşı, txtfirma, txtnot}) {
        connect(box, &QLineEdit::textChanged, this, &frmvaccin::tuskontrol);
        box->installEventFilter(this);
    }
    connect(txttarih, &QDateEdit::dateChanged, this, &frmvaccin::tuskontrol);
    txttarih->installEventFilter(this);
    // Another row of the grid loads its dose once the dose in the fields is settled.
    new GridRowChoice(this, {.grid = msgrid1,
                             .shownRecord = [this] { return txtnumara->text().trimmed().toLongLong(); },
                             .mayLeave = [this] { return kayitkontrol(); },
                             .take =
                                 [this](std::int64_t count) {
                                     // Loading a dose changes the date box by code, and a date
                                     // change alone runs tuskontrol but does not touch the age, so
                                     // the label is set here afterwards.
                                     chooseDose(count);
                                     setAgeLabel(false);
                                 }});
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int) {
        // The tab is current once the click is handled.
        QMetaObject::invokeMethod(this, &frmvaccin::TabStrip1_Click, Qt::QueuedConnection);
    });
    connect(msgrid2, &controls::Grid::DblClick, this, [this] { scheduleGridDoubleClicked(*msgrid2); });
    connect(msgrid3, &controls::Grid::DblClick, this, [this] { scheduleGridDoubleClicked(*msgrid3); });
}

// Watches the date box and the three text boxes. The event is passed on to QDialog in each case,
// so the boxes keep their normal behaviour.
bool frmvaccin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // The date is remembered before the user can edit it, as the value a refused date goes
        // back to.
        if (watched == txttarih)
            eskitarih = basic::shortDateText(txttarih->date());
        metnisec(*this);
    } else if (watched == txttarih && ui::leavesForAnotherControl(*event)) {
        // The check comes before the age: a refused date is put back first, so the label shows the
        // age at the date that finally stands in the box.
        hatalitarih();
        setAgeLabel(false);
    }
    return QDialog::eventFilter(watched, event);
}

// --- Load and unload ------------------------------------------------------------------------

// The header's name has the band's room the birth date's caption leaves it, the caption at the
// band's right end.
void frmvaccin::keepHeaderRow()
{
    controls::giveRowRoomToLead(*lblisim, *lbldtcins, controls::twipsToPixels(QSize(120, 0)).width());
}

// Prepares the grid's header before the name is set, because setting the name triggers the listing
// of the doses.
void frmvaccin::onLoad()
{
    msgrid1->setWidensColumnsToTexts(true);
    // The first opening on a database without a standard schedule asks for one first.
    if (!vaccination::scheduleStored())
        mnustandartaşıtakvimi_Click();
    formdili(*this);
    Grid1kontrol();
    // The handler connected to this label in connectEvents empties the boxes and fills the grid,
    // so onLoad does not list the doses itself.
    lblisim->setText(mainwindowparts::cardName());
    lbldtcins->setText(dilmetni(u"dogumtarihi"_s) + u" : "_s + mainwindowparts::cardBirth() + QString(9, u' ') +
                       dilmetni(u"Cinsiyet"_s) + u" : "_s + mainwindowparts::cardSexText());
    // Needs both header texts in place: the width of the birth date and sex caption decides how
    // much room is left for the name.
    keepHeaderRow();
    // The settings are a convenience, so a failure to read them does not keep the window from
    // opening.
    ignoringFailure([this] { readWindowReportSettings(settingsRecord, formName, *this, lblsablonno, reportColor_); });
    for (controls::Toolbar* toolbar : {tbToolBar, tbToolbar1, tbToolbar2}) {
        toolbar->setButtonToolTip(u"Print"_s, dilmetni(u"yazdir"_s));
        toolbar->setButtonToolTip(u"Prewive"_s, dilmetni(u"onizleme"_s));
    }
    commands_.set("mnukaydet", "Save", false);
    ignoringFailure([this] { formuortala(*this); });
}

bool frmvaccin::onQueryUnload()
{
    // Returning false keeps the window open with the dose still in the boxes.
    return kayitkontrol();
}

void frmvaccin::onUnload()
{
    ignoringFailure([this] { writeWindowReportSettings(settingsRecord, formName, *this, lblsablonno, reportColor_); });
}

// --- The dose list and the record grid ---------------------------------------------------------

void frmvaccin::Grid1kontrol()
{
    // Row 0 is the fixed header. Five columns of 1200 twips take 6000 of the grid's 6195; onLoad
    // lets columns grow when their texts are longer.
    for (int column = 0; column < 5; ++column) {
        msgrid1->setTextMatrix(0, column, dilmetni(QString::fromLatin1(headerKeys[column])));
        msgrid1->gridModel()->changeCell(0, column, [](controls::GridCell& cell) { cell.bold = true; });
        msgrid1->setColWidth(column, 1200);
        msgrid1->setFixedAlignment(column, controls::GridAlignment::CenterCenter);
    }
}

void frmvaccin::VAşıTarihleri()
{
    // Starts as false, so an index read that fails is treated like a person without a list and the
    // grid is cut back to its header.
    bool listed = false;
    ignoringFailure([&] { listed = visits_->fromIndex(lblisim->text()); });
    if (listed)
        Gridleriyaz();
    else
        msgrid1->setRows(1);
}

void frmvaccin::aşıtarihleri()
{
    // Reads the list from the table instead of the index row, which is needed after a save, a
    // deletion or a vanished record. If that fails, the grid is still refilled from the entries
    // visits_ holds.
    ignoringFailure([this] { visits_->rebuild(lblisim->text()); });
    Gridleriyaz();
}

void frmvaccin::Gridleriyaz()
{
    // Signals stay blocked until the method returns, so that removing and adding rows is not taken
    // for the user picking one, which could ask about unsaved typing or load a dose.
    const QSignalBlocker quiet(msgrid1);
    msgrid1->setRows(1);
    for (const recordkit::VisitList::Entry& entry : visits_->entries()) {
        // Seek moves the shared recordset to the dose with this number. An entry without a stored
        // dose gets no row, so the grid can be shorter than the list.
        rsVaccine.Seek(u"="_s, dao::Value(entry.count));
        if (rsVaccine.NoMatch())
            continue;
        const QDate day = rsVaccine.Fields(u"Date"_s).toDate();
        // yashesapla has no parameters: it works from dogumbilgisi and hesaptarihi, so both are
        // set again for each row before the call.
        dogumbilgisi = mainwindowparts::cardBirth();
        hesaptarihi = basic::shortDateText(day);
        QString age;
        // If the age cannot be worked out the cell stays empty and the dose is still listed.
        ignoringFailure([&age] { age = yashesapla(); });
        // In the order of headerKeys. A manufacturer or note made up of spaces is shown as an
        // empty cell; other texts appear as stored, with their spaces.
        const QString cells[] = {basic::shortDateText(day), age, fieldText(rsVaccine, u"Vaccin"_s),
                                 fieldText(rsVaccine, u"Firm"_s).trimmed().isEmpty() ? QString()
                                                                                     : fieldText(rsVaccine, u"Firm"_s),
                                 fieldText(rsVaccine, u"Note"_s).trimmed().isEmpty() ? QString()
                                                                                     : fieldText(rsVaccine, u"Note"_s)};
        // Rows() counts the header too, so it is also the index of the row about to be added: with
        // just the header it is 1, and the first dose goes into row 1.
        const int row = msgrid1->Rows();
        msgrid1->setRows(row + 1);
        for (int column = 0; column < 5; ++column)
            msgrid1->setTextMatrix(row, column, cells[column]);
        // The row carries the record number of its dose in 32 bits. It is needed because entries
        // can be skipped, so a row's position does not tell which dose it shows.
        msgrid1->setRowData(row, static_cast<std::int32_t>(entry.count));
    }
    // Preview needs at least one dose row below the header.
    tbToolBar->setButtonEnabled(u"Prewive"_s, msgrid1->Rows() > 1);
}

// --- The entry fields --------------------------------------------------------------------------

void frmvaccin::setAgeLabel(bool yearWord)
{
    // Sets the shared variables yashesapla reads, here for the date in the box rather than for a
    // stored dose.
    dogumbilgisi = mainwindowparts::cardBirth();
    hesaptarihi = basic::shortDateText(txttarih->date());
    QString age;
    ignoringFailure([&age] { age = yashesapla(); });
    // A result of one or two characters, such as "5", is a bare number and gets the word for years
    // after it; a longer one such as "23 Mounth 26 Day" already names its units and is left alone.
    if (yearWord && age.size() < 3)
        age += u' ' + dilmetni(u"yas"_s);
    Lblyaş->setText(age);
}

// Puts the boxes into the state of a new dose: no record number, empty texts, today's date. It
// asks nothing, so a caller that must protect unsaved typing runs kayitkontrol first.
void frmvaccin::alanlaribosalt()
{
    {
        // An empty number marks the boxes as holding no stored dose; the grid's row choice then
        // reads it as 0, a number chooseDose refuses.
        const QSignalBlocker quiet(txtnumara);
        txtnumara->clear();
    }
    // Clearing runs tuskontrol for each box that had text. txtaşı goes first, and with it empty
    // Save stays off while the others follow.
    for (QLineEdit* box : {txtaşı, txtfirma, txtnot})
        box->clear();
    commands_.set("mnuyeni", "New", false);
    commands_.set("mnusil", "Delete", false);
    // Today is the date tuskontrol counts as nothing entered, so after this New has nothing to
    // offer.
    txttarih->setDate(basic::Date());
    setAgeLabel(true);
    if (isVisible())
        txttarih->setFocus();
    // Taken last, so that the empty boxes with today's date become the state later typing is
    // compared with.
    Eskialan();
}

// Declares the present contents of the boxes to be the unchanged state, which is why Save goes off
// along with it.
void frmvaccin::Eskialan()
{
    formizi = YeniAlanlar();
    commands_.set("mnukaydet", "Save", false);
}

// The text used for comparison with formizi. The record number is left out, so it reflects just
// what the user can edit.
QString frmvaccin::YeniAlanlar() const
{
    return txtaşı->text() + txtfirma->text() + txtnot->text() + basic::shortDateText(txttarih->date());
}

void frmvaccin::tuskontrol()
{
    // Save needs both a difference from the snapshot and a vaccine name. With only a note typed,
    // Save stays off while New comes on.
    const bool save = YeniAlanlar() != formizi && !txtaşı->text().isEmpty();
    bool anything = txttarih->date() != basic::Date();
    // The record number counts too, so New is available while an unchanged stored dose is shown.
    for (const QLineEdit* box : {txtnumara, txtaşı, txtfirma, txtnot})
        anything = anything || !box->text().isEmpty();
    commands_.set("mnukaydet", "Save", save);
    commands_.set("mnuyeni", "New", anything);
}

bool frmvaccin::kayitkontrol()
{
    // The second check runs only if the first allows leaving, and it compares afresh: after a save
    // Kaydet has renewed the snapshot, so the dose no longer counts as typed. It covers what the
    // first cannot save, such as a note without a vaccine.
    return commands_.askToSave([this] { return Kaydet(); }, true) &&
           mayLeaveEntries(
               {.window = this, .typed = YeniAlanlar() != formizi, .savable = !txtaşı->text().isEmpty()});
}

bool frmvaccin::Yeni()
{
    // Nothing has been touched at this point, so a refusal leaves the dose and the grid as they
    // were.
    if (!kayitkontrol())
        return false;
    alanlaribosalt();
    commands_.set("mnuyeni", "New", false);
    Eskialan();
    if (isVisible())
        txttarih->setFocus();
    // Rebuilds the rows from the list already in memory; no rows are added or dropped on account
    // of New itself.
    Gridleriyaz();
    return true;
}

bool frmvaccin::chooseDose(qint64 count)
{
    // Zero stands for no record, as when the number box is empty.
    if (count == 0)
        return false;
    // The vaccine box is emptied before it takes the stored name.
    txtaşı->clear();
    // On failure the snapshot and the commands are not renewed here; the method stops before
    // Eskialan.
    if (!store_->show(count))
        return false;
    // Filling the boxes ran tuskontrol against the previous snapshot, which may have turned Save
    // on. The new snapshot undoes that, and tuskontrol then sets New for the loaded dose.
    Eskialan();
    tuskontrol();
    // Delete is offered here because the boxes now show a stored dose; emptying the boxes or
    // saving turns it off again.
    commands_.set("mnusil", "Delete", true);
    return true;
}

QString frmvaccin::sisim() const
{
    return recordkit::printedName(lblisim->text());
}

// --- Save and delete ---------------------------------------------------------------------------

bool frmvaccin::Kaydet()
{
    // A refused save leaves the boxes, the snapshot and the grid alone, so the user can correct
    // the entry and try again.
    if (!store_->save())
        return false;
    commands_.set("mnukaydet", "Save", false);
    // After a save Delete stays off until a dose is loaded through chooseDose.
    commands_.set("mnusil", "Delete", false);
    // The list is read again because the save may have added a dose or moved one to another date.
    aşıtarihleri();
    Eskialan();
    return true;
}

// Given to store_ as its callback for a dose that is no longer stored. The user is told first,
// then the list is reread so that the dose drops out of the grid, and the boxes are emptied.
void frmvaccin::reportVanished()
{
    ui::MsgBox(dilmetni(u"msgkayitbulunamadi"_s), ui::vbExclamation, mainWindowCaption());
    aşıtarihleri();
    alanlaribosalt();
}

void frmvaccin::Sil()
{
    // When nothing was removed, the dose stays in the boxes and the grid keeps its rows.
    if (!store_->remove(txttarih->date()))
        return;
    alanlaribosalt();
    aşıtarihleri();
    Eskialan();
}

bool frmvaccin::hatalitarih()
{
    return commands_.refuseDate();
}

// --- Commands --------------------------------------------------------------------------------

void frmvaccin::tbToolBar_ButtonClick(const QString& key)
{
    // The results of Yeni and Kaydet are dropped because nothing follows them here. A key without
    // a branch does nothing.
    if (key == u"New"_s)
        Yeni();
    else if (key == u"Save"_s)
        Kaydet();
    else if (key == u"Delete"_s)
        Sil();
    else if (key == u"Prewive"_s)
        previewGrid(PrintedGrid::Doses);
    else if (key == u"Print"_s)
        printGrid(PrintedGrid::Doses);
}

void frmvaccin::mnustandartaşıtakvimi_Click()
{
    // The window is modal, so the lines below run after it has been closed and the schedule may
    // have changed.
    ui::showModal(&ui::Windows::get<frmvacstan>(), this);
    // If the schedule tab is in front, its grid is filled again to show the changes; on another
    // tab this is left until the schedule tab is clicked.
    if (TabStrip1->tabData(TabStrip1->currentIndex()).toString() == u"TSaşıtakvimi"_s)
        TabStrip1_Click();
}
