// The record windows' dump of every visit, their report font command and the enabling of
// their Edit menu.

#include "recordkit/RecordWindow.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "print/ReportFont.h"
#include "recordkit/RecordCommands.h"
#include "recordkit/WindowReportFont.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/EditCommands.h"

#include <QDateEdit>

void RecordWindow::dumpCommand(const QString& titleKey, int indent)
{
    // What is typed and not saved is settled first: the dump loads every visit in turn.
    if (visits().isEmpty() || !kayitkontrol(true))
        return;
    recordkit::dumpToEditor(*this, dilmetni(titleKey), *parts_.report, [this, indent] { composeDump(indent); });
}

void RecordWindow::composeDump(int indent)
{
    richtext::RichTextBox& dump = *parts_.report;
    recordkit::startDump(*this, dump, indent);

    const qint64 shown = recordNumber();
    std::vector<qint64> numbers;
    for (const recordkit::VisitList::Entry& entry : visits().entries())
        numbers.push_back(entry.count);
    {
        // The dump is not laid out while it grows, only once it is whole; so each visit is
        // composed straight onto its end. The caret is placed while still held: placing it
        // on a laid-out document would lay out all of it at once.
        const richtext::LayoutHeldBack wholeDump(dump);
        for (const qint64 number : numbers) {
            selectVisit(number);
            recordkit::dumpTyping(*this, dump, indent);
            dump.SetSelText(basic::shortDateText(parts_.date->date()) + u'\n');
            composeReport(dump);
            dump.SetSelText(QStringLiteral("    ------------------   \n"));
        }
        dump.SetSelStart(static_cast<int>(dump.Text().size()));
    }
    // Back to what was shown before the dump: that visit, or a new record.
    newCommand();
    if (shown != 0)
        selectVisit(shown);
}

void RecordWindow::fontCommand(ui::CommonDialog& dialog)
{
    // The change is kept in the window's settings record when it closes and is no change to save.
    chooseWindowReportFont(*this, dialog, reportColor_);
}

void RecordWindow::enableEditCommands(const QString& pasteItem)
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
    setCommandEnabled(pasteItem, {}, ui::edit::clipboardHoldsText());
}
