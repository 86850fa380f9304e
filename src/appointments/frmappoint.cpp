/*
 * Runs the appointment book of one day: a calendar, the day's list and one entry being typed or
 * edited. list_ mirrors the grid, loaded_ is the stored appointment behind the entry, if there is
 * one, and known_ holds the rows the clerk had seen when the entry began. Choosing a day or a row
 * fills the fields under filling_, typing marks the entry as begun, and tuskontrol then decides
 * which commands are available. Kaydet passes entry, loaded_ and known_ to saveAppointment, which
 * may refuse. A one-second timer updates the clock and reads the list again when a refresh was
 * asked for.
 */
#include "appointments/frmappoint.h"

#include "appointments/frmallap.h"
#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "patients/frmphone.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/GridBatch.h"
#include "platform/controls/ImageList.h"
#include "platform/controls/MenuTable.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Windows.h"
#include "services/WorkstationSlots.h"
#include "windowkit/MainPictures.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/UnsavableEntries.h"
#include "windowkit/formdili.h"
#include "windowkit/formuortala.h"
#include "windowkit/frmabout.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using E = controls::MenuEntry;
// Each line gives the kind, the object name, the menu it belongs to and the shortcut. buildMenus
// fetches the actions by these names, so a name changed here has to be changed there too.
const controls::MenuEntry menuEntries[] = {
    {E::Menu, "mnudosya", nullptr},
    {E::Item, "mnuyeni", "mnudosya", "Ctrl+N"},
    {E::Item, "mnukaydet", "mnudosya", "Ctrl+S"},
    {E::Item, "mnusil", "mnudosya"},
    {E::Separator, "", "mnudosya"},
    {E::Item, "mnuyazitipi", "mnudosya"},
    {E::Item, "mnuyaziciayarlari", "mnudosya"},
    {E::Item, "mnusablon", "mnudosya"},
    {E::Item, "mnuonizleme", "mnudosya"},
    {E::Item, "mnuyazdir", "mnudosya", "Ctrl+P"},
    {E::Separator, "", "mnudosya"},
    {E::Item, "mnutamam", "mnudosya"},
    {E::Menu, "mnuduzen", nullptr},
    {E::Item, "mnuacildioi", "mnuduzen"},
    {E::Item, "mnuacilmadioi", "mnuduzen"},
    {E::Menu, "mnuaraclar", nullptr},
    {E::Item, "mnurandevular", "mnuaraclar"},
    {E::Menu, "mnuyardim", nullptr},
    {E::Item, "mnuyardim1", "mnuyardim", "F1"},
    {E::Item, "mnuhakkinda", "mnuyardim"},
};

// Settings record of the appointment book in Data/setting.dat.
constexpr int appointmentBookRecord = 24;

// The text colour of a row whose person came: the system colour of the application
// workspace.
constexpr std::int32_t cameColour = std::int32_t(0x8000000C);

// The top of the client area under the menu bar and the toolbar.
constexpr int top = 660;

// A static inside the function is created at its first use, so the opener can be set at any point
// of the start-up. It is empty until then, which kimlikac checks before calling it.
std::function<void(const QString&)>& personOpener()
{
    static std::function<void(const QString&)> opener;
    return opener;
}

// The pattern comes from the regional settings, while the C locale supplies any day or month names
// in it. The text goes into lbltarih, and from there into the snapshot and the printout's title.
QString shortDateText(QDate day)
{
    return QLocale::c().toString(day, basic::regionalSettings().shortDatePattern);
}

} // namespace

// One opener serves all windows of this class, and a later call replaces it.
void frmappoint::setPersonOpener(std::function<void(const QString& name)> opener)
{
    personOpener() = std::move(opener);
}

// connectControls needs the widgets that placeControls creates. buildMenus can run before both
// because its handlers reach the members only when an action is triggered.
frmappoint::frmappoint() : printing(*this, appointmentBookRecord)
{
    setObjectName(u"frmappoint"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(10560, 4800 + top)));
    buildMenus();
    placeControls();
    connectControls();
    // Tab coming round from the buttons passes the time, so what is typed on never changes it.
    ui::KeyboardFocus::markHeadOfTabOrder(*txtsaat);
}

