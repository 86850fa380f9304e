// The patient card's printout and preview: the card's text composed a caption and a value per
// line into the hidden box `yazı`, and the page drawn by the printing engine (print/CardPage).

#include "mainwindow/FrmMain.h"

#include "core/ProgramVariables.h"
#include "platform/print/Printer.h"
#include "platform/print/WinColor.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MsgBox.h"
#include "lang/dilmetni.h"
#include "print/CardPage.h"
#include "print/ReportCommands.h"
#include "print/BusyPointer.h"
#include "print/PrintJob.h"
#include "print/ReportFont.h"
#include "recordkit/ReportWriter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr int hangingIndent = 3500;
constexpr int rightMargin = 11500;

// Spaces alone count as empty, so a box holding only blanks prints no line.
bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

// Reads the card's controls as they stand, so unsaved typing is included. Both menu commands empty
// `yazı` before this runs.
void FrmMain::Yazılar()
{
    // The box carries the card's font and colour, from which the writer takes its formats.
    yazı->setFont(cardFont);
    setReportColour(*yazı, printing::winFromColor(cardTextColor));

    recordkit::ReportWriter writer(*yazı, *yazı);
    writer.paragraph(solmarj, hangingIndent, rightMargin);
    const auto line = [&writer](const QLabel* caption, const QString& value) {
        writer.titledAsIs(caption->text(), value);
    };
    // Drops the caption together with the value, so an unfilled field leaves no gap on the page.
    const auto lineUnlessBlank = [&line](const QLabel* caption, const QString& value) {
        if (!blank(value))
            line(caption, value);
    };
    // Name and birth date go through `line`, so their captions appear even when the boxes are
    // empty.
    line(lisim, Txtİsim->text());
    line(Ldogumtarihi, TxtDTarihi->text());
    lineUnlessBlank(LCinsiyet, ComCinsiyet->currentText());
    lineUnlessBlank(LKanGrubu, ComKanGrubu->currentText());
    lineUnlessBlank(LDoğumYeri, comdogumyeri->currentText());
    lineUnlessBlank(LAnneAdı, TxtAnaAdı->text());
    lineUnlessBlank(LBabaAdı, TxtBabaAdı->text());
    lineUnlessBlank(LKimlikNo, TxtKimlikNo->text());
    // The address caption has a line of its own and is written even when all four address boxes
    // are blank.
    writer.heading();
    writer.write(LAdres->text() + QLatin1Char('\n'));
    // Each filled address box gives one tabbed line; with only the first and third filled, two
    // lines follow each other directly.
    for (const QLineEdit* address : {TxtAdres1, TxtAdres2, TxtAdres3, TxtAdres4}) {
        if (blank(address->text()))
            continue;
        writer.write(QStringLiteral("\t"));
        writer.body();
        writer.write(address->text() + QLatin1Char('\n'));
    }
    lineUnlessBlank(Lmail, TxtMail->text());
    // One line serves both numbers. Trimming removes the four-space separator when one is missing:
    // an empty first box and "123" in the second give "123".
    if (!blank(TxtTelefon1->text()) || !TxtTelefon2->text().isEmpty())
        line(LTelefon, (TxtTelefon1->text() + QStringLiteral("    ") + TxtTelefon2->text()).trimmed());
    lineUnlessBlank(LMobil, TxtMobil->text());
    lineUnlessBlank(LFax, TxtFax->text());
    lineUnlessBlank(LKurum, ComKurum->currentText());
    lineUnlessBlank(LÇalışan, TxtÇalışan->text());
    lineUnlessBlank(LSicil, TxtSicil->text());
    lineUnlessBlank(LGörev, comgorev->currentText());
    lineUnlessBlank(LYakınlık, comyakinlik->currentText());
    lineUnlessBlank(lnot, txtnot->toPlainText());
    lineUnlessBlank(LRefere, ComRefere->currentText());
    lineUnlessBlank(LDosyano, txtdosyano->text());
}

namespace {

// The page is given the box `yazı` itself, so `Yazılar` has to fill it before the page is drawn.
CardPage cardPage(const FrmMain& main)
{
    CardPage page;
    page.text = main.yazı;
    page.photoPath = main.txtfoto->text();
    page.photoSize = main.photoSizeTwips();
    page.font = ReportFont{printing::fontStyleOf(main.cardFont), main.cardTextColor};
    return page;
}

} // namespace

void FrmMain::Yazdır()
{
    Yazılar();
    printCardPage(cardPage(*this));
}

void FrmMain::oniz()
{
    Yazılar();
    previewCardPage(cardPage(*this));
}

void FrmMain::mnuyazdir_Click()
{
    // A job that does not begin leaves `yazı` untouched.
    if (!beginPrintJob(*this))
        return;
    BusyPointer busy(*this);
    yazı->SetText(QString());
    Yazdır();
    // A job that cannot be ended (no printer, a file that cannot be written) is told.
    endPrintJob(windowTitle());
}

void FrmMain::mnuonizleme_Click()
{
    yazı->SetText(QString());
    oniz();
    // Emptied before the preview opens, so a "1" left from earlier cannot start a print.
    yazdirilsin.clear();
    showPreviewPages(*this);
    if (yazdirilsin == QLatin1String("1")) {
        // Printing composes the card again from its controls instead of reusing the previewed
        // text.
        mnuyazdir_Click();
        yazdirilsin.clear();
    }
}
