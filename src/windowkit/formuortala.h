#pragma once

class QWidget;

// Centres a window on the screen: left = (screen width - window width) / 2, then top the same
// way; a window larger than the screen gets a negative left or top. A minimised or maximised
// window stays where it is.
void formuortala(QWidget& window);
