#pragma once

#include <QByteArrayView>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>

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
    void clear() { texts_.clear(); }

private:
    struct BytesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const noexcept
        {
            return std::hash<std::string_view>()(bytes);
        }
    };
    // A node of its own for each text, which rehashing leaves in place.
    std::unordered_map<std::string, QString, BytesHash, std::equal_to<>> texts_;
};

} // namespace smoking
