#include "lang/Dilmetni.h"

#include "app/MainSettings.h"
#include "lang/TextTables.h"
#include "platform/settings/Registry.h"

namespace {

const QString kLanguage = QStringLiteral("Language");
// What the store answers for a missing key: no language code is ever this.
const QString kMissing = QStringLiteral("\x01");

// The language to use when the setting holds none: the two lower-case letters of the system
// locale's language, stored as the setting. A locale without a language stores the empty
// text once (the key was missing) and is asked again at the next lookup; a store that holds
// the empty text already is not written again (each write reaches the disk, and a window's
// captions take hundreds).
QString storeDefaultLanguage(const QString& stored)
{
    const QString language = registry::systemLanguage().left(2).toLower();
    if (!language.isEmpty() || stored == kMissing)
        saveMainSetting(kLanguage, language);
    return language;
}

} // namespace

QString dilmetni(QString key)
{
    QString workingText = std::move(key);

    // The setting is read afresh on every call, so a change of language applies at once; one
    // read of the store serves the call.
    QString language = mainSetting(kLanguage, kMissing);
    if (language.isEmpty() || language == kMissing)
        language = storeDefaultLanguage(language);

    if (language == QLatin1String("tr"))
        turkcemetinler(workingText);
    else
        ingilizcemetinler(workingText);

    // A second Turkish pass: in English a key without an English row gets its Turkish
    // text; in Turkish a text that is itself another key ("toplam" → "Toplam") is carried on.
    turkcemetinler(workingText);
    return workingText;
}
