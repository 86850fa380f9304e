#include "platform/richtext/TwipLayout.h"

#include "platform/print/TextMeasure.h"
#include "platform/richtext/HiddenText.h"
#include "platform/richtext/RichFormat.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <algorithm>

namespace richtext {

namespace {

// Default tab stops of rich text: every half inch.
constexpr double kDefaultTabTwips = 720;

void convertToTwips(QTextDocument& document, const QFont& base)
{
    struct Range {
        int start;
        int length;
        QTextCharFormat format;
    };
    std::vector<Range> ranges;
    std::vector<QTextBlock> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        blocks.push_back(block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            const QFont font = printing::twipFont(fontStyleOf(charAttributes(format, base)));
            if (format.isImageFormat()) {
                QTextImageFormat image = format.toImageFormat();
                image.setWidth(image.width() * kTwipsPerPixel);
                image.setHeight(image.height() * kTwipsPerPixel);
                format = image;
            }
            format.setFont(font, QTextCharFormat::FontPropertiesAll);
            ranges.push_back({fragment.position(), fragment.length(), format});
        }
    }
    QTextCursor cursor(&document);
    // Inside one edit block the cursor does not measure the paragraph after each move, which
    // made converting a paragraph of many runs take quadratic time.
    cursor.beginEditBlock();
    for (const Range& range : ranges) {
        cursor.setPosition(range.start);
        cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(range.format);
    }
    for (const QTextBlock& block : blocks) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() * kTwipsPerPixel);
        format.setRightMargin(format.rightMargin() * kTwipsPerPixel);
        format.setTextIndent(format.textIndent() * kTwipsPerPixel);
        format.setTopMargin(format.topMargin() * kTwipsPerPixel);
        format.setBottomMargin(format.bottomMargin() * kTwipsPerPixel);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        // An empty paragraph takes its height from its own character format.
        if (block.length() == 1)
            cursor.setBlockCharFormat([&] {
                QTextCharFormat format = block.charFormat();
                format.setFont(printing::twipFont(fontStyleOf(charAttributes(format, base))),
                               QTextCharFormat::FontPropertiesAll);
                return format;
            }());
    }
    cursor.endEditBlock();
}

} // namespace

TwipLayout::TwipLayout(const QTextDocument& source, double widthTwips)
    : document_(source.clone()), width_(std::max(widthTwips, 1.0))
{
    // The copy is laid out once, when everything is set: with its layout on, each of these
    // settings would lay the whole document out again.
    document_->setLayoutEnabled(false);
    document_->setUndoRedoEnabled(false);
    document_->setDocumentMargin(0);
    document_->setUseDesignMetrics(true);
    QTextOption option = document_->defaultTextOption();
    option.setTabStopDistance(kDefaultTabTwips);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document_->setDefaultTextOption(option);
    convertToTwips(*document_, source.defaultFont());
    document_->setTextWidth(width_);
    showHiddenTextAsNothing(*document_);
    document_->setLayoutEnabled(true);
    document_->documentLayout()->documentSize(); // lays out every block now, once

    int line = 0;
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
        lineStarts_.push_back(line);
        std::vector<int> starts;
        if (const QTextLayout* layout = block.layout())
            for (int n = 0; n < layout->lineCount(); ++n)
                starts.push_back(layout->lineAt(n).textStart());
        line += std::max<int>(1, static_cast<int>(starts.size()));
        lineTextStarts_.push_back(std::move(starts));
    }
    lineStarts_.push_back(line);
}

TwipLayout::~TwipLayout() = default;

int TwipLayout::lineOf(int documentPosition) const
{
    const int position = std::clamp(documentPosition, 0, document_->characterCount() - 1);
    const QTextBlock block = document_->findBlock(position);
    if (!block.isValid())
        return 0;
    const auto number = static_cast<size_t>(block.blockNumber());
    const int first = lineStarts_[number];
    const std::vector<int>& starts = lineTextStarts_[number];
    // The last line that starts at or before the position; a space at a wrap ends the line
    // before the wrap, and the paragraph's separator sits after its last line's text.
    const auto after = std::upper_bound(starts.begin(), starts.end(), position - block.position());
    return first + std::max(0, static_cast<int>(after - starts.begin()) - 1);
}

} // namespace richtext
