#pragma once

// Qt's own texts in the program's language: the standard buttons of message boxes and dialogs
// ("Evet", "Hayır", "Tamam", "İptal") and the font and print dialogs; the common dialog's Open
// and Save window (platform/ui/FileWindow.h) takes the program's own words. In Turkish, Qt's
// Turkish translations (installed with the program's packages) are loaded; in any other
// language they are removed again and Qt speaks English. Run at start and after the language
// changes.
void useQtTranslations();

// The common dialog's Open and Save window (platform/ui/FileWindow.h) is the program's own and
// speaks with the program's words; useQtTranslations and the main window's load set them.
void useProgramWordsInFileWindows();
