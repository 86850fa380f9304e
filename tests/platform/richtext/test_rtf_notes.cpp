// Footnotes and endnotes of documents as word processors write them ("{\*\footnote ...}" as
// LibreOffice writes them, "{\footnote ...}" as others do): each note is shown after the text,
// its reference raised in the text, and writing the document puts every note back after its
// reference as a note, so that saving loses none, edited or not.

#include "platform/richtext/Notes.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace richtext;
using namespace Qt::StringLiterals;

namespace {

#define HEADER "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Arial;}}\\f0 "

struct NoteCase {
    const char* name;
    const char* rtf;
    bool endnote;
};

void PrintTo(const NoteCase& c, std::ostream* os)
{
    *os << c.name;
}

// The notes of a document as the writer puts them back: the text of each "\footnote" group.
QStringList notesWritten(const QByteArray& rtf)
{
    QStringList notes;
    for (qsizetype at = rtf.indexOf("{\\footnote"); at >= 0; at = rtf.indexOf("{\\footnote", at + 1))
        notes << QString::fromLatin1(rtf.mid(at, rtf.indexOf('}', rtf.indexOf("chftn", at) + 6) - at));
    return notes;
}

std::unique_ptr<QTextDocument> read(const QByteArray& rtf)
{
    RtfReadResult result = RtfReader::read(rtf);
    EXPECT_TRUE(result.complete);
    return std::move(result.document);
}

class Notes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(Notes, AreShownAfterTheTextAndKeptThroughASave)
{
    const std::unique_ptr<QTextDocument> document = read(GetParam().rtf);
    EXPECT_EQ(document->toPlainText(), u"Bulgu1 normal, ek2 son.\n1 Birinci not.\n2 İkinci not."_s);
    // The references are raised and name their notes.
    const QTextBlock text = document->firstBlock();
    for (const auto& [at, note] : {std::pair{5, 1}, std::pair{17, 2}}) {
        QTextCursor reference(text);
        reference.setPosition(text.position() + at + 1);
        EXPECT_EQ(reference.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript) << note;
        EXPECT_EQ(noteReference(reference.charFormat()), note);
    }

