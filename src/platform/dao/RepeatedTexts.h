#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace dao {

// The texts of a column that repeat from row to row (a few names, firms or prices over
// thousands of rows) decoded from their stored UTF-8 once and shared, so that the rows read make
// a text of each value, not of each cell; with each, what `Extra` the caller reads of it (a
// number), also worked out once. The text of the row before is compared before any is
// looked up. A column of ever new texts stops being remembered after a few thousand.
template <class Extra = std::monostate> class RepeatedTexts {
public:
    struct Entry {
        QString text;
        Extra extra{};
    };
    using ReadExtra = std::function<Extra(QByteArrayView stored)>;

    explicit RepeatedTexts(ReadExtra readExtra = {}) : readExtra_(std::move(readExtra)) {}

    const Entry& of(QByteArrayView stored)
    {
        const std::string_view key(stored.data(), size_t(stored.size()));
        if (last_ != nullptr && key == lastKey_)
            return *last_;
        if (const auto known = known_.find(key); known != known_.end())
            return remember(known->first, known->second);
        Entry entry{QString::fromUtf8(stored), readExtra_ ? readExtra_(stored) : Extra{}};
        if (known_.size() >= mostRemembered) {
            once_ = std::move(entry);
            last_ = nullptr;
            return once_;
        }
        const auto made = known_.emplace(std::string(key), std::move(entry)).first;
        return remember(made->first, made->second);
    }

    const QString& text(QByteArrayView stored) { return of(stored).text; }

private:
    // The map's keys and entries stay where they are as it grows: the last one found is kept.
    const Entry& remember(const std::string& key, const Entry& entry)
    {
        lastKey_ = key;
        last_ = &entry;
        return entry;
    }

    static constexpr size_t mostRemembered = 4096;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    ReadExtra readExtra_;
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> known_;
    Entry once_;
    std::string_view lastKey_;
    const Entry* last_ = nullptr;
};

} // namespace dao
