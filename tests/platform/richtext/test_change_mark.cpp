// The rich-text box's change mark, which tells a window whether its document has changed since
// it was saved without reading the text: every edit after the mark counts until undone back to
// it, and what the undo history does not hold counts until the next mark. Beside it the text's
// length, told without building the text.

#include "BoxFixtures.h"
#include "platform/richtext/DocumentProperties.h"
#include "platform/richtext/RichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace richtext;

namespace {

// The first word is five letters long, which is what Select(0, 5) covers in the cases below.
const QString kSaved = u"{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs24 Hasta \\'f6yk\\'fcs\\'fc\\par "
                       u"muayene bulgular\\'fd\\par}"_s;

// Sends key events to the box, so the text passes through its key handling as a user's typing
// does, unlike SetSelText.
void type(RichTextBox& box, const QString& text)
{
    QTest::keyClicks(&box, text);
}

// Presses the first binding the platform gives the standard key, so there must be at least one.
void key(RichTextBox& box, QKeySequence::StandardKey which)
{
    const QKeyCombination combination = QKeySequence(which)[0];
    QTest::keyClick(&box, combination.key(), combination.keyboardModifiers());
}

// One row of the table: what is done to the box after the mark, and what the box must then answer.
// The two flags are separate because a change can be told while the rich text equals the marked
// one.
struct Case {
    const char* name;
    std::function<void(RichTextBox&)> after;
    bool changed;
    // Whether the rich text is then as at the mark: where it is and the box still tells a change,
    // the edit was not undone but done again the other way.
    bool sameRichText;
};

// Each case runs on a fresh box, so no undo history or mark passes from one to the next.
TEST(ChangeMark, EveryEditCountsUntilUndoneBackToTheMark)
{
    const Case cases[] = {
        {"nothing done", [](RichTextBox&) {}, false, true},
        {"a letter typed", [](RichTextBox& b) { type(b, u"x"_s); }, true, false},
        {"a word typed, then undone by the key",
         [](RichTextBox& b) {
             // The three letters must form one undo step, as a single Undo has to bring the box
             // back to the mark.
             type(b, u"xyz"_s);
             key(b, QKeySequence::Undo);
         },
         false, true},
        {"a word typed, undone and done again",
         [](RichTextBox& b) {
             type(b, u"xyz"_s);
             key(b, QKeySequence::Undo);
             key(b, QKeySequence::Redo);
         },
         true, false},
        {"a letter typed and erased", [](RichTextBox& b) {
             // Backspace is a further edit in the history, not a step back in it. The rich text is
             // as it was, yet the mark is not reached, so both flags are true.
             type(b, u"x"_s);
             QTest::keyClick(&b, Qt::Key_Backspace);
         },
         true, true},
        {"a word made bold",
         [](RichTextBox& b) {
             b.Select(0, 5);
             b.SetSelBold(true);
         },
         true, false},
        {"a word made bold, then undone",
         [](RichTextBox& b) {
             b.Select(0, 5);
             b.SetSelBold(true);
             b.Undo();
         },
         false, true},
        {"a paragraph centred", [](RichTextBox& b) { b.SetSelAlignment(Alignment::Center); }, true, false},
        {"the format of what is typed next, nothing typed",
         [](RichTextBox& b) {
             // With nothing selected the italic waits for the next typed character; the document
             // itself stays as it was, and so no change is told.
             b.SetSelStart(3);
             b.SetSelItalic(true);
         },
         false, true},
        {"the selection moved", [](RichTextBox& b) { b.Select(2, 4); }, false, true},
        {"rich text pasted, then undone",
         [](RichTextBox& b) {
             // The clipboard carries the RTF source as plain text. The paste must be a single undo
             // step, since one Undo has to restore the marked content.
             QApplication::clipboard()->setText(u"{\\rtf1\\ansi {\\b kal\\'fdn}}"_s);
             b.paste();
             b.Undo();
         },
         false, true},
        {"rich text pasted",
         [](RichTextBox& b) {
             QApplication::clipboard()->setText(u"{\\rtf1\\ansi {\\b kal\\'fdn}}"_s);
             b.paste();
         },
         true, false},
        {"the whole content set again as it was", [](RichTextBox& b) { b.SetTextRTF(kSaved); }, true, true},
        {"the whole content set from rich text, typed into and undone",
         [](RichTextBox& b) {
             // Undo takes back the typed x but not the new content, so the document still differs
             // from the marked one. Going back one step must not be mistaken for reaching the
             // mark.
             b.SetTextRTF(u"{\\rtf1\\ansi ba\\'f0ka\\par}"_s);
             type(b, u"x"_s);
             key(b, QKeySequence::Undo);
         },
         true, false},
        {"a kept document shown, typed into and undone",
         [](RichTextBox& b) {
             // This document is gone when the step returns, before the box is asked for its change
             // and its rich text, so the box must not depend on it by then.
             QTextDocument kept;
             kept.setPlainText(u"başka"_s);
             b.SetDocument(kept);
             type(b, u"x"_s);
             key(b, QKeySequence::Undo);
         },
         true, false},
        {"the whole content set as plain text, then typed into and undone",
         [](RichTextBox& b) {
             b.SetText(u"başka"_s);
             type(b, u"x"_s);
             key(b, QKeySequence::Undo);
         },
         true, false},
        {"the whole content set while the layout is held, then typed into and undone",
         [](RichTextBox& b) {
             {
                 // The inner scope releases the box before the keys are sent, so typing and Undo
                 // act on a box that is no longer suspended.
                 LayoutSuspended held(b);
                 b.SetTextRTF(u"{\\rtf1\\ansi ba\\'f0ka\\par}"_s);
             }
             type(b, u"x"_s);
             key(b, QKeySequence::Undo);
         },
         true, false},
        {"an edit while the undo history is off, then a letter typed and undone",
         [](RichTextBox& b) {
             // Turning the history off clears it, and the x written meanwhile is not recorded.
             // Undo later removes only the y; the x remains, so the box must still tell a change
             // with nothing left to undo.
             b.document()->setUndoRedoEnabled(false);
             b.SetSelText(u"x"_s);
             b.document()->setUndoRedoEnabled(true);
             type(b, u"y"_s);
             key(b, QKeySequence::Undo);
         },
         true, false},
        {"the page set on the document",
         [](RichTextBox& b) { setPageSetup(*b.document(), PageSetup{11906, 16838, 1134, 1134, 1134, 1134, false}); },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichTextBox box;
        box.SetTextRTF(kSaved);
        box.setFocus();
        // The caret goes to the end so that typed text is added after the saved content. The mark
        // comes last, because setting the content counts as a change itself.
        box.SetSelStart(box.TextLength());
        box.MarkUnchanged();
        const QString marked = box.TextRTF();
        // Standing after TextRTF, this also checks that reading the rich text does not count as a
        // change.
        ASSERT_FALSE(box.ChangedSinceMark());
        c.after(box);
        EXPECT_EQ(box.ChangedSinceMark(), c.changed);
        EXPECT_EQ(box.TextRTF() == marked, c.sameRichText);
    }
}

// The mark stands where it was set, also after edits in the history: undoing past it is a
// change, redoing back to it none; a file loaded after it is a change.
TEST(ChangeMark, TheMarkStandsInTheMiddleOfTheHistory)
{
    RichTextBox box;
    box.SetTextRTF(kSaved);
    box.setFocus();
    box.SetSelStart(box.TextLength());
    // The mark falls between two words typed in a row, so it must also part them in the history:
    // the first Undo takes off " iki" and lands on the mark, the second takes off " bir" and
    // passes it.
    type(box, u" bir"_s);
    box.MarkUnchanged();
    type(box, u" iki"_s);
    EXPECT_TRUE(box.ChangedSinceMark());
    key(box, QKeySequence::Undo);
    EXPECT_FALSE(box.ChangedSinceMark()) << "back at the mark";
    key(box, QKeySequence::Undo);
    EXPECT_TRUE(box.ChangedSinceMark()) << "before the mark";
    key(box, QKeySequence::Redo);
    EXPECT_FALSE(box.ChangedSinceMark()) << "at the mark again";

    QTemporaryDir folder;
    const QString path = folder.filePath(u"belge.rtf"_s);
    // The box stands at its mark here and the file holds what it shows, so the change told after
    // loading comes from the load alone, not from different content.
    ASSERT_TRUE(box.SaveFile(path));
    ASSERT_TRUE(box.LoadFile(path));
    EXPECT_TRUE(box.ChangedSinceMark()) << "a loaded file is another document";
    box.MarkUnchanged();
    EXPECT_FALSE(box.ChangedSinceMark());
}

// TextLength must agree with Text, not with Qt's count of characters: a paragraph end is a
// carriage return and a line feed in Text but one position in a QTextDocument. The samples
// therefore mix empty paragraphs, line breaks, tabs and table cells, some of them empty.
TEST(ChangeMark, TheTextLengthIsTheLengthOfTheText)
{
    std::vector<QString> documents = {
        QString(),
        u"{\\rtf1\\ansi a\\line b\\par\\par c\\tab d}"_s,
        u"{\\rtf1\\ansi\\trowd\\cellx3000\\cellx6000\\pard\\intbl Hasta\\cell\\pard\\intbl \\cell\\row\\pard sonra\\par}"_s,
        u"{\\rtf1\\ansi\\trowd\\cellx3000\\pard\\intbl\\cell\\row}"_s,
    };
    // Latin-1 keeps each byte of the file as one character, so the RTF reaches the box unaltered.
    for (const char* name : {"two_paragraphs", "styled", "paragraphs", "picture", "text_box", "turkish"})
        documents.push_back(QString::fromLatin1(richtexttest::fixture(QString::fromLatin1(name) + u".rtf"_s)));
    for (const QString& rtf : documents) {
        SCOPED_TRACE(rtf.left(60).toStdString());
        RichTextBox box;
        box.SetTextRTF(rtf);
        EXPECT_EQ(box.TextLength(), box.Text().size());
    }
    // A box that was never given any content must answer as well.
    RichTextBox empty;
    EXPECT_EQ(empty.TextLength(), 0);
}

} // namespace
