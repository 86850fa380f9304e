/*
 * Converts between document positions and positions in the plain text, where every paragraph end
 * takes one character more. The two therefore differ by the number of paragraph ends passed, which
 * is the block number, and all the functions here rest on that.
 */
#include "platform/richtext/TextPositions.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace richtext::TextPositions {

QString plainText(const QTextDocument& document)
{
    QString text;
    text.reserve(length(document));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            text += QStringLiteral("\r\n");
        QString part = block.text();
        part.replace(QChar::LineSeparator, QChar(u'\v'));
        text += part;
    }
    return text;
}

int length(const QTextDocument& document)
{
    // Qt counts a separator after the last block too, hence the first -1. Paragraphs "ab" and "c"
    // give 5 - 1 + 2 - 1 = 5, the length of "ab", CR, LF, "c".
    return document.characterCount() - 1 + document.blockCount() - 1;
}

namespace {
// The text position where block `number` begins.
int textStart(const QTextDocument& document, int number)
{
    return document.findBlockByNumber(number).position() + number;
}
} // namespace

int toDocument(const QTextDocument& document, int textPosition, bool roundUp)
{
    const int position = std::clamp(textPosition, 0, length(document));
    // The last block whose text starts at or before the position.
    int low = 0;
    int high = document.blockCount() - 1;
    while (low < high) {
        // Rounded up so that low = middle always advances; rounded down, two remaining blocks
        // could loop forever.
        const int middle = (low + high + 1) / 2;
        if (textStart(document, middle) <= position)
            low = middle;
        else
            high = middle - 1;
    }
    const QTextBlock block = document.findBlockByNumber(low);
    // With "ab" and "c", text position 3 is the line feed: offset 3 passes separator 2, giving
    // document position 2, or 3 with roundUp.
    const int offset = position - textStart(document, low);
    const int separator = block.length() - 1;
    if (offset <= separator)
        return block.position() + offset;
    // On the line feed: inside the separator.
    return block.position() + separator + (roundUp ? 1 : 0);
}

int fromDocument(const QTextDocument& document, int documentPosition)
{
    const int position = std::clamp(documentPosition, 0, document.characterCount() - 1);
    return position + document.findBlock(position).blockNumber();
}

} // namespace richtext::TextPositions
