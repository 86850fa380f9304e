/*
 * Each reminder checks its switch, fills the list of its window and then shows the window modally,
 * or unloads it when the list stayed empty. The two appointment reminders differ in their switch
 * and their day and share showAppointments, while the birthday reminder fills its own window. The
 * window is fetched before it is known whether there is a row to show, so a path that fetched it
 * must end in showModal or unload.
 */
#include "windowkit/ReminderWindows.h"

#include "lang/dilmetni.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Windows.h"
#include "services/Appointments.h"
#include "services/Reminders.h"
#include "windowkit/Frmaprec.h"
#include "windowkit/Frmbirthday.h"
#include "windowkit/MainWindowLink.h"

#include <QPushButton>

namespace {

void showAppointments(QDate day)
{
    // An empty book ends here, before the window is fetched, so there is nothing to unload.
    if (!hasAppointments())
        return;
    Frmaprec& window = ui::Windows::get<Frmaprec>();
    window.setWindowTitle(dilmetni(QStringLiteral("Randevu")) + QStringLiteral("  ") +
                          basic::shortDateText(day));
    controls::ListView& list = *window.ListBD;
    list.ClearItems();
    list.ClearColumnHeaders();
    list.AddColumnHeader(dilmetni(QStringLiteral("isim")), 1800);
    list.AddColumnHeader(dilmetni(QStringLiteral("randevusaati")), 1500);
    list.AddColumnHeader(dilmetni(QStringLiteral("aciklama")), 2000);
    for (const OpenAppointment& appointment : openAppointments(day)) {
        controls::ListItem* row = list.AddItem(appointment.name);
        row->setSubItems(1, appointment.time);
        row->setSubItems(2, appointment.explanation);
    }
    // The delete button is offered while the book holds appointments of past days.
    window.butesransil->setVisible(hasPastAppointments(basic::Date()));
    // Past appointments alone do not open the window: without a row for the day it is unloaded,
    // delete button and all.
    if (list.ItemCount() > 0)
        ui::showModal(&window, mainWindow());
    else
        ui::unload(&window);
}

} // namespace

void dogumgunuhatirlat()
{
    // Only 1 turns this reminder on, whereas the appointment reminders run on any value but 0.
    if (reminderSwitch(mainsettings::birthdayReminder) != 1)
        return;
    Frmbirthday& window = ui::Windows::get<Frmbirthday>();
    controls::ListView& list = *window.ListBD;
    list.ClearItems();
    list.ClearColumnHeaders();
    list.AddColumnHeader(dilmetni(QStringLiteral("isim")), 1800);
    list.AddColumnHeader(dilmetni(QStringLiteral("dogumtarihi")), 1500);
    // With 3 reminder days on 30 May, the birthdays of 2 June are listed.
    for (const Birthday& birthday : birthdaysOn(basic::Date().addDays(reminderDays()))) {
        controls::ListItem* row = list.AddItem(birthday.name);
        row->setSubItems(1, basic::CStr(birthday.born));
    }
    if (list.ItemCount() > 0) {
        list.setSelectedItem(nullptr);
        window.setWindowTitle(dilmetni(QStringLiteral("dogumgunu")));
        ui::showModal(&window, mainWindow());
    } else {
        ui::unload(&window);
    }
}

void acilisrandevulari()
{
    if (reminderSwitch(mainsettings::openingReminder) == 0)
        return;
    showAppointments(basic::Date());
}

void kapanisrandevulari()
{
    if (reminderSwitch(mainsettings::closingReminder) == 0)
        return;
    showAppointments(closingReminderDay(basic::Date()));
}
