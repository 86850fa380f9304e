#include "print/PrintJob.h"

#include "core/MainSettings.h"
#include "lang/dilmetni.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterPdf.h"
#include "platform/print/Surface.h"
#include "platform/print/TextMeasure.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/FontChooser.h"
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
    int ended = 0;            // documents ended before the last
    bool failed = false;      // one of them was not taken
    QStringList standInFonts; // fonts of the documents ended that printed in another family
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

// Adds the fonts the printer drew the job's text in since last asked that print in another family.
void takeStandInFonts(QStringList& into)
{
    for (const QString& font : printing::Printer().TakeStandInFonts())
        if (!into.contains(font))
            into << font;
}

// The note telling the user which font each of them printed in; empty when none.
QString standInNote(const QStringList& fonts)
{
    QStringList lines;
    QStringList named; // "C059" and "C059 [UKWN]" are one font to the user
    for (const QString& font : fonts) {
        const QString name = ui::plainFamilyName(font);
        if (named.contains(name, Qt::CaseInsensitive))
            continue;
        named << name;
        lines << dilmetni(QStringLiteral("msgbasilanyazitipi")).arg(name, printing::installedFamily(font));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

bool beginPrintJob(const QWidget& window)
{
    chosenFile().clear();
    jobDocuments() = JobDocuments{};
    // What was drawn before the job began is no part of it.
    printing::Printer().TakeStandInFonts();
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
    JobDocuments documents = std::exchange(jobDocuments(), JobDocuments{});
    takeStandInFonts(documents.standInFonts);
    if (!printing::Printer().EndDoc() || documents.failed) {
        ui::MsgBox(dilmetni(QStringLiteral("msgyazdirilamadi")), ui::vbExclamation, caption);
        return false;
    }
    // Once per job: where the PDF went, and the fonts the pages were printed in instead of
    // the ones asked for.
    const QString note = standInNote(documents.standInFonts);
    const QString written = printing::LastPdfFile();
    if (asked && !written.isEmpty())
        ui::MsgBox(dilmetni(QStringLiteral("msgpdfyazildi")) + QStringLiteral("\r\n") +
                       QDir::toNativeSeparators(written) +
                       (note.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + note),
                   ui::vbInformation, caption);
    else if (!note.isEmpty())
        ui::MsgBox(note, ui::vbInformation, caption);
    return true;
}

bool endDocumentOfJob()
{
    JobDocuments& documents = jobDocuments();
    takeStandInFonts(documents.standInFonts);
    const bool ok = printing::Printer().EndDoc();
    documents.failed = documents.failed || !ok;
    ++documents.ended;
    if (!chosenFile().isEmpty())
        printing::SetNextPdfFile(numberedFile(chosenFile(), documents.ended + 1));
    return ok;
}
