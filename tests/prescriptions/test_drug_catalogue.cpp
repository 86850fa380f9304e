// The drug catalogue of the prescription writer: find-as-you-type, loading, and New, Save,
// rename and Delete with their questions. No typed edit is lost or overwritten in silence.

#include "PrescriptionFixture.h"
#include "platform/controls/ListItem.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "prescriptions/CatalogueEditor.h"
#include "prescriptions/frmdrug.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;

using namespace rxtest;

namespace {

// Tests add their drugs before calling this, so that the list already holds them when the window
// opens.
frmdrug& openWriter()
{
    return ui::Windows::get<frmdrug>();
}

bool buttonOn(const frmdrug& writer, const char* key)
{
    return writer.tbToolBar->ButtonEnabled(QString::fromLatin1(key));
}

void clickRow(frmdrug& writer, const QString& name)
{
    clickListRow(writer.Lstilaç, name);
}

// One way through the catalogue: what the user does, what they answer, and what the
// catalogue holds afterwards.
struct CatalogueCase {
    // It becomes the last part of the test's name, so it must differ from case to case and consist
    // of letters, digits and underscores.
    const char* name;
    // The user's steps on a catalogue holding Aspirin (2, 1x1) and Majezik (1, 2x1).
    std::function<void(frmdrug&)> act;
    // The names are compared as a whole list, in key order, so a drug too many fails as surely as
    // a missing one.
    QStringList names;
    // Aspirin's stored quantity afterwards, or "" when gone.
    const char* aspirinQuantity;
    // Question texts seen, in order (each starts with this text).
    QStringList questions;
};

class CatalogueCases : public WriterTest, public ::testing::WithParamInterface<CatalogueCase> {};

// Shared by all cases, because the steps are plain lambdas that cannot reach a fixture's members.
// Each case has to clear it first.
QStringList seen;

// Each call provides for one message box. A step that leads to two boxes calls it twice, in the
// order in which they come up.
void answer(int button)
{
    ui::testing::answerMessageBox([button](const ui::MessageBoxRequest& request) {
        seen << request.text;
        return button;
    });
}

// Runs one case: two known drugs, the window opened on them, the user's steps, then the catalogue
// and the questions compared with the case. The stored fields are read from the table and not from
// the window, so a change that was shown but never saved is found.
TEST_P(CatalogueCases, LeaveTheCatalogueAsTheUserChose)
{
    seen.clear();
    addDrug(QStringLiteral("Aspirin"), QStringLiteral("2"), QStringLiteral("1x1"));
    addDrug(QStringLiteral("Majezik"), QStringLiteral("1"), QStringLiteral("2x1"));
    frmdrug& writer = openWriter();
    GetParam().act(writer);
    EXPECT_EQ(drugNames(), GetParam().names);
    const auto aspirin = storedDrug(QStringLiteral("Aspirin"));
    // A missing Aspirin counts as an empty quantity, which equals the "" of the case. The list of
    // names above tells a deleted drug from one stored without a quantity.
    EXPECT_EQ(aspirin ? aspirin->quantity : QString(), QString::fromUtf8(GetParam().aspirinQuantity));
    // The lengths have to agree before the loop, which would otherwise read past the expected
    // questions. On a mismatch all the texts seen are printed.
    ASSERT_EQ(seen.size(), GetParam().questions.size()) << seen.join(QLatin1Char('|')).toStdString();
    for (int index = 0; index < seen.size(); ++index)
        EXPECT_TRUE(seen[index].startsWith(GetParam().questions[index])) << seen[index].toStdString();
}

// Lives at namespace scope so that the steps, which capture nothing, can use it.
const QString aspirin = QStringLiteral("Aspirin");

// Each case gives its name, the steps, the names left, Aspirin's quantity and the questions in
// order. An empty last list means that no question may come up. Most questions appear with both
// answers, since No has to be kept as carefully as Yes.
INSTANTIATE_TEST_SUITE_P(
    Steps, CatalogueCases,
    ::testing::Values(CatalogueCase{"new_drug_saved",
                                    [](frmdrug& w) {
                                        // Typed key by key, so the completion is at work; no
                                        // listed drug starts with P, and the name stays as typed.
                                        // The name is free, so Save asks nothing.
                                        typeInto(w.txtilaç, QStringLiteral("Parol"));
                                        typeInto(w.txtadet, QStringLiteral("3"));
                                        w.tbToolBar->Button(QStringLiteral("Save"))->trigger();
                                    },
                                    {u"Aspirin"_s, u"Majezik"_s, u"Parol"_s},
                                    "2",
                                    {}},
                      CatalogueCase{"new_drug_under_a_taken_name_replaces_after_yes",
                                    [](frmdrug& w) {
                                        // The name is set in one go because typing it would select
                                        // Aspirin's row. With no row chosen, this is a new drug
                                        // whose name happens to be taken.
                                        w.txtilaç->setText(QStringLiteral("aspirin"));
                                        w.txtadet->setText(QStringLiteral("9"));
                                        answer(ui::vbYes);
                                        // After Yes the row carries the new spelling "aspirin" and
                                        // the quantity 9. The check still finds it when it seeks
                                        // "Aspirin", so the key ignores upper and lower case.
                                        w.catalogue->Kaydet();
                                    },
                                    {u"aspirin"_s, u"Majezik"_s},
                                    "9",
                                    {u"aspirin isimli kayıt zaten var"_s}},
                      CatalogueCase{"new_drug_under_a_taken_name_kept_after_no",
                                    [](frmdrug& w) {
                                        w.txtilaç->setText(QStringLiteral("Aspirin"));
                                        w.txtadet->setText(QStringLiteral("9"));
                                        // No must leave the stored drug alone: the quantity stays
                                        // 2 and the typed 9 does not reach the table.
                                        answer(ui::vbNo);
                                        w.catalogue->Kaydet();
                                    },
                                    {u"Aspirin"_s, u"Majezik"_s},
                                    "2",
                                    {u"Aspirin isimli kayıt zaten var"_s}},
                      CatalogueCase{"rename_yes_moves_the_row",
                                    [](frmdrug& w) {
                                        // The click loads Aspirin first, and that makes the next
                                        // change of the name a rename. Without it the same text
                                        // would be a new drug.
                                        clickRow(w, aspirin);
                                        w.txtilaç->setText(QStringLiteral("Aspirin Forte"));
                                        // After Yes the old name is gone and the new one stands in
                                        // its place, so the catalogue still has two drugs and not
                                        // three.
                                        answer(ui::vbYes);
                                        w.tbToolBar->Button(QStringLiteral("Save"))->trigger();
                                    },
                                    {u"Aspirin Forte"_s, u"Majezik"_s},
                                    "",
                                    {u"Aspirin, Aspirin Forte olarak"_s}},
                      CatalogueCase{"rename_no_saves_the_other_boxes_under_the_old_name",
                                    [](frmdrug& w) {
                                        clickRow(w, aspirin);
                                        w.txtilaç->setText(QStringLiteral("Aspirin Forte"));
                                        w.txtadet->setText(QStringLiteral("5"));
                                        // No refuses the new name but not the save: the quantity 5
                                        // is stored under Aspirin, so the other edit is not lost.
                                        answer(ui::vbNo);
                                        w.tbToolBar->Button(QStringLiteral("Save"))->trigger();
                                    },
                                    {u"Aspirin"_s, u"Majezik"_s},
                                    "5",
                                    {u"Aspirin, Aspirin Forte olarak"_s}},
                      CatalogueCase{"rename_onto_another_drug_is_refused_and_reported",
                                    [](frmdrug& w) {
                                        clickRow(w, aspirin);
                                        w.txtilaç->setText(QStringLiteral("Majezik"));
                                        // Two boxes follow one another: Yes to the rename
                                        // question, then OK to the report that the save failed
                                        // because Majezik exists.
                                        answer(ui::vbYes);
                                        answer(ui::vbOK);
                                        w.catalogue->Kaydet();
                                        // Checked inside the steps because it concerns the window,
                                        // which the common checks do not look at. The user can
                                        // correct the name without typing it again.
                                        EXPECT_EQ(w.txtilaç->text(), QStringLiteral("Majezik"))
                                            << "the typed entry stays";
                                    },
                                    {u"Aspirin"_s, u"Majezik"_s},
                                    "2",
                                    {u"Aspirin, Majezik olarak"_s, u"Kayıt yapılamadı"_s}},
                      CatalogueCase{"delete_asks_and_yes_deletes",
                                    [](frmdrug& w) {
                                        clickRow(w, aspirin);
                                        answer(ui::vbYes);
                                        w.tbToolBar->Button(QStringLiteral("Delete"))->trigger();
                                        // After the deletion the boxes are cleared, so the deleted
                                        // drug cannot be saved back by accident.
                                        EXPECT_TRUE(w.txtilaç->text().isEmpty());
                                    },
                                    {u"Majezik"_s},
                                    "",
                                    {u"Kaydı silmek istiyor musunuz?.\r\nSilinecek Kayıt : Aspirin"_s}},
                      CatalogueCase{"delete_answered_no_keeps_the_drug",
                                    [](frmdrug& w) {
                                        clickRow(w, aspirin);
                                        answer(ui::vbNo);
                                        w.tbToolBar->Button(QStringLiteral("Delete"))->trigger();
                                        // After No the drug stays loaded as well as stored.
                                        EXPECT_EQ(w.txtilaç->text(), QStringLiteral("Aspirin"));
                                    },
                                    {u"Aspirin"_s, u"Majezik"_s},
                                    "2",
                                    {u"Kaydı silmek istiyor musunuz?.\r\nSilinecek Kayıt : Aspirin"_s}},
                      CatalogueCase{"click_on_another_row_asks_to_save_edits",
                                    [](frmdrug& w) {
                                        clickRow(w, aspirin);
                                        // The changed quantity is still unsaved when the other row
                                        // is clicked, and that click is what brings up the
                                        // question.
                                        w.txtadet->setText(QStringLiteral("4"));
                                        answer(ui::vbYes);
                                        clickRow(w, QStringLiteral("Majezik"));
                                        // Both halves count: 4 is stored for Aspirin, and the box
                                        // then shows Majezik's own 1. Loading before saving would
                                        // have lost the 4.
                                        EXPECT_EQ(w.txtadet->text(), QStringLiteral("1"));
                                    },
                                    {u"Aspirin"_s, u"Majezik"_s},
                                    "4",
                                    {u"Değişiklikler"_s}},
                      CatalogueCase{"arrow_key_in_the_list_asks_like_a_click",
                                    [](frmdrug& w) {
                                        clickRow(w, aspirin);
                                        w.txtadet->setText(QStringLiteral("7"));
                                        answer(ui::vbYes);
                                        // Rows count from 1, so this is Majezik. The selection
                                        // alone stands for the list's own movement; the key press
                                        // after it makes the window take up the new row. Down
                                        // cannot go further in a list of two.
                                        w.Lstilaç->setSelectedItem(w.Lstilaç->ListItems(2));
                                        pressKey(w.Lstilaç, Qt::Key_Down);
                                    },
                                    {u"Aspirin"_s, u"Majezik"_s},
                                    "7",
                                    {u"Değişiklikler"_s}},
                      CatalogueCase{"arrow_key_answered_no_drops_the_edits_knowingly",
                                    [](frmdrug& w) {
                                        clickRow(w, aspirin);
                                        w.txtadet->setText(QStringLiteral("7"));
                                        // After No the 7 is dropped and 2 stays stored, but the
                                        // move itself goes on and Majezik is loaded.
                                        answer(ui::vbNo);
                                        w.Lstilaç->setSelectedItem(w.Lstilaç->ListItems(2));
                                        pressKey(w.Lstilaç, Qt::Key_Down);
                                        EXPECT_EQ(w.txtilaç->text(), QStringLiteral("Majezik"));
                                    },
                                    {u"Aspirin"_s, u"Majezik"_s},
                                    "2",
                                    {u"Değişiklikler"_s}},
                      CatalogueCase{"new_with_pending_edits_of_a_new_drug_asks_to_save",
                                    [](frmdrug& w) {
                                        // A name alone is enough to count as a pending new drug.
                                        // The question differs from the one for changes to a
                                        // loaded drug.
                                        typeInto(w.txtilaç, QStringLiteral("Zinco"));
                                        answer(ui::vbYes);
                                        w.tbToolBar->Button(QStringLiteral("New"))->trigger();
                                        // Yes stores the drug first and New then empties the
                                        // boxes; the other order would store nothing.
                                        EXPECT_TRUE(w.txtilaç->text().isEmpty());
                                    },
                                    {u"Aspirin"_s, u"Majezik"_s, u"Zinco"_s},
                                    "2",
                                    {u"Kayıt yapılsın mı?"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

using DrugCatalogue = WriterTest;

// Two drugs start with the typed letters, and the first row in key order wins.
TEST_F(DrugCatalogue, TypingCompletesFromTheFirstMatchingRowAndSelectsIt)
{
    addDrug(QStringLiteral("Aspirin"));
    addDrug(QStringLiteral("Aspirin Forte"));
    frmdrug& writer = openWriter();
    typeInto(writer.txtilaç, QStringLiteral("asp"));
    // The typed letters keep their case and just the rest comes from the row: "asp" plus "irin"
    // gives "aspirin", not "Aspirin".
    EXPECT_EQ(writer.txtilaç->text(), QStringLiteral("aspirin"));
    // The added part is selected, so the next letter typed replaces it and the user can go on to
    // another name.
    EXPECT_EQ(writer.txtilaç->selectedText(), QStringLiteral("irin"));
    ASSERT_NE(writer.Lstilaç->SelectedItem(), nullptr);
    EXPECT_EQ(writer.Lstilaç->SelectedItem()->Text(), QStringLiteral("Aspirin"));
    EXPECT_FALSE(buttonOn(writer, "Save")) << "the name is the selected row's";
    EXPECT_TRUE(writer.buttasi->isEnabled());
    // Backspace never completes.
    pressKey(writer.txtilaç, Qt::Key_Backspace);
    // Backspace removes the selected "irin" and leaves "asp". If it completed again, the same
    // ending would come straight back and could never be deleted.
    EXPECT_EQ(writer.txtilaç->text(), QStringLiteral("asp"));
}

TEST_F(DrugCatalogue, LeavingTheNameBoxLoadsAKnownDrugInItsStoredLetters)
{
    addDrug(QStringLiteral("Aspirin"), QStringLiteral("2"), QStringLiteral("1x1"),
            QStringLiteral("  notes  "));
    frmdrug& writer = openWriter();
    // Set in one go, so no completion has run and no row has been chosen. It is leaving the box
    // that finds the drug, whatever the case of the letters.
    writer.txtilaç->setText(QStringLiteral("ASPIRIN"));
    leave(writer.txtilaç);
    EXPECT_EQ(writer.txtilaç->text(), QStringLiteral("Aspirin"));
    EXPECT_EQ(writer.txtadet->text(), QStringLiteral("2"));
    EXPECT_EQ(writer.txtkullanım->text(), QStringLiteral("1x1"));
    // The spaces around the stored description are cut off on loading.
    EXPECT_EQ(writer.txtaçıklama->toPlainText(), QStringLiteral("notes"));
    EXPECT_TRUE(buttonOn(writer, "Delete"));
    // Loading replaces the typed capitals with the stored name, and this must not count as a
    // change by the user.
    EXPECT_FALSE(buttonOn(writer, "Save"));
    // An unknown name changes nothing.
    writer.txtilaç->setText(QStringLiteral("Unknown"));
    // The name is not in the catalogue, so nothing is loaded and the quantity 2 of the drug before
    // it stays in its box.
    leave(writer.txtilaç);
    EXPECT_EQ(writer.txtadet->text(), QStringLiteral("2"));
}

TEST_F(DrugCatalogue, AnEmptyCatalogueTakesItsFirstDrug)
{
    frmdrug& writer = openWriter();
    EXPECT_EQ(writer.Lstilaç->ItemCount(), 0);
    // The column header has to be there even without a row.
    EXPECT_EQ(writer.Lstilaç->ColumnHeaderCount(), 1);
    typeInto(writer.txtilaç, QStringLiteral("Parol"));
    typeInto(writer.txtkullanım, QStringLiteral("3x1"));
    EXPECT_TRUE(buttonOn(writer, "Save"));
    writer.tbToolBar->Button(QStringLiteral("Save"))->trigger();
    EXPECT_EQ(drugNames(), QStringList{QStringLiteral("Parol")});
    EXPECT_EQ(writer.Lstilaç->ItemCount(), 1);
    // This box holds the name under which the loaded drug is stored. After the first save it has
    // to be filled, so that a later change of the name is taken as a rename of Parol.
    EXPECT_EQ(writer.txteskiilaç->text(), QStringLiteral("Parol"));
}

} // namespace

namespace {

// Reads the rows as the list shows them, from 1 up to and including the count, so a test can
// compare the order on screen with the catalogue's.
QStringList listed(frmdrug& writer)
{
    QStringList names;
    for (int row = 1; row <= writer.Lstilaç->ItemCount(); ++row)
        names << writer.Lstilaç->ListItems(row)->Text();
    return names;
}

TEST_F(DrugCatalogue, EachHeaderClickReversesTheOrder)
{
    // Added out of order, so the sorted list checked below cannot be just the order of entry.
    for (const char* name : {"Majezik", "Aspirin", "Parol"})
        addDrug(QString::fromUtf8(name));
    frmdrug& writer = openWriter();
    EXPECT_EQ(listed(writer), (QStringList{u"Aspirin"_s, u"Majezik"_s, u"Parol"_s})) << "the catalogue's key order";
    emit writer.Lstilaç->ColumnClick(0);
    // The test leaves open which direction the first click gives. It asks that the second click
    // gives exactly the reverse.
    const QStringList first = listed(writer);
    emit writer.Lstilaç->ColumnClick(0);
    QStringList second = listed(writer);
    // Turning the second list round has to give the first one again: if the first were Parol,
    // Majezik, Aspirin, the second would have to be Aspirin, Majezik, Parol.
    std::reverse(second.begin(), second.end());
    EXPECT_EQ(first, second);
}

} // namespace

namespace {

// A question box taking the focus from the name box while a renamed drug is saved does not
// load the drug of the new name over the boxes.
TEST_F(DrugCatalogue, AQuestionTakingTheFocusIsNoLeavingOfTheNameBox)
{
    addDrug(QStringLiteral("Aspirin"), QStringLiteral("2"));
    // The quantities differ, so the box tells which of the two drugs is loaded: 2 for Aspirin, 1
    // for Majezik.
    addDrug(QStringLiteral("Majezik"), QStringLiteral("1"));
    frmdrug& writer = openWriter();
    clickRow(writer, QStringLiteral("Aspirin"));
    writer.txtilaç->setText(QStringLiteral("Majezik"));
    // This is the reason Qt gives when another window takes the focus, as a message box does. The
    // helper leave sends the Tab reason instead, and that one does load the drug.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(writer.txtilaç, &away);
    // Aspirin is still the drug being renamed. Had the focus loss loaded Majezik, this box would
    // name Majezik, the quantity would be 1, and the rename would have turned into an edit of the
    // wrong drug.
    EXPECT_EQ(writer.txteskiilaç->text(), QStringLiteral("Aspirin"));
    EXPECT_EQ(writer.txtadet->text(), QStringLiteral("2"));
}

} // namespace
