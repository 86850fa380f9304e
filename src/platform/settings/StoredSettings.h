#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

class QSettings;

namespace registry {

// One section of a settings file: its keys and their text values under the names the file
// spells (encoded), in the order QSettings lists them.
class StoredSection {
public:
    explicit StoredSection(const QString& name) : name_(name) {}

    const QString& name() const { return name_; }
    const QList<QPair<QString, QString>>& entries() const { return entries_; }
    // The stored name and value of the first key named `key` ignoring letter case, or null
    // when there is none.
    const QPair<QString, QString>* entry(const QString& key) const;

    void add(const QString& storedKey, const QString& value);

private:
    QString name_;
    QList<QPair<QString, QString>> entries_;
    QHash<QString, qsizetype> firstEntry_; // comparable stored name -> position in entries_
};

// Every section of a settings file, read once and looked up by registry names (sections and
// keys compare ignoring letter case, the first stored spelling in QSettings' order answering).
class StoredSettings {
public:
    StoredSettings() = default;
    explicit StoredSettings(QSettings& store);

    // The first section named `section` ignoring letter case, or null when there is none.
    const StoredSection* section(const QString& section) const;

private:
    QList<StoredSection> sections_;
    QHash<QString, qsizetype> firstSection_; // comparable stored name -> position in sections_
};

} // namespace registry
