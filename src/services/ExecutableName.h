#pragma once

#include <QString>

// The name under which the program was started, without folder and extension: the name of
// the link that started it ("IntMed", "General Medicine"), not of the file it points to.
// Empty before the application object exists.
QString executableName();
// Makes executableName read `path` as the command that started the program
// ("/opt/corvane/INTMED.EXE"); a null text returns it to the real command.
void setStartedAsForTest(const QString& path);
