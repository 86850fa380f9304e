#pragma once

#include <QString>

// Whether the start goes on in the program folder it opens. A workstation whose settings
// remember another program folder (the speciality's "Path", stored at every start) than the one
// it opens now was most likely started without the clinic's CORVANE_HOME (or with a private
// folder of a trial run, which holds databases of its own): it says so, naming both folders and
// when each was last used, and asks before it makes, registers or remembers anything. No ends
// the start with nothing written in either folder. `title` is the caption of the box.
bool programFolderConfirmed(const QString& title);
// The question's text for the remembered folder and the one opened.
QString rememberedFolderQuestion(const QString& remembered, const QString& opened);
