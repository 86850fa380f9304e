// The main window's items of the paediatric records, for the person on the card.

#include "mainwindow/FrmMain.h"
#include "paediatrics/PaediatricsOpening.h"

#include <QAction>

using namespace Qt::StringLiterals;

void FrmMain::connectPaediatricsCommands()
{
    connect(menuItem(u"mnuasi"_s), &QAction::triggered, this, [this] { openVaccination(this); });
    connect(menuItem(u"mnumotmengelişme"_s), &QAction::triggered, this, [this] { openMilestones(this); });
    connect(menuItem(u"mnufizikgelişme"_s), &QAction::triggered, this, [this] { openGrowthRecord(this); });
}
