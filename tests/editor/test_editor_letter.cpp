// The editor's letter item: the letter wizard opens under the item's caption with the editor's
// document, its formatting and the right margin its lines break at.

#include "EditorFixture.h"
#include "editor/FrmWrite.h"
#include "lang/dilmetni.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "wizards/frmwizardLetter.h"

#include <QAction>
#include <QPushButton>

using namespace Qt::StringLiterals;
using editortest::EditorTest;
using editortest::loadEditor;
using editortest::writeDocument;

namespace {

using EditorLetter = EditorTest;

TEST_F(EditorLetter, TheLetterItemHandsTheDocumentToTheWizard)
{
    FrmWrite& editor = loadEditor();
    // The braces end the bold after the first word, so the formatting check in the wizard has a
    // bold letter to find at position 0.
    ASSERT_TRUE(editor.openFile(writeDocument(u"Davet.rtf"_s, u"{\\b Say\\'fdn} hastam\\'fdz,"_s)));
    QAction* item = editor.menuItem(u"mnumektup"_s);
    ASSERT_TRUE(item->isEnabled());
    QString caption;
    QString text;
    // Each of these starts at a value the checks below reject, so the test fails if the wizard
    // never opens.
    bool bold = false;
    int rightMargin = -1;
    bool printEnabled = true;
    // The answer is registered before the item is triggered, because trigger returns only after
    // the modal wizard has closed. Everything needed from the wizard is copied out here, as it is
    // no longer loaded afterwards.
    ui::testing::answerModal<frmwizardLetter>([&](frmwizardLetter& wizard) {
        caption = wizard.windowTitle();
        text = wizard.rtfText->Text();
        wizard.rtfText->SetSelStart(0);
        wizard.rtfText->SetSelLength(1);
        bold = wizard.rtfText->SelBold().value_or(false);
        rightMargin = wizard.rtfText->RightMargin();
        printEnabled = wizard.ButYazdır->isEnabled();
        // Cancelling ends the modal run, and it also lets the last check show that the editor
        // keeps its text.
        wizard.Butİptal->click();
    });
    item->trigger();
    // The item's text begins with the access key mark, one character that the window caption
    // leaves out.
    EXPECT_EQ(caption, item->text().mid(1));
    EXPECT_EQ(caption, dilmetni(u"Mektup"_s) + u"..."_s);
    EXPECT_EQ(text.trimmed(), u"Sayın hastamız,"_s);
    EXPECT_TRUE(bold) << "the formatting comes along";
    EXPECT_EQ(rightMargin, editor.rtfText->RightMargin());
    EXPECT_FALSE(printEnabled) << "no person is chosen yet";
    EXPECT_FALSE(ui::Windows::isLoaded<frmwizardLetter>());
    EXPECT_EQ(editor.rtfText->Text().trimmed(), u"Sayın hastamız,"_s) << "the editor's document is unchanged";
}

} // namespace
