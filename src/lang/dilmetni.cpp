#include "lang/dilmetni.h"

#include "core/MainSettings.h"
#include "lang/ProgramLanguage.h"
#include "lang/TextTables.h"
#include "platform/settings/Registry.h"

namespace {

// The language to use when the setting holds none: the two lower-case letters of the system
// locale's language, stored as the setting. A locale without a language stores the empty
// text once (the key was missing) and is asked again at the next lookup; a store that holds
// the empty text already is not written again (each write reaches the disk, and a window's
// captions take hundreds).
QString storeDefaultLanguage(bool keyMissing)
{
    const QString language = registry::systemLanguage().left(2).toLower();
    if (!language.isEmpty() || keyMissing)
        saveMainSetting(mainsettings::language, language);
    return language;
}

// The setting as stored, or the system's language stored first; one read of the store.
QString readLanguage()
{
    const std::optional<QString> stored = storedMainSetting(mainsettings::language);
    const QString language = stored.value_or(QString());
    return language.isEmpty() ? storeDefaultLanguage(!stored.has_value()) : language;
}

// The holds alive, and the language the first of them read.
int holds = 0;
QString heldLanguage;

} // namespace

LanguageHold::LanguageHold()
{
    if (holds == 0)
        heldLanguage = readLanguage();
    ++holds;
}

LanguageHold::~LanguageHold()
{
    if (--holds == 0)
        heldLanguage.clear();
}

QString programLanguage()
{
    return holds > 0 ? heldLanguage : readLanguage();
}

QString dilmetni(QString key)
{
    QString workingText = std::move(key);
    if (programLanguage() == QLatin1String("tr"))
        turkcemetinler(workingText);
    else
        ingilizcemetinler(workingText);

    // A second Turkish pass: in English a key without an English row gets its Turkish
    // text; in Turkish a text that is itself another key ("toplam" → "Toplam") is carried on.
    turkcemetinler(workingText);
    return workingText;
}
