// The main window's appointment book item and toolbar button: the book opened on the person of
// the card, and the person of an appointment taken up on the card when the book opens it. Its
// reminders menu: the call list, and a new reminder for the person of the card.

#include "appointments/frmCalList.h"
#include "appointments/frmappoint.h"
#include "appointments/frmremplus.h"
#include "core/ProgramVariables.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/Windows.h"
#include "services/ChangeSnapshots.h"
#include "services/hastayiyukle.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>

void FrmMain::connectAppointmentCommands()
{
    frmappoint::setPersonOpener([main = QPointer<FrmMain>(this)](const QString& name) {
        if (main)
            main->takeUpAppointmentPerson(name);
    });
    connect(menuItem(QStringLiteral("mnurandevu")), &QAction::triggered, this, [this] { mnurandevu_Click(); });
    connect(menuItem(QStringLiteral("mnucall")), &QAction::triggered, this,
            [this] { ui::showModal(&ui::Windows::get<frmCalList>(), this); });
    QAction* mnuekle = menuItem(QStringLiteral("mnuekle"));
    connect(mnuekle, &QAction::triggered, this,
            [this, mnuekle] { openReminderEntry(mnuekle->text().mid(1), Txtİsim->text(), this); });
}

void FrmMain::mnurandevu_Click()
{
    QString telephone = TxtTelefon1->text();
    if (telephone.isEmpty())
        telephone = TxtTelefon2->text();
    if (telephone.isEmpty())
        telephone = TxtMobil->text();
    frmappoint& book = ui::Windows::get<frmappoint>();
    book.txttelefon->setText(telephone);
    book.txtisim->setText(Txtİsim->text());
    // The item's caption without its access-key mark and its ellipsis.
    QString caption = menuItem(QStringLiteral("mnurandevu"))->text().remove(QLatin1Char('&'));
    if (caption.endsWith(QLatin1String("...")))
        caption.chop(3);
    book.setWindowTitle(caption);
    ui::showModal(&book, this);
}

void FrmMain::takeUpAppointmentPerson(const QString& name)
{
    alanlaribosalt();
    kayitizisakla(*this);
    hastaadi = name;
    hastayiyukle(*this);
    // No card of that name (or one that may not be shown now): the name waits for a new card.
    if (Txtİsim->text().isEmpty())
        Txtİsim->setText(name);
    if (TxtDTarihi->text().isEmpty())
        TxtDTarihi->setFocus();
    else
        Txtİsim->setFocus();
    kayitizisakla(*this);
}
