#pragma once

// The windows name Windows font families ("MS Sans Serif", "Times New Roman"). Once this has
// run, every widget font that names one shows the installed family the printouts measure it
// with (the one table of printing::windowsFamilyStandIns), so a caption is as wide on the
// screen as on paper, and every window's controls show the windows' design font ("MS Sans
// Serif" 8.25 points) unless a control names its own, so the texts fit the sizes the windows
// give their controls in twips, whatever the desktop's own font is: a font the desktop's theme
// sets as the application's later on is replaced by the design font at once. It registers the
// program's own fonts first (printing::useProgramFonts), so those families are the program's
// own. Run it right after the application object is made and before any window is built.
namespace controls {

void useStandInFonts();

} // namespace controls
