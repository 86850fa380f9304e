// The main window's item of the smoking clinic's follow-up: the follow-up window with its
// lists and statistics.

#include "mainwindow/FrmMain.h"
#include "smoking/SmokingListOpening.h"

#include <QAction>

void FrmMain::connectSmokingListCommands()
{
    connect(menuItem(QStringLiteral("mnutakip")), &QAction::triggered, this, [this] { openSmokingFollowUp(this); });
}
