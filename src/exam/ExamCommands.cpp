// The examination window's editing and output commands: the Edit menu, the dump of every
// visit into one document, and the printer set-up.

#include "core/ProgramVariables.h"
#include "exam/FrmExam.h"
#include "lang/dilmetni.h"
#include "platform/files/ProgramFolder.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/EditCommands.h"
#include "platform/ui/MsgBox.h"
#include "print/PrinterDialog.h"
#include "recordkit/RecordCommands.h"
#include "windowkit/MainWindowLink.h"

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
    recordkit::editMenuOpened(*this);
}

void FrmExam::mnumuayenedökümü_Click()
{
    // What is typed and not saved is settled first: the dump loads every visit in turn.
    if (Lstmuayeneler->count() == 0 || !kayitkontrol(true))
        return;
    recordkit::dumpToChosenFile(*this, dlgCommonDialog, dilmetni(QStringLiteral("muayenedokumu")), *Yazı,
                                [this] { muayenedokumu(); });
}

void FrmExam::muayenedokumu()
{
    recordkit::startDump(*this, *Yazı, solmarj);

    // Each visit is composed on its own and appended whole: composing straight into the long
    // document would make every step walk all that stands before it.
    const qint64 shown = recordNumber();
    std::vector<qint64> numbers;
    for (const recordkit::VisitList::Entry& entry : visits().entries())
        numbers.push_back(entry.count);
    richtext::RichTextBox visit;
    visit.SetRightMargin(Yazı->RightMargin());
    for (const qint64 number : numbers) {
        selectVisit(number);
        visit.SetText(QString());
        recordkit::dumpTyping(*this, visit, solmarj);
        visit.SetSelText(basic::shortDateText(txttarih->date()) + u'\n');
        composeReport(visit);
        visit.SetSelText(QStringLiteral("    ------------------   \n"));
        recordkit::appendDocument(*Yazı, visit);
    }
    Yazı->SetRightMargin(visit.RightMargin());
    Yazı->SetSelStart(static_cast<int>(Yazı->Text().size()));
    // Back to what was shown before the dump: that visit, or a new examination.
    newCommand();
    if (shown != 0)
        selectVisit(shown);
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
