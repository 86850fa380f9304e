// The document editor's window: what it shows when loaded, the enabling of its commands as
// the text changes, Find and Find next, and its settings record.

#include "EditorFixture.h"
#include "core/ProgramVariables.h"
#include "data/SettingFile.h"
#include "editor/FrmWrite.h"
#include "platform/controls/Label.h"
#include "lang/dilmetni.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/Twips.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/windows/CaptionCoverage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTextCursor>

using namespace Qt::StringLiterals;
using editortest::EditorTest;
using editortest::loadEditor;
using editortest::typeText;

namespace {

// Item names hold Turkish letters, so they are read as UTF-8. The result of `menuItem` is used
// without a check, so the name has to be that of an existing item.
bool enabled(FrmWrite& editor, const char* item)
{
    return editor.menuItem(QString::fromUtf8(item))->isEnabled();
}

using EditorWindow = EditorTest;

TEST_F(EditorWindow, LoadsWithTheFontListsAndTheCommandsOfAnEmptyDocument)
{
    FrmWrite& editor = loadEditor();
    QStringList sizes;
    for (int i = 0; i < editor.ComFontSize->count(); ++i)
        sizes << editor.ComFontSize->itemText(i);
    EXPECT_EQ(sizes.size(), 19);
    EXPECT_EQ(sizes.first(), u"8"_s);
    EXPECT_EQ(sizes.last(), u"44"_s);
    EXPECT_EQ(editor.ComFontSize->currentText(), u"8"_s);
    QStringList fonts;
    for (int i = 0; i < editor.ComFontName->count(); ++i)
        fonts << editor.ComFontName->itemText(i);
    // Without this check two empty lists would compare equal and the sorting would go unproved.
    ASSERT_FALSE(fonts.isEmpty());
    QStringList sorted = fonts;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(fonts, sorted);
    for (const char* item : {"mnuyeni", "mnukaydet", "mnufarklıkaydet", "mnugerial", "mnukes", "mnukopyala",
                             "mnusil", "mnubul", "mnusonrakinibul", "mnutümünüseç"})
        EXPECT_FALSE(enabled(editor, item)) << item;
    // Until the first change of the text these stay as designed.
    for (const char* item : {"mnuaç", "mnuyazdır", "mnuonizleme"})
        EXPECT_TRUE(enabled(editor, item)) << item;
    EXPECT_FALSE(editor.tbToolbar1->ButtonEnabled(u"Undo"_s));
    EXPECT_TRUE(editor.tbToolbar1->ButtonEnabled(u"Open"_s));
    EXPECT_EQ(editor.rtfText->RightMargin(), 9300);
    EXPECT_EQ(editor.lblsablonno->text(), u"0"_s);
    // A twip is 1/1440 inch, so 9720 by 6900 twips is 6.75 by about 4.8 inches. It is a lower
    // bound: a larger window passes too.
    EXPECT_GE(editor.width(), controls::twipsToPixels(9720));
    EXPECT_GE(editor.height(), controls::twipsToPixels(6900));
}

TEST_F(EditorWindow, TypingEnablesTheCommandsAndEmptyingDisablesSaveButNotUndo)
{
    FrmWrite& editor = loadEditor();
    typeText(editor, u"a"_s);
    for (const char* item : {"mnuyeni", "mnukaydet", "mnufarklıkaydet", "mnubul", "mnuyazdır", "mnuonizleme",
                             "mnutümünüseç", "mnugerial"})
        EXPECT_TRUE(enabled(editor, item)) << item;
    EXPECT_TRUE(editor.tbToolbar1->ButtonEnabled(u"Save"_s));
    // Emptying the text is not the same as undoing it. Save and Print go off because there is no
    // text, while Undo follows the comparison with the snapshot and stays on.
    editor.rtfText->SetText(QString());
    EXPECT_FALSE(enabled(editor, "mnukaydet"));
    EXPECT_FALSE(editor.tbToolbar1->ButtonEnabled(u"Save"_s));
    EXPECT_FALSE(enabled(editor, "mnuyazdır"));
    EXPECT_TRUE(enabled(editor, "mnugerial")) << "the text differs from the snapshot";
}

TEST_F(EditorWindow, EditingBackToTheSnapshotMakesTheDocumentUnchanged)
{
    FrmWrite& editor = loadEditor();
    editor.rtfText->SetText(u"kayıt"_s);
    // The answer has to be in place before the click, because the question is asked inside
    // `mnuyeni_Click`. With No the text is dropped unsaved, and the new document starts with Save
    // disabled.
    ui::testing::answerMessageBox(ui::vbNo);
    editor.mnuyeni_Click();
    EXPECT_FALSE(enabled(editor, "mnukaydet"));
    typeText(editor, u"x"_s);
    EXPECT_TRUE(enabled(editor, "mnukaydet"));
    // One step back removes the "x" and the text equals the snapshot again, so Save and Undo go
    // off together.
    editor.mnugerial_Click();
    EXPECT_FALSE(enabled(editor, "mnukaydet"));
    EXPECT_FALSE(enabled(editor, "mnugerial"));
}

TEST_F(EditorWindow, FindIsCaseBlindAndFindNextGoesOnFromOneAfterTheSelection)
{
    FrmWrite& editor = loadEditor();
    // The three matches start at 0, 4 and 8 and differ only in case, so a search that minded case
    // would miss two of them.
    editor.rtfText->SetText(u"Ana ana ANA"_s);
    editor.rtfText->Select(0, 0);
    // The answer checks the prompt while the box is open. It compares with the text `dilmetni`
    // gives for the key and not with fixed words, so a reworded caption does not break the test.
    ui::testing::answerInputBox([](const ui::InputBoxRequest& box) -> std::optional<QString> {
        EXPECT_EQ(box.prompt, dilmetni(u"inpbul"_s));
        return u"ana"_s;
    });
    editor.mnubul_Click();
    EXPECT_EQ(editor.rtfText->SelStart(), 0);
    EXPECT_EQ(editor.rtfText->SelLength(), 3);
    EXPECT_TRUE(enabled(editor, "mnusonrakinibul"));
    // A search that began at the selection itself would find the match at 0 again. Starting
    // further on, the two calls give 4 and then 8.
    editor.mnusonrakinibul_Click();
    EXPECT_EQ(editor.rtfText->SelStart(), 4);
    editor.mnusonrakinibul_Click();
    EXPECT_EQ(editor.rtfText->SelStart(), 8);
    // After the match at 8 nothing is left and the search does not wrap round to 0: the user gets
    // a message and the last match stays selected.
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, dilmetni(u"msgbulunamadi"_s));
        return ui::vbOK;
    });
    editor.mnusonrakinibul_Click();
    EXPECT_EQ(editor.rtfText->SelStart(), 8) << "the selection does not move";
    EXPECT_EQ(editor.rtfText->SelLength(), 3);
}