    const QByteArray written = RtfWriter::write(*document);
    const QStringList notes = notesWritten(written);
    ASSERT_EQ(notes.size(), 2) << written.toStdString();
    EXPECT_EQ(notes[0].contains(u"\\ftnalt"_s), GetParam().endnote);
    // Each note stands after its reference; no note text is left as text of the document.
    EXPECT_LT(written.indexOf("Bulgu"), written.indexOf("Birinci"));
    EXPECT_LT(written.indexOf("Birinci"), written.indexOf(" normal"));
    EXPECT_LT(written.indexOf(" ek"), written.indexOf("\\footnote", written.indexOf("Birinci")));
    const std::unique_ptr<QTextDocument> again = read(written);
    EXPECT_EQ(again->toPlainText(), document->toPlainText());
    EXPECT_EQ(RtfWriter::write(*again), written) << "written again, the same bytes";
}

INSTANTIATE_TEST_SUITE_P(
    AsWordProcessorsWriteThem, Notes,
    ::testing::Values(
        NoteCase{"StarredAsLibreOfficeWritesThem",
                 HEADER
                 "Bulgu{\\super\\chftn}{\\*\\footnote\\pard\\plain\\f0{\\super\\chftn} Birinci "
                 "not.} normal, ek{\\super\\chftn}{\\*\\footnote\\pard\\plain\\f0{\\super\\chftn} \\'ddkinci "
                 "not.\\par} son.\\par}",
                 false},
        NoteCase{"PlainFootnotes",
                 HEADER "Bulgu\\chftn{\\footnote\\pard\\plain\\f0\\chftn  Birinci not.} normal, ek"
                        "\\chftn{\\footnote\\pard\\plain\\f0\\chftn  \\'ddkinci not.} son.\\par}",
                 false},
        NoteCase{"Endnotes",
                 HEADER
                 "Bulgu{\\super\\chftn}{\\*\\footnote\\ftnalt\\pard\\plain\\f0{\\super\\chftn} Birinci "
                 "not.} normal, ek{\\super\\chftn}{\\*\\footnote\\ftnalt\\pard\\plain\\f0{\\super\\chftn} "
                 "\\'ddkinci not.} son.\\par}",
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// A note edited in the box is saved as that note; a note whose reference is deleted stays as
// text, so nothing typed is lost.
TEST(NotesInTheBox, AnEditedNoteIsSavedAsTheNoteAndOneWithoutItsReferenceStaysAsText)
{
    RichTextBox box;
    box.SetTextRTF(QString::fromUtf8(HEADER
                                     "Bulgu{\\super\\chftn}{\\*\\footnote\\pard\\plain\\f0{\\super\\chftn} "
                                     "Birinci not.} son.\\par}"));
    ASSERT_EQ(box.Text(), u"Bulgu1 son.\r\n1 Birinci not."_s);
    box.Select(static_cast<int>(box.Text().size()), 0);
    box.SetSelText(u" Ek satır."_s);
    const QString saved = box.TextRTF();
    EXPECT_EQ(notesWritten(saved.toLatin1()).size(), 1);
    EXPECT_TRUE(notesWritten(saved.toLatin1()).value(0).contains(u"Ek sat"_s)) << saved.toStdString();

    RichTextBox reopened;
    reopened.SetTextRTF(saved);
    EXPECT_EQ(reopened.Text(), u"Bulgu1 son.\r\n1 Birinci not. Ek satır."_s);
    // The reference deleted: the note's text stays, as text of the document.
    QTextCursor reference(reopened.document());
    reference.setPosition(5);
    reference.setPosition(6, QTextCursor::KeepAnchor);
    reference.removeSelectedText();
    const QString without = reopened.TextRTF();
    EXPECT_EQ(reopened.Text(), u"Bulgu son.\r\n1 Birinci not. Ek satır."_s);
    EXPECT_TRUE(notesWritten(without.toLatin1()).isEmpty()) << without.toStdString();
    RichTextBox last;
    last.SetTextRTF(without);
    EXPECT_TRUE(last.Text().contains(u"Birinci not. Ek satır."_s)) << last.Text().toStdString();
}

// The keys keep to the text or to the notes: Ctrl+Shift+End in the text selects the text alone
// and the arrow down from it stops at its end; in a note the arrow up and Ctrl+Home stop at the
// notes' start.
TEST(NotesInTheBox, TheKeysSelectAndMoveWithinTheTextOrTheNotes)
{
    RichTextBox box;
    box.SetTextRTF(QString::fromUtf8(HEADER
                                     "Bulgu{\\super\\chftn}{\\*\\footnote\\pard\\plain\\f0{\\super\\chftn} "
                                     "Birinci not.} son.\\par}"));
    ASSERT_EQ(box.Text(), u"Bulgu1 son.\r\n1 Birinci not."_s);
    const int notes = int(u"Bulgu1 son.\r\n"_s.size());
    box.SetSelStart(0);
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box.SelText(), u"Bulgu1 son."_s);
    box.SetSelStart(2);
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_Right);
    EXPECT_EQ(box.SelStart(), notes - 2) << "the text's end";
    box.SetSelStart(int(box.Text().size()));
    QTest::keyClick(&box, Qt::Key_Up);
    QTest::keyClick(&box, Qt::Key_Left);
    EXPECT_EQ(box.SelStart(), notes) << "the notes' start";
    box.SetSelStart(int(box.Text().size()));
    QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(box.SelStart(), notes);
    EXPECT_EQ(box.Text(), u"Bulgu1 son.\r\n1 Birinci not."_s);
}

// The keys at the boundary between the text and the notes, each on a fresh box: typed at the
// text's end, letters stay in the text in the order typed and Enter makes a paragraph of the
// text; Delete and Ctrl+Delete at the text's end, Backspace and Ctrl+Backspace at the notes'
// start join nothing. The note is saved as the note after each.
TEST(NotesInTheBox, KeysAtTheBoundaryNeverMoveTextBetweenTheTextAndTheNotes)
{
    const QString document =
        QString::fromUtf8(HEADER "Bulgu{\\super\\chftn}{\\*\\footnote\\pard\\plain\\f0{\\super\\chftn} "
                                 "Birinci not.} son.\\par}");
    const int textEnd = int(u"Bulgu1 son."_s.size());
    const int notesStart = int(u"Bulgu1 son.\r\n"_s.size());
    const struct {
        const char* name;
        int caret;
        QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        QString typed; // letters typed after the keys
        QString text;  // the box's text afterwards
    } cases[] = {
        {"letters at the text's end", textEnd, {}, u"abc"_s, u"Bulgu1 son.abc\r\n1 Birinci not."_s},
        {"Enter at the text's end",
         textEnd,
         {{Qt::Key_Return, Qt::NoModifier}},
         u"x"_s,
         u"Bulgu1 son.\r\nx\r\n1 Birinci not."_s},
        {"Delete at the text's end",
         textEnd,
         {{Qt::Key_Delete, Qt::NoModifier}},
         {},
         u"Bulgu1 son.\r\n1 Birinci not."_s},
        {"Ctrl+Delete at the text's end",
         textEnd,
         {{Qt::Key_Delete, Qt::ControlModifier}},
         {},
         u"Bulgu1 son.\r\n1 Birinci not."_s},
        {"Backspace at the notes' start",
         notesStart,
         {{Qt::Key_Backspace, Qt::NoModifier}},
         {},
         u"Bulgu1 son.\r\n1 Birinci not."_s},
        {"Ctrl+Backspace at the notes' start",
         notesStart,
         {{Qt::Key_Backspace, Qt::ControlModifier}},
         {},
         u"Bulgu1 son.\r\n1 Birinci not."_s},
    };
    for (const auto& c : cases) {
        RichTextBox box;
        box.SetTextRTF(document);
        ASSERT_EQ(box.Text(), u"Bulgu1 son.\r\n1 Birinci not."_s);
        box.SetSelStart(c.caret);
        for (const auto& [key, modifiers] : c.keys)
            QTest::keyClick(&box, key, modifiers);
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.Text(), c.text) << c.name;
        const QList<QString> notes = notesWritten(box.TextRTF().toLatin1());
        ASSERT_EQ(notes.size(), 1) << c.name;
        EXPECT_TRUE(notes.front().contains(u"Birinci not."_s)) << c.name;
        EXPECT_FALSE(notes.front().contains(c.typed.isEmpty() ? u"#"_s : c.typed)) << c.name;
    }
}

} // namespace
