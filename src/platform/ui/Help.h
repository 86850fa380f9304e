#pragma once

#include <QString>

namespace ui {

// Opens the program's help at a keyword (platform/shell/Help.h). When no help is installed it says so
// in an information box and returns false; nothing else fails.
bool showHelp(const QString& helpFile, const QString& keyword = QString());

// The text of that box, in the user's language; the program sets it at start.
void setNoHelpText(const QString& text);
QString noHelpText();

} // namespace ui
