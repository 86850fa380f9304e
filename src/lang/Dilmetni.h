#pragma once

#include <QString>

// The text of a language key in the current language (setting "Language" of section
// "Main": exactly "tr" is Turkish, anything else English). A key that the English table
// lacks shows its Turkish text; a key that neither table holds comes back unchanged.
// On the first call that finds the setting empty, the language of the system locale is
// stored there.
QString dilmetni(QString key);
