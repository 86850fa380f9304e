#pragma once

#include "platform/richtext/RichFormat.h"

#include <optional>
#include <vector>

class QTextDocument;

// The formats inside a range of a document, for the selection properties: one entry per
// stretch of equally formatted characters, paragraph marks included.
namespace richtext {

// The look of the character at a document position; a paragraph separator has the format
// of its paragraph mark.
CharAttributes characterAt(const QTextDocument& document, int position);
std::vector<CharAttributes> charactersIn(const QTextDocument& document, int from, int to);
// The paragraphs a range touches (the one holding `from` when the range is empty).
std::vector<ParagraphAttributes> paragraphsIn(const QTextDocument& document, int from, int to);

// The value shared by every entry, or nothing when they differ or there are none.
template <typename T, typename Entry, typename Get>
std::optional<T> uniformValue(const std::vector<Entry>& entries, Get get)
{
    if (entries.empty())
        return std::nullopt;
    const T first = get(entries.front());
    for (const Entry& entry : entries)
        if (!(get(entry) == first))
            return std::nullopt;
    return first;
}

} // namespace richtext
