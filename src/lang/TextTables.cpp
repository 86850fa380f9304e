/*
 * Runs one table pass over the text, ignoring whether a key matched.
 */
#include "lang/TextTables.h"

void turkcemetinler(QString& workingText)
{
    turkishTexts().apply(workingText);
}

void ingilizcemetinler(QString& workingText)
{
    englishTexts().apply(workingText);
}
