// The main window's document items: the writing item and the correspondence menu's New open
// the document editor on an empty document, its Open on a document chosen in the editor's
// file dialog; all in the Documents folder.

#include "editor/DocumentEditor.h"
#include "mainwindow/FrmMain.h"

#include <QAction>

using namespace Qt::StringLiterals;

void FrmMain::connectDocumentCommands()
{
    connect(menuItem(u"mnuyazı"_s), &QAction::triggered, this, [this] {
        openEmptyDocument(this, captionOfItem(menuItem(u"mnuyazı"_s)->text()), documentsFolder());
    });
    const auto correspondenceCaption = [this] { return captionOfItem(menuItem(u"mnuyazışmalar"_s)->text()); };
    connect(menuItem(u"smnuyeni"_s), &QAction::triggered, this, [this, correspondenceCaption] {
        openEmptyDocument(this, correspondenceCaption(), documentsFolder());
    });
    connect(menuItem(u"smnuaç"_s), &QAction::triggered, this, [this, correspondenceCaption] {
        openChosenDocument(this, correspondenceCaption(), documentsFolder());
    });
}