TEST_F(EditorWindow, FindWithAnEmptyAnswerDoesNothing)
{
    FrmWrite& editor = loadEditor();
    editor.rtfText->SetText(u"metin"_s);
    // The caret stands inside the word and not at 0, so that a jump to the start of the text would
    // show.
    editor.rtfText->Select(2, 0);
    ui::testing::cancelInputBox();
    editor.mnubul_Click();
    EXPECT_EQ(editor.rtfText->SelStart(), 2);
}

TEST_F(EditorWindow, ClosingStoresSizeTemplateFormatAndSignatureInRecordTwoForTheNextOpening)
{
    FrmWrite& editor = loadEditor();
    // Both figures are multiples of 15, so at 15 twips to the pixel the size is exactly 733 by 533
    // pixels and comes back from pixels to twips without a rounding loss.
    editor.resize(controls::twipsToPixels(QSize(10995, 7995)));
    editor.lblsablonno->setText(u"7"_s);
    editor.rtfText->SetSelFont(printing::FontStyle{u"Liberation Serif"_s, 14, true, false, true, false}, 255);
    // The signature is a global and not part of the window. It has to be set before the window is
    // unloaded, since that is when the record is written.
    imzametni = u"Dr. Ayşe"_s;
    ui::unload(&editor);
    // `readSettingRecord` fills the shared buffer `ayartamponu`, which the lines below read. Text
    // fields are trimmed first, so that padding does not count.
    readSettingRecord(2);
    EXPECT_EQ(ayartamponu.formadi.trimmed(), u"FrmWrite"_s);
    EXPECT_EQ(ayartamponu.i0, 10995);
    EXPECT_EQ(ayartamponu.i1, 7995);
    EXPECT_EQ(ayartamponu.i2, 0);
    EXPECT_EQ(ayartamponu.i14, 7);
    EXPECT_EQ(ayartamponu.i15, 14);
    // Flags are stored as -1 for true and 0 for false: the style's true, false, true arrive in
    // `i16` to `i18` as -1, 0, -1.
    EXPECT_EQ(ayartamponu.i16, -1);
    EXPECT_EQ(ayartamponu.i17, 0);
    EXPECT_EQ(ayartamponu.i18, -1);
    EXPECT_EQ(ayartamponu.s0.trimmed(), u"255"_s);
    EXPECT_EQ(ayartamponu.s1.trimmed(), u"Liberation Serif"_s);
    EXPECT_EQ(ayartamponu.s2.trimmed(), u"Dr. Ayşe"_s);

    // Cleared so that the signature found at the end can only have come from the record, not from
    // the value set above.
    imzametni.clear();
    FrmWrite& again = loadEditor();
    EXPECT_EQ(again.width(), controls::twipsToPixels(10995));
    EXPECT_EQ(again.lblsablonno->text(), u"7"_s);
    EXPECT_EQ(again.rtfText->SelFontSize(), 14);
    EXPECT_EQ(again.rtfText->SelBold(), true);
    EXPECT_EQ(again.rtfText->SelColor(), 255);
    EXPECT_EQ(imzametni.trimmed(), u"Dr. Ayşe"_s);
}

