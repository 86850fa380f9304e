#pragma once

#include <QTextLayout>
#include <memory>
#include <vector>

class QTextDocument;

// A document laid out at one twip per unit, at a given line width: fonts are set at their
// size in twips through the drawing surface's own measure (the same stand-in families, no
// hinting), paragraph measures and pictures in twips. Lines therefore break in the same
// places on the screen, on the preview page and on the printer, whatever their resolution.
namespace richtext {

class TwipLayout {
public:
    TwipLayout(const QTextDocument& source, double widthTwips);
    ~TwipLayout();

    // The display line, counted from 0 over the whole document, of a document position.
    int lineOf(int documentPosition) const;
    int lineCount() const { return lineStarts_.empty() ? 0 : lineStarts_.back(); }

    // The laid-out copy, for drawing it; its positions are those of the source.
    const QTextDocument& document() const { return *document_; }
    double width() const { return width_; }

private:
    std::unique_ptr<QTextDocument> document_;
    double width_;
    std::vector<int> lineStarts_; // first line of each block, then the total
    // Where each line of each block starts in the block's text. Kept here because a laid-out
    // block does not keep what it needs to answer for a position: asking it again splits
    // the whole paragraph anew each time.
    std::vector<std::vector<int>> lineTextStarts_;
};

} // namespace richtext
