#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

// The per-user application settings store: text values under an application, a section and
// a key. Section and key names compare as the Windows registry compares them, upper-cased
// character by character (so letter case is ignored, for Turkish letters too),
// and keep the case in which they were first written. Each application is one INI file in
// the folder named by the environment variable CORVANE_CONFIG, or else in "Corvane" under
// the user's configuration folder; the variable is read at every call.
namespace registry {

// The stored value, or `defaultValue` when the key is missing. A file read once is kept
// between calls and read again only when it has changed, whoever changed it.
QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue = {});
// Stores the value at once, so other processes and the next read see it. When the file cannot
// be written (a full disk, a folder that cannot be made), the value is kept in memory, read as
// stored for the rest of the run, the write-failure handler is told, and false is returned.
bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
// Removes one key, or the whole section when `key` is empty. Removing what is missing does
// nothing. A file that cannot be written is met as SaveSetting meets it.
bool DeleteSetting(const QString& app, const QString& section, const QString& key = {});
// Told the settings file that could not be written, on every such write; without one, the
// failure is logged.
void setWriteFailureHandler(std::function<void(const QString& file)> handler);
// Every key of the section with its value, in the order of the key names (letter case
// ignored); empty for a missing section.
QList<QPair<QString, QString>> GetAllSettings(const QString& app, const QString& section);

// The two-letter language code of the system's locale ("tr", "en"); empty where the locale
// names no language. Stands in for the first letters of the Windows language setting.
QString systemLanguage();
// Makes systemLanguage return `language`; a null text returns it to the system's.
void setSystemLanguageForTest(const QString& language);

} // namespace registry
