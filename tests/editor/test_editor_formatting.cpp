// The document editor's character formatting: the formatting toolbar, the font panel with its
// completion, the colour and font dialogs (whose Cancel changes nothing), and the controls
// following the selection.

#include "EditorFixture.h"
#include "editor/FrmWrite.h"
#include "platform/controls/Label.h"
#include "lang/dilmetni.h"
#include "platform/controls/Toolbar.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/windows/BoxTexts.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using editortest::EditorTest;
using editortest::loadEditor;

namespace {

using EditorFormatting = EditorTest;

// "kalın ince": the first word bold.
FrmWrite& editorWithBoldWord()
{
    // Select takes a start and a length, so 0 and 5 cover "kalın" and leave the blank and "ince"
    // (6 to 9) plain. The bold word is still selected on return, so a test that needs another
    // range must select it itself.
    FrmWrite& editor = loadEditor();
    editor.rtfText->SetText(u"kalın ince"_s);
    editor.rtfText->Select(0, 5);
    editor.rtfText->SetSelBold(true);
    return editor;
}

TEST_F(EditorFormatting, TheBoldButtonTogglesAndShowsTheSelection)
{
    FrmWrite& editor = editorWithBoldWord();
    // "ince" is plain, so the button has to come up released although the word selected before it
    // was bold. The two clicks that follow switch the same selection on and off again.
    editor.rtfText->Select(6, 4);
    EXPECT_FALSE(editor.tbToolBar->ButtonValue(u"Bold"_s));
    editor.tbToolBar_ButtonClick(u"Bold"_s);
    EXPECT_EQ(editor.rtfText->SelBold(), true);
    EXPECT_TRUE(editor.tbToolBar->ButtonValue(u"Bold"_s));
    editor.tbToolBar_ButtonClick(u"Bold"_s);
    EXPECT_EQ(editor.rtfText->SelBold(), false);
}

// SelBold has three answers: true, false, and nullopt for a selection that is partly bold. The
// button can only show two, so a mixed selection reads as released, and a click on it must not
// flatten the mixture either way.
TEST_F(EditorFormatting, AMixedSelectionShowsReleasedAndAClickChangesNothing)
{
    FrmWrite& editor = editorWithBoldWord();
    editor.rtfText->Select(0, 10);
    EXPECT_FALSE(editor.tbToolBar->ButtonValue(u"Bold"_s));
    editor.tbToolBar_ButtonClick(u"Bold"_s);
    EXPECT_EQ(editor.rtfText->SelBold(), std::nullopt);
    EXPECT_FALSE(editor.tbToolBar->ButtonValue(u"Bold"_s));
    // Going back to the first word alone shows that its bold survived the click on the mixed
    // range.
    editor.rtfText->Select(0, 5);
    EXPECT_TRUE(editor.tbToolBar->ButtonValue(u"Bold"_s));
}

TEST_F(EditorFormatting, AlignmentButtonsAlignAndCarryTheirOwnTooltips)
{
    FrmWrite& editor = loadEditor();
    editor.rtfText->SetText(u"satır"_s);
    EXPECT_EQ(editor.tbToolBar->ButtonToolTip(u"Align Left"_s), dilmetni(u"solayasla"_s));
    EXPECT_EQ(editor.tbToolBar->ButtonToolTip(u"Align Right"_s), dilmetni(u"sagayasla"_s));
    // Left comes last on purpose: its click then has to undo the right alignment of the case
    // before it.
    const struct {
        const char* button;
        richtext::Alignment alignment;
    } cases[] = {{"Center", richtext::Alignment::Center},
                 {"Align Right", richtext::Alignment::Right},
                 {"Align Left", richtext::Alignment::Left}};
    for (const auto& c : cases) {
        editor.tbToolBar_ButtonClick(QString::fromUtf8(c.button));
        EXPECT_EQ(editor.rtfText->SelAlignment(), c.alignment) << c.button;
        // A click on an alignment button does not move the selection, so the selection handler is
        // called by hand before the button's state is read.
        editor.rtfText_SelChange();
        EXPECT_TRUE(editor.tbToolBar->ButtonValue(QString::fromUtf8(c.button))) << c.button;
    }
}

TEST_F(EditorFormatting, TheFontNameCompletesFromTheListAndIsAppliedWhenPicked)
{
    FrmWrite& editor = loadEditor();
    editor.ComFontName->clear();
    editor.ComFontName->addItems({u"Arial"_s, u"Times New Roman"_s, u"Timeless"_s});
    editor.ComFontName->setEditText(u"tim"_s);
    // Completion runs on the key release and takes the first entry that begins with the typed
    // text, whatever its case: "tim" finds "Times New Roman" ahead of "Timeless". The typed
    // letters stay as they are and the added rest, "es New Roman", is selected, so the next typed
    // letter replaces it.
    editor.ComFontName_KeyUp('M');
    EXPECT_EQ(editor.ComFontName->currentText(), u"times New Roman"_s);
    EXPECT_EQ(editor.ComFontName->lineEdit()->selectedText(), u"es New Roman"_s);
    // Backspace, Delete and the arrows never complete.
    editor.ComFontName->setEditText(u"ar"_s);
    // "ar" would match "Arial", so the unchanged text shows that the key alone held the completion
    // back.
    for (const int key : {8, 46, 37, 40})
        editor.ComFontName_KeyUp(key);
    EXPECT_EQ(editor.ComFontName->currentText(), u"ar"_s);
    editor.rtfText->SetText(u"yazı"_s);
    editor.rtfText->Select(0, 4);
    // This name is not among the three list entries, so the click handler has to apply the text of
    // the box and not a list entry.
    editor.ComFontName->setEditText(u"Liberation Serif"_s);
    editor.ComFontName_Click();
    EXPECT_EQ(editor.rtfText->SelFontName(), u"Liberation Serif"_s);
}

TEST_F(EditorFormatting, APickedSizeIsAppliedAndATextThatIsNoNumberChangesNothing)
{
    FrmWrite& editor = loadEditor();
    editor.rtfText->SetText(u"yazı"_s);
    editor.rtfText->Select(0, 4);
    // A known size of 10 makes both outcomes visible: the words "on iki" must leave it at 10, and
    // the list entry must then raise it to 12.
    editor.rtfText->SetSelFontSize(10);
    editor.ComFontSize->setEditText(u"on iki"_s);
    editor.ComFontSize_Click();
    EXPECT_EQ(editor.rtfText->SelFontSize(), 10);
    editor.ComFontSize->setCurrentIndex(2); // "12"
    editor.ComFontSize_Click();
    EXPECT_EQ(editor.rtfText->SelFontSize(), 12);
}

TEST_F(EditorFormatting, TheColourDialogColoursTheSelectionAndItsCancelChangesNothing)
{
    FrmWrite& editor = loadEditor();
    editor.rtfText->SetText(u"renk"_s);
    editor.rtfText->Select(0, 4);
    ui::testing::answerColorDialog(QColor(0, 0, 255));
    editor.cbrenk_Click();
    // SelColor holds blue in the high byte and red in the low one, so pure blue reads 0xFF0000 and
    // not 0x0000FF.
    EXPECT_EQ(editor.rtfText->SelColor(), 0xFF0000);
    ui::testing::cancelColorDialog();
    editor.rtfText->Select(0, 2);
    editor.cbrenk_Click();
    EXPECT_EQ(editor.rtfText->SelColor(), 0xFF0000);
}

TEST_F(EditorFormatting, TheFontDialogOpensOnTheSelectionAndItsCancelChangesNothing)
{
    FrmWrite& editor = editorWithBoldWord();
    editor.rtfText->Select(0, 10); // part bold
    // The cancelled round comes first, while the selection is still partly bold: opening the
    // dialog on such a selection must not settle it to one value. The title is set even though
    // nothing is applied.
    ui::testing::cancelFontDialog();
    editor.mnuyazıtipi_Click();
    EXPECT_EQ(editor.rtfText->SelBold(), std::nullopt) << "the mixed selection stays mixed";
    EXPECT_EQ(editor.dlgCommonDialog.DialogTitle, dilmetni(u"yazitipi"_s));

    ui::testing::answerFontDialog(
        [](const ui::FontDialogRequest& request) -> std::optional<ui::FontDialogAnswer> {
            ui::FontDialogAnswer answer;
            // The answer starts from the font the dialog was opened with, so only size, italic,
            // strike-through and colour differ from the selection's own.
            answer.font = request.font;
            answer.font.setPointSizeF(16);
            answer.font.setItalic(true);
            answer.font.setStrikeOut(true);
            answer.color = QColor(255, 0, 0);
            return answer;
        });
    editor.mnuyazıtipi_Click();
    EXPECT_EQ(editor.rtfText->SelFontSize(), 16);
    EXPECT_EQ(editor.rtfText->SelItalic(), true);
    EXPECT_EQ(editor.rtfText->SelStrikeThru(), true);
    EXPECT_EQ(editor.rtfText->SelColor(), 0x0000FF);
    // The toolbar and the size box must show the new format without the test moving the selection.
    EXPECT_TRUE(editor.tbToolBar->ButtonValue(u"StrikeThru"_s));
    EXPECT_EQ(editor.ComFontSize->currentText(), u"16"_s);
}

// A selection of a size with two decimals shows that size whole in the size box, beside its
// arrow: "8.25", not its end ".25".
TEST_F(EditorFormatting, TheSizeBoxShowsTheSelectionsWholeSize)
{
    FrmWrite& editor = loadEditor();
    editor.rtfText->SetText(u"metin"_s);
    editor.rtfText->SetSelStart(0);
    editor.rtfText->SetSelLength(5);
    editor.rtfText->SetSelFontSize(8.25);
    // The size was applied to all five letters; selecting two inner ones makes the box take its
    // text from the selection and not from the call that set the size.
    editor.rtfText->SetSelStart(1);
    editor.rtfText->SetSelLength(2);
    // An assertion and not an expectation: measuring the box says nothing unless it holds 8.25.
    // The empty string below means no box was reported as too narrow, and a failure prints those
    // that were.
    ASSERT_EQ(editor.ComFontSize->currentText().toDouble(), 8.25) << editor.ComFontSize->currentText().toStdString();
    EXPECT_EQ(windowtest::narrowBoxes(editor).join(u'\n').toStdString(), "");
}

TEST_F(EditorFormatting, TheSelectionEnablesCutCopyAndSelectAll)
{
    FrmWrite& editor = loadEditor();
    editor.rtfText->SetText(u"metin"_s);
    // A length of 0 is a bare caret: there is nothing to cut or copy, yet there is still text to
    // select. Once all five letters are selected the states swap, and the select-all item goes
    // off.
    editor.rtfText->Select(1, 0);
    EXPECT_FALSE(editor.menuItem(u"mnukes"_s)->isEnabled());
    EXPECT_FALSE(editor.tbToolbar1->ButtonEnabled(u"Copy"_s));
    EXPECT_TRUE(editor.menuItem(u"mnutümünüseç"_s)->isEnabled());
    editor.mnutümünüseç_Click();
    EXPECT_EQ(editor.rtfText->SelLength(), 5);
    EXPECT_TRUE(editor.menuItem(u"mnukes"_s)->isEnabled());
    EXPECT_TRUE(editor.tbToolbar1->ButtonEnabled(u"Cut"_s));
    EXPECT_FALSE(editor.menuItem(u"mnutümünüseç"_s)->isEnabled());
}

} // namespace
