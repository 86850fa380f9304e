// The test catalogue editor's rules: new tests, changes, renaming with its question, deletion
// without one, OK storing without the save question, and a name another test has.

#include "LaboratoryFixture.h"
#include "laboratory/frmtestedit.h"
#include "platform/controls/ListItem.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace labtest;

namespace {

// Drives the editor as a user would: a test fills the boxes, presses toolbar buttons by key and
// then checks both the list and the stored row. Answers to message boxes are queued before the
// step that opens the box, since the box comes up inside that call.
class CatalogueEditor : public LaboratoryTest {
protected:
    frmtestedit& open() { return ui::Windows::get<frmtestedit>(); }

    // The catalogue holds Hb and Urea; the user has clicked Hb.
    frmtestedit& openOnHbBesideUrea()
    {
        // Both rows are stored before the window opens, so its list has the line that click looks
        // for.
        addCatalogueTest(QStringLiteral("Hb"), QStringLiteral("g/dl"), QStringLiteral("12"),
                         QStringLiteral("16"));
        addCatalogueTest(QStringLiteral("Urea"), QStringLiteral("mg/dl"), QStringLiteral("10"),
                         QStringLiteral("50"));
        frmtestedit& editor = open();
        click(editor, QStringLiteral("Hb"));
        return editor;
    }

    // The user clicks the list's line of a test.
    static void click(frmtestedit& editor, const QString& test)
    {
        // ListItems counts from 1, hence `row + 1` for a row counted from 0.
        for (int row = 0; row < editor.Lsttest->ItemCount(); ++row)
            if (editor.Lsttest->ListItems(row + 1)->Text() == test) {
                // The click handler is called directly, so the selection a real click would make
                // has to be set first.
                editor.Lsttest->setSelectedItem(editor.Lsttest->ListItems(row + 1));
                editor.Lsttest_Click(editor.Lsttest->ListItems(row + 1));
                return;
            }
        // Marks the test as failed without ending it; the caller carries on with no test loaded by
        // this click.
        ADD_FAILURE() << "no line " << test.toStdString();
    }

    static QStringList listed(frmtestedit& editor)
    {
        QStringList names;
        for (int row = 0; row < editor.Lsttest->ItemCount(); ++row)
            names << editor.Lsttest->ListItems(row + 1)->Text();
        return names;
    }
};

// Only the spaces around the name go. The limits are kept as typed, "5,5" with its comma and even
// "abc", because they are stored as text and not as numbers.
TEST_F(CatalogueEditor, ANewTestIsStoredTrimmedWithAnEmptyInformation)
{
    frmtestedit& editor = open();
    EXPECT_TRUE(listed(editor).isEmpty());
    editor.txttest->setText(QStringLiteral("  Glucose "));
    editor.txtbirim->setText(QStringLiteral("mg/dl"));
    editor.txtmin->setText(QStringLiteral("5,5"));
    editor.txtmax->setText(QStringLiteral("abc"));
    ASSERT_TRUE(editor.tbToolBar->ButtonEnabled(QStringLiteral("Save")));
    editor.tbToolBar->ButtonClick(QStringLiteral("Save"));
    EXPECT_EQ(catalogueRow(QStringLiteral("Glucose")), QStringLiteral("Glucose|mg/dl|5,5|abc"));
    EXPECT_EQ(listed(editor), QStringList{QStringLiteral("Glucose")});
    // After the save the entry counts as stored: there is nothing left to save, but there is
    // something to delete.
    EXPECT_FALSE(editor.tbToolBar->ButtonEnabled(QStringLiteral("Save")));
    EXPECT_TRUE(editor.tbToolBar->ButtonEnabled(QStringLiteral("Delete")));
}

TEST_F(CatalogueEditor, RenamingAsksAndYesStoresTheEntryUnderTheNewName)
{
    addCatalogueTest(QStringLiteral("Hb"), QStringLiteral("g/dl"), QStringLiteral("12"),
                     QStringLiteral("16"));
    frmtestedit& editor = open();
    click(editor, QStringLiteral("Hb"));
    editor.txttest->setText(QStringLiteral("HGB"));
    // The question names the old name first and then the new one.
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Hb, HGB")));
        return ui::vbYes;
    });
    editor.tbToolBar->ButtonClick(QStringLiteral("Save"));
    // The old row must be gone, which tells a rename from a copy.
    EXPECT_FALSE(catalogueRow(QStringLiteral("Hb")).has_value());
    EXPECT_EQ(catalogueRow(QStringLiteral("HGB")), QStringLiteral("HGB|g/dl|12|16"));
}

TEST_F(CatalogueEditor, RenamingAnsweredNoKeepsTheNameAndStoresTheOtherFields)
{
    addCatalogueTest(QStringLiteral("Hb"), QStringLiteral("g/dl"), QStringLiteral("12"),
                     QStringLiteral("16"));
    frmtestedit& editor = open();
    click(editor, QStringLiteral("Hb"));
    editor.txttest->setText(QStringLiteral("HGB"));
    editor.txtmax->setText(QStringLiteral("17"));
    // No turns down the new name only. The name box goes back to "Hb", while the changed upper
    // limit, 17, is still stored under it.
    ui::testing::answerMessageBox(ui::vbNo);
    editor.tbToolBar->ButtonClick(QStringLiteral("Save"));
    EXPECT_EQ(editor.txttest->text(), QStringLiteral("Hb"));
    EXPECT_EQ(catalogueRow(QStringLiteral("Hb")), QStringLiteral("Hb|g/dl|12|17"));
    EXPECT_EQ(listed(editor), QStringList{QStringLiteral("Hb")});
}

