// The examination window's editing and output commands: the Edit menu, the dump of every
// visit into one document, and the printer set-up.

#include "core/ProgramVariables.h"
#include "windowkit/MainWindowLink.h"
#include "exam/FrmExam.h"
#include "recordkit/Hourglass.h"
#include "lang/dilmetni.h"
#include "print/PrinterDialog.h"
#include "platform/files/ProgramFolder.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/EditCommands.h"
#include "platform/ui/MsgBox.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocumentFragment>

void FrmExam::mnudüzen_Click()
{
    // Cut and Copy while any text control holds a selection, Paste while the clipboard holds
    // text.
    bool selection = false;
    for (const QWidget* control : body()->findChildren<QWidget*>())
        if (ui::edit::isTextControl(control) && !ui::edit::selectedText(control).isEmpty()) {
            selection = true;
            break;
        }
    setCommandEnabled(QStringLiteral("mnukes"), {}, selection);
    setCommandEnabled(QStringLiteral("mnukopyala"), {}, selection);
    setCommandEnabled(QStringLiteral("mnuyapıştır"), {}, ui::edit::clipboardHoldsText());
}

void FrmExam::mnumuayenedökümü_Click()
{
    dumpCommand(QStringLiteral("muayenedokumu"), solmarj, dlgCommonDialog);
}

void FrmExam::muayenedokumu()
{
    composeDump(solmarj);
}

void FrmExam::mnuyazıcıayarları_Click()
{
    ui::CommonDialog dialog;
    choosePrinter(dialog);
}

void FrmExam::connectOutputCommands()
{
    const auto item = [this](const char* name, auto handler) {
        if (QAction* action = menuItem(QString::fromUtf8(name)))
            connect(action, &QAction::triggered, this, handler);
    };
    if (QAction* edit = menuItem(QStringLiteral("mnudüzen")))
        connect(edit->menu(), &QMenu::aboutToShow, this, [this] { mnudüzen_Click(); });
    item("mnugerial", [] { ui::edit::undo(); });
    item("mnukes", [] { ui::edit::cut(); });
    item("mnukopyala", [] { ui::edit::copy(); });
    item("mnuyapıştır", [] { ui::edit::paste(); });
    item("mnumuayenedökümü", [this] { mnumuayenedökümü_Click(); });
    item("mnuyazıcıayarları", [this] { mnuyazıcıayarları_Click(); });
}
