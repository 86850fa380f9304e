#pragma once

class EditionWindow;

// Sets the picture of the main toolbar's smoking-clinic button "smok": "smokv" when the
// current person (`hastaadi`) has a smoker's card in Data/Smoke.mdb, "smok" when not. The
// smoking-clinic database is closed again before it returns, also on a failure; when it
// cannot be opened (the opening has said why) the button keeps its picture.
// Without an argument: the main window's toolbar, when there is a main window.
void sigaradugmesiayarla();
void sigaradugmesiayarla(EditionWindow& window);
