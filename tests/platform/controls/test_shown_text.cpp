// Showing a text in a box ends with the box exactly as setting the text leaves it, whatever
// the box held before: the same text with a moved cursor, a selection, an undo history or a
// change mark, or another text. A many-line box takes another text in one change of its
// document where it can, and ends as setPlainText leaves it in every way the user can see or
// reach: text, formats, cursor, history, view and picture.

#include "platform/controls/ShownText.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString shownText = u"Kordon Boyu 12"_s;

// What the user can see or reach of a box.
struct BoxState {
    QString text;
    int cursor;
    bool selected;
    bool undo;
    bool redo;
    bool modified;
    int scrolled = 0;
    bool operator==(const BoxState&) const = default;
};

BoxState stateOf(const QLineEdit& box)
{
    return {box.text(), box.cursorPosition(), box.hasSelectedText(), box.isUndoAvailable(), box.isRedoAvailable(),
            box.isModified()};
}

BoxState stateOf(const QPlainTextEdit& box)
{
    const QTextCursor cursor = box.textCursor();
    return {box.toPlainText(),
            cursor.position(),
            cursor.hasSelection(),
            box.document()->isUndoAvailable(),
            box.document()->isRedoAvailable(),
            box.document()->isModified(),
            box.verticalScrollBar()->value()};
}

// How a box comes to hold what it holds before the text is shown again.
struct Before {
    const char* name;
    std::function<void(QLineEdit&)> make;
};

const Before lineCases[] = {
    {"untouched, same text", [](QLineEdit& box) { box.setText(shownText); }},
    {"untouched, other text", [](QLineEdit& box) { box.setText(u"Alsancak"_s); }},
    {"same text, cursor moved", [](QLineEdit& box) { box.setText(shownText), box.setCursorPosition(2); }},
    {"same text, selected", [](QLineEdit& box) { box.setText(shownText), box.selectAll(); }},
    {"same text typed back", [](QLineEdit& box) { box.setText(shownText), box.backspace(), box.insert(u"2"_s); }},
    {"same text typed back, mark cleared",
     [](QLineEdit& box) { box.setText(shownText), box.backspace(), box.insert(u"2"_s), box.setModified(false); }},
    {"same text, undone", [](QLineEdit& box) { box.setText(shownText), box.insert(u"x"_s), box.undo(); }},
    {"same text, marked changed", [](QLineEdit& box) { box.setText(shownText), box.setModified(true); }},
};

TEST(ShownText, ALineBoxEndsAsSettingLeavesIt)
{
    for (const Before& before : lineCases) {
        QLineEdit expected;
        before.make(expected);
        expected.setText(shownText);

        QLineEdit shown;
        before.make(shown);
        controls::showText(shown, shownText);
        EXPECT_EQ(stateOf(shown), stateOf(expected)) << before.name;
    }
}

TEST(ShownText, AnEditableListTakesTheTextAndKeepsItsLines)
{
    for (const Before& before : lineCases) {
        QComboBox box;
        box.setEditable(true);
        box.addItems({u"Alsancak"_s, shownText});
        box.setCurrentIndex(0);
        before.make(*box.lineEdit());
        controls::showEditText(box, shownText);

        QLineEdit expected;
        before.make(expected);
        expected.setText(shownText);
        EXPECT_EQ(stateOf(*box.lineEdit()), stateOf(expected)) << before.name;
        EXPECT_EQ(box.count(), 2) << before.name;
    }
}

TEST(ShownText, AnUnchangedBoxIsNotSetAgain)
{
    QLineEdit box;
    box.setText(shownText);
    QSignalSpy moves(&box, &QLineEdit::cursorPositionChanged);
    QSignalSpy changes(&box, &QLineEdit::textChanged);
    controls::showText(box, shownText);
    controls::showText(box, u"Alsancak"_s);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(moves.count(), 1); // the other text's cursor, after it
}

// A note of two lines, and one long enough for a scroll bar.
const QString notes = u"Penisilin alerjisi\nKontrol: 3 ay"_s;
const QString longNotes = QStringList(60, notes).join(u'\n');

// A case of the notes-box tables: what the box is given, after `make` has put it in a state.
struct NotesCase {
    const char* name;
    QString shown;
    std::function<void(QPlainTextEdit&)> make;
};

