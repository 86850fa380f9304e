/*
 * Reads a QSettings store into memory in one pass and answers lookups from hashes of folded names.
 * The lists keep the stored order, and a hash gives the position of the first item of a name, so
 * list and hash must grow together.
 */
#include "platform/settings/StoredSettings.h"

#include "platform/settings/SettingsNames.h"

#include <QSettings>

namespace registry {

const QPair<QString, QString>* StoredSection::entry(const QString& key) const
{
    // The key is encoded before folding because the hash is built from names as the file spells
    // them. The pointer returned leads into entries_ and holds only until the next add().
    const auto found = firstEntry_.constFind(comparableName(encodedName(key)));
    return found == firstEntry_.constEnd() ? nullptr : &entries_[*found];
}

void StoredSection::add(const QString& storedKey, const QString& value)
{
    const QString comparable = comparableName(storedKey);
    // A later spelling is listed but not indexed: after "Size" and "SIZE", entry("size") gives
    // "Size". The size taken here is the position the append below fills.
    if (!firstEntry_.contains(comparable))
        firstEntry_.insert(comparable, entries_.size());
    entries_.append({storedKey, value});
}

StoredSettings::StoredSettings(QSettings& store)
{
    for (const QString& group : store.childGroups()) {
        StoredSection section(group);
        store.beginGroup(group);
        for (const QString& key : store.childKeys())
            section.add(key, store.value(key).toString());
        // Without this the next group would be opened inside the current one.
        store.endGroup();
        const QString comparable = comparableName(group);
        if (!firstSection_.contains(comparable))
            firstSection_.insert(comparable, sections_.size());
        sections_.append(std::move(section));
    }
}

const StoredSection* StoredSettings::section(const QString& section) const
{
    const auto found = firstSection_.constFind(comparableName(encodedName(section)));
    return found == firstSection_.constEnd() ? nullptr : &sections_[*found];
}

} // namespace registry
