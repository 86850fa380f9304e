// The radiology window's commands on the report: the sample documents, the Edit menu with
// Find, the selection's font dialog, the pictures, the film, the dump, the letter wizard and
// the e-mail wizard.

#include "core/ProgramVariables.h"
#include "editor/DocumentEditor.h"
#include "editor/DocumentFind.h"
#include "editor/TextFormatting.h"
#include "lang/SystemFailureTexts.h"
#include "lang/WriteFailureText.h"
#include "lang/dilmetni.h"
#include "mail/MailWizardPage.h"
#include "media/MediaOpeners.h"
#include "platform/files/SharedFolder.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/EditCommands.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "radiology/FrmRad.h"
#include "windowkit/MainWindowLink.h"
#include "wizards/frmwizardLetter.h"
#include "wizards/frmwizardmail.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString sampleFilter = u"*.rtf|*.rtf"_s;

} // namespace

// --- Sample documents --------------------------------------------------------------------------

QString FrmRad::sampleFolder()
{
    return QDir(documentsFolder()).filePath(u"Simples"_s);
}

bool FrmRad::loadSample(const QString& path)
{
    QString reason;
    if (!rtfText->LoadFile(path, richtext::RichTextBox::FileType::Rtf, &reason)) {
        ui::MsgBox(systemFailureMessage(dilmetni(u"msgdosyaokunamiyor"_s) + u"\r\n"_s + QDir::toNativeSeparators(path),
                                        reason),
                   ui::vbExclamation, mainWindowCaption());
        return false;
    }
    textayarlari();
    return true;
}

void FrmRad::prepareSampleDialog(const QString& titleKey)
{
    dlgCommonDialog.InitDir = sampleFolder();
    dlgCommonDialog.DialogTitle = dilmetni(titleKey);
    dlgCommonDialog.Filter = sampleFilter;
    dlgCommonDialog.CancelError = false;
}

void FrmRad::openChosenSample()
{
    prepareSampleDialog(u"ac"_s);
    if (!dlgCommonDialog.ShowOpen() || dlgCommonDialog.FileName.isEmpty())
        return;
    // The sample's name is its file's title up to the first point.
    const QString path = dlgCommonDialog.FileName;
    if (loadSample(path))
        setSampleName(QFileInfo(path).fileName().section(u'.', 0, 0));
}

void FrmRad::ornekac()
{
    // A folder made now is empty: nothing to offer.
    const QString folder = sampleFolder();
    if (!QDir(folder).exists()) {
        files::makeSharedFolder(folder);
        return;
    }
    if (QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        return;
    openChosenSample();
}

void FrmRad::mnuaç_Click()
{
    // Unsaved changes are asked about before a sample replaces the report.
    if (!kayitkontrol(true))
        return;
    files::makeSharedFolder(sampleFolder());
    openChosenSample();
}

void FrmRad::mnukaydet1_Click()
{
    files::makeSharedFolder(sampleFolder());
    prepareSampleDialog(u"farklikaydet"_s);
    if (!dlgCommonDialog.ShowSave() || dlgCommonDialog.FileName.isEmpty())
        return;
    const QString path = dlgCommonDialog.FileName;
    QString reason;
    if (!rtfText->SaveFile(path, richtext::RichTextBox::FileType::Rtf, &reason)) {
        ui::MsgBox(systemFailureMessage(writeFailureReason(path) + u"\r\n"_s + QDir::toNativeSeparators(path),
                                        reason),
                   ui::vbExclamation, mainWindowCaption());
        return;
    }
    setSampleName(path);
}

// --- Edit --------------------------------------------------------------------------------------

void FrmRad::mnugerial_Click()
{
    rtfText->Undo();
    rtfText_Change();
}

void FrmRad::mnukes_Click()
{
    ui::edit::cut(rtfText);
}

void FrmRad::mnukopyala_Click()
{
    // The selection goes to the clipboard as rich text and as plain text.
    ui::edit::copy(rtfText);
}

void FrmRad::mnuyapıştır_Click()
{
    ui::edit::paste(rtfText);
}

void FrmRad::mnusil_Click()
{
    ui::edit::deleteSelection(rtfText);
}

void FrmRad::mnutümünüseç_Click()
{
    documentfind::selectAll(*rtfText);
}

void FrmRad::mnubul_Click()
{
    documentfind::find(*rtfText);
}

void FrmRad::mnusonrakinibul_Click()
{
    documentfind::findNext(*rtfText);
}

void FrmRad::mnuyazıtipi_Click()
{
    formatting::chooseSelectionFont(formattingControls(), QString());
}

// --- Pictures, film, dump ----------------------------------------------------------------------

void FrmRad::mnuresim_Click()
{
    openPictureSlots(*this, {txtp1, txtp2, txtp3, txtp4, txtp5, txtp6}, captionOfItem(menuItem(u"mnuresim"_s)->text()),
                     txttarih->date());
}

void FrmRad::mnufilm_Click()
{
    openFilmPlayer(*this, *txtmov);
}

void FrmRad::mnudöküm_Click()
{
    dumpCommand(u"muayenedokumu"_s, solmarj);
}

void FrmRad::mnumektup_Click()
{
    openLetterWizard(this, menuItem(u"mnumektup"_s)->text(), *rtfText);
}

void FrmRad::mnuemail_Click()
{
    auto& wizard = ui::Windows::get<frmwizardmail>();
    wizard.setWindowTitle(captionOfItem(menuItem(u"mnuemail"_s)->text()));
    wizard.page().txtkonu->setText(lblornek->text());
    // The message carries the report on screen, read when the wizard composes it.
    wizard.documentText = [window = QPointer<FrmRad>(this)] { return window ? window->rtfText->Text() : QString(); };
    ui::showModal(&wizard, this);
}
