// The main window's items of the pregnancy follow-up: the pregnancy window for the person on
// the card, and the expected-births list.

#include "mainwindow/FrmMain.h"
#include "pregnancy/PregnancyOpening.h"

#include <QAction>
#include <QLineEdit>

void FrmMain::connectPregnancyCommands()
{
    connect(menuItem(QStringLiteral("mnugebetakip")), &QAction::triggered, this,
            [this] { openPregnancyWindow(this, Txtİsim->text()); });
    connect(menuItem(QStringLiteral("mnubekdoğum")), &QAction::triggered, this,
            [this] { openExpectedBirths(this); });
}
