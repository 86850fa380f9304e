/*
 * Interns byte strings as decoded texts through an open-addressing hash table whose slots point
 * into a deque that owns the texts.
 */
#include "smoking/SharedTexts.h"

#include <QHashFunctions>

namespace smoking {

const QString* SharedTexts::text(QByteArrayView stored)
{
    if (stored.isNull())
        return nullptr;
    // The size starts at 64 and doubles, staying a power of two as the masks require.
    if (slots_.empty())
        slots_.assign(64, nullptr);
    const std::size_t hash = qHash(stored);
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    // The probe ends because at least half the slots are empty.
    for (; slots_[slot] != nullptr; slot = (slot + 1) & mask)
        if (slots_[slot]->hash == hash && QByteArrayView(slots_[slot]->bytes) == stored)
            return &slots_[slot]->text;
    const Known& made = known_.emplace_back(Known{stored.toByteArray(), QString::fromUtf8(stored), hash});
    slots_[slot] = &made;
    // The 33rd text (66 > 64) grows the table to 128 slots; `made` stays valid, as the deque does
    // not move it.
    if (known_.size() * 2 > slots_.size())
        grow();
    return &made.text;
}

void SharedTexts::grow()
{
    std::vector<const Known*> grown(slots_.size() * 2, nullptr);
    const std::size_t mask = grown.size() - 1;
    for (const Known& known : known_) {
        std::size_t slot = known.hash & mask;
        while (grown[slot] != nullptr)
            slot = (slot + 1) & mask;
        grown[slot] = &known;
    }
    slots_ = std::move(grown);
}

void SharedTexts::clear()
{
    slots_.clear();
    known_.clear();
}

} // namespace smoking
