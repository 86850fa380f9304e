#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// Values the settings store could not write to its file (a full disk, a folder that cannot be
// made), kept in memory for the rest of the run so that every read still sees them. Names
// compare as the registry compares them; a key kept as removed reads as missing.
namespace registry::unsaved {

// Keeps `value` for the key (nullopt: the key removed). An empty key keeps the whole section
// as removed, forgetting what was kept for its keys.
void keep(const QString& file, const QString& section, const QString& key, std::optional<QString> value);
// The key was written to the file after all: what was kept for it is forgotten.
void forget(const QString& file, const QString& section, const QString& key);
// What is kept for the key: nothing when nothing is; a null inner value for a removed key.
std::optional<std::optional<QString>> find(const QString& file, const QString& section, const QString& key);
// Whether the whole section was removed without its file being written.
bool sectionRemoved(const QString& file, const QString& section);
// The section's entries read from the file, with what is kept laid over them.
void layOver(QList<QPair<QString, QString>>& entries, const QString& file, const QString& section);

} // namespace registry::unsaved
