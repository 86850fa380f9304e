// The main window's document items: the writing item and the correspondence menu's New open
// the document editor on an empty document, its Open on a document chosen in the editor's
// file dialog; all in the Documents folder. The envelope and label items open their wizards,
// captioned as the item without its access-key mark.

#include "editor/DocumentEditor.h"
#include "mainwindow/FrmMain.h"
#include "platform/ui/Windows.h"
#include "wizards/frmwizardEnvelop.h"
#include "wizards/frmwizardLabel.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace {

template <class Wizard> void openWizard(QWidget* owner, const QString& caption)
{
    Wizard& wizard = ui::Windows::get<Wizard>();
    wizard.setWindowTitle(caption);
    ui::showModal(&wizard, owner);
}

} // namespace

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
    connect(menuItem(u"mnuzarf"_s), &QAction::triggered, this, [this] {
        openWizard<frmwizardEnvelop>(this, captionOfItem(menuItem(u"mnuzarf"_s)->text()));
    });
    connect(menuItem(u"mnuetiket"_s), &QAction::triggered, this, [this] {
        openWizard<frmwizardLabel>(this, captionOfItem(menuItem(u"mnuetiket"_s)->text()));
    });
}
