// Change tracking: after each edit or command, which of Save, New, Preview and Print the
// window offers, and which question it asks before unsaved entries would be given up.

#include "ExamFixture.h"
#include "exam/FrmExam.h"
#include "lang/dilmetni.h"
#include "platform/controls/Toolbar.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/TestToday.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace examtest;

namespace {

const QString commandPerson = QStringLiteral("Deniz Su");
using testclock::today;

// NewExamination and StoredVisit both start with one visit in storage. They differ in whether its
// row is picked in the list, while NoVisits starts with none stored.
enum class Shown { NewExamination, StoredVisit, NoVisits };

struct CommandCase {
    // Becomes the last part of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    Shown shown;
    std::function<void(FrmExam&)> act;
    bool save;
    bool newOne; // New, and with it Preview and Print
    // The question the act makes the window ask, and the answer given.
    std::optional<QString> question = std::nullopt;
    // Read only when a question is set; rows without one leave the message box handler alone.
    int answer = ui::vbNo;
    // How many examinations the person has stored afterwards.
    std::size_t stored = 1;
};

// GoogleTest finds this overload when it prints a parameter, so a failure shows the row's name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const CommandCase& c)
{
    return out << c.name;
}

// typeInto is given the whole new content, so the old text is put in front: "cough" plus "s" is
// entered as "coughs".
void appendTo(QPlainTextEdit* box, const QString& text)
{
    typeInto(box, box->toPlainText() + text);
}

bool on(FrmExam& exam, const char* item)
{
    // The item names are UTF-8 because one of them, mnuyazdır, holds a letter outside ASCII.
    return exam.menuItem(QString::fromUtf8(item))->isEnabled();
}

class ChangeTracking : public ::testing::TestWithParam<CommandCase> {};

// Each row runs the same way: store and show a visit as the row demands, prepare the answer, act,
// then compare menu, toolbar and storage with the row.
TEST_P(ChangeTracking, CommandsFollowTheChanges)
{
    const CommandCase& c = GetParam();
    // Set before the window opens, because the blank-window rows depend on whether its date equals
    // this day.
    setToday(today);
    loadMain(commandPerson, QStringLiteral("1970"));
    if (c.shown != Shown::NoVisits) {
        // Rows below rely on these values: "cough" is the text that counts as unchanged, and the
        // date reappears as 03.03.2024 in the delete question.
        const qint64 visit = addExamination(commandPerson, QDate(2024, 3, 3), 20,
                                            {{"Complain", dao::Value(QStringLiteral("cough"))},
                                             {"Past Illness", dao::Value(QStringLiteral("asthma"))}});
        FrmExam& exam = openExam(commandPerson);
        if (c.shown == Shown::StoredVisit)
            exam.Lstmuayeneler->setCurrentRow(0);
        // Record number 0 means no stored visit is shown. A wrong starting state ends the test
        // here, before the act could give misleading results.
        ASSERT_EQ(exam.recordNumber(), c.shown == Shown::StoredVisit ? visit : 0);
    } else {
        openExam(commandPerson);
    }
    // StoredVisit rows need the visit picked above to be still shown after this second call.
    FrmExam& exam = openExam(commandPerson);
    if (c.question) {
        const QString question = *c.question;
        const int answer = c.answer;
        // Installed before the act, since the box comes up while the act is running. The lambda
        // holds its own copies of the text and the answer.
        ui::testing::answerMessageBox([question, answer](const ui::MessageBoxRequest& box) {
            EXPECT_EQ(box.text, question);
            return answer;
        });
    }

    c.act(exam);

    EXPECT_EQ(on(exam, "mnukaydet"), c.save);
    EXPECT_EQ(on(exam, "mnuyeni"), c.newOne);
    EXPECT_EQ(on(exam, "mnuonizleme"), c.newOne);
    EXPECT_EQ(on(exam, "mnuyazdır"), c.newOne);
    EXPECT_EQ(exam.tbToolBar->ButtonEnabled(QStringLiteral("Save")), c.save);
    EXPECT_EQ(exam.tbToolBar->ButtonEnabled(QStringLiteral("New")), c.newOne);
    EXPECT_EQ(storedNumbers(commandPerson).size(), c.stored);
}

const auto nothing = [](FrmExam&) {};
// Asked when the typed entries belong to an examination not stored yet; the next text is for
// changes to a stored visit.
const QString saveNew = QStringLiteral("Kayıt yapılsın mı?");
const QString saveChanges = QStringLiteral("Değişiklikler kaydedilsin mi?");

// Rows are filled by position, so one that expects another stored count than 1 must also spell out
// the question and answer before it, as in std::nullopt, ui::vbNo, 0.
INSTANTIATE_TEST_SUITE_P(
    Examination, ChangeTracking,
    ::testing::Values(
        CommandCase{"AStoredVisitLoaded", Shown::StoredVisit, nothing, false, true},
        CommandCase{"ACharacterTypedIntoTheComplaint", Shown::StoredVisit,
                    [](FrmExam& e) { appendTo(e.txtşikayet, QStringLiteral("s")); }, true, true},
        CommandCase{"TheCharacterTakenOutAgain", Shown::StoredVisit,
                    [](FrmExam& e) {
                        appendTo(e.txtşikayet, QStringLiteral("s"));
                        // Back to the loaded text, so Save goes off again: what counts is the
                        // difference from the stored value, not that typing took place.
                        typeInto(e.txtşikayet, QStringLiteral("cough"));
                    },
                    false, true},
        CommandCase{"OnlyTheLetterCaseChanged", Shown::StoredVisit,
                    [](FrmExam& e) { typeInto(e.txtşikayet, QStringLiteral("Cough")); }, true, true},
        CommandCase{"LettersMovedAcrossTwoNeighbouringValues", Shown::StoredVisit,
                    [](FrmExam& e) {
                        // The two boxes read one after the other still give "cough", and the row
                        // expects Save to stay off.
                        typeInto(e.txtşikayet, QStringLiteral("cou"));
                        typeInto(e.Txthikaye, QStringLiteral("gh"));
                    },
                    false, true},
        CommandCase{"TheFilmPathAlone", Shown::StoredVisit,
                    [](FrmExam& e) { typeInto(e.txtmov, QStringLiteral("/films/a.avi")); }, true, true},
        CommandCase{"ATextHandedBackIntoTheTherapy", Shown::StoredVisit,
                    [](FrmExam& e) { appendTo(e.txttedavi, QStringLiteral("aspirin")); }, true, true},
        CommandCase{"AValueThatIsNoMainTextOnANewExamination", Shown::NewExamination,
                    [](FrmExam& e) {
                        // A pulse and a tick box are enough to turn Save on, with no main text
                        // entered.
                        typeInto(e.txtnabız, QStringLiteral("72"));
                        e.ChkHT->setChecked(true);
                    },
                    true, true},
        CommandCase{"AMainTextOnANewExamination", Shown::NewExamination,
                    [](FrmExam& e) { typeInto(e.txtteşhis, QStringLiteral("flu")); }, true, true},
        CommandCase{"ABlankWindowDatedToday", Shown::NoVisits, nothing, false, false, std::nullopt, ui::vbNo,
                    0},
        CommandCase{"ABlankWindowDatedAnotherDay", Shown::NoVisits,
                    [](FrmExam& e) { e.txttarih->setDate(today.addDays(-1)); }, true, true, std::nullopt,
                    ui::vbNo, 0},
        CommandCase{"ARiskBoxTickedOnABlankWindow", Shown::NoVisits,
                    [](FrmExam& e) { e.Chkstres->setChecked(true); }, true, true, std::nullopt, ui::vbNo, 0},
        CommandCase{"SaveOnAChangedVisit", Shown::StoredVisit,
                    [](FrmExam& e) {
                        appendTo(e.txtşikayet, QStringLiteral("s"));
                        // After saving, the visit stays on show with nothing left to save, so Save
                        // is off while New stays on.
                        e.menuItem(QStringLiteral("mnukaydet"))->trigger();
                    },
                    false, true},
        CommandCase{"NewOnAnUnchangedVisitAsksNothing", Shown::StoredVisit,
                    [](FrmExam& e) { e.menuItem(QStringLiteral("mnuyeni"))->trigger(); }, false, false},
        CommandCase{"NewOnAChangedNewExaminationAnsweredNo", Shown::NewExamination,
                    [](FrmExam& e) {
                        // Answering No leaves the stored count at 1, the visit from the setup, and
                        // the window blank.
                        typeInto(e.txtşikayet, QStringLiteral("dropped"));
                        e.menuItem(QStringLiteral("mnuyeni"))->trigger();
                    },
                    false, false, saveNew, ui::vbNo},
        CommandCase{"NewOnAChangedVisitAnsweredYes", Shown::StoredVisit,
                    [](FrmExam& e) {
                        // Yes saves into the visit already stored, so the count stays 1 before the
                        // window turns blank.
                        appendTo(e.txtşikayet, QStringLiteral(" again"));
                        e.menuItem(QStringLiteral("mnuyeni"))->trigger();
                    },
                    false, false, saveChanges, ui::vbYes},
        CommandCase{"PickingAVisitWhileANewExaminationIsTypedAnsweredYes", Shown::NewExamination,
                    [](FrmExam& e) {
                        // Yes stores the typed examination as a second one, and the picked visit
                        // is then shown, which is why New stays on.
                        typeInto(e.txtşikayet, QStringLiteral("kept"));
                        e.Lstmuayeneler->setCurrentRow(0);
                    },
                    false, true, saveNew, ui::vbYes, 2},
        CommandCase{"DeleteAnsweredYes", Shown::StoredVisit,
                    [](FrmExam& e) { e.menuItem(QStringLiteral("mnusil"))->trigger(); }, false, false,
                    QStringLiteral("Kaydı silmek istiyor musunuz?.\r\nSilinecek Kayıt : 03.03.2024"),
                    ui::vbYes, 0}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// Complements the table row with the same answer by looking at the field itself, for a person with
// nothing stored.
TEST(ChangeTracking, NewOnAChangedNewExaminationAnsweredNoClearsTheFields)
{
    setToday(today);
    loadMain(commandPerson, QStringLiteral("1970"));
    FrmExam& exam = openExam(commandPerson);
    typeInto(exam.txtşikayet, QStringLiteral("dropped"));
    // Gives a fixed answer without comparing the question's text; it must be in place before
    // newCommand asks.
    ui::testing::answerMessageBox(ui::vbNo);
    exam.newCommand();
    EXPECT_TRUE(exam.txtşikayet->toPlainText().isEmpty());
    EXPECT_TRUE(storedNumbers(commandPerson).empty());
}

// The follow-up box alone is something to save like every other box.
TEST(ChangeTracking, TheFollowUpAloneIsSaved)
{
    setToday(today);
    loadMain(commandPerson, QStringLiteral("1970"));
    FrmExam& exam = openExam(commandPerson);
    typeInto(exam.txtkontrol, QStringLiteral("in a week"));
    // Save has to be offered before it is run, so a failure shows whether change detection or the
    // saving itself broke.
    ASSERT_TRUE(exam.commandEnabled(QStringLiteral("mnukaydet")));
    ASSERT_TRUE(exam.saveCommand());
    EXPECT_EQ(storedNumbers(commandPerson).size(), 1u);
}

} // namespace
