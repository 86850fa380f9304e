/*
 * Writes captions and values into a rich text box at its insertion point, changing only the weight
 * between them. The box is held by reference and must outlive this object.
 */
#include "pregnancy/SheetLines.h"

#include "platform/richtext/RichTextBox.h"

using namespace Qt::StringLiterals;

namespace pregnancy {

SheetLines::SheetLines(richtext::RichTextBox& box, bool valuesBold) : box_(box), valuesBold_(valuesBold) {}

void SheetLines::paragraph(int leftIndent, int hangingIndent, int rightMargin)
{
    box_.SetSelIndent(leftIndent);
    box_.SetSelHangingIndent(hangingIndent);
    box_.SetRightMargin(rightMargin);
}

void SheetLines::bold()
{
    box_.SetSelBold(true);
}

void SheetLines::valueWeight()
{
    // The weight stays in force for later writes until bold() or this method is called again.
    box_.SetSelBold(valuesBold_);
}

void SheetLines::write(const QString& text)
{
    box_.SetSelText(text);
}

void SheetLines::labelled(const QString& caption, const QString& value)
{
    bold();
    write(caption + u" : "_s);
    valueWeight();
    write(value + u'\n');
}

void SheetLines::inLine(const QString& caption, const QString& value)
{
    bold();
    write(caption + u" : "_s);
    valueWeight();
    write(value + u'\t');
}

} // namespace pregnancy
