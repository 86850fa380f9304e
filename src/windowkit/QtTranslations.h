#pragma once

// Qt's own texts in the program's language: the standard buttons of message boxes and dialogs
// ("Evet", "Hayır", "Tamam", "İptal") and the file, font and print dialogs. In Turkish, Qt's
// Turkish translations (installed with the program's packages) are loaded; in any other
// language they are removed again and Qt speaks English. Run at start and after the language
// changes.
void useQtTranslations();
