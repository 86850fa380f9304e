#pragma once

#include <QString>

class QWidget;

// Opens the pregnancy window for a person, modally over `owner`: captioned with the text of
// "gebetakip" when `captioned`, the name written into its `lblisim` (which lists the person's
// pregnancies and shows the newest), unloaded once it is closed.
void openPregnancyWindow(QWidget* owner, const QString& name, bool captioned = true);
// Opens the expected-births list modally over `owner`, captioned "Beklenen Doğum".
void openExpectedBirths(QWidget* owner);
