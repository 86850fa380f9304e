// The catalogue editor's rules, once for every window built on it: what the user does in the
// list, the boxes and the toolbar, which questions come and what the catalogue then holds.

#include "core/DatabaseHandles.h"
#include "platform/controls/KeyCodes.h"
#include "platform/controls/ListItem.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/ControlActions.h"
#include "windowkit/CatalogueEditor.h"

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A catalogue window as the editor's users build it, on the test catalogue: the name, a unit
// box, an information box that only counts as a change, the hidden loaded name and the list.
struct CatalogueWindow {
    // The controls are made first, then handed to the editor through its setup, and open() comes
    // last. The test table must be open and filled before this runs, since the rows the tests
    // click on come from it. The flag chooses whether a save empties the stored Information field.
    explicit CatalogueWindow(bool emptiesInformation)
    {
        window.setObjectName(u"catalogueWindow"_s);
        toolbar = new controls::Toolbar(&window);
        toolbar->setObjectName(u"tbToolBar"_s);
        // The editor, press() and buttons() all find the buttons by these keys, so a changed key
        // must be changed in each place.
        for (const QString& key : {u"New"_s, u"Save"_s, u"Delete"_s})
            toolbar->AddButton(key, controls::ButtonStyle::Default, key);
        name = new QLineEdit(&window);
        unit = new QLineEdit(&window);
        information = new QPlainTextEdit(&window);
        list = new controls::ListView(&window);
        // The loaded name lives in a box the user never sees. It is what lets a changed name count
        // as a rename: with Hb loaded, typing HGB asks about renaming, while a name typed with
        // nothing loaded is a new entry.
        auto* hidden = new QFrame(&window);
        hidden->hide();
        oldName = new QLineEdit(hidden);

        CatalogueEditor::Setup setup;
        setup.table = &rsTests;
        setup.keyField = u"Test"_s;
        setup.listHeaderKey = u"Tetkik"_s;
        setup.nameBox = name;
        setup.oldNameBox = oldName;
        setup.list = list;
        setup.toolbar = toolbar;
        // Each pair ties a box to the field it is stored in. The information box is left out of
        // this list and given separately, so a change in it is noticed but its text has no field
        // to go to.
        setup.fields = {{unit, u"Unit"_s}};
        setup.otherBoxes = {information};
        if (emptiesInformation)
            setup.emptiedOnSave = {u"Information"_s};
        editor = new CatalogueEditor(window, std::move(setup));
        editor->open();
    }

    // Rows count from 1 and the text must match exactly, letter case included. An unknown row
    // fails the test but does not stop it.
    void click(const QString& row)
    {
        for (int index = 1; index <= list->ItemCount(); ++index)
            if (list->ListItems(index)->Text() == row) {
                // Selecting from code is not a click, so the signal is sent by hand after it. The
                // function then returns at once, since answering the click can save an entry and
                // change the rows the loop walks over.
                list->setSelectedItem(list->ListItems(index));
                emit list->ItemClick(list->ListItems(index));
                return;
            }
        ADD_FAILURE() << "no row " << row.toStdString();
    }

    // The user moves the list's selection to a row with an arrow key.
    void arrowTo(int row)
    {
        // The selection moves before the key signal is sent, because on a real key release the
        // list has already moved. The row counts from 1, so 2 is Urea when the list holds Hb and
        // Urea.
        list->setSelectedItem(list->ListItems(row));
        emit list->KeyUp(controls::KeyCode::Down, 0);
    }

    void press(const char* key) { toolbar->Button(QString::fromLatin1(key))->trigger(); }

    // "N", "S" and "D" for the buttons New, Save and Delete that are on, "-" for those off.
    QString buttons() const
    {
        // The order of the letters is fixed. "NS-" means New and Save are on and Delete is off,
        // and "---" means all three are off.
        QString state;
        for (const auto& [key, letter] : {std::pair{"New", u'N'}, std::pair{"Save", u'S'}, std::pair{"Delete", u'D'}})
            state += toolbar->ButtonEnabled(QString::fromLatin1(key)) ? QChar(letter) : u'-';
        return state;
    }

