#include "data/NameSpellings.h"


NameSpellings::NameSpellings() : slots_(1024) {}

std::size_t NameSpellings::hashOf(QByteArrayView name)
{
    // Eight bytes at a time, each step multiplied through, and the whole mixed at the end
    // (MurmurHash3's finaliser), so that the low bits that choose a slot depend on every byte.
    // Names are short: a general-purpose hash costs several times as much here.
    const char* bytes = name.data();
    qsizetype left = name.size();
    std::uint64_t hash = 0x9e3779b97f4a7c15ULL ^ std::uint64_t(left);
    for (; left >= 8; left -= 8, bytes += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes, 8);
        hash = (hash ^ word) * 0xff51afd7ed558ccdULL;
        hash ^= hash >> 32;
    }
    if (left > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, std::size_t(left));
        hash = (hash ^ word) * 0xff51afd7ed558ccdULL;
        hash ^= hash >> 32;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    hash ^= hash >> 33;
    return std::size_t(hash);
}

std::size_t NameSpellings::slotOf(QByteArrayView name, std::size_t hash) const
{
    const std::uint32_t tag = tagOf(hash);
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    for (; slots_[slot].spelling != none; slot = (slot + 1) & mask)
        if (slots_[slot].tag == tag) {
            const QByteArrayView text = textAt(slots_[slot].offset);
            if (text.size() == name.size() && std::memcmp(text.data(), name.data(), std::size_t(name.size())) == 0)
                break;
        }
    return slot;
}

std::uint32_t NameSpellings::take(QByteArrayView name, std::size_t hash, bool& isNew)
{
    const std::size_t slot = slotOf(name, hash);
    if (slots_[slot].spelling != none) {
        isNew = false;
        return slots_[slot].spelling;
    }
    isNew = true;
    const auto spelling = std::uint32_t(offsets_.size());
    const qsizetype offset = text_.size();
    // A text read from the file is shorter than the engine's limit of 2^31 bytes.
    const auto length = std::uint32_t(name.size());
    text_.append(reinterpret_cast<const char*>(&length), sizeof length);
    text_.append(name);
    slots_[slot] = {tagOf(hash), spelling, offset};
    offsets_.push_back(offset);
    if (offsets_.size() * 2 > slots_.size())
        grow();
    return spelling;
}

std::uint32_t NameSpellings::find(QByteArrayView name) const
{
    return slots_[slotOf(name, hashOf(name))].spelling;
}

void NameSpellings::grow()
{
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& entry : old) {
        if (entry.spelling == none)
            continue;
        std::size_t slot = hashOf(textAt(entry.offset)) & mask;
        while (slots_[slot].spelling != none)
            slot = (slot + 1) & mask;
        slots_[slot] = entry;
    }
}
