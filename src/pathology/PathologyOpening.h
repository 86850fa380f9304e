#pragma once

#include <QString>

class QWidget;

// Opens the pathology window for a person, modally over `owner`: its caption the text of
// "Patoloji Raporu", the person's name written into `lblisim` (which lists the person's
// reports), then the window shown. A window is opened only for a person.
void openPathology(QWidget* owner, const QString& name);