    // The parent of the controls, which are deleted with it. The plain pointers below are
    // therefore good only as long as this struct lives.
    QDialog window;
    controls::Toolbar* toolbar = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* unit = nullptr;
    QPlainTextEdit* information = nullptr;
    controls::ListView* list = nullptr;
    QLineEdit* oldName = nullptr;
    CatalogueEditor* editor = nullptr;
};

// Writes straight to the table, past the editor and its questions. Call it before the window is
// built.
void addTest(const QString& test, const QString& unit, const QString& information)
{
    rsTests.AddNew();
    rsTests.SetField(u"Test"_s, dao::Value(test));
    rsTests.SetField(u"Unit"_s, dao::Value(unit));
    rsTests.SetField(u"Information"_s, dao::Value(information));
    rsTests.Update();
}

// The catalogue, each entry as its name, unit and information joined by "|".
QStringList catalogue()
{
    // This walks the shared recordset and leaves it past the last entry, so it is called after the
    // user's steps. Entries come in order of name, not of storing: Glucose added last is listed
    // before Hb. An empty field leaves nothing between the bars, as in "Kreatinin||".
    QStringList rows;
    // An empty table has no first record to move to, so it is answered before MoveFirst.
    if (rsTests.RecordCount() == 0)
        return rows;
    for (rsTests.MoveFirst(); !rsTests.AtEOF(); rsTests.MoveNext()) {
        QStringList row;
        for (const QString& field : {u"Test"_s, u"Unit"_s, u"Information"_s})
            row << rsTests.Fields(field).toString();
        rows << row.join(u'|');
    }
    return rows;
}

// The cases fill these members by position, so their order must not change. The last one has a
// default, and a case that does not need it leaves it out.
struct EditorCase {
    const char* name;
    // The user's steps on a catalogue holding Hb (g/dl, note "a") and Urea (mg/dl, note "b").
    std::function<void(CatalogueWindow&)> act;
    // The answers to the questions, in order; each question's text must begin with the
    // answer's expected text.
    std::vector<std::pair<const char*, int>> questions;
    QStringList afterwards;
    // The name box and the buttons afterwards.
    const char* nameShown;
    const char* buttons;
    bool emptiesInformation = false;
};

class CatalogueEditorRules : public ::testing::TestWithParam<EditorCase> {
protected:
    void SetUp() override { servicestest::openDatabases(); }
};