void frmappoint::buildMenus()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(u"menuBar"_s);
    menuBar->setGeometry(controls::twipsToPixels(0, 0, 10560, 330));
    const controls::MenuSet menus = controls::buildMenus(menuBar, menuEntries);
    mnuyeni = menus.item(u"mnuyeni"_s);
    mnukaydet = menus.item(u"mnukaydet"_s);
    mnusil = menus.item(u"mnusil"_s);
    mnuacildioi = menus.item(u"mnuacildioi"_s);
    mnuacilmadioi = menus.item(u"mnuacilmadioi"_s);
    mnuduzen = menus.menu(u"mnuduzen"_s);
    connect(mnuyeni, &QAction::triggered, this, [this] { alanlaribosalt(); });
    connect(mnukaydet, &QAction::triggered, this, [this] { Kaydet(); });
    connect(mnusil, &QAction::triggered, this, [this] { Sil(); });
    // A refused save leaves the mark as stored.
    connect(mnuacildioi, &QAction::triggered, this, [this] {
        // The mark is one of the values Kaydet stores, so it has to be set before the call. When
        // the save succeeds, Kaydet clears the entry and the mark with it.
        came = true;
        if (!Kaydet())
            came = false;
    });
    connect(mnuacilmadioi, &QAction::triggered, this, [this] {
        came = false;
        if (!Kaydet())
            came = true;
    });
    // These two entries depend on loaded_ and came, which tuskontrol does not turn into menu
    // states, so they are worked out each time the menu opens.
    connect(mnuduzen, &QMenu::aboutToShow, this, [this] { showPopupStates(); });
    printing.connectItems({menus.item(u"mnuyazitipi"_s), menus.item(u"mnuyaziciayarlari"_s),
                           menus.item(u"mnusablon"_s), menus.item(u"mnuonizleme"_s),
                           menus.item(u"mnuyazdir"_s)},
                          [this] { return listPrintout(); });
    QAction* mnurandevular = menus.item(u"mnurandevular"_s);
    connect(mnurandevular, &QAction::triggered, this, [this, mnurandevular] {
        frmallap& period = ui::Windows::get<frmallap>();
        // Drops the first character of the menu's text, so that text must begin with one character
        // that is not part of the title. The about window below does the same.
        period.setWindowTitle(mnurandevular->text().mid(1));
        ui::showModal(&period, this);
    });
    QAction* mnuhakkinda = menus.item(u"mnuhakkinda"_s);
    connect(mnuhakkinda, &QAction::triggered, this, [this, mnuhakkinda] {
        frmabout& about = ui::Windows::get<frmabout>();
        about.setWindowTitle(mnuhakkinda->text().mid(1));
        ui::showModal(&about, this);
    });
    connect(menus.item(u"mnutamam"_s), &QAction::triggered, this, [this] { buttamam_Click(); });
    // butyardim does not exist yet at this point; the lambda reads the member at the click, by
    // which time placeControls has created it.
    connect(menus.item(u"mnuyardim1"_s), &QAction::triggered, this, [this] { butyardim->click(); });

    tbToolBar = new controls::Toolbar(this);
    tbToolBar->setObjectName(u"tbToolBar"_s);
    tbToolBar->setGeometry(controls::twipsToPixels(0, 330, 10560, 330));
    imlIcons = new controls::ImageList(this);
    imlIcons->setObjectName(u"imlIcons"_s);
    tbToolBar->setImageList(imlIcons);
    const struct {
        const char* key;
        const char* picture;
    } buttons[] = {{"New", "new"}, {"Save", "save"}, {"Delete", "delete"}, {"Open", "open"}};
    // tuskontrol, alanlaribosalt and the click handler address the buttons by these same keys.
    for (const auto& button : buttons) {
        imlIcons->Add(QString::fromLatin1(button.key), mainPicture(QString::fromLatin1(button.picture), 16));
        tbToolBar->AddButton(QString::fromLatin1(button.key), controls::ButtonStyle::Default,
                             QString::fromLatin1(button.key));
    }
}

