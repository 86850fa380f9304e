#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstring>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// The spellings of names met in a walk over many records, numbered from 0 in the order they are
// first met. A walk meets every name many times, so a name as read (UTF-8) is looked up in a
// flat table of its own before any text is made of it: the caller keeps what it gathers of each
// spelling in a list by that number. Spellings are told apart byte by byte; which of them are the
// same person is for the caller to say.
class NameSpellings {
public:
    static constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

    NameSpellings();

    static std::size_t hashOf(QByteArrayView name);

    // The number of `name` (of hash `hash`), taken up when new (`isNew` then true).
    std::uint32_t take(QByteArrayView name, std::size_t hash, bool& isNew);
    // The number of `name`, or none when it was never met.
    std::uint32_t find(QByteArrayView name) const;

    QByteArrayView text(std::uint32_t spelling) const { return textAt(offsets_[spelling]); }
    std::uint32_t size() const { return std::uint32_t(offsets_.size()); }

    // Asks for the slot of `hash` from memory ahead of its look-up.
    void prefetchSlot(std::size_t hash) const { __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]); }
    // Asks for the text that the slot of `hash` first names ahead of its look-up (the slot asked
    // for before).
    void prefetchText(std::size_t hash) const
    {
        const Slot& slot = slots_[hash & (slots_.size() - 1)];
        if (slot.spelling != none && slot.tag == tagOf(hash))
            __builtin_prefetch(text_.constData() + slot.offset);
    }

private:
    // A slot of the table: the spelling, the high half of its hash (the low bits choose the
    // slot) and where its text lies, so that a look-up reads the slot and the text only.
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t spelling = none;
        qsizetype offset = 0;
    };

    static std::uint32_t tagOf(std::size_t hash) { return std::uint32_t(std::uint64_t(hash) >> 32); }
    // The slot that holds `name`, or the empty slot where it would go.
    std::size_t slotOf(QByteArrayView name, std::size_t hash) const;
    // The text kept at `offset`: its length (four bytes) and then the text itself.
    QByteArrayView textAt(qsizetype offset) const
    {
        std::uint32_t length = 0;
        std::memcpy(&length, text_.constData() + offset, sizeof length);
        return QByteArrayView(text_.constData() + offset + qsizetype(sizeof length), length);
    }
    void grow();

    std::vector<Slot> slots_;
    std::vector<qsizetype> offsets_; // of each spelling's text
    QByteArray text_;
};

// Names taken up into a table of spellings in batches: the places in memory of a whole batch
// are asked for before its first look-up, so the waits for memory overlap. Each name comes with
// what the caller needs of its record (`Payload`); `resolve(spelling, isNew, payload)` is called
// for every name in the order the names were added, a new spelling before any later use of it.
template <typename Payload>
class SpellingBatch {
public:
    explicit SpellingBatch(NameSpellings& spellings) : spellings_(spellings) {}

    template <typename Resolve>
    void add(QByteArrayView name, const Payload& payload, Resolve&& resolve)
    {
        Pending& pending = pending_[count_++];
        pending.nameAt = qsizetype(names_.size());
        pending.nameLength = name.size();
        pending.payload = payload;
        names_.append(name.data(), std::size_t(name.size()));
        if (count_ == batchSize)
            flush(resolve);
    }

    template <typename Resolve>
    void flush(Resolve&& resolve)
    {
        for (std::size_t i = 0; i < count_; ++i) {
            pending_[i].hash = NameSpellings::hashOf(nameOf(pending_[i]));
            spellings_.prefetchSlot(pending_[i].hash);
        }
        for (std::size_t i = 0; i < count_; ++i)
            spellings_.prefetchText(pending_[i].hash);
        for (std::size_t i = 0; i < count_; ++i) {
            bool isNew = false;
            const std::uint32_t spelling = spellings_.take(nameOf(pending_[i]), pending_[i].hash, isNew);
            resolve(spelling, isNew, pending_[i].payload);
        }
        count_ = 0;
        names_.clear();
    }

private:
    static constexpr std::size_t batchSize = 32;
    struct Pending {
        qsizetype nameAt;
        qsizetype nameLength;
        std::size_t hash;
        Payload payload;
    };
    QByteArrayView nameOf(const Pending& pending) const
    {
        return QByteArrayView(names_.data() + pending.nameAt, pending.nameLength);
    }

    NameSpellings& spellings_;
    std::array<Pending, batchSize> pending_{};
    std::size_t count_ = 0;
    std::string names_; // the batch's names, one after another
};
