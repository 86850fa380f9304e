/*
 * Lists one day's call reminders in a grid and acts on the selected one. Each reload goes through
 * listRemAra, which reads the rows for the chosen day and filter, fills the grid and passes the
 * current row's id to setSelectedId. That id is kept as text in the hidden lblId, and the menu
 * handlers take it from there through selectedId, not from the grid. Because outcomes are stored
 * by another window, the list relies on onActivate to read the rows again when the user comes
 * back.
 */
#include "appointments/frmCalList.h"

#include "appointments/PopupDayChooser.h"
#include "appointments/ReminderBook.h"
#include "appointments/ReminderGrid.h"
#include "appointments/ReminderView.h"
#include "appointments/frmCalDetail.h"
#include "data/DamagedFile.h"
#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/MenuBarFrame.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "windowkit/MainWindowLink.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Pairs each heading and width with the function that reads the cell's text from a reminder.
// Layout and filling both take this list, so headings and cells keep the same order. One static
// list is enough because the headings are fixed texts that do not pass through dilmetni.
const QList<ReminderColumn>& callColumns()
{
    static const QList<ReminderColumn> columns{
        {u"İsim"_s, 2000, [](const CallReminder& r) { return r.name; }},
        {u"Konu"_s, 2000, [](const CallReminder& r) { return r.subject; }},
        {u"Açıklama"_s, 2000, [](const CallReminder& r) { return r.explanation; }},
        {u"Sonuç"_s, 2000, [](const CallReminder& r) { return r.outcome; }},
    };
    return columns;
}

} // namespace

// The member pointers start as null and are filled by placeControls, so the wiring and settings
// have to come after it.
frmCalList::frmCalList()
{
    setObjectName(u"frmCalList"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    menuBar = new QMenuBar(this);
    mnuduzen = menuBar->addMenu(u"Düzen"_s);
    mnuduzen->setObjectName(u"mnuduzen"_s);
    const auto item = [this](QAction*& member, const char* name, const QString& text) {
        member = mnuduzen->addAction(text);
        member->setObjectName(QString::fromUtf8(name));
    };
    item(mnuOpen, "mnuOpen", u"Ara..."_s);
    item(mnudetay, "mnudetay", u"Detay"_s);
    item(mnusil, "mnusil", u"Sil"_s);
    // No reminder is selected before the first listing; setSelectedId enables these once there is
    // an id.
    mnuOpen->setEnabled(false);
    mnusil->setEnabled(false);

    auto* body = new QWidget(this);
    body->setObjectName(u"body"_s);
    body->setFixedSize(controls::twipsToPixels(QSize(8655, 4455)));
    controls::placeBelowMenuBar(*this, *menuBar, *body);
    // clang-format off
    controls::placeControls(body, {
        {Label1, "Label1", 240, 120, 1695, 255},
        {lblDate, "lblDate", 240, 360, 1215, 255},
        {btnDate, "btnDate", 1440, 360, 255, 255},
        {Combo1, "Combo1", 6240, 240, 1695, 315},
        {msgrid1, "msgrid1", 120, 720, 8280, 2895},
        {btnOK, "btnOK", 7080, 3840, 1335, 375},
        {lblId, "lblId", 0, 0, 0, 0},
        {dtRem, "dtRem", 720, 600, 2490, 2370},
    });
    // clang-format on
    lblId->hide();
    Label1->setText(u"Hatırlatma Tarihi"_s); // fixed texts, the same in both languages
    btnDate->setText(u">"_s);
    // Push buttons in a QDialog are auto-default, so Enter would press one of them without this.
    btnDate->setAutoDefault(false);
    btnOK->setAutoDefault(false);
    msgrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse presses on an item view arrive at its viewport, not at the view itself, so the filter
    // has to sit there.
    msgrid1->viewport()->installEventFilter(this);
    dayChooser = new PopupDayChooser(lblDate, btnDate, dtRem, this);
    dayChooser->hideOnPressIn({body, Label1});

    connect(dayChooser, &PopupDayChooser::dayChosen, this, [this] { listRemAra(); });
    // Click and SelChange both lead to selectRow, so lblId follows the row however the selection
    // moved.
    connect(msgrid1, &controls::Grid::Click, this, [this] { selectRow(msgrid1->Row()); });
    connect(msgrid1, &controls::Grid::SelChange, this, [this] { selectRow(msgrid1->Row()); });
    connect(msgrid1, &controls::Grid::DblClick, this, [this] {
        // One row means the heading alone: a double-click on an empty list opens nothing.
        if (msgrid1->Rows() <= 1)
            return;
        msgrid1->setCol(0);
        openReminderOutcome(currentReminderId(*msgrid1), this);
    });
    connect(mnuOpen, &QAction::triggered, this, &frmCalList::mnuOpen_Click);
    connect(mnudetay, &QAction::triggered, this, &frmCalList::mnudetay_Click);
    connect(mnusil, &QAction::triggered, this, &frmCalList::mnusil_Click);
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::unload(this); });
    controls::orderTabByReading(this);
}