TEST_P(CatalogueEditorRules, LeaveTheCatalogueAsTheUserChose)
{
    const EditorCase& step = GetParam();
    addTest(u"Hb"_s, u"g/dl"_s, u"a"_s);
    addTest(u"Urea"_s, u"mg/dl"_s, u"b"_s);
    // The window is built after the two entries are stored, so that its list shows them.
    CatalogueWindow shown(step.emptiesInformation);
    // The answers are all set up before the first step, because a question holds up the step that
    // raised it until it is answered.
    for (const auto& [text, answer] : step.questions) {
        ui::testing::answerMessageBox([text, answer](const ui::MessageBoxRequest& box) {
            EXPECT_TRUE(box.text.startsWith(QString::fromUtf8(text))) << box.text.toStdString();
            return answer;
        });
    }
    step.act(shown);
    EXPECT_EQ(catalogue(), step.afterwards);
    EXPECT_EQ(shown.name->text(), QString::fromUtf8(step.nameShown));
    EXPECT_EQ(shown.buttons(), QString::fromLatin1(step.buttons));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CatalogueEditorRules,
    ::testing::Values(
        EditorCase{"new_entry_stored_without_blanks_at_both_ends",
                   [](CatalogueWindow& w) {
                       // The blanks are cut from what is stored, not from the box: the table gets
                       // "Glucose" while the box still shows "  Glucose ". After the save the
                       // entry counts as loaded, so Delete is on and Save off.
                       windowtest::typeInto(w.name, u"  Glucose "_s);
                       windowtest::typeInto(w.unit, u" mg/dl"_s);
                       w.press("Save");
                   },
                   {},
                   {u"Glucose|mg/dl|"_s, u"Hb|g/dl|a"_s, u"Urea|mg/dl|b"_s},
                   "  Glucose ",
                   "N-D"},
        EditorCase{"a_name_of_blanks_is_never_stored",
                   [](CatalogueWindow& w) {
                       // Save is off for such a name, so the save is called directly to show that
                       // it refuses by itself as well.
                       windowtest::typeInto(w.unit, u"mg/dl"_s);
                       windowtest::typeInto(w.name, u"   "_s);
                       EXPECT_FALSE(w.editor->Kaydet());
                   },
                   {},
                   {u"Hb|g/dl|a"_s, u"Urea|mg/dl|b"_s},
                   "   ",
                   "N--"},
        EditorCase{"a_taken_name_typed_afresh_replaces_that_entry_after_yes",
                   [](CatalogueWindow& w) {
                       // The name matches Hb whatever the letter case. No row was loaded, so the
                       // question is about replacing and not renaming. After Yes the entry takes
                       // the typed letters and unit but keeps its note "a".
                       windowtest::typeInto(w.name, u"hb"_s);
                       windowtest::typeInto(w.unit, u"g/l"_s);
                       EXPECT_TRUE(w.editor->Kaydet());
                   },
                   {{"hb isimli kayıt zaten var", ui::vbYes}},
                   {u"hb|g/l|a"_s, u"Urea|mg/dl|b"_s},
                   "hb",
                   "N-D"},
        EditorCase{"a_taken_name_typed_afresh_stores_nothing_after_no",
                   [](CatalogueWindow& w) {
                       // After No the typed text stays in the boxes with Save still on, so the
                       // user can change the name and try again. Delete is off because no entry is
                       // loaded.
                       windowtest::typeInto(w.name, u"hb"_s);
                       windowtest::typeInto(w.unit, u"g/l"_s);
                       EXPECT_FALSE(w.editor->Kaydet());
                       EXPECT_EQ(w.unit->text(), u"g/l"_s);
                   },
                   {{"hb isimli kayıt zaten var", ui::vbNo}},
                   {u"Hb|g/dl|a"_s, u"Urea|mg/dl|b"_s},
                   "hb",
                   "NS-"},
        EditorCase{"information_kept_by_a_save",
                   [](CatalogueWindow& w) {
                       w.click(u"Hb"_s);
                       windowtest::typeInto(w.unit, u"g/l"_s);
                       w.press("Save");
                   },
                   {},
                   {u"Hb|g/l|a"_s, u"Urea|mg/dl|b"_s},
                   "Hb",
                   "N-D"},
        EditorCase{"information_emptied_by_a_save",
                   [](CatalogueWindow& w) {
                       // The steps are those of the case before. Only the flag at the end differs,
                       // and it turns the note "a" into an empty field.
                       w.click(u"Hb"_s);
                       windowtest::typeInto(w.unit, u"g/l"_s);
                       w.press("Save");
                   },
                   {},
                   {u"Hb|g/l|"_s, u"Urea|mg/dl|b"_s},
                   "Hb",
                   "N-D",
                   true},
        EditorCase{"rename_answered_yes_moves_the_entry",
                   [](CatalogueWindow& w) {
                       // The entry moves as a whole: the note "a", which the user never touched,
                       // goes with it, and no Hb stays behind.
                       w.click(u"Hb"_s);
                       windowtest::typeInto(w.name, u"HGB"_s);
                       w.press("Save");
                   },
                   {{"Hb, HGB olarak", ui::vbYes}},
                   {u"HGB|g/dl|a"_s, u"Urea|mg/dl|b"_s},
                   "HGB",
                   "N-D"},
        EditorCase{"rename_answered_no_stores_the_rest_under_the_old_name",
                   [](CatalogueWindow& w) {
                       // No refuses just the new name. The save goes on, so the unit g/l is stored
                       // under Hb and the name box returns to Hb.
                       w.click(u"Hb"_s);
                       windowtest::typeInto(w.name, u"HGB"_s);
                       windowtest::typeInto(w.unit, u"g/l"_s);
                       w.press("Save");
                   },
                   {{"Hb, HGB olarak", ui::vbNo}},
                   {u"Hb|g/l|a"_s, u"Urea|mg/dl|b"_s},
                   "Hb",
                   "N-D"},
        EditorCase{"rename_onto_another_entry_is_refused_and_reported",
                   [](CatalogueWindow& w) {
                       // Yes to the rename does not allow overwriting another entry. The second
                       // answer is for the report of the failure, and both entries must come out
                       // unchanged.
                       w.click(u"Hb"_s);
                       windowtest::typeInto(w.name, u"Urea"_s);
                       EXPECT_FALSE(w.editor->Kaydet());
                   },
                   {{"Hb, Urea olarak", ui::vbYes}, {"Kayıt yapılamadı", ui::vbOK}},
                   {u"Hb|g/dl|a"_s, u"Urea|mg/dl|b"_s},
                   "Urea",
                   "N-D"},
        EditorCase{"a_refused_save_keeps_the_typed_entry_when_another_row_is_clicked",
                   [](CatalogueWindow& w) {
                       // Three boxes come in a row: the click asks about the changes, the save
                       // asks about the rename, and then the failure is reported. The name box
                       // would read Urea whether or not the clicked row was loaded, so the unit
                       // "x" is what proves the typed entry was kept.
                       w.click(u"Hb"_s);
                       windowtest::typeInto(w.name, u"Urea"_s);
                       windowtest::typeInto(w.unit, u"x"_s);
                       w.click(u"Urea"_s);
                       EXPECT_EQ(w.unit->text(), u"x"_s);
                   },
                   {{"Değişiklikler", ui::vbYes}, {"Hb, Urea olarak", ui::vbYes}, {"Kayıt yapılamadı", ui::vbOK}},
                   {u"Hb|g/dl|a"_s, u"Urea|mg/dl|b"_s},
                   "Urea",
                   "NSD"},
        EditorCase{"delete_asks_and_yes_deletes",
                   [](CatalogueWindow& w) {
                       // With the entry gone there is nothing left to show, so the name box is
                       // empty and all the buttons are off.
                       w.click(u"Urea"_s);
                       w.press("Delete");
                   },
                   {{"Kaydı silmek istiyor musunuz?.\r\nSilinecek Kayıt : Urea", ui::vbYes}},
                   {u"Hb|g/dl|a"_s},
                   "",
                   "---"},
        EditorCase{"delete_answered_no_keeps_the_entry",
                   [](CatalogueWindow& w) {
                       w.click(u"Urea"_s);
                       w.press("Delete");
                   },
                   {{"Kaydı silmek istiyor musunuz?.\r\nSilinecek Kayıt : Urea", ui::vbNo}},
                   {u"Hb|g/dl|a"_s, u"Urea|mg/dl|b"_s},
                   "Urea",
                   "N-D"},
        EditorCase{"a_refused_delete_is_reported_and_keeps_the_entry_on_screen",
                   [](CatalogueWindow& w) {
                       w.click(u"Urea"_s);
                       windowtest::typeInto(w.unit, u"mmol/l"_s);
                       // The trigger makes the database itself refuse the delete, after the user
                       // has said Yes. It is added just before the button is pressed, so the
                       // loading of the entry is not touched by it.
                       dbCorvane.Execute(u"CREATE TRIGGER keepTests BEFORE DELETE ON Tests "
                                         u"BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"_s);
                       w.press("Delete");
                       EXPECT_EQ(w.unit->text(), u"mmol/l"_s);
                   },
                   {{"Kaydı silmek", ui::vbYes}, {"Kayıt silinemedi", ui::vbOK}},
                   {u"Hb|g/dl|a"_s, u"Urea|mg/dl|b"_s},
                   "Urea",
                   "NSD"},
        EditorCase{"delete_with_pending_changes_stores_them_again_after_yes",
                   [](CatalogueWindow& w) {
                       // The entry is deleted first, then the question about the unsaved unit
                       // comes. Yes stores the boxes as a new entry, which has the unit mmol/l but
                       // not the old note "b", since that went with the deleted record.
                       w.click(u"Urea"_s);
                       windowtest::typeInto(w.unit, u"mmol/l"_s);
                       w.press("Delete");
                   },
                   {{"Kaydı silmek", ui::vbYes}, {"Değişiklikler", ui::vbYes}},
                   {u"Hb|g/dl|a"_s, u"Urea|mmol/l|"_s},
                   "",
                   "---"},
        EditorCase{"a_click_asks_before_loading_another_entry",
                   [](CatalogueWindow& w) {
                       // The save must come before the load. Otherwise the boxes would already
                       // hold Urea's values when Hb is stored.
                       w.click(u"Hb"_s);
                       windowtest::typeInto(w.unit, u"g/l"_s);
                       w.click(u"Urea"_s);
                       EXPECT_EQ(w.unit->text(), u"mg/dl"_s);
                   },
                   {{"Değişiklikler", ui::vbYes}},
                   {u"Hb|g/l|a"_s, u"Urea|mg/dl|b"_s},
                   "Urea",
                   "N-D"},
        EditorCase{"an_arrow_key_asks_like_a_click",
                   [](CatalogueWindow& w) {
                       w.click(u"Hb"_s);
                       windowtest::typeInto(w.unit, u"g/l"_s);
                       w.arrowTo(2);
                       EXPECT_EQ(w.unit->text(), u"mg/dl"_s);
                   },
                   {{"Değişiklikler", ui::vbYes}},
                   {u"Hb|g/l|a"_s, u"Urea|mg/dl|b"_s},
                   "Urea",
                   "N-D"},
        EditorCase{"an_arrow_key_answered_no_drops_the_edits_knowingly",
                   [](CatalogueWindow& w) {
                       // After No the unit g/l is gone from both places: the table still has g/dl
                       // for Hb, and the box shows Urea's own unit.
                       w.click(u"Hb"_s);
                       windowtest::typeInto(w.unit, u"g/l"_s);
                       w.arrowTo(2);
                       EXPECT_EQ(w.unit->text(), u"mg/dl"_s);
                   },
                   {{"Değişiklikler", ui::vbNo}},
                   {u"Hb|g/dl|a"_s, u"Urea|mg/dl|b"_s},
                   "Urea",
                   "N-D"},
        EditorCase{"new_asks_to_store_a_new_entry_first",
                   [](CatalogueWindow& w) {
                       // The entry is stored first and the boxes are emptied after it, so the name
                       // box ends empty while Kreatinin is in the table with no unit or note.
                       windowtest::typeInto(w.name, u"Kreatinin"_s);
                       w.press("New");
                   },
                   {{"Kayıt yapılsın mı?", ui::vbYes}},
                   {u"Hb|g/dl|a"_s, u"Kreatinin||"_s, u"Urea|mg/dl|b"_s},
                   "",
                   "---"},
        EditorCase{"changing_a_box_back_after_a_save_switches_save_off",
                   [](CatalogueWindow& w) {
                       w.click(u"Hb"_s);
                       windowtest::typeInto(w.unit, u"g/l"_s);
                       w.press("Save");
                       windowtest::typeInto(w.unit, u"x"_s);
                       windowtest::typeInto(w.unit, u"g/dl"_s);
                   },
                   {},
                   {u"Hb|g/l|a"_s, u"Urea|mg/dl|b"_s},
                   "Hb",
                   "N-D"},
        EditorCase{"new_is_off_while_every_box_is_empty",
                   [](CatalogueWindow& w) {
                       // One typed letter switches on both New and Save. Emptying the box again
                       // leaves nothing to clear or store, so both go off.
                       windowtest::typeInto(w.name, u"K"_s);
                       EXPECT_EQ(w.buttons(), u"NS-"_s);
                       windowtest::typeInto(w.name, QString());
                   },
                   {},
                   {u"Hb|g/dl|a"_s, u"Urea|mg/dl|b"_s},
                   "",
                   "---"},
        EditorCase{"the_information_box_counts_as_a_change",
                   [](CatalogueWindow& w) {
                       // Nothing is saved here, so the table keeps the note "a". The point is that
                       // Save is on.
                       w.click(u"Hb"_s);
                       windowtest::typeInto(w.information, u"fasting"_s);
                   },
                   {},
                   {u"Hb|g/dl|a"_s, u"Urea|mg/dl|b"_s},
                   "Hb",
                   "NSD"},
        EditorCase{"leaving_the_name_box_loads_the_entry_in_its_stored_letters",
                   [](CatalogueWindow& w) {
                       // Leaving the box is what loads the entry. The cases that type "hb" never
                       // leave it, which is why they count as a name typed afresh.
                       windowtest::typeInto(w.name, u"UREA"_s);
                       windowtest::leave(w.name);
                       EXPECT_EQ(w.unit->text(), u"mg/dl"_s);
                   },
                   {},
                   {u"Hb|g/dl|a"_s, u"Urea|mg/dl|b"_s},
                   "Urea",
                   "N-D"}),
    [](const auto& info) { return std::string(info.param.name); });

