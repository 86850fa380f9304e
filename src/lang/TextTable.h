#pragma once

#include <QHash>
#include <QString>
#include <cstddef>
#include <span>

// One language's table of texts: rows of a language key and the text shown for it.
// Keys are matched exactly, letter case and Turkish letters included, with no trimming.
class TextTable {
public:
    struct Row {
        const char* key;  // UTF-8
        const char* text; // UTF-8
    };

    explicit TextTable(std::span<const Row> rows);

    // Replaces `workingText` by the text of the row whose key equals it and returns true;
    // leaves it as it is and returns false when no row has that key.
    bool apply(QString& workingText) const;

    // The text of `key`, or nullptr when the table has no such key.
    const QString* find(const QString& key) const;

    std::span<const Row> rows() const { return rows_; }

private:
    std::span<const Row> rows_;
    QHash<QString, QString> byKey_;
};
