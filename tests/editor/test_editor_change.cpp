// The editor's change state (the Save and Undo commands) as the document is typed into,
// formatted, pasted into, undone, loaded and saved: the document box's change mark answers
// it, and it reads as the comparison of the document with its snapshot reads, but for an
// edit done and then done the other way (a letter typed and erased), which stays a change.

#include "EditorFixture.h"
#include "core/DocumentSnapshot.h"
#include "editor/FrmWrite.h"
#include "platform/controls/Toolbar.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using editortest::EditorTest;
using editortest::loadEditor;
using editortest::writeDocument;

namespace {

using EditorChange = EditorTest;

bool saveEnabled(FrmWrite& editor)
{
    return editor.menuItem(u"mnukaydet"_s)->isEnabled();
}

bool undoEnabled(FrmWrite& editor)
{
    return editor.menuItem(u"mnugerial"_s)->isEnabled();
}

void undoKey(FrmWrite& editor)
{
    QTest::keyClick(editor.rtfText, Qt::Key_Z, Qt::ControlModifier);
}

void redoKey(FrmWrite& editor)
{
    QTest::keyClick(editor.rtfText, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

// The editor with a file opened, the caret at the document's end, shown and in the focus.
FrmWrite& editorWithFile()
{
    const QString path = writeDocument(u"mektup.rtf"_s, u"Say\\'fdn hasta\\par muayene bulgular\\'fd"_s);
    FrmWrite& editor = loadEditor();
    EXPECT_TRUE(editor.openFile(path));
    editor.show();
    editor.rtfText->setFocus();
    QTest::keyClick(editor.rtfText, Qt::Key_End, Qt::ControlModifier);
    return editor;
}

struct Case {
    const char* name;
    std::function<void(FrmWrite&)> after;
    bool changed;
    // The Undo command's state; not told for a file just opened, whose opening leaves it as the
    // comparison with the snapshot before found it.
    std::optional<bool> undo;
};

TEST_F(EditorChange, EveryEditChangesTheDocumentUntilUndoneBackToTheSavedState)
{
    const Case cases[] = {
        {"the file opened", [](FrmWrite&) {}, false, std::nullopt},
        {"a letter typed", [](FrmWrite& e) { QTest::keyClicks(e.rtfText, u"x"_s); }, true, true},
        {"a word typed, then undone by the key",
         [](FrmWrite& e) {
             QTest::keyClicks(e.rtfText, u" ve"_s);
             undoKey(e);
         },
         false, false},
        {"a word typed, then undone by the Undo button",
         [](FrmWrite& e) {
             QTest::keyClicks(e.rtfText, u" ve"_s);
             QTest::mouseClick(e.tbToolbar1->ButtonWidget(u"Undo"_s), Qt::LeftButton);
         },
         false, false},
        {"a word typed, undone and done again",
         [](FrmWrite& e) {
             QTest::keyClicks(e.rtfText, u" ve"_s);
             undoKey(e);
             redoKey(e);
         },
         true, true},
        {"a letter typed and erased",
         [](FrmWrite& e) {
             QTest::keyClicks(e.rtfText, u"x"_s);
             QTest::keyClick(e.rtfText, Qt::Key_Backspace);
         },
         true, true},
        {"a word made bold by the button",
         [](FrmWrite& e) {
             e.rtfText->Select(0, 5);
             QTest::mouseClick(e.tbToolBar->ButtonWidget(u"Bold"_s), Qt::LeftButton);
         },
         true, true},
        {"a word made bold by the button, then undone",
         [](FrmWrite& e) {
             e.rtfText->Select(0, 5);
             QTest::mouseClick(e.tbToolBar->ButtonWidget(u"Bold"_s), Qt::LeftButton);
             undoKey(e);
         },
         false, false},
        {"rich text pasted by the Paste item",
         [](FrmWrite& e) {
             QApplication::clipboard()->setText(u"{\\rtf1\\ansi {\\b kal\\'fdn}}"_s);
             e.menuItem(u"mnuyapıştır"_s)->trigger();
         },
         true, true},
        {"saved, then typed into",
         [](FrmWrite& e) {
             QTest::keyClicks(e.rtfText, u" ve"_s);
             e.menuItem(u"mnukaydet"_s)->trigger();
             QTest::keyClicks(e.rtfText, u" bir"_s);
         },
         true, true},
        {"saved, typed into, then undone back to the saved text",
         [](FrmWrite& e) {
             QTest::keyClicks(e.rtfText, u" ve"_s);
             e.menuItem(u"mnukaydet"_s)->trigger();
             QTest::keyClicks(e.rtfText, u" bir"_s);
             undoKey(e);
         },
         false, false},
        {"typed into, saved, then undone past the saved text",
         [](FrmWrite& e) {
             QTest::keyClicks(e.rtfText, u" ve"_s);
             e.menuItem(u"mnukaydet"_s)->trigger();
             undoKey(e);
         },
         true, true},
        {"the file opened again after an edit",
         [](FrmWrite& e) {
             QTest::keyClicks(e.rtfText, u"x"_s);
             e.openFile(e.dosyaadı->text());
         },
         false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrmWrite& editor = editorWithFile();
        c.after(editor);
        EXPECT_EQ(saveEnabled(editor), c.changed);
        EXPECT_EQ(editor.tbToolbar1->ButtonEnabled(u"Save"_s), c.changed);
        EXPECT_EQ(editor.documentChanged(), c.changed);
        if (c.undo) {
            EXPECT_EQ(undoEnabled(editor), *c.undo);
        }
        if (saveEnabled(editor))
            ui::testing::answerMessageBox(ui::vbNo);
        ui::unload(&editor);
    }
}

// A composed report shows as changed, and stays so through its editing and undoing: it has no
// saved state to go back to.
TEST_F(EditorChange, AComposedReportStaysChangedUntilSaved)
{
    FrmWrite& editor = loadEditor();
    editor.setDocumentRtf(u"{\\rtf1\\ansi Muayene raporu\\par}"_s);
    EXPECT_TRUE(saveEnabled(editor));
    editor.show();
    editor.rtfText->setFocus();
    QTest::keyClicks(editor.rtfText, u"x"_s);
    undoKey(editor);
    EXPECT_TRUE(saveEnabled(editor));
    EXPECT_TRUE(editor.documentChanged());
}

// Another window (the radiology report) taking its own snapshot meanwhile: the document is
// compared with that snapshot.
TEST_F(EditorChange, ASnapshotTakenByAnotherWindowIsComparedWith)
{
    FrmWrite& editor = editorWithFile();
    QTest::keyClicks(editor.rtfText, u"x"_s);
    ASSERT_TRUE(editor.documentChanged());
    eskimetin = editor.rtfText->TextRTF();
    EXPECT_FALSE(editor.documentChanged()) << "the other snapshot holds this document";
    eskimetin = u"{\\rtf1\\ansi ba\\'f0ka rapor\\par}"_s;
    EXPECT_TRUE(editor.documentChanged());
    QTest::keyClicks(editor.rtfText, u"y"_s);
    EXPECT_TRUE(saveEnabled(editor));
    editor.menuItem(u"mnukaydet"_s)->trigger();
    EXPECT_FALSE(saveEnabled(editor));
    EXPECT_EQ(eskimetin, editor.rtfText->TextRTF());
}

} // namespace
