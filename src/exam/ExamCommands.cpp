// The examination window's editing and output commands: the Edit menu, the dump of every
// visit into one document, and the printer set-up.

#include "core/ProgramVariables.h"
#include "exam/FrmExam.h"
#include "print/PrinterDialog.h"
#include "platform/ui/EditCommands.h"

#include <QAction>
#include <QMenu>

void FrmExam::mnudüzen_Click()
{
    enableEditCommands(QStringLiteral("mnuyapıştır"));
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
