#pragma once

#include <QString>

class QWidget;

// What the data layer needs of the main window: its caption, the title of the program's
// message boxes, and the window itself as the owner of the maintenance progress window.
// The main window registers itself when it loads; before that both are empty.
void anapencereyibagla(QWidget* window);
QWidget* anapencere();
QString anapencerebasligi();
