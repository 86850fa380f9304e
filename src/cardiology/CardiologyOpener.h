#pragma once

#include <QString>

class QWidget;

// Opens the angiography or the echocardiography window for a person, modally over `owner`:
// the caption (the text of "Anjiyo" or "Eko") where `caption` asks for it, the person's name
// written into `lblisim` (which takes the person up: the visit list, a new record dated
// today or today's record), the record of number `count` selected in the visit list when it
// is not 0, then the window shown. A window is opened only for a person.
void openAngiography(QWidget* owner, const QString& name, bool caption = true, qint64 count = 0);
void openEchocardiography(QWidget* owner, const QString& name, bool caption = true, qint64 count = 0);