// Positions are counted from below the bars and `top` is added to each: the entry row at 3720 ends
// up at 3720 + 660 = 4380 twips. Qt's default Tab order follows the order of creation, so moving
// these blocks changes how Tab walks through the fields.
void frmappoint::placeControls()
{
    mwtarih = new QCalendarWidget(this);
    mwtarih->setObjectName(u"mwtarih"_s);
    mwtarih->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    controls::placeInTwips(mwtarih, 120, 120 + top, 3600, 2760);
    const auto label = [this](QLabel*& member, const char* name, int left, int labelTop, int width) {
        member = new QLabel(this);
        member->setObjectName(QString::fromUtf8(name));
        controls::placeInTwips(member, left, labelTop + top, width, 285);
    };
    label(lbltarih, "lbltarih", 120, 3000, 1680);
    label(LSaat, "LSaat", 2040, 3000, 1680);
    LSaat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    msgrid1 = new controls::Grid(this);
    msgrid1->setObjectName(u"msgrid1"_s);
    controls::placeInTwips(msgrid1, 3840, 120 + top, 6600, 3165);
    // With this policy the grid emits customContextMenuRequested, which opens the edit menu at the
    // pointer.
    msgrid1->setContextMenuPolicy(Qt::CustomContextMenu);

    label(lblSaat, "lblSaat", 120, 3420, 1080);
    label(lblisim, "lblisim", 1320, 3420, 2400);
    label(lblaciklama, "lblaciklama", 3840, 3420, 3240);
    label(lbltelefon, "lbltelefon", 7200, 3420, 2040);
    txtsaat = new controls::TimeBox(this);
    txtsaat->setObjectName(u"txtsaat"_s);
    txtsaat->setDisplayFormat(u"HH:mm"_s);
    controls::placeInTwips(txtsaat, 120, 3720 + top, 1080, 315);
    const auto box = [this](QLineEdit*& member, const char* name, int left, int width, int length) {
        member = new QLineEdit(this);
        member->setObjectName(QString::fromUtf8(name));
        member->setMaxLength(length); // the field's length: nothing longer is taken
        controls::placeInTwips(member, left, 3720 + top, width, 315);
    };
    box(txtisim, "txtisim", 1320, 2400, 40);
    box(txtaçıklama, "txtaçıklama", 3840, 3240, 70);
    box(txttelefon, "txttelefon", 7200, 2040, 20);
    ButPhone = new QPushButton(this);
    ButPhone->setObjectName(u"ButPhone"_s);
    ButPhone->setAutoDefault(false);
    ButPhone->setIcon(QIcon(QPixmap::fromImage(mainPicture(u"phone"_s, 16))));
    controls::placeInTwips(ButPhone, 9360, 3720 + top, 360, 315);
    // The box starts empty; the button follows its text from then on.
    ButPhone->setEnabled(false);

    const auto button = [this](QPushButton*& member, const char* name, int left) {
        member = new QPushButton(this);
        member->setObjectName(QString::fromUtf8(name));
        member->setAutoDefault(false);
        controls::placeInTwips(member, left, 4260 + top, 1215, 375);
    };
    button(butyardim, "butyardim", 5880);
    button(buttamam, "buttamam", 7440);
    button(butiptal, "butiptal", 8880);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
}

