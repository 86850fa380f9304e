#pragma once

#include <QString>

class QWidget;

// Opens the examination window for a person in the layout of a speciality type (1 to 7, 10,
// 11, 12, 13 or 20; any other type opens nothing): the speciality's frame, tab strip and
// modules, the caption "Muayene (<main window's caption>)", the person's name written into
// `lblisim` (which takes the person up), then the window shown modally over `owner`. A caller
// that wants a particular visit writes the name and selects the visit in the window first;
// writing the same name again does not take the person up anew.
void muayeneyiac(QWidget* owner, const QString& name, int type);
