// The examination window's editing and output commands: the Edit menu, the dump of every
// visit into one document, and the printer set-up.

#include "core/ProgramVariables.h"
#include "exam/FrmExam.h"
#include "lang/dilmetni.h"
#include "platform/ui/EditCommands.h"
#include "print/PrinterDialog.h"
#include "recordkit/RecordCommands.h"

#include <QAction>
#include <QMenu>

void FrmExam::mnumuayenedökümü_Click()
{
    dumpCommand(QStringLiteral("muayenedokumu"), solmarj);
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
    recordkit::connectEditMenu(*this);
    item("mnumuayenedökümü", [this] { mnumuayenedökümü_Click(); });
    item("mnuyazıcıayarları", [this] { mnuyazıcıayarları_Click(); });
}
