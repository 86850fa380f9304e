#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <deque>
#include <vector>

// The texts of fields of few distinct values (a result, a score, a year), each made once from
// its stored UTF-8 and held for every row that holds it: a reading of 100,000 attempts then
// makes a few texts, not a few hundred thousand, and each attempt keeps a pointer to its text
// rather than a text of its own. A text, once made, stays where it is until the store is
// emptied.
namespace smoking {

class SharedTexts {
public:
    // The text of the stored bytes; none for a null view (the field's Null).
    const QString* text(QByteArrayView stored);
    // Forgets every text: the pointers given out before are no longer valid.
    void clear();

private:
    struct Known {
        QByteArray bytes;
        QString text;
        std::size_t hash;
    };
    void grow();

    // Each text in a place of its own, which a new one leaves where it is.
    std::deque<Known> known_;
    // The texts by the hash of their bytes, the next free slot taken on a collision; never more
    // than half full.
    std::vector<const Known*> slots_;
};

} // namespace smoking
