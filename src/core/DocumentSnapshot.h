#pragma once

#include <QString>

// The document editor's snapshot `eskimetin`: a program-wide text holding the document's rich
// text at its last New, Open, Save or Save As; the document counts as changed while it
// differs, and from an edit after it until the edit is undone (FrmWrite::documentChanged). It
// outlives the editor's window and is emptied with the other program-wide variables
// (resetProgramVariables).
extern QString eskimetin;
