#pragma once

#include <QString>

// The language setting as `dilmetni` reads it ("tr" is Turkish, anything else English),
// storing the system's language first when the setting holds none. Read afresh on each call,
// so a change of language applies at once, except while a LanguageHold lives.
QString programLanguage();

// While one lives, the language setting is read once: `programLanguage` gives what the first
// hold read, until the last one ends. A window captions itself under one, so its hundreds of
// texts cost one read of the settings store and are all in one language.
class LanguageHold {
public:
    LanguageHold();
    ~LanguageHold();
    LanguageHold(const LanguageHold&) = delete;
    LanguageHold& operator=(const LanguageHold&) = delete;
};
