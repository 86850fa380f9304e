#include "lang/dilmetni.h"

#include "core/MainSettings.h"
#include "lang/TextTables.h"
#include "platform/settings/Registry.h"

namespace {

const QString kLanguage = QStringLiteral("Language");

// Stores the two lower-case letters of the system locale's language as the setting.
// An empty locale language stores the empty text, so the next call tries again.
void storeDefaultLanguage()
{
    const QString language = registry::systemLanguage().left(2).toLower();
    // A locale without a language leaves the empty setting as it is: written once, not again
    // at every lookup (each write reaches the disk, and a window's captions take hundreds).
    if (language.isEmpty() && mainSetting(kLanguage, QStringLiteral("?")).isEmpty())
        return;
    saveMainSetting(kLanguage, language);
}

} // namespace

QString dilmetni(QString key)
{
    QString workingText = std::move(key);

    // The setting is read afresh on every call, so a change of language applies at once.
    if (mainSetting(kLanguage, QString()).isEmpty())
        storeDefaultLanguage();

    const QString language = mainSetting(kLanguage, QStringLiteral("eng"));
    if (language == QLatin1String("tr"))
        turkcemetinler(workingText);
    else
        ingilizcemetinler(workingText);

    // A second Turkish pass: in English a key without an English row gets its Turkish
    // text; in Turkish a text that is itself another key ("toplam" → "Toplam") is carried on.
    turkcemetinler(workingText);
    return workingText;
}
