// The main window's items of the smoking clinic: the visit window for the person on the card
// (menu item and toolbar button) and the control calendar.

#include "mainwindow/FrmMain.h"
#include "services/sigaradugmesiayarla.h"
#include "smoking/SmokingOpening.h"

#include <QAction>
#include <QLineEdit>

void FrmMain::connectSmokingCommands()
{
    connect(menuItem(QStringLiteral("mnusigara")), &QAction::triggered, this, [this] {
        QString caption = menuItem(QStringLiteral("mnusigara"))->text();
        openSmokingClinic(this, Txtİsim->text(), caption.remove(QLatin1Char('&')));
        // The window may have made the person's first attempt.
        sigaradugmesiayarla(*this);
    });
    connect(menuItem(QStringLiteral("mnukontroltakvimi")), &QAction::triggered, this,
            [this] { openControlCalendar(this); });
}
