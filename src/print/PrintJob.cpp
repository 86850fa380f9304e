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

namespace {

// The file the user chose for the job under way; empty when the job needed no choice.
QString& chosenFile()
{
    static QString file;
    return file;
}

} // namespace

bool beginPrintJob()
{
    chosenFile().clear();
    if (!printing::PrinterWritesPdfFiles())
        return true;
    ui::CommonDialog dialog;
    const QString folder = mainSetting(mainsettings::pdfFolder);
    // The folder chosen last, while it is still there; else the documents folder.
    const QString file =
        printing::newPdfPath(!folder.isEmpty() && QDir(folder).exists() ? folder : QString());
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
    if (!printing::Printer().EndDoc()) {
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
