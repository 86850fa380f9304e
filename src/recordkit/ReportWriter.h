#pragma once

#include <QString>

class QWidget;

namespace richtext {
class RichTextBox;
}

// Writes a record window's report into its rich-text box `Yazı`, at the insertion point,
// each part in its own format taken from the window's report font:
//   heading     the window's font with bold on (captions, the " : " after them)
//   body        the window's font as it is (values)
//   title       the heading format underlined (the titles of blocks)
//   plain       the body format with bold off
// A line feed ends a paragraph; TAB parts items that share a line.
namespace recordkit {

class ReportWriter {
public:
    ReportWriter(const QWidget& window, richtext::RichTextBox& box);

    // The paragraph format at the insertion point, carried on by every paragraph written:
    // where lines start, how far the later lines of a paragraph start to the right, and the
    // width at which lines wrap (twips).
    void paragraph(int leftIndent, int hangingIndent, int rightMargin);

    void heading();
    void body();
    void title();
    void plain();
    void write(const QString& text);

    // The patterns of the record reports:
    // a heading, " : ", the value trimmed and a line end;
    void titled(const QString& caption, const QString& value);
    // the same with the value as it stands (blanks kept);
    void titledAsIs(const QString& caption, const QString& value);
    // the same closed by a TAB: an item of a line that items share;
    void inLine(const QString& caption, const QString& value);
    // the value trimmed and a line end, without a heading;
    void bare(const QString& value);
    // a heading and " : " on a line of its own;
    void headingLine(const QString& caption);
    // `tabs` TABs, an underlined title and a line end, then the body format.
    void blockTitle(int tabs, const QString& text);

private:
    const QWidget& window_;
    richtext::RichTextBox& box_;
};

} // namespace recordkit