void frmCalList::onLoad()
{
    dayChooser->setDay(basic::Date());
    setWindowTitle(dilmetni(u"reminding"_s));
    btnOK->setText(dilmetni(u"Tamam"_s));
    layOutReminderGrid(*msgrid1, callColumns());
    // The order matters: listRemAra takes index 0 as "not yet called only".
    Combo1->addItems({u"Aranmayanlar"_s, u"Tümü"_s});
    Combo1->setCurrentIndex(0);
    // QComboBox emits activated for a choice by the user only, so setting the index in code starts
    // no listing.
    connect(Combo1, &QComboBox::activated, this, [this] {
        dayChooser->hideCalendar();
        listRemAra();
    });
}

void frmCalList::onActivate()
{
    layOutReminderGrid(*msgrid1, callColumns());
    listRemAra();
}

// A failed read leaves `list` empty, so the grid is cleared instead of still showing the rows of
// the day or filter chosen before.
void frmCalList::listRemAra()
{
    QList<CallReminder> list;
    try {
        list = dayReminders(dayChooser->day(), Combo1->currentIndex() == 0);
    } catch (const dao::DaoError& error) {
        reportDatabaseFailure(error);
    }
    fillReminderGrid(*msgrid1, callColumns(), list);
    setSelectedId(currentReminderId(*msgrid1));
}

// Row 0 is the heading. With three reminders Rows() is 4 and rows 1 to 3 are accepted; any other
// number leaves the grid's row alone, but the id is still read again.
void frmCalList::selectRow(int row)
{
    if (row >= 1 && row < msgrid1->Rows())
        msgrid1->setRow(row);
    setSelectedId(currentReminderId(*msgrid1));
}

// An id of 0 stands for no reminder: it empties the label and disables the three entries, while 57
// gives "57" and enables them.
void frmCalList::setSelectedId(qint64 id)
{
    lblId->setText(id ? QString::number(id) : QString());
    const bool chosen = id != 0;
    mnuOpen->setEnabled(chosen);
    mnudetay->setEnabled(chosen);
    mnusil->setEnabled(chosen);
}

qint64 frmCalList::selectedId() const
{
    return reminderIdOf(lblId->text());
}

void frmCalList::mnuOpen_Click()
{
    if (selectedId())
        openReminderOutcome(selectedId(), this);
}

void frmCalList::mnudetay_Click()
{
    if (selectedId())
        openReminderDetail(selectedId(), this);
}

// Reads the reminder again before asking, so the question quotes the stored subject and a reminder
// already gone is noticed. Answering no leaves the list untouched; after a deletion or a reported
// failure it is read again.
void frmCalList::mnusil_Click()
{
    try {
        const std::optional<CallReminder> reminder = reminderOf(selectedId());
        if (!reminder) {
            // Deleted meanwhile, at another workstation: the list shows what is left.
            listRemAra();
            return;
        }
        // The second button, no, is the default, so pressing Enter at once deletes nothing.
        if (ui::MsgBox(u"'"_s + reminder->subject + u"' silinecek. Onaylıyor musunuz?"_s,
                       ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, mainWindowCaption()) != ui::vbYes)
            return;
        deleteReminder(reminder->id);
    } catch (const dao::DaoError& error) {
        reportDatabaseFailure(error);
    }
    listRemAra();
}

// A press of either button on the grid closes the calendar. A right press is then consumed, so the
// grid does not handle it and the menu acts on the reminder already selected. Other presses go on
// to the grid.
bool frmCalList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == msgrid1->viewport() && event->type() == QEvent::MouseButtonPress) {
        dayChooser->hideCalendar();
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            if (selectedId())
                mnuduzen->exec(press->globalPosition().toPoint());
            // A command from the menu may have refilled the grid, so the id is taken again from
            // its current row.
            selectRow(msgrid1->Row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
