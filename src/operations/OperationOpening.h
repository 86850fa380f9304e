#pragma once

#include <QString>

class QWidget;

// Opens the operation window for a person, modally over `owner`: its caption the text of
// "Ameliyat" with the main window's caption in brackets, the person's name written into `lblisim` (which lists the person's operations),
// the operation of number `count` selected in the date list when it is not 0, then the window
// shown. A window is opened only for a person.
void openOperations(QWidget* owner, const QString& name, qint64 count = 0);