// The long note, its view scrolled to the end.
void scrolledDown(QPlainTextEdit& box)
{
    box.setPlainText(longNotes);
    box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
}

TEST(ShownText, ANotesBoxEndsAsSettingLeavesIt)
{
    const NotesCase cases[] = {
        {"untouched, same text", notes, [&](QPlainTextEdit& box) { box.setPlainText(notes); }},
        {"untouched, other text", notes, [](QPlainTextEdit& box) { box.setPlainText(u"Kontrol"_s); }},
        {"same text, cursor moved", notes,
         [&](QPlainTextEdit& box) { box.setPlainText(notes), box.moveCursor(QTextCursor::End); }},
        {"same text, selected", notes, [&](QPlainTextEdit& box) { box.setPlainText(notes), box.selectAll(); }},
        {"same text, typed back", notes,
         [&](QPlainTextEdit& box) {
             box.setPlainText(notes);
             box.moveCursor(QTextCursor::End);
             box.insertPlainText(u"x"_s);
             box.textCursor().deletePreviousChar();
             box.moveCursor(QTextCursor::Start);
         }},
        {"same text, typed back, mark cleared", notes,
         [&](QPlainTextEdit& box) {
             box.setPlainText(notes);
             box.insertPlainText(u"x"_s);
             box.textCursor().deletePreviousChar();
             box.moveCursor(QTextCursor::Start);
             box.document()->setModified(false);
         }},
        {"same text, marked changed", notes,
         [&](QPlainTextEdit& box) { box.setPlainText(notes), box.document()->setModified(true); }},
        {"same text, scrolled down", longNotes, scrolledDown},
    };
    for (const auto& c : cases) {
        QPlainTextEdit expected;
        expected.resize(200, 80);
        c.make(expected);
        expected.setPlainText(c.shown);

        QPlainTextEdit shown;
        shown.resize(200, 80);
        c.make(shown);
        controls::showPlainText(shown, c.shown);
        EXPECT_EQ(stateOf(shown), stateOf(expected)) << c.name;
    }
}

// A notes box that holds another text has it replaced in place; the box must look and behave
// as after setPlainText, from every kind of text to every other: one line, several, a line
// that wraps, enough lines for a scroll bar, and empty.
TEST(ShownText, ANotesBoxGivenAnotherTextLooksAsSettingLeavesIt)
{
    const QStringList texts = {
        u"Not 50000"_s,
        u"Not 50001"_s,
        u"Penisilin alerjisi\nKontrol: 3 ay"_s,
        u"Çok uzun bir satır: kontrol, tetkik, ilaç, diyet ve egzersiz önerileri sayfa genişliğini aşar"_s,
        QString(400, u'ş') + u" son"_s,
        QStringList(12, u"satır"_s).join(u'\n'),
        u"\nboş satırla başlar"_s,
        u"boş satırla biter\n"_s,
        QString(),
    };
    QWidget window;
    window.resize(460, 120);
    QPlainTextEdit expected(&window);
    QPlainTextEdit shown(&window);
    for (QPlainTextEdit* box : {&expected, &shown}) {
        box->setFocusPolicy(Qt::NoFocus); // no blinking cursor in the pictures
        box->resize(220, 90);
    }
    shown.move(230, 0);
    window.show();
    for (const QString& from : texts) {
        for (const QString& to : texts) {
            expected.setPlainText(from);
            shown.setPlainText(from);
            QCoreApplication::processEvents();
            QSignalSpy expectedChanges(&expected, &QPlainTextEdit::textChanged);
            QSignalSpy shownChanges(&shown, &QPlainTextEdit::textChanged);
            expected.setPlainText(to);
            controls::showPlainText(shown, to);
            QCoreApplication::processEvents();
            const std::string name = (from.left(20) + u" -> "_s + to.left(20)).toStdString();
            EXPECT_EQ(stateOf(shown), stateOf(expected)) << name;
            EXPECT_EQ(shown.document()->blockCount(), expected.document()->blockCount()) << name;
            EXPECT_EQ(shown.verticalScrollBar()->isVisible(), expected.verticalScrollBar()->isVisible()) << name;
            EXPECT_EQ(shown.verticalScrollBar()->maximum(), expected.verticalScrollBar()->maximum()) << name;
            if (from != to) { // the same text is left alone, by design
                EXPECT_EQ(shownChanges.count(), expectedChanges.count()) << name;
            }
            EXPECT_TRUE(shown.grab().toImage() == expected.grab().toImage()) << name;
        }
    }
}

} // namespace

