#pragma once

#include <QString>

// The program's help: HTML pages in the "Help" folder of the program folder. The windows name
// a help file (its folder is where the pages are; the file itself, a Windows help file by
// name, need not exist) and a keyword. The page of a keyword is "<keyword>.html" in that
// folder, its letter case ignored; "index.html" is the contents, opened for a keyword that has
// no page of its own or for no keyword.
namespace shell {

// "<program folder>/Help".
QString helpFolder();

// The page that opening the help would show; empty when no help is installed there.
QString helpPage(const QString& helpFile, const QString& keyword);

// Opens that page in the desktop's browser. False when no help is installed (or the desktop
// refused); nothing is raised.
bool openHelp(const QString& helpFile, const QString& keyword = QString());

} // namespace shell