void frmappoint::connectControls()
{
    // Emitted for a new day chosen by the user as well as by chooseDay, so the label and the list
    // follow both.
    connect(mwtarih, &QCalendarWidget::selectionChanged, this, [this] {
        lbltarih->setText(shortDateText(mwtarih->selectedDate()));
        randevularilistele();
    });
    // Emitted for mouse clicks only, and after selectionChanged, so list_ already belongs to the
    // new day when a time is proposed from it. chooseDay has to make the same two calls itself.
    connect(mwtarih, &QCalendarWidget::clicked, this, [this] {
        saatayari();
        Listekontrol();
        buttamam->setFocus();
    });
    // Text set by the program is skipped through filling_. A typed name is also looked up in the
    // day's list, which the other fields do not do.
    connect(txtisim, &QLineEdit::textChanged, this, [this] {
        if (filling_)
            return;
        entryEdited();
        tuskontrol();
        Listekontrol();
    });
    for (QLineEdit* field : {txtaçıklama, txttelefon})
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (filling_)
                return;
            entryEdited();
            tuskontrol();
        });
    // Has no filling_ test, unlike the handlers above, so the button also follows a number loaded
    // from a row or cleared by the program.
    connect(txttelefon, &QLineEdit::textChanged, this,
            [this] { ButPhone->setEnabled(!txttelefon->text().isEmpty()); });
    connect(txtsaat, &QTimeEdit::timeChanged, this, [this] {
        if (filling_)
            return;
        entryEdited();
        tuskontrol();
    });
    // A click loads the row; a double click, or Enter on the list, opens its person; the arrow
    // and page keys load the row they move to once they are let go.
    connect(msgrid1, &controls::Grid::Click, this, [this] { loadRow(msgrid1->Row()); });
    connect(msgrid1, &controls::Grid::DblClick, this, [this] { msgrid1_DblClick(); });
    // Enter on the list opens its person; Esc goes on to the book, which it closes.
    connect(msgrid1, &controls::Grid::KeyPress, this, [this](int keyAscii) {
        // 13 is the character code of Enter.
        if (keyAscii == 13)
            msgrid1_DblClick();
    });
    msgrid1->installEventFilter(this);
    connect(msgrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        showPopupStates();
        // A scroll area reports the position in its viewport's coordinates, so it is mapped
        // through the viewport and not through the grid.
        mnuduzen->exec(msgrid1->viewport()->mapToGlobal(at));
    });
    connect(tbToolBar, &controls::Toolbar::ButtonClick, this, [this](const QString& key) {
        if (key == u"New"_s)
            alanlaribosalt();
        else if (key == u"Save"_s)
            Kaydet();
        else if (key == u"Delete"_s)
            Sil();
        else if (key == u"Open"_s)
            kimlikac();
    });
    connect(buttamam, &QPushButton::clicked, this, [this] { buttamam_Click(); });
    connect(butiptal, &QPushButton::clicked, this, [this] { ui::unloadRegardless(this); });
    connect(butyardim, &QPushButton::clicked, this,
            [] { showProgramHelp(u"Corhelp.hlp"_s, dilmetni(u"Randevu"_s)); });
    connect(ButPhone, &QPushButton::clicked, this, [this] { openDialer(txttelefon->text(), this); });
    connect(Timer1, &QTimer::timeout, this, [this] {
        LSaat->setText(QTime::currentTime().toString(u"HH:mm:ss"_s));
        lookAtRefreshFlag();
    });
}

// The order counts: the list is read before alanlaribosalt, which proposes a time from it and
// notes its rows, and the timer starts last, when there is a list to refresh.
void frmappoint::onLoad()
{
    msgrid1->setWidensColumnsToTexts(true);
    formdili(*this);
    // The list's headers and widths; the note and phone columns as wide as their boxes.
    msgrid1->setRows(1);
    msgrid1->setFixedRows(1);
    msgrid1->setFixedCols(0);
    msgrid1->setCols(4);
    const struct {
        const char* key;
        int width;
    } columns[] = {{"Saat", 800}, {"isim", 2000}, {"aciklama", 2000}, {"Telefon", 1500}};
    for (int column = 0; column < 4; ++column) {
        msgrid1->setTextMatrix(0, column, dilmetni(QString::fromLatin1(columns[column].key)));
        msgrid1->setColWidth(column, columns[column].width);
    }
    const QDate today = QDate::currentDate();
    {
        // A new calendar already has today selected and would then emit nothing, while another
        // selection would emit a change. With the signal blocked, the label and the list are set
        // once below in either case.
        const QSignalBlocker quiet(mwtarih);
        mwtarih->setSelectedDate(today);
    }
    lbltarih->setText(shortDateText(today));
    LSaat->setText(QTime::currentTime().toString(u"HH:mm:ss"_s));
    randevularilistele();
    alanlaribosalt();
    printing.Setkayitlarioku();
    formuortala(*this);
    Timer1->start();
}

