// The record windows' dump of every visit, their report font command and the enabling of
// their Edit menu.

#include "recordkit/RecordWindow.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "print/ReportFont.h"
#include "print/BusyPointer.h"
#include "windowkit/MainWindowLink.h"
#include "platform/files/ProgramFolder.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/EditCommands.h"
#include "platform/ui/MsgBox.h"

#include <QDateEdit>
#include <QDir>
#include <QTextCursor>
#include <QTextDocumentFragment>

void RecordWindow::dumpCommand(const QString& titleKey, int indent, ui::CommonDialog& dialog)
{
    // What is typed and not saved is settled first: the dump loads every visit in turn.
    if (visits().isEmpty() || !kayitkontrol(true))
        return;
    const QString folder = QDir(files::programFolder()).filePath(QStringLiteral("Documents/Diseases"));
    QDir().mkpath(folder);
    dialog.DialogTitle = dilmetni(titleKey);
    dialog.Filter = QStringLiteral("*.rtf|*.rtf");
    dialog.FilterIndex = 1;
    dialog.DefaultExt = QStringLiteral("rtf");
    dialog.InitDir = folder;
    dialog.FileName = QDir(folder).filePath(sisim() + QStringLiteral(".rtf"));
    dialog.CancelError = false;
    dialog.Flags = ui::CommonDialog::OverwritePrompt | ui::CommonDialog::PathMustExist;
    if (!dialog.ShowSave())
        return;

    const BusyPointer busy(*this);
    composeDump(indent);
    const QString path = dialog.FileName;
    QString error;
    if (!parts_.report->SaveFile(path, richtext::RichTextBox::FileType::Rtf, &error))
        ui::MsgBox(dilmetni(QStringLiteral("msgdosyayazilamiyor")) + QStringLiteral("\r\n") + path,
                   ui::vbExclamation, mainWindowCaption());
}

void RecordWindow::composeDump(int indent)
{
    richtext::RichTextBox& dump = *parts_.report;
    const printing::FontStyle font = reportFont();
    const auto typing = [&](richtext::RichTextBox& box) {
        box.SetSelFont(font, reportColor());
        box.SetSelItalic(false);
        box.SetSelIndent(indent);
    };
    dump.SetText(QString());
    typing(dump);
    dump.SetSelText(QStringLiteral("\n"));
    // The heading: the person's name, bold, underlined and four points larger.
    dump.SetSelBold(true);
    dump.SetSelFontSize(font.size + 4);
    dump.SetSelUnderline(true);
    dump.SetSelText(u'\t' + sisim() + u'\n');
    dump.SetSelUnderline(font.underline);
    dump.SetSelFontSize(font.size);

    // Each visit is composed on its own and appended whole: composing straight into the long
    // document would make every step walk all that stands before it.
    const qint64 shown = recordNumber();
    std::vector<qint64> numbers;
    for (const recordkit::VisitList::Entry& entry : visits().entries())
        numbers.push_back(entry.count);
    richtext::RichTextBox visit;
    visit.SetRightMargin(dump.RightMargin());
    for (const qint64 number : numbers) {
        selectVisit(number);
        visit.SetText(QString());
        typing(visit);
        visit.SetSelText(basic::shortDateText(parts_.date->date()) + u'\n');
        composeReport(visit);
        visit.SetSelText(QStringLiteral("    ------------------   \n"));
        QTextCursor end(dump.document());
        end.movePosition(QTextCursor::End);
        end.insertFragment(QTextDocumentFragment(visit.document()));
    }
    dump.SetRightMargin(visit.RightMargin());
    dump.SetSelStart(static_cast<int>(dump.Text().size()));
    // Back to what was shown before the dump: that visit, or a new record.
    newCommand();
    if (shown != 0)
        selectVisit(shown);
}

void RecordWindow::fontCommand(ui::CommonDialog& dialog)
{
    // Screen and printer fonts, effects, existing fonts only; Cancel changes nothing. The
    // change is kept in the window's settings record when it closes and is no change to save.
    constexpr int fontDialogFlags =
        ui::CommonDialog::BothFonts | ui::CommonDialog::Effects | ui::CommonDialog::ForceFontExist;
    printing::FontStyle font = reportFont();
    qint32 color = reportColor();
    if (chooseFont(dialog, font, color, fontDialogFlags))
        setReportFont(font, color);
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
