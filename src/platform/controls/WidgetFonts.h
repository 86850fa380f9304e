#pragma once

// The windows name Windows font families ("MS Sans Serif", "Times New Roman"). Once this has
// run, every widget font that names one shows the installed family the printouts measure it
// with (the one table of printing::windowsFamilyStandIns), so a caption is as wide on the
// screen as on paper. Run it once, right after the application object is made and before any
// window is built.
namespace controls {

void useStandInFonts();

} // namespace controls
