#include "print/PrintJob.h"

#include "core/MainSettings.h"
#include "lang/dilmetni.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterPdf.h"
#include "platform/print/Surface.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <utility>

namespace {

// The file the user chose for the job under way; empty when the job needed no choice.
QString& chosenFile()
{
    static QString file;
    return file;
}

struct JobDocuments {
    int ended = 0;       // documents ended before the last
    bool failed = false; // one of them was not taken
};

JobDocuments& jobDocuments()
{
    static JobDocuments documents;
    return documents;
}

// The file of the job's document `number` (from 1): the chosen file, then numbered after it.
QString numberedFile(const QString& chosen, int number)
{
    if (number <= 1)
        return chosen;
    const QFileInfo file(chosen);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    return file.dir().filePath(QStringLiteral("%1 %2%3").arg(file.completeBaseName()).arg(number).arg(suffix));
}

} // namespace

bool beginPrintJob(const QWidget& window)
{
    chosenFile().clear();
    jobDocuments() = JobDocuments{};
    if (!printing::PrinterWritesPdfFiles())
        return true;
    ui::CommonDialog dialog;
    const QString folder = mainSetting(mainsettings::pdfFolder);
    // The folder chosen last, while it is still there; else the documents folder.
    const QString caption = window.windowTitle().trimmed();
    const QString file = printing::newPdfPath(!folder.isEmpty() && QDir(folder).exists() ? folder : QString(),
                                              caption.isEmpty() ? dilmetni(QStringLiteral("cikti")) : caption);
    dialog.DialogTitle = dilmetni(QStringLiteral("pdfkaydet"));
    dialog.Filter = QStringLiteral("PDF (*.pdf)|*.pdf");
    dialog.FilterIndex = 1;
    dialog.DefaultExt = QStringLiteral("pdf");
    dialog.InitDir = QFileInfo(file).absolutePath();
    dialog.FileName = file;
    dialog.Flags = ui::CommonDialog::OverwritePrompt | ui::CommonDialog::PathMustExist;
    if (!dialog.ShowSave())
        return false;
    saveMainSetting(mainsettings::pdfFolder, QFileInfo(dialog.FileName).absolutePath());
    printing::SetNextPdfFile(dialog.FileName);
    chosenFile() = dialog.FileName;
    return true;
}

bool endPrintJob(const QString& caption)
{
    const bool asked = !chosenFile().isEmpty();
    chosenFile().clear();
    const bool earlierFailed = std::exchange(jobDocuments(), JobDocuments{}).failed;
    if (!printing::Printer().EndDoc() || earlierFailed) {
        ui::MsgBox(dilmetni(QStringLiteral("msgyazdirilamadi")), ui::vbExclamation, caption);
        return false;
    }
    const QString written = printing::LastPdfFile();
    if (asked && !written.isEmpty())
        ui::MsgBox(dilmetni(QStringLiteral("msgpdfyazildi")) + QStringLiteral("\r\n") +
                       QDir::toNativeSeparators(written),
                   ui::vbInformation, caption);
    return true;
}

bool endDocumentOfJob()
{
    JobDocuments& documents = jobDocuments();
    const bool ok = printing::Printer().EndDoc();
    documents.failed = documents.failed || !ok;
    ++documents.ended;
    if (!chosenFile().isEmpty())
        printing::SetNextPdfFile(numberedFile(chosenFile(), documents.ended + 1));
    return ok;
}
