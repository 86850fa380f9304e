#pragma once

#include <QString>

// The program's help at a keyword (F1 and every Help command). Where no help is installed the
// user is told so in an information box, in the user's language, titled with the main
// window's caption; nothing is opened.
void showProgramHelp(const QString& helpFile, const QString& keyword = QString());
