#pragma once

class QWidget;

// Captions a window in the current language: every control, tab and toolbar button that the
// captioning table names and the window has gets the text of its language key (through
// `dilmetni`), decorated as the table says, as its caption or tool tip.
//
// How a window lets it find its targets:
//  - a control by its objectName, compared without regard to letter case: labels, buttons,
//    check and option buttons, group boxes (frames) and menu items (QAction, including the
//    menu action of a submenu) get a caption, any widget or action a tool tip; a
//    controls::Label is written through its own setText, so its change handler runs;
//  - a tab of a QTabBar by the tab's key, held as the tab's data (a QString);
//  - a button of a controls::Toolbar by its key;
//  - an element of a control array by the name "Name(index)", which a plain entry for "Name"
//    does not reach.
// Every key is looked up, whether or not the window has its target; a missing target, or one
// that cannot take the value, is passed over and the rest still apply. Nothing is reported.
void formdili(QWidget& window);