// --- Another text in a many-line box ---------------------------------------------------------

// All a many-line box holds and shows: the text, its blocks and formats, the cursor and the
// format it types in, the history, the view, and the picture it paints.
struct NotesBoxState {
    BoxState box;
    int anchor;
    int scrolledAcross;
    int firstShownBlock;
    QString formats;
    QImage picture;
    bool operator==(const NotesBoxState&) const = default;
};

void PrintTo(const NotesBoxState& state, std::ostream* out)
{
    *out << "text " << state.box.text.size() << " characters, cursor " << state.box.cursor << "-" << state.anchor
         << (state.box.selected ? " selected" : "") << (state.box.undo ? ", undo" : "")
         << (state.box.redo ? ", redo" : "") << (state.box.modified ? ", modified" : "") << ", scrolled "
         << state.box.scrolled << "/" << state.scrolledAcross << ", first block shown " << state.firstShownBlock
         << ", picture " << qHash(QByteArrayView(state.picture.constBits(), state.picture.sizeInBytes()));
}

QString formatsOf(const QPlainTextEdit& box)
{
    const auto properties = [](const QTextFormat& format) {
        QStringList shown;
        const QMap<int, QVariant> all = format.properties();
        for (auto it = all.begin(); it != all.end(); ++it)
            shown << u"%1=%2"_s.arg(it.key()).arg(it.value().toString());
        return u"{"_s + shown.join(u',') + u"}"_s;
    };
    QString formats = u"typing "_s + properties(box.currentCharFormat());
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        formats += u" | block "_s + properties(block.blockFormat()) + properties(block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            formats += u" "_s + it.fragment().text() + properties(it.fragment().charFormat());
    }
    return formats;
}

NotesBoxState fullStateOf(QPlainTextEdit& box)
{
    return {stateOf(box),
            box.textCursor().anchor(),
            box.horizontalScrollBar()->value(),
            box.cursorForPosition(QPoint(0, 0)).blockNumber(),
            formatsOf(box),
            box.grab().toImage()};
}

// A box as the record windows hold one, in a window that is shown, or that is filled first and
// shown afterwards (what a hidden box shows is seen once its window is shown).
struct NotesWindow {
    explicit NotesWindow(bool shown)
    {
        window.resize(300, 200);
        box.setParent(&window);
        box.setGeometry(10, 10, 200, 80);
        if (shown)
            window.show();
    }
    QWidget window;
    QPlainTextEdit box;
};

NotesBoxState seenStateOf(NotesWindow& window)
{
    window.window.show();
    return fullStateOf(window.box);
}

