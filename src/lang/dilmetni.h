#pragma once

#include <QString>

// The text of a language key in the current language (setting "Language" of section
// "Main": exactly "tr" is Turkish, anything else English). A key that the English table
// lacks shows its Turkish text; a key that neither table holds comes back unchanged.
// On the first call that finds the setting empty, the two lower-case letters of the system
// locale's language are stored there (kept in memory for the run when the store cannot be
// written).
QString dilmetni(QString key);
