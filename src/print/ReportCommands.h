#pragma once

#include "print/PageTemplates.h"

class QLabel;
class QWidget;
class ReportWindow;

// The report commands of a record window, the same for every window: its Print, Preview
// and Template menu items call these with the window.

// Prints the window's report page into the current print job (the job is not ended).
void Yazdır(ReportWindow& window);
// Draws the same page on the preview page `piconiz` of `frmprewive` (the pages after the
// first, when the report runs longer, are set aside on it); does not show the preview.
void oniz(ReportWindow& window);

// Print: under the hourglass, empties `Yazı`, prints the page and ends the print job; a job
// that cannot be ended (no printer, a file that cannot be written) is reported to the user.
void reportPrintCommand(ReportWindow& window);
// Preview: empties `Yazı`, draws the page, shows it (a report of several pages in the
// multi-page preview) and, when the user chose Print there, runs the Print command.
void reportPreviewCommand(ReportWindow& window);
// Template: the template chooser over the window (see sablonsec).
void reportTemplateCommand(ReportWindow& window, TemplateNames names = TemplateNames::Record);

// Shows what `oniz` drew: one page in `frmprewive`, several in `frmpreview1` (the
// one-page preview is then unloaded). Modal over `owner`; afterwards `yazdirilsin` is "1"
// when the user chose Print.
void showPreviewPages(QWidget& owner);

// The template chooser `frmpattern` for a window: it opens on the signature `imzametni` and
// on the window's template number `lblsablonno`. OK hands the chosen number back into
// `lblsablonno` (the chooser's OK also sets `sablonno`, `imzametni` and the signature font)
// and returns true; Cancel or closing leaves the window's template and signature as they
// were and returns false.
bool sablonsec(QWidget& owner, QLabel& lblsablonno, TemplateNames names = TemplateNames::Record);