// There is something to lose only when the entry was begun and differs from its last snapshot. It
// counts as savable only with a name, the same condition tuskontrol sets for Save.
bool frmappoint::onQueryUnload()
{
    return mayLeaveEntries({.window = this,
                            .typed = entryBegun_ && entrySnapshot() != formizi,
                            .savable = !txtisim->text().isEmpty()});
}

void frmappoint::onUnload()
{
    printing.setkayityaz();
}

QDate frmappoint::chosenDay() const
{
    return mwtarih->selectedDate();
}

// Chooses a day from code. A changed day refreshes label and list through selectionChanged; the
// proposed time and the name lookup are done here, since no click is emitted.
void frmappoint::chooseDay(QDate day)
{
    mwtarih->setSelectedDate(day);
    saatayari();
    Listekontrol();
}

// Reads the chosen day and rebuilds the grid so that grid row n shows list_[n - 1], which loadRow
// relies on. The entry's fields are not touched, so it can run while the clerk is typing.
void frmappoint::randevularilistele()
{
    list_ = dayAppointments(chosenDay());
    msgrid1->setRows(int(list_.size()) + 1);
    {
        controls::GridBatch cells(*msgrid1);
        for (int line = 1; line <= int(list_.size()); ++line) {
            const BookedAppointment& appointment = list_[line - 1];
            const QString texts[] = {appointment.time, appointment.name, appointment.explanation,
                                     appointment.phone};
            // The colour is written in both cases, so a row taken over from the list shown before
            // does not keep the colour of someone who came.
            for (int column = 0; column < 4; ++column) {
                cells.setText(line, column, texts[column]);
                cells.setForeColor(line, column, appointment.came ? cameColour : std::int32_t(0x80000008));
            }
        }
    }
    // Until the entry begins, and on another day, the clerk has the list as it now stands.
    if (!entryBegun_ || knownDay_ != chosenDay())
        noteListedRows();
    // A loaded appointment no longer listed (deleted or moved elsewhere) is saved as new.
    if (loaded_) {
        // Compares the row's identity alone, so an appointment whose time or texts have changed
        // still counts as listed, and loaded_ keeps the values it was loaded with.
        const bool listed = std::any_of(list_.cbegin(), list_.cend(),
                                        [this](const BookedAppointment& a) { return a.row == loaded_->row; });
        if (!listed)
            loaded_.reset();
    }
}

// Proposes a time without counting it as typing: filling_ silences the timeChanged handler, so
// entryBegun_ stays as it was. That handler would also have set the buttons, hence the explicit
// tuskontrol.
void frmappoint::saatayari()
{
    const QString proposal = proposedTime(list_);
    filling_ = true;
    txtsaat->setTime(QTime::fromString(proposal, u"HH:mm"_s));
    filling_ = false;
    tuskontrol();
}

// Starts an empty entry. It uses list_ for the proposed time, so callers read the list first, and
// the snapshot is taken only after all fields have their final values.
void frmappoint::alanlaribosalt()
{
    filling_ = true;
    txtsaat->setTime(QTime::fromString(proposedTime(list_), u"HH:mm"_s));
    // Read back from the box and not taken from the proposal: QTimeEdit ignores an invalid time,
    // so the base has to be what the box really shows.
    txtbazsaat = txtsaat->time().toString(u"HH:mm"_s);
    txtisim->clear();
    txtaçıklama->clear();
    txttelefon->clear();
    filling_ = false;
    loaded_.reset();
    came = false;
    entryBegun_ = false;
    noteListedRows();
    eskiler();
    // An empty entry has nothing to discard, save, delete or open.
    for (const char* key : {"New", "Save", "Delete", "Open"})
        tbToolBar->setButtonEnabled(QString::fromLatin1(key), false);
    mnuyeni->setEnabled(false);
    mnukaydet->setEnabled(false);
    mnusil->setEnabled(false);
}

