/*
 * Collects the character and paragraph formats that a range of document positions covers. Single
 * characters are answered through a cursor and longer ranges by walking blocks and their runs,
 * with markOf supplying the format of paragraph ends in both cases. Character formats are merged
 * while neighbours are equal; paragraph formats are listed one per paragraph.
 */
#include "platform/richtext/SelectionAttributes.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace richtext {

namespace {
CharAttributes markOf(const QTextDocument& document, const QTextBlock& block)
{
    // Qt keeps a separator's format with the block that follows it, so this paragraph's mark is
    // read from the next block; the last paragraph has none and uses its own.
    const QTextBlock next = block.next();
    return charAttributes(next.isValid() ? next.charFormat() : block.charFormat(), document.defaultFont());
}
} // namespace

CharAttributes characterAt(const QTextDocument& document, int position)
{
    const QTextBlock block = document.findBlock(position);
    if (!block.isValid())
        return charAttributes(QTextCharFormat(), document.defaultFont());
    // A block's length includes its separator: for "Hello" starting at 10 the length is 6, and
    // position 15 is the mark.
    if (position >= block.position() + block.length() - 1)
        return markOf(document, block);
    // A cursor just after the character reports its format, found without walking the
    // paragraph's runs (a walk over a paragraph of many runs would take quadratic time).
    QTextCursor after(const_cast<QTextDocument*>(&document));
    after.setPosition(position + 1);
    return charAttributes(after.charFormat(), document.defaultFont());
}

std::vector<CharAttributes> charactersIn(const QTextDocument& document, int from, int to)
{
    if (to == from + 1)
        return {characterAt(document, from)};
    std::vector<CharAttributes> found;
    auto add = [&](const CharAttributes& attributes) {
        // Only neighbours are compared, so a look that returns after a different one is listed
        // again.
        if (found.empty() || !(found.back() == attributes))
            found.push_back(attributes);
    };
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() >= to)
                break;
            if (fragment.position() + fragment.length() > from)
                add(charAttributes(fragment.charFormat(), document.defaultFont()));
        }
        const int separator = block.position() + block.length() - 1;
        // The last block's end is not a separator between paragraphs, so it adds no entry here.
        if (separator >= from && separator < to && block.next().isValid())
            add(markOf(document, block));
    }
    return found;
}

std::vector<ParagraphAttributes> paragraphsIn(const QTextDocument& document, int from, int to)
{
    std::vector<ParagraphAttributes> found;
    // `to` is exclusive: a range from 10 to 20 does not touch a paragraph that starts at 20.
    const int last = to > from ? to - 1 : from;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= last;
         block = block.next())
        found.push_back(paragraphAttributes(block.blockFormat()));
    return found;
}

} // namespace richtext
