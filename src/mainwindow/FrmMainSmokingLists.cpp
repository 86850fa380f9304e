/*
 * Connects the menu item `mnutakip` to the follow-up window, keeping this wiring outside the
 * FrmMain class.
 */
#include "mainwindow/FrmMainSmokingLists.h"

#include "mainwindow/FrmMain.h"
#include "smoking/SmokingListOpening.h"

#include <QAction>

void connectSmokingListCommands(FrmMain& main)
{
    QObject::connect(main.menuItem(QStringLiteral("mnutakip")), &QAction::triggered, &main,
                     [&main] { openSmokingFollowUp(&main); });
}
