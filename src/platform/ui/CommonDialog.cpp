/*
 * Carries one settings object through the file, font, colour, printer and help dialogs. Each
 * choosing method builds a request from the fields, gets an optional answer and copies it back
 * into the fields. While testing::answering() is on, the answer comes from what the test queued,
 * otherwise from a real dialog over the active window. A missing answer leaves through cancelled()
 * before a field is written, and that order keeps the settings intact on Cancel.
 */
#include "platform/ui/CommonDialog.h"

#include "platform/files/NativeNames.h"
#include "platform/ui/AnswerQueue.h"
#include "platform/ui/FileFilter.h"
#include "platform/ui/FileWindow.h"
#include "platform/ui/FontChooser.h"
#include "platform/ui/Help.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

namespace ui {

namespace {

// Only a name without a suffix gets the extension: "report" with ".txt" becomes "report.txt",
// while "report.v2" already has the suffix "v2" and stays as it is.
QString withDefaultExt(const QString& path, const QString& defaultExt)
{
    QString ext = defaultExt;
    // The setting may be written with or without its dot; stripping it here keeps the join below
    // from doubling it.
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (path.isEmpty() || ext.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + ext;
}

std::optional<FileDialogAnswer> shownFileDialog(const FileDialogRequest& request)
{
    FileWindow window(request, QApplication::activeWindow());
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return window.answer();
}

// A test that acts in the real window (an answerModal answer): the window is shown, the test's
// act types and clicks in it, and what it chose is the answer.
std::optional<FileDialogAnswer> actedFileDialog(const FileDialogRequest& request, const detail::ModalAnswerFn& act)
{
    FileWindow window(request, QApplication::activeWindow());
    // Modality has to be set while the window is hidden, as Qt ignores the change on a visible
    // one. show() returns at once, unlike exec(), so the test's function can run next.
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    detail::noticeShownWindow(window);
    act(window);
    if (window.isVisible()) {
        testing::recordFailure(QStringLiteral("the file window was left open by the test"));
        window.hide();
    }
    // A dialog that was never accepted has the result Rejected, so one hidden just above counts as
    // cancelled.
    return window.result() == QDialog::Accepted ? window.answer() : std::nullopt;
}

QFont fontOf(const CommonDialog& dialog)
{
    QFont font(dialog.FontName);
    // Qt needs a point size above zero, so zero or less, such as the -1 that a font sized in
    // pixels reports, becomes 8.25.
    font.setPointSizeF(dialog.FontSize > 0 ? dialog.FontSize : 8.25);
    font.setBold(dialog.FontBold);
    font.setItalic(dialog.FontItalic);
    font.setUnderline(dialog.FontUnderline);
    font.setStrikeOut(dialog.FontStrikethru);
    return font;
}

} // namespace

// The shared way out of a dialog without a choice: it throws or returns false, so callers write
// "return cancelled()" and must do so before they change a field.
bool CommonDialog::cancelled()
{
    if (CancelError)
        throw CommonDialogCancelled();
    return false;
}

bool CommonDialog::ShowOpen()
{
    return showFile(false);
}

bool CommonDialog::ShowSave()
{
    return showFile(true);
}

bool CommonDialog::showFile(bool save)
{
    FileDialogRequest request;
    request.kind = save ? FileDialogRequest::Save : FileDialogRequest::Open;
    request.title = DialogTitle;
    request.initialFolder = InitDir.isEmpty() ? QDir::currentPath() : InitDir;
    request.fileName = FileName;
    request.defaultExt = DefaultExt;
    request.filters = parseFileFilter(Filter);
    request.filterIndex = FilterIndex;
    request.flags = Flags;

    std::optional<FileDialogAnswer> answer;
    if (testing::answering()) {
        const QString shown =
            QStringLiteral("%1 dialog \"%2\" (filter \"%3\")")
                .arg(save ? QStringLiteral("save") : QStringLiteral("open"), DialogTitle, Filter);
        // The watcher is told before the queue is asked, so it also sees a dialog that nobody
        // answers.
        detail::noticeShown(DialogTitle, QString());
        // Taken untyped because two kinds fit: a function that returns the choice, or one that
        // acts in the real window. An answer of another kind is used up all the same, and the
        // dialog ends as cancelled.
        std::optional<detail::Answer> next = detail::takeNextAnswer();
        if (!next)
            testing::recordFailure(QStringLiteral("nobody answered the %1").arg(shown));
        else if (const auto* answerFn = std::get_if<detail::FileDialogAnswerFn>(&*next))
            answer = (*answerFn)(request);
        else if (const auto* act = std::get_if<detail::ModalAnswerFn>(&*next))
            answer = actedFileDialog(request, *act);
        else
            testing::recordFailure(
                QStringLiteral("the %1 met an answer meant for a %2").arg(shown, detail::kindOf(*next)));
        // Holds a queued answer to FileMustExist; a refused path is recorded and then treated as a
        // cancel.
        if (answer && !save && (Flags & FileMustExist) && !files::isFile(answer->path)) {
            testing::recordFailure(
                QStringLiteral("the open dialog accepts only an existing file, not %1").arg(answer->path));
            answer.reset();
        }
    } else {
        answer = shownFileDialog(request);
    }
    if (!answer || answer->path.isEmpty())
        return cancelled();

    // The extension goes on first, then the path is made absolute against the current folder and
    // tidied: "out/../a" with "txt" in /work becomes "/work/a.txt".
    FileName = QDir::cleanPath(QFileInfo(withDefaultExt(answer->path, DefaultExt)).absoluteFilePath());
    FileTitle = QFileInfo(FileName).fileName();
    // An index of 0 means the answer names no filter, as with answerFileDialog(path), so the old
    // one stays.
    if (answer->filterIndex > 0)
        FilterIndex = answer->filterIndex;
    return true;
}

bool CommonDialog::ShowFont()
{
    // Works on a copy, so that putting DialogTitle in as the title leaves FontTexts unchanged.
    FontDialogTexts texts = FontTexts;
    texts.title = DialogTitle;
    const FontDialogRequest request{fontOf(*this), Color, Flags, FontFamilies, FontNote, texts};
    std::optional<FontDialogAnswer> answer;
    if (testing::answering()) {
        if (auto answerFn = detail::takeAnswer<detail::FontDialogAnswerFn>(QStringLiteral("font dialog")))
            answer = (*answerFn)(request);
    } else {
        FontChooser chooser(request, QApplication::activeWindow());
        if (chooser.exec() == QDialog::Accepted)
            answer = FontDialogAnswer{chooser.selectedFont(), chooser.selectedColor()};
    }
    if (!answer)
        return cancelled();
    FontName = answer->font.family();
    FontSize = answer->font.pointSizeF();
    FontBold = answer->font.bold();
    FontItalic = answer->font.italic();
    FontUnderline = answer->font.underline();
    FontStrikethru = answer->font.strikeOut();
    // An answer may carry a font without a valid colour; the previous colour then stays.
    if (answer->color.isValid())
        Color = answer->color;
    return true;
}

bool CommonDialog::ShowColor()
{
    std::optional<QColor> answer;
    if (testing::answering()) {
        if (auto answerFn = detail::takeAnswer<detail::ColorDialogAnswerFn>(QStringLiteral("colour dialog")))
            answer = (*answerFn)(Color);
    } else {
        // QColorDialog reports Cancel as an invalid colour, which is turned into a missing answer
        // here.
        const QColor chosen = QColorDialog::getColor(Color, QApplication::activeWindow(), DialogTitle);
        if (chosen.isValid())
            answer = chosen;
    }
    if (!answer || !answer->isValid())
        return cancelled();
    Color = *answer;
    return true;
}

bool CommonDialog::ShowPrinter(QPrinter* printer)
{
    std::unique_ptr<QPrinter> own;
    // Only a printer made here is preset from PrinterName and Copies; a caller's printer keeps its
    // own settings, and the request is read from it. `own` must live until the end of the method
    // because `printer` points into it.
    if (!printer) {
        own = std::make_unique<QPrinter>();
        printer = own.get();
        if (!PrinterName.isEmpty())
            printer->setPrinterName(PrinterName);
        printer->setCopyCount(Copies);
    }
    const PrinterDialogRequest request{printer->printerName(), printer->copyCount()};
    std::optional<PrinterDialogAnswer> answer;
    if (testing::answering()) {
        if (auto answerFn =
                detail::takeAnswer<detail::PrinterDialogAnswerFn>(QStringLiteral("printer dialog")))
            answer = (*answerFn)(request);
        // QPrintDialog writes an accepted choice into the printer itself; a queued answer has to
        // be applied by hand to have the same effect.
        if (answer) {
            printer->setPrinterName(answer->printerName);
            printer->setCopyCount(answer->copies);
        }
    } else {
        QPrintDialog dialog(printer, QApplication::activeWindow());
        if (!DialogTitle.isEmpty())
            dialog.setWindowTitle(DialogTitle);
        if (dialog.exec() == QDialog::Accepted)
            answer = PrinterDialogAnswer{printer->printerName(), printer->copyCount()};
    }
    if (!answer)
        return cancelled();
    PrinterName = answer->printerName;
    Copies = answer->copies;
    return true;
}

bool CommonDialog::ShowHelp()
{
    // The result is passed on directly, so CancelError plays no part here.
    return showHelp(HelpFile, HelpKey);
}

} // namespace ui
