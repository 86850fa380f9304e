// The document editor's Edit menu with Find (the find shared with the radiology report), and its page template, printer, preview, print,
// help and about commands. Printing and the preview go through the printing engine's one page
// procedure, so the preview shows the pages that print.

#include "editor/FrmWrite.h"
#include "editor/DocumentFind.h"
#include "platform/controls/Label.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/shell/Help.h"
#include "platform/ui/EditCommands.h"
#include "platform/ui/Windows.h"
#include "print/PrinterDialog.h"
#include "print/ReportCommands.h"
#include "windowkit/MainWindowLink.h"
#include "windowkit/frmabout.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace {

// The editor's page: every line from this margin, the lines wrapping at the document box's
// width less the margin on both sides.
constexpr int printMargin = 1150;
// The page of the text alone starts its body at the margin's depth; the signature stands this
// far under the body.
constexpr double textOnlyTop = 1150;
constexpr double signatureSpace = 400;

} // namespace

// --- Find ----------------------------------------------------------------------------------

void FrmWrite::mnubul_Click()
{
    documentfind::find(*rtfText);
}

void FrmWrite::mnusonrakinibul_Click()
{
    documentfind::findNext(*rtfText);
}

// --- Edit ----------------------------------------------------------------------------------

void FrmWrite::mnugerial_Click()
{
    rtfText->Undo();
    menuItem(u"mnugerial"_s)->setEnabled(false);
    rtfText_Change();
}

void FrmWrite::mnukes_Click()
{
    ui::edit::cut(rtfText);
}

void FrmWrite::mnukopyala_Click()
{
    ui::edit::copy(rtfText);
}

void FrmWrite::mnuyapıştır_Click()
{
    ui::edit::paste(rtfText);
}

void FrmWrite::mnusil_Click()
{
    ui::edit::deleteSelection(rtfText);
}

void FrmWrite::mnutümünüseç_Click()
{
    documentfind::selectAll(*rtfText);
}

// --- Page, printer, preview, print ---------------------------------------------------------

// The template chooser adopts a template on OK only.
void FrmWrite::mnuşablon_Click()
{
    chooseTemplate(*this, *lblsablonno);
}

void FrmWrite::mnuyazıcıayarları_Click()
{
    ui::CommonDialog dialog;
    choosePrinter(dialog);
}

void FrmWrite::mnuonizleme_Click()
{
    reportPreviewCommand(*this);
}

void FrmWrite::mnuyazdır_Click()
{
    reportPrintCommand(*this);
}

ReportPageOptions FrmWrite::pageOptions() const
{
    ReportPageOptions options;
    options.margin = printMargin;
    options.blankLinesBeforeBody = false;
    options.signatureGap = signatureSpace;
    options.textOnlyTop = textOnlyTop;
    // "İsim: Ayşe Yılmaz", the name right after the caption.
    options.nameAtNextZone = false;
    options.bodyAtMargin = true;
    return options;
}

void FrmWrite::Yazılar()
{
    yazı->SetRightMargin(rtfText->RightMargin() - 2 * printMargin);
    yazı->SetTextRTF(rtfText->TextRTF());
}

// --- Help ----------------------------------------------------------------------------------

void FrmWrite::mnuyardım1_Click()
{
    // The editor's keyword: its own key "yazı", which the text tables do not hold, with the
    // dotless i written plain.
    shell::openHelp(u"Corhelp.hlp"_s, u"yazi"_s);
}

void FrmWrite::mnuhakkında_Click()
{
    frmabout& about = ui::Windows::get<frmabout>();
    about.setWindowTitle(menuItem(u"mnuhakkında"_s)->text().remove(u'&'));
    ui::showModal(&about, this);
}
