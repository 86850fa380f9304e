/*
 * Searches a rich-text box through one shared routine, `findFrom`; the commands differ in where
 * the text comes from and where the search starts.
 */
#include "editor/DocumentFind.h"

#include "lang/dilmetni.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MsgBox.h"
#include "windowkit/MainWindowLink.h"

using namespace Qt::StringLiterals;

namespace documentfind {

bool findFrom(richtext::RichTextBox& box, const QString& what, int from)
{
    // Noted before the search, so that a miss can put the selection back.
    const int start = box.SelStart();
    const int length = box.SelLength();
    if (box.Find(what, from) >= 0)
        return true;
    box.Select(start, length);
    ui::MsgBox(dilmetni(u"msgbulunamadi"_s), ui::vbInformation, mainWindowCaption());
    return false;
}

void find(richtext::RichTextBox& box)
{
    const QString what = ui::InputBox(dilmetni(u"inpbul"_s), QString(), box.SelText());
    if (!what.isEmpty())
        findFrom(box, what, box.SelStart());
}

void findNext(richtext::RichTextBox& box)
{
    const QString what = box.SelText();
    // With "ana" selected at 0 in "anana", the search starts at 1 and finds the overlapping match
    // at 2.
    if (!what.isEmpty())
        findFrom(box, what, box.SelStart() + 1);
}

void selectAll(richtext::RichTextBox& box)
{
    box.Select(0, static_cast<int>(box.Text().size()));
}

} // namespace documentfind
