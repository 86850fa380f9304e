#pragma once

#include <QString>

class QWidget;

// The main window as the windows below it need it: its caption, the title of the program's
// message boxes, and the window itself as the owner of the reminders and of the maintenance
// progress window. The main window registers itself when it loads; before that both are
// empty.
void connectMainWindow(QWidget* window);
QWidget* mainWindow();
QString mainWindowCaption();
