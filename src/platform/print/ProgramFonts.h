#pragma once

#include <QStringList>

// The program's own fonts: the stand-ins of the Windows fonts the windows and printouts name
// (the Liberation fonts of resources/fonts, one pinned version) are built into the program
// and registered as application fonts after the desktop's fonts, so that Qt takes them in
// place of installed fonts of the same family and style. So every workstation measures, breaks lines,
// paginates and prints with the same fonts whatever the desktop has installed, and an update of a desktop
// font package moves no printout. A family that is neither one of these nor the name of a Windows font they
// stand in for (a desktop font chosen on another workstation) is drawn in Liberation Sans, on every
// workstation alike, whether or not its desktop has that family (TextMeasure.h).
namespace printing {

// Registers the program's fonts with the application's font database; runs once, later calls
// do nothing. Needs the QGuiApplication. Every measurement of text (TextMeasure.h) runs it
// before it makes its first font, and the program runs it at start.
void useProgramFonts();

// The families of the program's fonts, in the order a font dialog offers them: "Liberation Sans",
// "Liberation Sans Narrow", "Liberation Serif", "Liberation Mono".
QStringList programFontFamilies();

// The resource paths of the program's font files (":/fonts/LiberationSans-Regular.ttf", ...).
QStringList programFontFiles();

} // namespace printing
