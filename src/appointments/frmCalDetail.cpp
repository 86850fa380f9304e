/*
 * Shows one reminder with its outcome for reading, and provides the functions that open the detail
 * and outcome windows. Both hand the reminder over in the same way: the id goes as text into the
 * window's hidden `lblId`, `alanlaritasi` is called, and the window is then shown modally. For the
 * detail window that call turns the label back into an id and reads the reminder from the
 * database.
 */
#include "appointments/frmCalDetail.h"

#include "appointments/ReminderContacts.h"
#include "appointments/ReminderView.h"
#include "appointments/frmOutcome.h"
#include "data/DamagedFile.h"
#include "platform/controls/ControlPlacement.h"
#include "platform/controls/ReadingOrder.h"
#include "platform/controls/Twips.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Windows.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

frmCalDetail::frmCalDetail()
{
    setObjectName(u"frmCalDetail"_s);
    // No title text: a blank, since an empty title shows the program's file name instead.
    setWindowTitle(u" "_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twipsToPixels(QSize(5280, 5040)));
    // The panel is a child object of this window and is deleted with it.
    contacts = new ReminderContacts(this, 120, 120);
    // clang-format off
    controls::placeControls(this, {
        {RTB1, "RTB1", 240, 1320, 4695, 2655},
        {btnOK, "btnOK", 3720, 4320, 1215, 375},
        {lblId, "lblId", 0, 0, 0, 0},
    });
    // clang-format on
    lblId->hide();
    RTB1->setReadOnly(true);
    btnOK->setText(u"Tamam"_s); // a fixed text, the same in both languages
    // Buttons in a QDialog are auto-default, which would let Enter press this one; here it is
    // switched off.
    btnOK->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::unload(this); });
    controls::orderTabByReading(this);
}

void frmCalDetail::alanlaritasi()
{
    // A database failure is reported here and goes no further, so `openReminderDetail` still goes
    // on to show the window.
    try {
        showReminder(reminderOf(reminderIdOf(lblId->text())), *contacts, *RTB1, true);
    } catch (const dao::DaoError& error) {
        reportDatabaseFailure(error);
    }
}

void openReminderOutcome(qint64 id, QWidget* owner)
{
    frmOutcome& window = ui::Windows::get<frmOutcome>();
    window.lblId->setText(QString::number(id));
    window.alanlaritasi();
    ui::showModal(&window, owner);
}

void openReminderDetail(qint64 id, QWidget* owner)
{
    frmCalDetail& window = ui::Windows::get<frmCalDetail>();
    // The label must be set before `alanlaritasi`, which takes the id from it. An id that is no
    // longer stored opens the window with no text and no contacts.
    window.lblId->setText(QString::number(id));
    window.alanlaritasi();
    ui::showModal(&window, owner);
}
