#pragma once

class FrmMain;

#include <QString>

// The maker's one-line rights notice in the user's language, shown on the splash and the
// background picture.
QString makerRightsNotice();

// Paints the main window's background picture `PResim`: a blue gradient (blue 50 + row,
// pure blue from row 205 down), the program's icon at twice its size, the window's caption
// centred with a shadow, the version text below it and the maker's rights notice, each line
// inside the picture at every size, its design size too.
void arkaplanciz(FrmMain& window);
