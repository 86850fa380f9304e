/*
 * Copies a character range of a document into a new one the caller owns: text goes over as a
 * fragment, then pictures, then each paragraph's block format from its source paragraph.
 */
#include "platform/richtext/DocumentPart.h"

#include "platform/richtext/RtfPicture.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

namespace richtext {

std::unique_ptr<QTextDocument> documentPart(const QTextDocument& document, int from, int to)
{
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    // The count includes the final paragraph separator: "abc" counts 4, so positions clamp to
    // 0..3.
    cursor.setPosition(std::clamp(from, 0, document.characterCount() - 1));
    cursor.setPosition(std::clamp(to, 0, document.characterCount() - 1), QTextCursor::KeepAnchor);
    auto part = std::make_unique<QTextDocument>();
    part->setUndoRedoEnabled(false);
    part->setDefaultFont(document.defaultFont());
    QTextCursor(part.get()).insertFragment(QTextDocumentFragment(cursor));
    copyPictures(document, *part);
    // The selection's lower end, even when from exceeds to, so both documents are walked from
    // matching paragraphs.
    QTextBlock source = document.findBlock(cursor.selectionStart());
    QTextCursor target(part.get());
    for (QTextBlock block = part->begin(); block.isValid() && source.isValid();
         block = block.next(), source = source.next()) {
        target.setPosition(block.position());
        target.setBlockFormat(source.blockFormat());
    }
    return part;
}

} // namespace richtext
