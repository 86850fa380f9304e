#pragma once

#include <QString>

namespace richtext {
class RichTextBox;
}

namespace pregnancy {

// The lines of the pregnancy sheet and of the control-visit report. They are written in the
// font the report box holds at the insertion point: only the weight changes (captions bold,
// values in the weight of the window's font), so the font chosen for the window reaches the
// printout's name line and signature, and the summary's own font, but not the report's lines.
class SheetLines {
public:
    SheetLines(richtext::RichTextBox& box, bool valuesBold);

    void paragraph(int leftIndent, int hangingIndent, int rightMargin);
    void bold();
    void valueWeight();
    void write(const QString& text);
    // A bold caption and " : ", then the value in the values' weight and a line end.
    void labelled(const QString& caption, const QString& value);
    // The same closed by a TAB, for items that share a line.
    void inLine(const QString& caption, const QString& value);

private:
    richtext::RichTextBox& box_;
    bool valuesBold_;
};

} // namespace pregnancy
