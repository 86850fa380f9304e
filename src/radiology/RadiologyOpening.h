#pragma once

#include <QString>

class QWidget;

// Opens the radiology report window for a person, modally over `owner`: its caption the text
// of "radyolojiraporu", the person's name written into `lblisim` (which lists the person's
// reports), then the window shown. A window is opened only for a person.
void openRadiology(QWidget* owner, const QString& name);
