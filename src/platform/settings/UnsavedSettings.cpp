/*
 * Remembers, for the whole process, writes and removals that did not reach a settings file, and
 * lays them over what was read from it. Two records work together: values or removals of single
 * keys, and marks for sections removed as a whole. A key kept after its section was removed
 * outranks the mark, both in find() and in layOver(). The public functions take the one lock
 * themselves, and it is not recursive, so none may call another while holding it.
 */
#include "platform/settings/UnsavedSettings.h"

#include "platform/settings/SettingsNames.h"

#include <QHash>
#include <QSet>
#include <mutex>

namespace registry::unsaved {
namespace {

struct KeptKey {
    QString name; // as first written
    // Empty for a key kept as removed.
    std::optional<QString> value;
};

struct Kept {
    QHash<QString, QList<KeptKey>> keys; // by file and comparable section name
    QSet<QString> removedSections;
};

Kept& kept()
{
    static Kept instance;
    return instance;
}

std::mutex& guard()
{
    static std::mutex instance;
    return instance;
}

QString sectionId(const QString& file, const QString& section)
{
    // Only the section is folded; the path counts as given, letter case included.
    return file + u'\n' + comparableName(section);
}

} // namespace

void keep(const QString& file, const QString& section, const QString& key, std::optional<QString> value)
{
    const std::lock_guard lock(guard());
    const QString id = sectionId(file, section);
    if (key.isEmpty()) {
        // Values kept earlier must go, or they would show through the removal.
        kept().keys.remove(id);
        kept().removedSections.insert(id);
        return;
    }
    // Makes the section's list when there is none. A removal mark stays, so the section's other
    // keys still read as missing.
    QList<KeptKey>& keys = kept().keys[id];
    for (KeptKey& entry : keys)
        if (comparableName(entry.name) == comparableName(key)) {
            entry.value = std::move(value);
            return;
        }
    keys.append({key, std::move(value)});
}

void forget(const QString& file, const QString& section, const QString& key)
{
    const std::lock_guard lock(guard());
    const QString id = sectionId(file, section);
    if (key.isEmpty()) {
        kept().keys.remove(id);
        kept().removedSections.remove(id);
        return;
    }
    auto found = kept().keys.find(id);
    if (found == kept().keys.end())
        return;
    found->removeIf([&](const KeptKey& entry) { return comparableName(entry.name) == comparableName(key); });
}

std::optional<std::optional<QString>> find(const QString& file, const QString& section, const QString& key)
{
    const std::lock_guard lock(guard());
    const QString id = sectionId(file, section);
    // For an unknown section value() gives an empty list and, unlike operator[], adds nothing to
    // the hash.
    for (const KeptKey& entry : kept().keys.value(id))
        if (comparableName(entry.name) == comparableName(key))
            return entry.value;
    // The outer optional is set and the inner one empty, which tells a removed key from one of
    // which nothing is kept.
    if (kept().removedSections.contains(id))
        return std::optional<QString>();
    return std::nullopt;
}

bool sectionRemoved(const QString& file, const QString& section)
{
    const std::lock_guard lock(guard());
    return kept().removedSections.contains(sectionId(file, section));
}

void layOver(QList<QPair<QString, QString>>& entries, const QString& file, const QString& section)
{
    const std::lock_guard lock(guard());
    const QString id = sectionId(file, section);
    if (kept().removedSections.contains(id))
        entries.clear();
    for (const KeptKey& entry : kept().keys.value(id)) {
        // Every stored spelling gives way: a kept "size" drops both "Size" and "SIZE" and is then
        // appended at the end.
        entries.removeIf([&](const QPair<QString, QString>& stored) {
            return comparableName(stored.first) == comparableName(entry.name);
        });
        if (entry.value)
            entries.append({entry.name, *entry.value});
    }
}

} // namespace registry::unsaved