TEST_F(CatalogueEditor, RenamingOntoAnotherTestsNameIsRefusedAndChangesNothing)
{
    frmtestedit& editor = openOnHbBesideUrea();
    editor.txttest->setText(QStringLiteral("Urea"));
    // Two boxes follow each other and take the answers in this order: Yes to the renaming
    // question, then OK to the message that it could not be done.
    ui::testing::answerMessageBox(ui::vbYes);
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_TRUE(box.text.contains(QStringLiteral("yapılamadı")));
        return ui::vbOK;
    });
    editor.tbToolBar->ButtonClick(QStringLiteral("Save"));
    // Both rows are checked, since a refused rename must neither alter Hb nor overwrite Urea.
    EXPECT_EQ(catalogueRow(QStringLiteral("Hb")), QStringLiteral("Hb|g/dl|12|16"));
    EXPECT_EQ(catalogueRow(QStringLiteral("Urea")), QStringLiteral("Urea|mg/dl|10|50"));
}

TEST_F(CatalogueEditor, DeleteAsksFirstNamingTheTest)
{
    frmtestedit& editor = openOnHbBesideUrea();
    // Filled by the answer function while the button click runs, so the text can be compared whole
    // afterwards.
    QString asked;
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest& box) {
        asked = box.text;
        return ui::vbYes;
    });
    editor.tbToolBar->ButtonClick(QStringLiteral("Delete"));
    EXPECT_EQ(asked, QStringLiteral("Kaydı silmek istiyor musunuz?.\r\nSilinecek Kayıt : Hb"));
    EXPECT_FALSE(catalogueRow(QStringLiteral("Hb")).has_value());
    EXPECT_EQ(listed(editor), QStringList{QStringLiteral("Urea")});
    // Urea is still listed, but deleting does not load it: with no entry in the boxes, all three
    // buttons are off.
    for (const char* key : {"New", "Save", "Delete"})
        EXPECT_FALSE(editor.tbToolBar->ButtonEnabled(QString::fromLatin1(key))) << key;
}

TEST_F(CatalogueEditor, ClickingAnotherTestAsksToSaveAChange)
{
    frmtestedit& editor = openOnHbBesideUrea();
    editor.txtmin->setText(QStringLiteral("11"));
    // This Yes answers the save question raised by leaving Hb. The new minimum, 11, has to reach
    // the Hb row before the boxes are filled with Urea.
    ui::testing::answerMessageBox(ui::vbYes);
    click(editor, QStringLiteral("Urea"));
    EXPECT_EQ(catalogueRow(QStringLiteral("Hb")), QStringLiteral("Hb|g/dl|11|16"));
    EXPECT_EQ(editor.txttest->text(), QStringLiteral("Urea"));
}

TEST_F(CatalogueEditor, OkStoresAChangeWithoutTheSaveQuestion)
{
    addCatalogueTest(QStringLiteral("Hb"), QStringLiteral("g/dl"), QStringLiteral("12"),
                     QStringLiteral("16"));
    frmtestedit& editor = open();
    click(editor, QStringLiteral("Hb"));
    editor.txtbirim->setText(QStringLiteral("g/l"));
    // No answer is queued here, as OK is expected to store the change without asking.
    editor.ButTamam->click();
    EXPECT_EQ(catalogueRow(QStringLiteral("Hb")), QStringLiteral("Hb|g/l|12|16"));
    // Asks the window registry instead of `editor`, because OK unloads the window and the
    // reference may no longer be valid.
    EXPECT_FALSE(ui::Windows::isLoaded<frmtestedit>());
}

TEST_F(CatalogueEditor, TypingABeginningSelectsTheTestAndLeavesSaveOff)
{
    addCatalogueTest(QStringLiteral("Glucose"), QStringLiteral("mg/dl"), QStringLiteral("70"),
                     QStringLiteral("110"));
    frmtestedit& editor = open();
    // Setting the text does not send a key event, so the key-up handler is called by hand with the
    // last letter typed.
    editor.txttest->setText(QStringLiteral("glu"));
    editor.txttest_KeyUp('U');
    // The typed "glu" keeps its small letters and gets the rest of the stored name, "cose". That
    // added part is selected, so typing on replaces it.
    EXPECT_EQ(editor.txttest->text(), QStringLiteral("glucose"));
    EXPECT_EQ(editor.txttest->selectedText(), QStringLiteral("cose"));
    // Completing a name is not a change to the entry.
    EXPECT_FALSE(editor.tbToolBar->ButtonEnabled(QStringLiteral("Save")));
    // Leaving the box loads the test under its stored name.
    editor.txttest_LostFocus();
    EXPECT_EQ(editor.txttest->text(), QStringLiteral("Glucose"));
    // The limit shows that the whole entry was loaded and not just its name.
    EXPECT_EQ(editor.txtmax->text(), QStringLiteral("110"));
}

} // namespace
