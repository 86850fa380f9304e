// The main window's items of the contact lenses: the lens record window on the card's person,
// the lens stock and the lens sale search. After the record or stock window has closed, the
// examination window, when it was left loaded behind them, is unloaded.

#include "lenses/LensOpening.h"
#include "mainwindow/FrmMain.h"
#include "recordkit/ExamWindowParts.h"

#include <QAction>

using namespace Qt::StringLiterals;

void FrmMain::connectLensCommands()
{
    connect(menuItem(u"mnulens"_s), &QAction::triggered, this, [this] {
        openLensRecords(this);
        examwindowparts::unloadHiddenExamWindow();
    });
    connect(menuItem(u"mnulensstok"_s), &QAction::triggered, this, [this] {
        openLensStock(this);
        examwindowparts::unloadHiddenExamWindow();
    });
    connect(menuItem(u"mnulensara"_s), &QAction::triggered, this, [this] { openLensSearch(this); });
}
