#pragma once

#include <QString>

// The program's printer where it writes PDF files (the machine has no printer): each
// document goes to a file of its own, which a caller may name before the document begins.
namespace printing {

// A new name for a printout written as a PDF file, in `folder` (empty: the user's documents
// folder, made when missing), carrying the document's name and the time it is asked for:
// "<name> yyyy-MM-dd hh-mm-ss-zzz.pdf" (the name "Printout" when none is given). Characters
// that no file name may hold are left out of the name.
QString newPdfPath(const QString& folder = {}, const QString& name = {});

// True when the program's printer writes each document to a PDF file of its own (the machine
// has no printer and none was chosen), so the file can be asked for before a document begins.
bool PrinterWritesPdfFiles();
// The file the next document of the program's printer is written to, where it writes PDF
// files; without one, the file is named with the time the document begins.
void SetNextPdfFile(const QString& path);
// The PDF file the last document (or the current one) of the program's printer went to; empty
// when it went to a printer.
QString LastPdfFile();

} // namespace printing
