// Formatting set in the rich-text box, written as rich text and read into another box, comes
// back as it was set: a table of cases, one attribute each, on text with Turkish letters.

#include "platform/richtext/RichTextBox.h"

#include <functional>
#include <gtest/gtest.h>

using namespace richtext;
using namespace Qt::StringLiterals;

namespace {

// Runs one test body over a table of formatting cases. Each case sets an attribute on the selected
// sample text in one box, the box's RTF is loaded into a second box, and the case's check reads
// the attribute from there. The body owns the text and the selections, so a case only holds a name
// and two functions. A new attribute needs just another row in the table.
struct RoundTrip {
    const char* name;
    std::function<void(RichTextBox&)> set;
    std::function<void(const RichTextBox&)> check;
};

// The letters ğ, Ş, İ and ı do not exist in Latin-1, while Ç, ü and ö do, so both kinds have to
// survive in the text. Each letter is one UTF-16 unit, which makes size() the number of letters to
// select.
const QString sample = u"Çağrı Şükrü İğdır ılık öğün"_s;

// The empty class gives the parameterised tests their suite name and makes the current row
// available through GetParam().
class FormattingRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(FormattingRoundTrip, ComesBackAsSet)
{
    RichTextBox written;
    written.SetText(sample);
    // The setters called by the case act on the selection, so the whole text is selected before
    // set runs.
    written.Select(0, static_cast<int>(sample.size()));
    GetParam().set(written);
    const QString rtf = written.TextRTF();

    RichTextBox read;
    read.SetTextRTF(rtf);
    EXPECT_EQ(read.Text(), sample);
    // A selection belongs to the box and does not travel in the RTF, so the second box needs its
    // own before check can ask for the attributes.
    read.Select(0, static_cast<int>(sample.size()));
    GetParam().check(read);
    // Written again, the same bytes.
    EXPECT_EQ(read.TextRTF(), rtf);
}

// RTF counts font sizes in half points, so 17.5 is a fractional size it can still hold exactly, as
// 35. The last argument names each test after its row; googletest needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Attributes, FormattingRoundTrip,
    ::testing::Values(
        RoundTrip{"font", [](RichTextBox& b) { b.SetSelFontName(u"Liberation Mono"_s); },
                  [](const RichTextBox& b) { EXPECT_EQ(b.SelFontName(), u"Liberation Mono"_s); }},
        RoundTrip{"size", [](RichTextBox& b) { b.SetSelFontSize(17.5); },
                  [](const RichTextBox& b) { EXPECT_EQ(b.SelFontSize(), 17.5); }},
        RoundTrip{"bold", [](RichTextBox& b) { b.SetSelBold(true); },
                  [](const RichTextBox& b) {
                      EXPECT_EQ(b.SelBold(), true);
                      // Bold must not bring another attribute with it.
                      EXPECT_EQ(b.SelItalic(), false);
                  }},
        RoundTrip{"italic", [](RichTextBox& b) { b.SetSelItalic(true); },
                  [](const RichTextBox& b) { EXPECT_EQ(b.SelItalic(), true); }},
        RoundTrip{"underline", [](RichTextBox& b) { b.SetSelUnderline(true); },
                  [](const RichTextBox& b) { EXPECT_EQ(b.SelUnderline(), true); }},
        RoundTrip{"strike", [](RichTextBox& b) { b.SetSelStrikeThru(true); },
                  [](const RichTextBox& b) { EXPECT_EQ(b.SelStrikeThru(), true); }},
        RoundTrip{"colour", [](RichTextBox& b) { b.SetSelColor(0x3366CC); },
                  [](const RichTextBox& b) { EXPECT_EQ(b.SelColor(), 0x3366CC); }},
        RoundTrip{"centre", [](RichTextBox& b) { b.SetSelAlignment(Alignment::Center); },
                  [](const RichTextBox& b) { EXPECT_EQ(b.SelAlignment(), Alignment::Center); }},
        RoundTrip{"right", [](RichTextBox& b) { b.SetSelAlignment(Alignment::Right); },
                  [](const RichTextBox& b) { EXPECT_EQ(b.SelAlignment(), Alignment::Right); }},
        RoundTrip{"justify", [](RichTextBox& b) { b.SetSelAlignment(Alignment::Justify); },
                  [](const RichTextBox& b) { EXPECT_EQ(b.SelAlignment(), Alignment::Justify); }},
        RoundTrip{"indents",
                  [](RichTextBox& b) {
                      // The three values differ, so one indent read back in place of another fails
                      // the check. The hanging indent is negative, which makes the sign part of
                      // what has to survive.
                      b.SetSelIndent(720);
                      b.SetSelRightIndent(360);
                      b.SetSelHangingIndent(-240);
                  },
                  [](const RichTextBox& b) {
                      EXPECT_EQ(b.SelIndent(), 720);
                      EXPECT_EQ(b.SelRightIndent(), 360);
                      EXPECT_EQ(b.SelHangingIndent(), -240);
                  }},
        RoundTrip{"everything",
                  [](RichTextBox& b) {
                      // The colour is passed beside the font style, not inside it. Font, colour
                      // and alignment are set together here to show that none of them displaces
                      // another when they are written side by side.
                      b.SetSelFont(printing::FontStyle{u"Liberation Serif"_s, 13, true, true, true, true},
                                   0x0000FF);
                      b.SetSelAlignment(Alignment::Right);
                  },
                  [](const RichTextBox& b) {
                      EXPECT_EQ(b.SelFontName(), u"Liberation Serif"_s);
                      EXPECT_EQ(b.SelFontSize(), 13);
                      EXPECT_EQ(b.SelBold(), true);
                      EXPECT_EQ(b.SelItalic(), true);
                      EXPECT_EQ(b.SelUnderline(), true);
                      EXPECT_EQ(b.SelStrikeThru(), true);
                      // Only one of the three colour bytes is filled, so a value with its bytes in
                      // reverse order would come back as 0xFF0000 and fail.
                      EXPECT_EQ(b.SelColor(), 0x0000FF);
                      EXPECT_EQ(b.SelAlignment(), Alignment::Right);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
