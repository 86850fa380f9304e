#pragma once

#include "print/PageTemplates.h"
#include "print/ReportFont.h"

#include <QSizeF>

class ReportWindow;

namespace printing {
class Surface;
}

// Where the heading of a report page puts its parts, in twips from the top of the printable
// area. A part never stands over what the heading drew above it: a letterhead that reaches
// lower moves it down.
struct HeadingPlaces {
    // The name and date line.
    double nameLine = 2100;
    // Where the page goes on (the window's additions, the body) under the header space.
    double underHeaderSpace = 2700;
    // Where it goes on on a template without header space.
    double withoutHeaderSpace = 300;
};
namespace richtext {
class RichTextBox;
}

// The one page procedure of the record reports, run on the printer and on the preview page
// alike. Positions are twips from the top left of the printable area (of the preview page),
// the numbers being the same on both; a window whose page differs gives its own places of the
// name line and of what follows the heading (`useHeading`):
//
//   logo            centred over the letterhead's width from the margin, Y 300
//   letterhead      from right under the logo, each line at the margin plus its indent
//   name and date   the caption of "isim" at the margin, ": " and the name at the next
//                   print zone (or right after the caption), the date at X 7000; Y 2100
//   body            at Y 2700 under header space (300 without, or the window's own place on
//                   the page of the text alone), after two empty lines of the window's font;
//                   every line at its paragraph's indent, or at the margin for a window that
//                   prints a document of the user's (ReportPageOptions)
//
// Nothing is printed over: a letterhead that reaches below Y 2100 moves the name line under
// it, a name that reaches the date moves the date to its right (or under it when the line
// has no room), and the body starts under whatever the heading holds.
//   signature       200 below the body (or the window's own gap), its widest line ending at
//                   X 8000 in the window's font
//
// A body longer than the page goes on to further pages. Each such page starts as the first
// one does: the name and date line where the template has one, the body at the same Y; the
// letterhead is not repeated. The signature follows the last line, on a new page of its own
// when it does not fit. Pages break at the printer's printable height on every surface, so
// the preview breaks them exactly where the printout does.
class ReportPage {
public:
    ReportPage(ReportWindow& window, printing::Surface& surface, double pageBottom);

    // Draws the whole report: heading, the window's additions, body, signature. Does not end
    // the document.
    void draw();

    // For a window's additions and bodies.
    printing::Surface& surface() { return surface_; }
    int margin() const { return margin_; }
    const ReportFont& windowFont() const { return windowFont_; }
    // Makes room for `height` twips below the current position: when they would pass the
    // bottom of the page, the page ends and a continuation page begins (the X is kept).
    void ensureRoom(double height);
    // A rich-text box's characters, each in its own font, continuing on new pages.
    void drawRichText(const richtext::RichTextBox& box);
    // The heading of the page template: letterhead, name and date line, header space.
    void drawTemplateHeading();
    // For a page whose heading differs from the common one, set by the window's `heading`
    // before it draws the heading: the places of its parts and what its template carries
    // (which also holds for the continuation pages and the signature).
    void useHeading(const HeadingPlaces& places, const PageTemplate& page);
    // The template number of `lblsablonno` as read.
    int templateNumber() const { return templateNumber_; }

private:
    // The name and date line at Y 2100, or at `top` when that is lower.
    void nameLine(double top);
    void continuationPage();
    void signature();

    ReportWindow& window_;
    printing::Surface& surface_;
    double pageBottom_;
    int margin_;
    double signatureGap_;
    ReportFont windowFont_;
    int templateNumber_;
    PageTemplate template_;
    HeadingPlaces places_;
    // Where the body starts on a continuation page.
    double continuationTop_ = 0;
};

// The bottom of the pages of the program's printer: its printable height in twips. Every
// printout and its preview break pages there, so the preview shows the pages that print.
double printerPageBottom();
// The printable area of the program's printer in twips: its width and the bottom of its pages.
QSizeF printerPageSize();

// Draws a report window's page on a surface, breaking pages at the printable height of the
// program's printer.
void drawReport(ReportWindow& window, printing::Surface& surface);

// The template number a window's `lblsablonno` holds, read as a number; a number that is not
// whole counts as one outside the templates (from 5 on still signed).
int templateNumber(const QString& labelText);
