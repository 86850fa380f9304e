#include "platform/settings/Registry.h"

#include "platform/settings/SettingsError.h"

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

// QSettings reads "/" and "\" in a name as a path into subgroups; a registry name may hold
// them as plain characters, so they (and the escape character itself) are written escaped.
QString encodedName(QString name)
{
    name.replace(QLatin1Char('%'), QLatin1String("%25"));
    name.replace(QLatin1Char('/'), QLatin1String("%2F"));
    name.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return name;
}

QString decodedName(QString name)
{
    name.replace(QLatin1String("%2F"), QLatin1String("/"));
    name.replace(QLatin1String("%5C"), QLatin1String("\\"));
    name.replace(QLatin1String("%25"), QLatin1String("%"));
    return name;
}

std::unique_ptr<QSettings> openStore(const QString& app)
{
    const QString folder = settingsFolder();
    QDir().mkpath(folder);
    return std::make_unique<QSettings>(QDir(folder).filePath(app + QStringLiteral(".ini")),
                                       QSettings::IniFormat);
}

// Names compare as the registry compares them: both upper-cased character by character.
QString comparable(const QString& name)
{
    QString result = name;
    for (QChar& c : result)
        c = c.toUpper();
    return result;
}

// The stored (encoded) name among `names` that equals `wanted` ignoring letter case.
std::optional<QString> storedName(const QStringList& names, const QString& wanted)
{
    const QString encoded = comparable(encodedName(wanted));
    for (const QString& name : names)
        if (comparable(name) == encoded)
            return name;
    return std::nullopt;
}

std::optional<QString> storedSection(QSettings& store, const QString& section)
{
    return storedName(store.childGroups(), section);
}

// Writes the store's changes to its file; a failure reaches the caller.
void commit(QSettings& store)
{
    store.sync();
    if (store.status() != QSettings::NoError)
        throw SettingsError("The settings file " + store.fileName().toStdString() + " cannot be written");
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
    const auto store = openStore(app);
    const auto group = storedSection(*store, section);
    if (!group)
        return defaultValue;
    store->beginGroup(*group);
    const auto name = storedName(store->childKeys(), key);
    return name ? store->value(*name).toString() : defaultValue;
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    const auto store = openStore(app);
    store->beginGroup(storedSection(*store, section).value_or(encodedName(section)));
    store->setValue(storedName(store->childKeys(), key).value_or(encodedName(key)), value);
    store->endGroup();
    commit(*store);
}

void DeleteSetting(const QString& app, const QString& section, const QString& key)
{
    const auto store = openStore(app);
    const auto group = storedSection(*store, section);
    if (!group)
        return;
    if (key.isEmpty()) {
        store->remove(*group);
    } else {
        store->beginGroup(*group);
        if (const auto name = storedName(store->childKeys(), key))
            store->remove(*name);
        store->endGroup();
    }
    commit(*store);
}

QList<QPair<QString, QString>> GetAllSettings(const QString& app, const QString& section)
{
    QList<QPair<QString, QString>> result;
    const auto store = openStore(app);
    const auto group = storedSection(*store, section);
    if (!group)
        return result;
    store->beginGroup(*group);
    for (const QString& name : store->childKeys())
        result.append({decodedName(name), store->value(name).toString()});
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return comparable(a.first) < comparable(b.first); });
    return result;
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
