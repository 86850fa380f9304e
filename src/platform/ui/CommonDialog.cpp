#include "platform/ui/CommonDialog.h"

#include "platform/ui/AnswerQueue.h"
#include "platform/ui/FileFilter.h"
#include "platform/ui/FontChooser.h"
#include "platform/ui/Help.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

namespace ui {

namespace {

QString withDefaultExt(const QString& path, const QString& defaultExt)
{
    QString ext = defaultExt;
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (path.isEmpty() || ext.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + ext;
}

std::optional<FileDialogAnswer> shownFileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialFolder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.kind == FileDialogRequest::Save ? QFileDialog::AcceptSave
                                                                 : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.kind == FileDialogRequest::Open &&
                               (request.flags & CommonDialog::FileMustExist)
                           ? QFileDialog::ExistingFile
                           : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & CommonDialog::OverwritePrompt));
    const QStringList nameFilters = toQtNameFilters(request.filters);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        const int index = qBound(1, request.filterIndex, static_cast<int>(nameFilters.size()));
        dialog.selectNameFilter(nameFilters[index - 1]);
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FileDialogAnswer{dialog.selectedFiles().constFirst(),
                            static_cast<int>(nameFilters.indexOf(dialog.selectedNameFilter())) + 1};
}

QFont fontOf(const CommonDialog& dialog)
{
    QFont font(dialog.FontName);
    font.setPointSizeF(dialog.FontSize > 0 ? dialog.FontSize : 8.25);
    font.setBold(dialog.FontBold);
    font.setItalic(dialog.FontItalic);
    font.setUnderline(dialog.FontUnderline);
    font.setStrikeOut(dialog.FontStrikethru);
    return font;
}

} // namespace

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
        detail::noticeShown(DialogTitle, QString());
        if (auto answerFn = detail::takeAnswer<detail::FileDialogAnswerFn>(shown))
            answer = (*answerFn)(request);
        if (answer && !save && (Flags & FileMustExist) && !QFileInfo::exists(answer->path)) {
            testing::recordFailure(
                QStringLiteral("the open dialog accepts only an existing file, not %1").arg(answer->path));
            answer.reset();
        }
    } else {
        answer = shownFileDialog(request);
    }
    if (!answer || answer->path.isEmpty())
        return cancelled();

    FileName = QDir::cleanPath(QFileInfo(withDefaultExt(answer->path, DefaultExt)).absoluteFilePath());
    FileTitle = QFileInfo(FileName).fileName();
    if (answer->filterIndex > 0)
        FilterIndex = answer->filterIndex;
    return true;
}

bool CommonDialog::ShowFont()
{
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
    return showHelp(HelpFile, HelpKey);
}

} // namespace ui