class CatalogueTyping : public ::testing::Test {
protected:
    void SetUp() override { servicestest::openDatabases(); }
};

// Typing a beginning selects the first row it begins and completes the name from it; the
// typed letters stay as typed, the completed part is selected; Backspace never completes.
// Dotted and dotless i count as one letter.
TEST_F(CatalogueTyping, CompletesFromTheFirstRowItBegins)
{
    // Two names share the beginning "glu", so the test can tell that the first row wins over
    // "Glucose tolerance". The name with a dotted capital İ serves the last step.
    addTest(u"İdrar"_s, u"-"_s, QString());
    addTest(u"Glucose"_s, u"mg/dl"_s, QString());
    addTest(u"Glucose tolerance"_s, u"mg/dl"_s, QString());
    CatalogueWindow shown(false);
    shown.window.show();
    shown.name->setFocus();
    // The letters arrive one by one, each replacing the selected rest. After "g" the box holds
    // "glucose" with "lucose" selected, then "l" is typed over that, and after "u" just "cose" is
    // selected.
    QTest::keyClicks(shown.name, u"glu"_s);
    EXPECT_EQ(shown.name->text(), u"glucose"_s);
    EXPECT_EQ(shown.name->selectedText(), u"cose"_s);
    // The test stops here if no row is selected, because the next line reads the row's text.
    ASSERT_NE(shown.list->SelectedItem(), nullptr);
    EXPECT_EQ(shown.list->SelectedItem()->Text(), u"Glucose"_s);
    EXPECT_EQ(shown.buttons(), u"N--"_s) << "the name is the selected row's";
    // Backspace takes away only the selected "cose". If it completed again, the user could never
    // shorten a name.
    QTest::keyClick(shown.name, Qt::Key_Backspace);
    EXPECT_EQ(shown.name->text(), u"glu"_s);
    shown.name->clear();
    // The typed small "i" finds "İdrar" although their plain letter cases do not match, and it
    // stays as typed in front of the completed "drar".
    QTest::keyClicks(shown.name, u"i"_s);
    EXPECT_EQ(shown.name->text(), u"idrar"_s);
}

} // namespace
