#pragma once

#include <QImage>

// The program's icon, drawn by the program: shown on the splash, in the main window's
// background picture and in the about box.
QImage programIcon();
