// The main window's items of the contact lenses: the lens record window on the card's person,
// the lens stock and the lens sale search.

#include "lenses/LensOpening.h"
#include "mainwindow/FrmMain.h"

#include <QAction>

using namespace Qt::StringLiterals;

void FrmMain::connectLensCommands()
{
    connect(menuItem(u"mnulens"_s), &QAction::triggered, this, [this] { openLensRecords(this); });
    connect(menuItem(u"mnulensstok"_s), &QAction::triggered, this, [this] { openLensStock(this); });
    connect(menuItem(u"mnulensara"_s), &QAction::triggered, this, [this] { openLensSearch(this); });
}
