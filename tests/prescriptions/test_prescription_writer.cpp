// The prescription side of the writer: numbered entries, the question before a drug is
// written twice, the prescription New, and what OK and Cancel hand back.

#include "PrescriptionFixture.h"
#include "core/ProgramVariables.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListItem.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Toolbar.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "prescriptions/frmdemand.h"
#include "prescriptions/frmdrug.h"
#include "prescriptions/frmwizarddrug.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace rxtest;

namespace {

// Three drugs with different amounts and uses. "Aspirin" is also the beginning of "Aspirin Forte",
// which the question about a second entry relies on.
class PrescriptionWriter : public WriterTest {
protected:
    void SetUp() override
    {
        // This override replaces the base fixture's set-up, which would not run at all without the
        // call.
        WriterTest::SetUp();
        addDrug(QStringLiteral("Aspirin"), QStringLiteral("2"), QStringLiteral("1x1"));
        addDrug(QStringLiteral("Aspirin Forte"), QStringLiteral("1"), QStringLiteral("1x2"));
        addDrug(QStringLiteral("Majezik"), QStringLiteral("1"), QStringLiteral("2x1"));
    }

    // The user picks a drug in the list and double-clicks it.
    void add(frmdrug& writer, const QString& drug)
    {
        // DblClick carries no row, so the drug has to be the chosen row before the signal is sent.
        clickListRow(writer.Lstilaç, drug);
        emit writer.Lstilaç->DblClick();
    }
};

TEST_F(PrescriptionWriter, NumbersEntriesAndRestartsAfterNew)
{
    frmdrug& writer = ui::Windows::get<frmdrug>();
    add(writer, QStringLiteral("Aspirin"));
    add(writer, QStringLiteral("Majezik"));
    // The box reports its line breaks as a bare "\n", whereas the text handed back by OK has
    // "\r\n" between entries.
    EXPECT_EQ(writer.txtrecete->toPlainText(),
              QStringLiteral("1 - Aspirin   2\n    S: 1x1\n2 - Majezik   1\n    S: 2x1"));
    // The box holds the number of the last entry written, so the tests also use it to count
    // entries.
    EXPECT_EQ(writer.sırano->text(), QStringLiteral("2"));
    EXPECT_TRUE(writer.tbToolbar1->ButtonEnabled(QStringLiteral("Print")));
    writer.tbToolbar1->Button(QStringLiteral("New"))->trigger();
    EXPECT_TRUE(writer.txtrecete->toPlainText().isEmpty());
    EXPECT_FALSE(writer.tbToolbar1->ButtonEnabled(QStringLiteral("Print")));
    // Majezik was in the prescription that New cleared. It goes in again without a question and
    // takes number 1, so neither the old text nor the old count is carried over.
    add(writer, QStringLiteral("Majezik"));
    EXPECT_TRUE(writer.txtrecete->toPlainText().startsWith(QStringLiteral("1 - Majezik")));
}

TEST_F(PrescriptionWriter, TheAddButtonAddsOnceUntilTheNameChanges)
{
    frmdrug& writer = ui::Windows::get<frmdrug>();
    add(writer, QStringLiteral("Aspirin"));
    // The double-click has already added the drug and left the button disabled, and click() on a
    // disabled button does nothing. The number therefore stays at 1.
    writer.buttasi->click();
    EXPECT_EQ(writer.sırano->text(), QStringLiteral("1"));
    EXPECT_FALSE(writer.buttasi->isEnabled());
}

struct AgainCase {
    const char* name;
    const char* first;
    const char* second;
    int answer;
    bool added;
};

// PrescriptionWriter is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AlreadyInThePrescription : public PrescriptionWriter,
                                 public ::testing::WithParamInterface<AgainCase> {};

TEST_P(AlreadyInThePrescription, IsAskedBeforeTheSecondEntry)
{
    frmdrug& writer = ui::Windows::get<frmdrug>();
    add(writer, QString::fromUtf8(GetParam().first));
    QString asked;
    // The answer has to be in place before the second add, because the question comes up inside
    // that call.
    answerNext(GetParam().answer, &asked);
    add(writer, QString::fromUtf8(GetParam().second));
    // The question names the drug being added, not the entry it was found in: with "Aspirin Forte"
    // written first, it still asks about "Aspirin".
    EXPECT_EQ(asked, QString::fromUtf8(GetParam().second) +
                         QStringLiteral(" önceden reçeteye girildi. İkinci defa girmek istiyor musunuz?"));
    EXPECT_EQ(writer.sırano->text(), GetParam().added ? QStringLiteral("2") : QStringLiteral("1"));
}

// The last case shows that the search goes by contained text: "Aspirin" is found within the entry
// "1 - Aspirin Forte   1" and counts as already written.
INSTANTIATE_TEST_SUITE_P(Drugs, AlreadyInThePrescription,
                         ::testing::Values(AgainCase{"same_drug_yes", "Aspirin", "Aspirin", ui::vbYes, true},
                                           AgainCase{"same_drug_no", "Aspirin", "Aspirin", ui::vbNo, false},
                                           AgainCase{"inside_another_entry", "Aspirin Forte", "Aspirin",
                                                     ui::vbNo, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrescriptionWriter, OkHandsBackOneLinePerEntryAndCancelNothing)
{
    frmdrug& writer = ui::Windows::get<frmdrug>();
    add(writer, QStringLiteral("Aspirin"));
    add(writer, QStringLiteral("Majezik"));
    writer.buttamam->click();
    EXPECT_EQ(donenmetin, QStringLiteral("1 - Aspirin   2  S: 1x1\r\n2 - Majezik   1  S: 2x1"));

    // The result variable outlives the window. Without clearing it, the check after Cancel would
    // see the text that OK left there.
    donenmetin.clear();
    frmdrug& again = ui::Windows::get<frmdrug>();
    EXPECT_TRUE(again.txtrecete->toPlainText().isEmpty()) << "every opening starts afresh";
    add(again, QStringLiteral("Aspirin"));
    again.butiptal->click();
    EXPECT_TRUE(donenmetin.isEmpty());
}

} // namespace

namespace {

// Print hands the prescription to the layout wizard: record 6, the italic "Rp" on a line of its
// own, the entries unchanged, the patient's name; the prescription stays as it was.
TEST_F(PrescriptionWriter, PrintHandsThePrescriptionToTheWizard)
{
    frmdrug& writer = ui::Windows::get<frmdrug>();
    writer.setPatientName(QStringLiteral("Ali Veli*"));
    add(writer, QStringLiteral("Aspirin"));
    QString record, text, name;
    // Both stay unset until the wizard's handler runs. An unset optional equals neither true nor
    // false, so the checks also fail if the wizard never opens.
    std::optional<bool> rpItalic, entryItalic;
    // The handler is registered before Print is triggered, since the modal wizard is answered
    // while trigger() is still running. It copies what it reads into locals, so the checks below
    // do not need the wizard any more.
    ui::testing::answerModal<frmwizarddrug>([&](frmwizarddrug& wizard) {
        record = wizard.WizardNo->text();
        text = wizard.rtfText->Text();
        name = wizard.lblisim->text();
        wizard.rtfText->Select(0, 2);
        rpItalic = wizard.rtfText->SelItalic();
        // Positions 0 and 1 are "Rp". Position 5 lies inside the first entry whether the line
        // break counts as one position or two, so this reads the entry's style and not the
        // heading's.
        wizard.rtfText->Select(5, 3);
        entryItalic = wizard.rtfText->SelItalic();
        wizard.Butİptal->click();
    });
    writer.tbToolbar1->Button(QStringLiteral("Print"))->trigger();
    EXPECT_EQ(record, QStringLiteral("6"));
    EXPECT_EQ(text, QStringLiteral("Rp\r\n1 - Aspirin   2\r\n    S: 1x1"));
    EXPECT_EQ(rpItalic, std::optional<bool>(true));
    EXPECT_EQ(entryItalic, std::optional<bool>(false));
    // The star is still there: the wizard's label gets the name as it was set, without the
    // trimming done for the printed name.
    EXPECT_EQ(name, QStringLiteral("Ali Veli*"));
    EXPECT_EQ(writer.txtrecete->toPlainText(), QStringLiteral("1 - Aspirin   2\n    S: 1x1"));
}

// Built on WriterTest directly, so the drugs of the prescription fixture are not added and the
// test puts in the one catalogue entry it needs.
TEST_F(WriterTest, ATestRequestPrintsOnItsOwnLayoutWithoutAHeading)
{
    addTest(QStringLiteral("Glucose"));
    frmdemand& writer = ui::Windows::get<frmdemand>();
    writer.txttest->setText(QStringLiteral("Glucose"));
    writer.buttasi->click();
    QString record, text;
    ui::testing::answerModal<frmwizarddrug>([&](frmwizarddrug& wizard) {
        record = wizard.WizardNo->text();
        text = wizard.rtfText->Text();
        wizard.Butİptal->click();
    });
    writer.tbToolbar1->Button(QStringLiteral("Print"))->trigger();
    EXPECT_EQ(record, QStringLiteral("7"));
    EXPECT_EQ(text, QStringLiteral("Glucose"));
}

} // namespace
