#include "platform/settings/Registry.h"

#include "platform/settings/SettingsFileCache.h"
#include "platform/settings/SettingsNames.h"
#include "platform/settings/UnsavedSettings.h"

#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <memory>
#include <optional>

namespace registry {
namespace {

QString settingsFolder()
{
    const QString configured = qEnvironmentVariable("CORVANE_CONFIG");
    if (!configured.isEmpty())
        return configured;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Corvane"));
}

// Every read of a setting names its file, so the name is put together without a QDir.
QString settingsFile(const QString& app)
{
    QString path = settingsFolder();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + app + QLatin1String(".ini");
}

// The store of `app` for writing: its folder made first.
std::unique_ptr<QSettings> openStore(const QString& app)
{
    QDir().mkpath(settingsFolder());
    return std::make_unique<QSettings>(settingsFile(app), QSettings::IniFormat);
}

// Writes the store's changes to its file; false when the file could not be written.
bool commit(QSettings& store)
{
    store.sync();
    return store.status() == QSettings::NoError;
}

std::function<void(const QString&)>& writeFailureHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

// A change the file could not take: kept in memory for the rest of the run, and told.
void keepUnsaved(const QString& app, const QString& section, const QString& key, std::optional<QString> value)
{
    const QString file = settingsFile(app);
    unsaved::keep(file, section, key, std::move(value));
    if (writeFailureHandler())
        writeFailureHandler()(file);
    else
        qWarning("The settings file %s cannot be written; the change is kept until the program ends",
                 qPrintable(file));
}

std::optional<QString>& systemLanguageOverride()
{
    static std::optional<QString> language;
    return language;
}

} // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    const QString file = settingsFile(app);
    if (const auto kept = unsaved::find(file, section, key))
        return kept->value_or(defaultValue);
    const auto stored = readSettingsFile(file);
    const StoredSection* group = stored->section(section);
    const auto* entry = group ? group->entry(key) : nullptr;
    return entry ? entry->second : defaultValue;
}

// Writing goes through QSettings on the file itself, which takes the file's lock, merges the
// change into the file as it stands and replaces the file at once. A section or key already
// stored under another letter case keeps its stored spelling.
// A value stored already as it stands is not written again: the file is left untouched.
bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    {
        const auto stored = readSettingsFile(settingsFile(app));
        const StoredSection* group = stored->section(section);
        const auto* entry = group ? group->entry(key) : nullptr;
        if (entry && entry->second == value) {
            // What the file holds is what was asked; a value kept in memory from a failed
            // write no longer stands above it.
            unsaved::forget(settingsFile(app), section, key);
            return true;
        }
    }
    const auto store = openStore(app);
    const StoredSettings stored(*store);
    const StoredSection* group = stored.section(section);
    const auto* entry = group ? group->entry(key) : nullptr;
    store->beginGroup(group ? group->name() : encodedName(section));
    store->setValue(entry ? entry->first : encodedName(key), value);
    store->endGroup();
    if (!commit(*store)) {
        keepUnsaved(app, section, key, value);
        return false;
    }
    unsaved::forget(settingsFile(app), section, key);
    return true;
}

bool DeleteSetting(const QString& app, const QString& section, const QString& key)
{
    const auto store = openStore(app);
    const StoredSettings stored(*store);
    const StoredSection* group = stored.section(section);
    if (!group) {
        if (unsaved::find(settingsFile(app), section, key) || unsaved::sectionRemoved(settingsFile(app), section))
            unsaved::keep(settingsFile(app), section, key, std::nullopt);
        return true;
    }
    if (key.isEmpty()) {
        store->remove(group->name());
    } else {
        store->beginGroup(group->name());
        if (const auto* entry = group->entry(key))
            store->remove(entry->first);
        store->endGroup();
    }
    if (!commit(*store)) {
        keepUnsaved(app, section, key, std::nullopt);
        return false;
    }
    unsaved::forget(settingsFile(app), section, key);
    return true;
}

QList<QPair<QString, QString>> GetAllSettings(const QString& app, const QString& section)
{
    QList<QPair<QString, QString>> result;
    const auto stored = readSettingsFile(settingsFile(app));
    if (const StoredSection* group = stored->section(section))
        for (const auto& [name, value] : group->entries())
            result.append({decodedName(name), value});
    unsaved::layOver(result, settingsFile(app), section);
    std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
        return comparableName(a.first) < comparableName(b.first);
    });
    return result;
}

void setWriteFailureHandler(std::function<void(const QString& file)> handler)
{
    writeFailureHandler() = std::move(handler);
}

QString systemLanguage()
{
    if (systemLanguageOverride())
        return *systemLanguageOverride();
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToCode(locale.language(), QLocale::ISO639Part1).toLower();
}

void setSystemLanguageForTest(const QString& language)
{
    if (language.isNull())
        systemLanguageOverride().reset();
    else
        systemLanguageOverride() = language;
}

} // namespace registry
