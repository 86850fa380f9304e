#pragma once

#include "print/SignatureFont.h"

#include <QDate>
#include <QString>
#include <optional>

class QLabel;
class QWidget;
class ReportPage;

namespace richtext {
class RichTextBox;
}

// Where a window's report page differs from the common one.
struct ReportPageOptions {
    // The left margin of this window's printouts and previews; without one, the program's
    // margin `solmarj`. It holds for this page only.
    std::optional<int> margin;
    // Two empty lines of the window's font between the heading and the body.
    bool blankLinesBeforeBody = true;
    // The space between the body's last line and the signature, in twips.
    double signatureGap = ::signatureGap;
    // Where the body starts on the page of the text alone (template 0), in twips from the top.
    double textOnlyTop = 300;
    // The name line's ": " and name at the next print zone after the caption of "isim";
    // without it, right after the caption ("İsim: Ayşe Yılmaz").
    bool nameAtNextZone = true;
    // Every line of the body at the margin, the document's own paragraph indents left out (a
    // document written by the user, laid out at the page's width); without it each line
    // stands at its paragraph's indent, which the composed reports set to the margin.
    bool bodyAtMargin = false;
};

// What a record window supplies to print its report through the one page procedure
// (ReportPage): its report, and the few things in which its page differs. The printout and
// the preview draw the same page from it, on the printer and on the preview page.
//
// A record window derives from it beside its Qt class and answers from its own controls:
//
//     class frmecho : public QDialog, public ui::WindowEvents, public ReportWindow {
//         QWidget& reportWindow() override { return *this; }
//         richtext::RichTextBox& reportBox() override { return *Yazı; }
//         QLabel& templateLabel() override { return *lblsablonno; }
//         QString sisim() const override;
//         QDate reportDate() const override { return txttarih->date(); }
//         void Yazılar() override;
//     };
//
// and its Print, Preview and Template commands call reportPrintCommand, reportPreviewCommand
// and reportTemplateCommand (ReportCommands.h).
class ReportWindow {
public:
    virtual ~ReportWindow() = default;

    // The window: its font and text colour are the report's font (the name and date line,
    // the empty lines before the body and the measure of the signature are in it).
    virtual QWidget& reportWindow() = 0;
    // The hidden rich-text box `Yazı` that the report is composed into.
    virtual richtext::RichTextBox& reportBox() = 0;
    // The hidden label `lblsablonno`: the page template number as text.
    virtual QLabel& templateLabel() = 0;
    // The person's name as printed (the window's `lblisim` without trailing "*").
    virtual QString sisim() const = 0;
    // The date printed on the name and date line (the record's date box `txttarih`).
    virtual QDate reportDate() const = 0;
    // Appends the report to `Yazı` at its insertion point, each part in its own font.
    virtual void Yazılar() = 0;

    virtual ReportPageOptions pageOptions() const { return {}; }
    // The page's heading: by default that of the page template in `lblsablonno` (letterhead,
    // name and date line, header space). A page without template (the patient card's)
    // draws its own and leaves the position where its body begins.
    virtual void heading(ReportPage& page);
    // What the window draws at the body's start before its report (drawings, a block of
    // fields); the body follows from the position it leaves.
    virtual void beforeBody(ReportPage& page);
    // The body: by default the report composed into `Yazı`, character by character.
    virtual void body(ReportPage& page);
};