TEST(ShownText, ANotesBoxGivenAnotherTextEndsAsSettingLeavesIt)
{
    const NotesCase cases[] = {
        {"one line for two", notes, [](QPlainTextEdit& box) { box.setPlainText(u"Kontrol"_s); }},
        {"two lines for one", u"Astım"_s, [&](QPlainTextEdit& box) { box.setPlainText(notes); }},
        {"into an empty box", notes, [](QPlainTextEdit&) {}},
        {"into an emptied box", notes, [](QPlainTextEdit& box) { box.setPlainText(u"Kontrol"_s), box.clear(); }},
        {"a short text for a long one", notes, [&](QPlainTextEdit& box) { box.setPlainText(longNotes); }},
        {"a long text for a short one", longNotes, [&](QPlainTextEdit& box) { box.setPlainText(notes); }},
        {"empty lines and a last line break", u"\nA\n\nB\n"_s, [&](QPlainTextEdit& box) { box.setPlainText(notes); }},
        {"over typed text, undo kept", notes,
         [](QPlainTextEdit& box) {
             box.insertPlainText(u"Yazılan\nmetin"_s);
             box.moveCursor(QTextCursor::Start);
         }},
        {"over a text marked changed", notes,
         [](QPlainTextEdit& box) { box.setPlainText(u"Kontrol"_s), box.document()->setModified(true); }},
        {"cursor at the end", notes,
         [](QPlainTextEdit& box) { box.setPlainText(u"Kontrol"_s), box.moveCursor(QTextCursor::End); }},
        {"text selected", notes, [](QPlainTextEdit& box) { box.setPlainText(u"Kontrol"_s), box.selectAll(); }},
        {"scrolled down", notes, scrolledDown},
        {"typing in bold", notes,
         [](QPlainTextEdit& box) {
             QTextCharFormat bold;
             bold.setFontWeight(QFont::Bold);
             box.setPlainText(u"Kontrol"_s);
             box.moveCursor(QTextCursor::Start);
             box.setCurrentCharFormat(bold);
         }},
        {"a first line centred", notes,
         [](QPlainTextEdit& box) {
             box.setPlainText(u"Kontrol\nAstım"_s);
             QTextBlockFormat centred;
             centred.setAlignment(Qt::AlignHCenter);
             box.textCursor().setBlockFormat(centred);
         }},
        {"a last line centred", notes,
         [](QPlainTextEdit& box) {
             box.setPlainText(u"Kontrol\nAstım"_s);
             QTextBlockFormat centred;
             centred.setAlignment(Qt::AlignHCenter);
             QTextCursor last = box.textCursor();
             last.movePosition(QTextCursor::End);
             last.setBlockFormat(centred);
         }},
        {"a first line's own format", notes,
         [](QPlainTextEdit& box) {
             box.setPlainText(u"Kontrol\nAstım"_s);
             QTextCharFormat italic;
             italic.setFontItalic(true);
             box.textCursor().setBlockCharFormat(italic);
         }},
        {"a last line's own format", notes,
         [](QPlainTextEdit& box) {
             box.setPlainText(u"Kontrol\nAstım"_s);
             QTextCharFormat italic;
             italic.setFontItalic(true);
             QTextCursor last = box.textCursor();
             last.movePosition(QTextCursor::End);
             last.setBlockCharFormat(italic);
         }},
    };
    for (const bool shownFirst : {false, true})
        for (const auto& c : cases) {
            const std::string name = std::string(c.name) + (shownFirst ? ", window shown first" : "");
            NotesWindow expected(shownFirst);
            c.make(expected.box);
            QSignalSpy expectedChanges(&expected.box, &QPlainTextEdit::textChanged);
            expected.box.setPlainText(c.shown);

            NotesWindow given(shownFirst);
            c.make(given.box);
            QSignalSpy changes(&given.box, &QPlainTextEdit::textChanged);
            controls::showPlainText(given.box, c.shown);
            EXPECT_EQ(seenStateOf(given), seenStateOf(expected)) << name;
            EXPECT_EQ(formatsOf(given.box).toStdString(), formatsOf(expected.box).toStdString()) << name;
            EXPECT_EQ(changes.count(), expectedChanges.count()) << name;

            // What the user types next, and undoes, goes as in the box set by setPlainText.
            for (NotesWindow* window : {&given, &expected}) {
                window->box.moveCursor(QTextCursor::End);
                window->box.insertPlainText(u"x"_s);
            }
            EXPECT_EQ(seenStateOf(given), seenStateOf(expected)) << name << ", typed";
            given.box.undo();
            expected.box.undo();
            EXPECT_EQ(seenStateOf(given), seenStateOf(expected)) << name << ", undone";
        }
}

// The document's layout, counting the changes it is told of: each is laid out.
class CountingLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;
    void documentChanged(int from, int removed, int added) override
    {
        ++changes;
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
    }
    int changes = 0;
};

TEST(ShownText, ANotesBoxTakesAnotherTextInOneChange)
{
    for (const QString& before : {u"Kontrol"_s, QString()}) {
        NotesWindow window(true);
        QTextDocument document;
        auto* layout = new CountingLayout(&document);
        document.setDocumentLayout(layout);
        window.box.setDocument(&document);
        window.box.setPlainText(before);
        layout->changes = 0;
        controls::showPlainText(window.box, u"Penisilin alerjisi\nKontrol: 3 ay"_s);
        EXPECT_EQ(layout->changes, 1) << before.toStdString();
    }
}