// Puts a stored appointment into the fields. It counts as begun at once, so later refreshes of the
// same day leave known_ alone, and the new snapshot keeps Save disabled until something is
// changed. Callers run tuskontrol afterwards.
void frmappoint::setEntry(const BookedAppointment& appointment)
{
    filling_ = true;
    txtsaat->setTime(QTime::fromString(storedTimeText(appointment.time), u"HH:mm:ss"_s));
    txtisim->setText(appointment.name);
    txtaçıklama->setText(appointment.explanation);
    txttelefon->setText(appointment.phone);
    filling_ = false;
    loaded_ = appointment;
    came = appointment.came;
    entryBegun_ = true;
    noteListedRows();
    eskiler();
}

// Records which rows the clerk has before them, and for which day. saveAppointment receives this
// set, so it must not be renewed silently while an entry is under way.
void frmappoint::noteListedRows()
{
    known_.clear();
    for (const BookedAppointment& appointment : list_)
        known_.insert(appointment.row);
    knownDay_ = chosenDay();
}

// From here on randevularilistele no longer renews known_ for this day.
void frmappoint::entryEdited()
{
    entryBegun_ = true;
}

// Looks for the typed name among the day's appointments. The match is exact, case included, and
// the first one in list order wins. A match overwrites the fields with the stored appointment;
// otherwise loaded_ is dropped while the typed texts stay, so changing a loaded appointment's name
// turns it into a new entry. An empty name changes nothing.
void frmappoint::Listekontrol()
{
    if (txtisim->text().isEmpty())
        return;
    came = false;
    const QString name = txtisim->text();
    const auto found = std::find_if(list_.cbegin(), list_.cend(),
                                    [&name](const BookedAppointment& a) { return a.name == name; });
    if (found != list_.cend())
        setEntry(*found);
    else
        loaded_.reset();
    tuskontrol();
}

// Row 0 is the heading: with three appointments, rows 1 to 3 load list_[0] to list_[2] and any
// other number is ignored.
void frmappoint::loadRow(int row)
{
    if (row < 1 || row > int(list_.size()))
        return;
    setEntry(list_[row - 1]);
    tuskontrol();
}

// Joins day, time and texts into one string for comparison. The day is included, so moving an
// entry to another day counts as a change; the came mark is not.
QString frmappoint::entrySnapshot() const
{
    return lbltarih->text() + txtsaat->time().toString(u"HH:mm"_s) + txtisim->text() + txtaçıklama->text() +
           txttelefon->text();
}

void frmappoint::eskiler()
{
    formizi = entrySnapshot();
}

// Derives the commands from the fields. If the base time is 10:30 and only the time is moved to
// 10:45, New becomes available but Save does not, because it also needs a name. Delete needs a
// loaded appointment, Open just a name. It has to run after any change to the fields, loaded_ or
// the snapshot.
void frmappoint::tuskontrol()
{
    const bool typed = !txtisim->text().isEmpty();
    const bool fresh = txtsaat->time().toString(u"HH:mm"_s) != txtbazsaat || typed ||
                       !txtaçıklama->text().isEmpty() || !txttelefon->text().isEmpty();
    const bool changed = entrySnapshot() != formizi && typed;
    const bool loaded = loaded_.has_value();
    tbToolBar->setButtonEnabled(u"New"_s, fresh);
    tbToolBar->setButtonEnabled(u"Save"_s, changed);
    tbToolBar->setButtonEnabled(u"Delete"_s, loaded);
    tbToolBar->setButtonEnabled(u"Open"_s, typed);
    mnuyeni->setEnabled(fresh);
    mnukaydet->setEnabled(changed);
    mnusil->setEnabled(loaded);
}

// Works on the entry in the fields, not on a row number, and follows the state of the Open button,
// which needs a name.
void frmappoint::msgrid1_DblClick()
{
    if (!list_.isEmpty() && tbToolBar->ButtonVisible(u"Open"_s) && tbToolBar->ButtonEnabled(u"Open"_s))
        kimlikac();
}

