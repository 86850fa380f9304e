#pragma once

class QComboBox;

namespace controls {

// Gives a drop-down list the button and frame of the Windows drop-down list (a button 17 pixels
// wide inside a frame of 2 pixels), narrower than the application style's, so a box as wide as a
// window gives it in twips holds the text it was made to show. The box keeps the application's
// style in everything else; its button and text are drawn where these measures place them.
void useWindowsDropDownButton(QComboBox& box);

} // namespace controls
