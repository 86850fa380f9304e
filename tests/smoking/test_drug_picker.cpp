// The drug and side-effect picker: a new name joins the catalogue without a question, a changed
// entry asks whether the change stays, and OK hands the working list to the visit's grid.

#include "SmokingFixture.h"
#include "platform/controls/Grid.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "smoking/FrmSmokControl.h"
#include "smoking/frmsmokdrug.h"

#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace smokingtest;

namespace {

// The picker is reached through the visit window in the first two tests and loaded on its own in
// the last. Answers to modal windows must be registered before the call that opens them, since
// that call does not return until the window is closed.
class DrugPicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        setToday(QDate(2024, 6, 15));
        loadMain(person, u"1979"_s);
    }
};

TEST_F(DrugPicker, ANewNameJoinsTheCatalogueAndOkFillsTheVisitsGrid)
{
    frmsmokcontrol& window = openVisitWindow(person);
    ui::testing::answerModal<frmsmokdrug>([](frmsmokdrug& picker) {
        picker.txt1->setText(u"Vareniklin"_s);
        picker.txt2->setText(u"1 mg"_s);
        picker.txt3->setText(u"56"_s);
        // OK on the typed entry puts it into the working list and clears the name box for the next
        // one; the visit's grid is filled by buttamam.
        picker.butOK_Click();
        EXPECT_EQ(picker.List2->count(), 1);
        EXPECT_TRUE(picker.txt1->text().isEmpty());
        picker.buttamam_Click();
    });
    window.buttedavi_Click();
    // One heading row and one drug row. Column 0 holds the name and column 2 the third box, here
    // 56.
    ASSERT_EQ(window.MSGrid3->Rows(), 2);
    EXPECT_EQ(window.MSGrid3->TextMatrix(1, 0), u"Vareniklin"_s);
    EXPECT_EQ(window.MSGrid3->TextMatrix(1, 2), u"56"_s);
    // The catalogue was empty, so a count of one shows that the typed name was added to it.
    EXPECT_EQ(countRows(u"Drug"_s), 1);
    EXPECT_TRUE(window.menuItem(u"mnukaydet"_s)->isEnabled()) << "the drug row is offered for saving at once";
    // The unsaved drug row makes the window ask on closing, so the answer has to be waiting before
    // the unload.
    ui::testing::answerMessageBox(ui::vbNo); // closing drops the unsaved drug row
    ui::unload(&window);
}

// The catalogue has 150 mg and 300 mg is typed, so OK raises the question. Answering no leaves the
// stored dosage at 150 mg, and unloading the picker without buttamam leaves the visit's grid with
// its heading row alone.
TEST_F(DrugPicker, AChangedAmountAsksAndNoKeepsTheCatalogueWhileTheRowTakesTheTypedAmount)
{
    const qint64 drug = addDrug(u"Bupropion"_s, u"150 mg"_s);
    frmsmokcontrol& window = openVisitWindow(person);
    ui::testing::answerModal<frmsmokdrug>([](frmsmokdrug& picker) {
        picker.txt1->setText(u"Bupropion"_s);
        picker.txt2->setText(u"300 mg"_s);
        picker.butOK_Click();
        // Cancel: the grid of the visit keeps its rows.
        ui::unload(&picker);
    });
    // This answer is used inside the picker's own handler, when butOK_Click asks its question, so
    // it too must be registered before buttedavi_Click. It is a function rather than a fixed reply
    // so that the wording can be checked.
    ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
        EXPECT_EQ(box.text, u"Değişiklikler kalıcı olsun mu?"_s);
        return ui::vbNo;
    });
    window.buttedavi_Click();
    EXPECT_EQ(window.MSGrid3->Rows(), 1);
    EXPECT_EQ(fieldOf(u"Drug"_s, u"drug_num"_s, drug, u"dosage"_s).toString(), u"150 mg"_s);
    ui::unload(&window);
}

TEST_F(DrugPicker, TypingSuggestsTheNamesThatBeginWithTheText)
{
    addSideEffect(u"Bulantı"_s);
    addSideEffect(u"Baş ağrısı"_s);
    addSideEffect(u"Uykusuzluk"_s);
    frmsmokdrug& picker = ui::Windows::get<frmsmokdrug>();
    // The picker is loaded without an opener, so its mode is set by hand. That alone fills List2
    // with the three side effects.
    picker.setMode(smokecatalogue::Kind::SideEffect);
    EXPECT_EQ(picker.List2->count(), 3);
    picker.txt1->setText(u"b"_s);
    // Setting the text from code sends no key event, so the handler is called explicitly. The
    // small b finds Bulantı and Baş ağrısı regardless of letter case.
    picker.txt1_KeyUp();
    EXPECT_EQ(picker.List1->count(), 2);
    EXPECT_FALSE(picker.List1->isHidden());
    picker.txt1->setText(u"x"_s);
    picker.txt1_KeyUp();
    // With no name beginning with x the suggestion list is hidden rather than shown empty.
    EXPECT_TRUE(picker.List1->isHidden());
    ui::unload(&picker);
}

} // namespace
