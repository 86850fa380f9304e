#pragma once

#include <QString>

class QWidget;

// The start and the end of a Print command's job on the program's printer. Where the machine
// has no printer the pages go to a PDF file: before anything is drawn the user chooses where
// (in the folder he chose last time, under the printing window's caption and the job's own
// time), and once the job has ended he is told where it went and which font stood in for one
// the program does not carry. A job that cannot be ended is reported. Every Print command of
// the program begins and ends its job here.

// Asks for the PDF file when the printer writes one (the folder chosen is remembered), the
// name proposed being `window`'s caption (the language's word for a printout when it has
// none) and the job's time; false when the user cancelled: nothing is then to be printed.
bool beginPrintJob(const QWidget& window);

// Ends the job (the pages go out) and tells the user, in a box captioned `caption`, where the
// PDF file he chose went, or that the job could not be ended; false when it could not. A job
// whose text was drawn in a font the program does not carry (a desktop font stored by another
// workstation) says, in that box or, on a printer, in a box of its own, which font it was
// printed in instead.
bool endPrintJob(const QString& caption);

// Ends one document of a job of several (one per envelope, one per label sheet), all but the
// last, which endPrintJob ends. Where the user chose a PDF file, the next document goes to a
// file named after it with its number ("Zarf.pdf", "Zarf 2.pdf", ...). A document the printer
// does not take is reported when the job ends; false for it.
bool endDocumentOfJob();