bool frmappoint::eventFilter(QObject* watched, QEvent* event)
{
    // When the key is released the grid has already moved, so Row() is the new row. The event is
    // passed on afterwards, not consumed.
    if (watched == msgrid1 && event->type() == QEvent::KeyRelease) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            loadRow(msgrid1->Row());
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// At most one of the two is enabled, the one that would change the mark; without a loaded
// appointment both are off.
void frmappoint::showPopupStates()
{
    mnuacildioi->setEnabled(loaded_.has_value() && !came);
    mnuacilmadioi->setEnabled(loaded_.has_value() && came);
}

// Stores the entry and returns whether it was stored; callers use a false result to undo the mark
// or to keep the window open.
bool frmappoint::Kaydet()
{
    const AppointmentEntry entry{txtisim->text(), txtsaat->time().toString(u"HH:mm:ss"_s),
                                 txtaçıklama->text(), txttelefon->text(), came};
    // Checked against the rows this clerk had before them when the entry began, not against
    // the list's latest refresh: a booking made elsewhere meanwhile refuses the time even when
    // the list has shown it since.
    const AppointmentSave outcome = saveAppointment(chosenDay(), entry, loaded_, known_);
    if (outcome != AppointmentSave::Saved) {
        // The entry stays as typed over the list as it now stands, which the clerk is now told
        // of and shown.
        randevularilistele();
        // randevularilistele does not renew known_ while an entry is under way, so it is done
        // here: the next attempt is checked against the rows the clerk is now shown.
        noteListedRows();
        ui::MsgBox(dilmetni(outcome == AppointmentSave::TimeTakenElsewhere ? u"randevusaatidolu"_s
                                                                           : u"randevudegisti"_s),
                   ui::vbExclamation, windowTitle());
        tuskontrol();
        return false;
    }
    // The list is read before the entry is cleared, so the next proposed time takes the
    // appointment just saved into account.
    randevularilistele();
    alanlaribosalt();
    agsiralariniisaretle();
    return true;
}

// Asks no question. With nothing loaded it deletes nothing, but still reads the list again and
// clears the entry.
void frmappoint::Sil()
{
    if (loaded_)
        deleteAppointment(loaded_->row);
    randevularilistele();
    alanlaribosalt();
    agsiralariniisaretle();
}

// Saves the entry as came, closes the book and opens the person. The name is copied first because
// a successful Kaydet empties the field, and after the unload only that copy and the shared opener
// are used.
void frmappoint::kimlikac()
{
    const QString name = txtisim->text();
    const bool cameBefore = came;
    came = true;
    // A refused save keeps the book open with the entry as it was, so that the came mark is
    // not lost with the book while the person opens.
    if (!Kaydet()) {
        came = cameBefore;
        return;
    }
    ui::unload(this);
    if (personOpener())
        personOpener()(name);
}

// With a loaded appointment, this marks it as came and opens its person through kimlikac, which
// closes the book itself. Otherwise a changed entry with a name is saved first, and an entry that
// Save does not cover goes straight on to the unload.
void frmappoint::buttamam_Click()
{
    if (loaded_ && tbToolBar->ButtonVisible(u"Open"_s) && tbToolBar->ButtonEnabled(u"Open"_s)) {
        kimlikac();
        return;
    }
    // A refused save keeps the book open, the typed appointment with it.
    if (tbToolBar->ButtonEnabled(u"Save"_s) && !Kaydet())
        return;
    ui::unload(this);
}

// Runs at each tick of Timer1. Only the list is read again; what the clerk has typed stays in the
// fields.
void frmappoint::lookAtRefreshFlag()
{
    if (!slotRefreshRequested())
        return;
    // The flag is lowered before the list is read, so a change saved meanwhile raises it anew.
    clearSlotRefresh();
    randevularilistele();
}

// Copies headings and rows from the grid as text, so the page matches the list on screen. Row 0
// supplies the headings, and the came colour is not carried over.
ListPrintout frmappoint::listPrintout() const
{
    QStringList headers;
    for (int column = 0; column < msgrid1->Cols(); ++column)
        headers << msgrid1->TextMatrix(0, column);
    QList<QStringList> rows;
    for (int row = 1; row < msgrid1->Rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < msgrid1->Cols(); ++column)
            cells << msgrid1->TextMatrix(row, column);
        rows << cells;
    }
    ListPrintout printout = printing.printout(headers, rows);
    // The day of the list above it.
    printout.title = dilmetni(u"Tarih"_s) + u" : "_s + lbltarih->text();
    return printout;
}
