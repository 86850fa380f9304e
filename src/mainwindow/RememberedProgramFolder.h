#pragma once

#include <QString>

// Whether the start goes on in the program folder it opens. A workstation whose settings
// remember another program folder (the speciality's "Path", stored at every start) than the one
// it opens now, which holds no databases yet, was most likely started without the clinic's
// CORVANE_HOME: it says so, naming both folders, and asks before it makes or registers anything
// there. No ends the start with nothing made. `title` is the caption of the box.
bool programFolderConfirmed(const QString& title);
