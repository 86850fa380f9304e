/*
 * Builds the menu bar and body of a list window, gives the menus their texts and ties each command
 * to its action. buildListWindow comes first: it fills the pointers that the other two functions
 * use unchecked. Items are created without text, so they stay blank until captionListMenus runs,
 * and that may be repeated to change the texts. connectListCommands belongs once per window, since
 * a second call would add a second set of connections and run each command twice.
 */
#include "finder/ListWindowMenus.h"

#include "core/IgnoringFailure.h"
#include "lang/dilmetni.h"
#include "platform/controls/MenuBarFrame.h"
#include "platform/controls/Twips.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Windows.h"
#include "print/ListPrintout.h"
#include "print/PrinterDialog.h"
#include "print/ReportCommands.h"
#include "print/ReportFont.h"
#include "windowkit/ProgramHelp.h"
#include "windowkit/frmabout.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

// Screen and printer fonts with their effects and colour, only fonts that exist.
constexpr int fontDialogFlags = 65795;

// Puts the access mark before the first letter of the translated text and the dots after it: for a
// text "Preview" with both set, the result is "&Preview...".
QString caption(const char* key, bool access, bool dots)
{
    return (access ? QStringLiteral("&") : QString()) + dilmetni(QString::fromUtf8(key)) +
           (dots ? QStringLiteral("...") : QString());
}

// The object name is read as UTF-8 because names such as "mnuyazıtipi" hold letters outside ASCII.
// The menu owns the action.
QAction* addItem(QMenu* menu, const char* name)
{
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromUtf8(name));
    return action;
}

} // namespace

QWidget* buildListWindow(QDialog& window, ListWindowMenus& menus, QSize bodyTwips)
{
    // This replaces all the window's flags, and CustomizeWindowHint drops the default title bar
    // hints, so only the title and the close button asked for here remain. Qt hides a visible
    // window when its flags change, so this belongs before showing it.
    window.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    menus.menuBar = new QMenuBar(&window);
    menus.mnudosya = menus.menuBar->addMenu(QString());
    menus.mnudosya->setObjectName(QStringLiteral("mnudosya"));
    menus.mnuyazıtipi = addItem(menus.mnudosya, "mnuyazıtipi");
    menus.mnuyazıcıayarları = addItem(menus.mnudosya, "mnuyazıcıayarları");
    menus.mnuşablon = addItem(menus.mnudosya, "mnuşablon");
    menus.mnuonizleme = addItem(menus.mnudosya, "mnuonizleme");
    menus.mnuyazdır = addItem(menus.mnudosya, "mnuyazdır");
    menus.mnudosya->addSeparator()->setObjectName(QStringLiteral("mnuçizgi1"));
    menus.mnuçık = addItem(menus.mnudosya, "mnuçık");
    menus.mnuyardım = menus.menuBar->addMenu(QString());
    menus.mnuyardım->setObjectName(QStringLiteral("mnuyardım"));
    menus.mnuyardım1 = addItem(menus.mnuyardım, "mnuyardım1");
    menus.mnuhakkında = addItem(menus.mnuyardım, "mnuhakkında");

    auto* body = new QWidget(&window);
    body->setObjectName(QStringLiteral("body"));
    // The size arrives in twips, 1440 to the inch, and must become pixels before Qt can use it.
    body->setFixedSize(controls::twipsToPixels(bodyTwips));
    controls::placeBelowMenuBar(window, *menus.menuBar, *body);
    return body;
}

void captionListMenus(const ListWindowMenus& menus)
{
    menus.mnudosya->setTitle(caption("Dosya", true, false));
    menus.mnuyazıtipi->setText(caption("yazitipi", false, false));
    menus.mnuyazıcıayarları->setText(caption("yaziciayarlari", false, true));
    menus.mnuşablon->setText(caption("sablon", false, false));
    menus.mnuonizleme->setText(caption("onizleme", true, true));
    menus.mnuyazdır->setText(caption("yazdir", true, false));
    menus.mnuçık->setText(caption("cik", true, false));
    menus.mnuyardım->setTitle(caption("yardim", true, false));
    menus.mnuyardım1->setText(caption("yardim", true, false));
    menus.mnuhakkında->setText(caption("hakkinda", true, true));
}

// Every handler that needs `printing` keeps its own copy, but the settings, label and dialog in it
// are plain pointers and must live as long as the handlers can run. With the window as context
// object, Qt drops the connections when the window is destroyed.
void connectListCommands(QDialog& window, const ListWindowMenus& menus, const ListPrinting& printing)
{
    QObject::connect(menus.mnuyazıtipi, &QAction::triggered, &window, [printing] {
        // Reached through the pointer, so the dialog is given the window's own font and colour and
        // not a copy held by the handler.
        ReportSettings& settings = *printing.settings;
        ignoringFailure(
            [&] { chooseFont(*printing.dialog, settings.font, settings.color, fontDialogFlags); });
    });
    QObject::connect(menus.mnuyazıcıayarları, &QAction::triggered, &window,
                     [printing] { choosePrinter(*printing.dialog); });
    QObject::connect(menus.mnuşablon, &QAction::triggered, &window, [&window, printing] {
        chooseTemplate(window, *printing.lblsablonno, printing.templateNames);
    });
    // The printout is made anew at each trigger, so it is taken from the window's state at that
    // moment; an empty `printout` function would throw here.
    QObject::connect(menus.mnuonizleme, &QAction::triggered, &window,
                     [&window, printing] { listPreviewCommand(window, printing.printout()); });
    QObject::connect(menus.mnuyazdır, &QAction::triggered, &window,
                     [&window, printing] { listPrintCommand(window, printing.printout()); });
    QObject::connect(menus.mnuçık, &QAction::triggered, &window, [&window] { ui::unload(&window); });
    QObject::connect(menus.mnuhakkında, &QAction::triggered, &window,
                     [&window] { ui::showModal(&ui::Windows::get<frmabout>(), &window); });
    // The keyword is worked out at the click, so a caption or language changed since the wiring is
    // followed.
    QObject::connect(menus.mnuyardım1, &QAction::triggered, &window, [&window, printing] {
        showProgramHelp(QStringLiteral("Corhelp.hlp"),
                        printing.helpKey.isEmpty() ? window.windowTitle() : dilmetni(printing.helpKey));
    });
}
