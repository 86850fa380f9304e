#pragma once

class QWidget;

// Keeps a top-level window inside the available area of its screen (the screen it stands on,
// else the primary one), so that its title bar, menus and toolbar stay in reach whatever size
// and place were stored for it on another workstation or under another screen: a window wider
// or taller than that area, frame included, is shrunk to it (never below its minimum size),
// and a window standing partly off the area is moved onto it. A window not yet placed (never
// shown and never moved) is left where the window manager will place it. Maximised, minimised
// and full-screen windows are left alone.
namespace controls {

void keepWithinScreen(QWidget& window);

// The same now and once more when the window is first shown, when its frame is known.
void keepWithinScreenWhenShown(QWidget& window);

} // namespace controls
