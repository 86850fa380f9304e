// The examination window's editing and output commands: the Edit menu, the dump of every
// visit into one document, and the printer set-up.

#include "core/ProgramVariables.h"
#include "windowkit/MainWindowLink.h"
#include "exam/FrmExam.h"
#include "print/BusyPointer.h"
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
    // What is typed and not saved is settled first: the dump loads every visit in turn.
    if (Lstmuayeneler->count() == 0 || !kayitkontrol(true))
        return;
    const QString folder = QDir(files::programFolder()).filePath(QStringLiteral("Documents/Diseases"));
    QDir().mkpath(folder);
    dlgCommonDialog.DialogTitle = dilmetni(QStringLiteral("muayenedokumu"));
    dlgCommonDialog.Filter = QStringLiteral("*.rtf|*.rtf");
    dlgCommonDialog.FilterIndex = 1;
    dlgCommonDialog.DefaultExt = QStringLiteral("rtf");
    dlgCommonDialog.InitDir = folder;
    dlgCommonDialog.FileName = QDir(folder).filePath(sisim() + QStringLiteral(".rtf"));
    dlgCommonDialog.CancelError = false;
    dlgCommonDialog.Flags = ui::CommonDialog::OverwritePrompt | ui::CommonDialog::PathMustExist;
    if (!dlgCommonDialog.ShowSave())
        return;

    const BusyPointer busy(*this);
    muayenedokumu();
    const QString path = dlgCommonDialog.FileName;
    QString error;
    if (!Yazı->SaveFile(path, richtext::RichTextBox::FileType::Rtf, &error))
        ui::MsgBox(dilmetni(QStringLiteral("msgdosyayazilamiyor")) + QStringLiteral("\r\n") + path,
                   ui::vbExclamation, mainWindowCaption());
}

void FrmExam::muayenedokumu()
{
    const printing::FontStyle font = reportFont();
    const auto typing = [&](richtext::RichTextBox& box) {
        box.SetSelFont(font, reportColor());
        box.SetSelItalic(false);
        box.SetSelIndent(solmarj);
    };
    Yazı->SetText(QString());
    typing(*Yazı);
    Yazı->SetSelText(QStringLiteral("\n"));
    // The heading: the person's name, bold, underlined and four points larger.
    Yazı->SetSelBold(true);
    Yazı->SetSelFontSize(font.size + 4);
    Yazı->SetSelUnderline(true);
    Yazı->SetSelText(u'\t' + sisim() + u'\n');
    Yazı->SetSelUnderline(font.underline);
    Yazı->SetSelFontSize(font.size);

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
        typing(visit);
        visit.SetSelText(basic::shortDateText(txttarih->date()) + u'\n');
        composeReport(visit);
        visit.SetSelText(QStringLiteral("    ------------------   \n"));
        QTextCursor end(Yazı->document());
        end.movePosition(QTextCursor::End);
        end.insertFragment(QTextDocumentFragment(visit.document()));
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
    if (QAction* edit = menuItem(QStringLiteral("mnudüzen")))
        connect(edit->menu(), &QMenu::aboutToShow, this, [this] { mnudüzen_Click(); });
    item("mnugerial", [] { ui::edit::undo(); });
    item("mnukes", [] { ui::edit::cut(); });
    item("mnukopyala", [] { ui::edit::copy(); });
    item("mnuyapıştır", [] { ui::edit::paste(); });
    item("mnumuayenedökümü", [this] { mnumuayenedökümü_Click(); });
    item("mnuyazıcıayarları", [this] { mnuyazıcıayarları_Click(); });
}
