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
    int lineCount() const { return m_lineStarts.empty() ? 0 : m_lineStarts.back(); }

    // The laid-out copy, for drawing it; its positions are those of the source.
    const QTextDocument& document() const { return *m_document; }
    double width() const { return m_width; }

private:
    std::unique_ptr<QTextDocument> m_document;
    double m_width;
    std::vector<int> m_lineStarts; // first line of each block, then the total
    // Where each line of each block starts in the block's text. Kept here because a laid-out
    // block does not keep what it needs to answer for a position: asking it again splits
    // the whole paragraph anew each time.
    std::vector<std::vector<int>> m_lineTextStarts;
};

} // namespace richtext