TEST_F(EditorWindow, ASelectionOfMixedSizesKeepsTheStoredSize)
{
    // The record is read before it is changed, so that writing it back alters the size and leaves
    // its other fields as they were.
    readSettingRecord(2);
    ayartamponu.i15 = 18;
    writeSettingRecord(2);
    FrmWrite& editor = loadEditor();
    editor.rtfText->SetText(u"ab"_s);
    editor.rtfText->Select(0, 1);
    editor.rtfText->SetSelFontSize(10);
    editor.rtfText->Select(1, 1);
    editor.rtfText->SetSelFontSize(30);
    // The selection now spans sizes 10 and 30 and has no single size to store. Neither equals 18,
    // so finding 18 afterwards shows that the stored value was left alone.
    editor.rtfText->Select(0, 2);
    ui::testing::answerMessageBox(ui::vbNo);
    ui::unload(&editor);
    readSettingRecord(2);
    EXPECT_EQ(ayartamponu.i15, 18);
}

// A plain `TEST`, so the set-up of `EditorTest` does not run for it.
TEST(EditorCaptions, EveryControlWithATextIsNamedInTheCaptionTable)
{
    windowtest::expectCaptioned(
        windowtest::CaptionedWindow{"FrmWrite",
                                    windowtest::opener<FrmWrite>(),
                                    {u"cbrenk"_s, u"ComFontName"_s, u"ComFontSize"_s, u"Labkonubaşlığı"_s, u"dosyaadı"_s,
                                     u"lblsablonno"_s, u"rtfText"_s, u"yazı"_s}});
}

} // namespace
