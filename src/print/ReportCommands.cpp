/*
 * Carries out a report window's Print, Preview and Template commands. Printing and preview share
 * drawReport and differ only in the surface passed to it, and the preview is drawn completely
 * before its window is shown. The modal windows answer through shared variables: yazdirilsin after
 * a preview, sablonno after the template chooser.
 */
#include "print/ReportCommands.h"

#include "core/ProgramVariables.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/print/PictureBox.h"
#include "platform/print/Printer.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "print/BusyPointer.h"
#include "print/PrintJob.h"
#include "print/ReportPage.h"
#include "print/ReportWindow.h"
#include "print/frmpattern.h"
#include "print/frmpreview1.h"
#include "print/frmprewive.h"
#include "windowkit/MainWindowLink.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

void Yazdır(ReportWindow& window)
{
    drawReport(window, printing::Printer());
}

void oniz(ReportWindow& window)
{
    drawReport(window, previewPage());
}

void reportPrintCommand(ReportWindow& window)
{
    // Asked before the report box is emptied, so a cancelled file choice leaves its text alone.
    if (!beginPrintJob(window.reportWindow()))
        return;
    BusyPointer busy(window.reportWindow());
    window.reportBox().SetText(QString());
    Yazdır(window);
    endPrintJob(mainWindowCaption());
}

void reportPreviewCommand(ReportWindow& window)
{
    window.reportBox().SetText(QString());
    oniz(window);
    // A "1" left from an earlier preview would otherwise start a print nobody asked for.
    yazdirilsin.clear();
    showPreviewPages(window.reportWindow());
    // The report is composed and drawn anew for the printer; the preview's pictures are not
    // reused.
    if (yazdirilsin == QLatin1String("1")) {
        reportPrintCommand(window);
        yazdirilsin.clear();
    }
}

void reportTemplateCommand(ReportWindow& window, TemplateNames names)
{
    chooseTemplate(window.reportWindow(), window.templateLabel(), names);
}

void showPreviewPages(QWidget& owner)
{
    frmprewive& onePage = ui::Windows::get<frmprewive>();
    const QList<printing::Picture> earlier = onePage.piconiz->finishedPages();
    if (earlier.isEmpty()) {
        ui::showModal(&onePage, &owner);
        return;
    }
    frmpreview1& pages = ui::Windows::get<frmpreview1>();
    pages.setWindowTitle(onePage.windowTitle());
    // Pages kept as their drawings are painted when they are first shown.
    for (const printing::Picture& page : earlier)
        pages.addPage(page);
    // The last page is still on piconiz, not among the finished ones: a report of three pages
    // gives two pictures and then this image. It has to be taken before the window is unloaded.
    pages.addPage(onePage.piconiz->Image());
    ui::unload(&onePage);
    pages.pageno->setText(QStringLiteral("1"));
    pages.txtsize->setText(QStringLiteral("100%"));
    ui::showModal(&pages, &owner);
}

bool chooseTemplate(QWidget& owner, QLabel& lblsablonno, TemplateNames names)
{
    frmpattern& chooser = ui::Windows::get<frmpattern>();
    // A signature read from a settings record is filled up with blanks to its field's width:
    // the box shows it without them, so the field's room is left for typing.
    QString signature = QString(imzametni).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (signature.endsWith(u' '))
        signature.chop(1);
    chooser.txtimza->setPlainText(signature);
    if (names == TemplateNames::List)
        chooser.useListNames();
    const double number = basic::Val(lblsablonno.text());
    // A number beyond the rows leaves the chooser's current row as it is; 2.7 selects row 2.
    if (number >= 0 && number < chooser.List1->count())
        chooser.List1->setCurrentRow(static_cast<int>(number));
    bool confirmed = false;
    QObject::connect(&chooser, &frmpattern::confirmed, &chooser, [&confirmed] { confirmed = true; });
    ui::showModal(&chooser, &owner);
    // QLabel::setText is not virtual, so the label's real type must be found before a setText of
    // its own can be reached.
    if (confirmed) {
        // A trigger label raises its change event as the window expects.
        if (auto* trigger = dynamic_cast<controls::Label*>(&lblsablonno))
            trigger->setText(QString::number(sablonno));
        else
            lblsablonno.setText(QString::number(sablonno));
    }
    return confirmed;
}
