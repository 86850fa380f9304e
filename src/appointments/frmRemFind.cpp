/*
 * Lists the reminders of one person and opens the detail of the one double-clicked. The person's
 * name lives in lblName, which is both the visible heading and the search key: openPersonReminders
 * writes it, then calls listRem, which reads it back to fetch the rows.
 */
#include "appointments/frmRemFind.h"

#include "appointments/ReminderBook.h"
#include "appointments/ReminderGrid.h"
#include "appointments/frmCalDetail.h"
#include "data/DamagedFile.h"
#include "lang/dilmetni.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/Grid.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Windows.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Built anew on each call, since the date heading comes from dilmetni and so must not be fixed at
// the first use. Layout and filling both use this order, which keeps each text under its heading.
QList<ReminderColumn> personColumns()
{
    return {
        {dilmetni(u"Tarih"_s), 1100, [](const CallReminder& r) { return basic::shortDateText(r.day); }},
        {u"Konu"_s, 2000, [](const CallReminder& r) { return r.subject; }},
        {u"Açıklama"_s, 2000, [](const CallReminder& r) { return r.explanation; }},
        {u"Sonuç"_s, 2000, [](const CallReminder& r) { return r.outcome; }},
    };
}

} // namespace

frmRemFind::frmRemFind()
{
    setObjectName(u"frmRemFind"_s);
    // No title text: a blank, since an empty title shows the program's file name instead.
    setWindowTitle(u" "_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(7425, 4455)));
    // clang-format off
    controls::placeControls(this, {
        {lblName, "lblName", 240, 120, 6255, 375},
        {msgrid1, "msgrid1", 120, 720, 7200, 2895},
        {btnOK, "btnOK", 6000, 3960, 1335, 375},
        {lblId, "lblId", 0, 0, 0, 0},
    });
    // clang-format on
    lblId->hide();
    btnOK->setAutoDefault(false);
    msgrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click only notes the id in the hidden label, or empties the label when the row has none.
    connect(msgrid1, &controls::Grid::Click, this, [this] {
        const qint64 id = currentReminderId(*msgrid1);
        lblId->setText(id ? QString::number(id) : QString());
    });
    connect(msgrid1, &controls::Grid::DblClick, this, [this] {
        // With nothing but the heading row there is no reminder to open.
        if (msgrid1->Rows() <= 1)
            return;
        msgrid1->setCol(0);
        openReminderDetail(currentReminderId(*msgrid1), this);
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::unload(this); });
    controls::orderTabByReading(this);
}

void frmRemFind::onLoad()
{
    layOutReminderGrid(*msgrid1, personColumns());
    btnOK->setText(dilmetni(u"Tamam"_s));
}

// A failed read is reported and then shown as an empty list, so the rows of a person listed before
// do not stay under the new name.
void frmRemFind::listRem()
{
    QList<CallReminder> list;
    try {
        list = personReminders(lblName->text());
    } catch (const dao::DaoError& error) {
        reportDatabaseFailure(error);
    }
    fillReminderGrid(*msgrid1, personColumns(), list);
}

// The name must be in the label before listRem runs, and the grid is filled before the modal call
// so that the window does not wait for an event to show its rows.
void openPersonReminders(const QString& name, QWidget* owner)
{
    frmRemFind& window = ui::Windows::get<frmRemFind>();
    window.lblName->setText(name);
    window.listRem();
    ui::showModal(&window, owner);
}
