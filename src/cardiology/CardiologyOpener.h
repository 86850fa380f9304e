#pragma once

#include <QString>

class QWidget;

// Opens the angiography or the echocardiography window for a person, modally over `owner`:
// the caption (the text of "Anjiyo" or "Eko") where `caption` asks for it, the person's name
// written into `lblisim` (which takes the person up: the visit list, a new record dated
// today or today's record), then the window shown. A window is opened only for a person.
void openAngiography(QWidget* owner, const QString& name, bool caption = true);
void openEchocardiography(QWidget* owner, const QString& name, bool caption = true);
