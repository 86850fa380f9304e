#include "app/Hatirlaticilar.h"

#include "app/Frmaprec.h"
#include "app/Frmbirthday.h"
#include "app/GizliHastaKilidi.h"
#include "app/MainSettings.h"
#include "app/Randevular.h"
#include "data/DatabaseHandles.h"
#include "lang/Dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "platform/clock/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"
#include "platform/settings/Registry.h"
#include "platform/ui/Windows.h"

#include <QPushButton>

namespace {

QString setting(const char* key)
{
    return mainSetting(QString::fromLatin1(key), QStringLiteral("0"));
}

// A switch of the reminders: its number, 0 for a text that is none.
double switchValue(const char* key)
{
    return basic::Val(setting(key));
}

// "remday" as a whole number of days; anything else (typed text, a fraction) counts as 0.
int reminderDays()
{
    bool whole = false;
    const int days = setting("remday").trimmed().toInt(&whole);
    return whole ? days : 0;
}

QWidget* owner()
{
    return ui::Windows::find<FrmMain>();
}

// The persons born on the month and day of `target`, in name order, as the lock allows. Dates
// are stored as "yyyy-MM-dd ..." text, so the month and day are characters 6 to 10. The "+"
// keeps the name's own text order but lets the engine read the table once and sort the few
// matches, instead of visiting every person through the name index (ten times slower).
void listBirthdays(controls::ListView& list, QDate target)
{
    dao::Recordset people = dbPersonal.OpenRecordset(
        QStringLiteral("SELECT \"Name\", \"Date of Birth\", \"Key\" FROM \"IDCard\" "
                       "WHERE substr(\"Date of Birth\", 6, 5) = ? ORDER BY +\"Name\""),
        {dao::Value(target.toString(QStringLiteral("MM-dd")))});
    for (; !people.AtEOF(); people.MoveNext()) {
        const dao::Value born = people.Fields(1);
        if (born.isNull() || !kisigorunur(people.Fields(2)))
            continue;
        const QDate birthday = born.toDate();
        if (birthday.month() != target.month() || birthday.day() != target.day())
            continue;
        controls::ListItem* row = list.AddItem(people.Fields(0).toString());
        row->setSubItems(1, basic::CStr(born.toDateTime()));
    }
}

void showAppointments(QDate day)
{
    if (!randevuvar())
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
    for (const AcikRandevu& appointment : acikrandevular(day)) {
        controls::ListItem* row = list.AddItem(appointment.name);
        row->setSubItems(1, appointment.time);
        row->setSubItems(2, appointment.explanation);
    }
    // The delete button is offered while the book holds appointments of past days.
    window.butesransil->setVisible(eskirandevuvar(basic::Date()));
    if (list.ItemCount() > 0)
        ui::showModal(&window, owner());
    else
        ui::unload(&window);
}

} // namespace

void dogumgunuhatirlat()
{
    if (switchValue("BDrem") != 1)
        return;
    Frmbirthday& window = ui::Windows::get<Frmbirthday>();
    controls::ListView& list = *window.ListBD;
    list.ClearItems();
    list.ClearColumnHeaders();
    list.AddColumnHeader(dilmetni(QStringLiteral("isim")), 1800);
    list.AddColumnHeader(dilmetni(QStringLiteral("dogumtarihi")), 1500);
    listBirthdays(list, basic::Date().addDays(reminderDays()));
    if (list.ItemCount() > 0) {
        list.setSelectedItem(nullptr);
        window.setWindowTitle(dilmetni(QStringLiteral("dogumgunu")));
        ui::showModal(&window, owner());
    } else {
        ui::unload(&window);
    }
}

void acilisrandevulari()
{
    if (switchValue("openapp") == 0)
        return;
    showAppointments(basic::Date());
}

void kapanisrandevulari()
{
    if (switchValue("closeapp") == 0)
        return;
    showAppointments(kapanisgunu(basic::Date()));
}

QDate kapanisgunu(QDate today)
{
    const QDate tomorrow = today.addDays(1);
    return tomorrow.dayOfWeek() == Qt::Sunday ? tomorrow.addDays(1) : tomorrow;
}
