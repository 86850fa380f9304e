#pragma once

#include <QString>

// The name under which the program was started, without folder and extension: the name of
// the link that started it ("IntMed", "General Medicine"), not of the file it points to.
// Empty before the application object exists.
QString executableName();
// Makes executableName read `path` as the command that started the program
// ("/opt/corvane/INTMED.EXE"); a null text returns it to the real command.
void setStartedAsForTest(const QString& path);

// The application's title, which a message box without a title of its own and a window without
// a caption show: the program's name "Corvane", whatever edition's link started it. (Qt would
// take the link's name, so the radiology edition's boxes would read "Radiology" in every
// language.) Set when the edition is chosen.
void useProgramTitle();

// Names the edition's desktop entry as the program's own (`desktopEntryName` of the edition
// started), which Wayland takes as the windows' application id, so the desktop ties them to
// that edition's entry. Set when the edition is chosen, before the main window is made.
void useEditionDesktopEntry();
