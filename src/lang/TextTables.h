#pragma once

#include "lang/TextTable.h"

#include <QString>

// The program's two built-in text tables.
const TextTable& turkishTexts();
const TextTable& englishTexts();

// The table passes of the text lookup: each replaces the working text by its table's text
// when a key of the table equals it, and leaves it unchanged otherwise.
void turkcemetinler(QString& workingText);
void ingilizcemetinler(QString& workingText);
