// The examination date: what the date box refuses and what it leads to, and the order of the
// visit list, which follows the dates as dates.

#include "ExamFixture.h"
#include "exam/FrmExam.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "support/TestToday.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace examtest;

namespace {

const QString datesPerson = QStringLiteral("Cem Arı");
using testclock::today;
const QDate generalVisit(2024, 2, 1);
const QDate cardiologyVisit(2024, 4, 1);

struct DateCase {
    const char* name;
    QString birth;
    QDate typed;
    bool refused;
    // After leaving the box: the record number shown ("" for the new examination) is that of
    // the general-medicine visit when true.
    bool showsTheDaysVisit;
};

std::ostream& operator<<(std::ostream& out, const DateCase& c)
{
    return out << c.name;
}

class DateRules : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateRules, TheDateBoxRefusesOrTakesTheDate)
{
    const DateCase& c = GetParam();
    setToday(today);
    loadMain(datesPerson, c.birth);
    const qint64 general = addExamination(datesPerson, generalVisit, 20);
    addExamination(datesPerson, cardiologyVisit, 10, {}, QStringLiteral("Cardiology"));
    FrmExam& exam = openExam(datesPerson);
    ASSERT_TRUE(exam.txtnumara->text().isEmpty());
    typeInto(exam.txtşikayet, QStringLiteral("typed first"));

    // The user enters the date box, changes the date and leaves.
    enter(exam.txttarih);
    if (c.refused)
        ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
            EXPECT_EQ(box.text, QStringLiteral("Hatalı tarih bilgisi girildi. Lütfen yeniden deneyiniz."));
            EXPECT_EQ(box.style & 0x70, ui::vbInformation);
            return ui::vbOK;
        });
    exam.txttarih->setDate(c.typed);
    if (c.showsTheDaysVisit)
        ui::testing::answerMessageBox(ui::vbNo); // the typed new examination is given up
    leave(exam.txttarih);

    EXPECT_EQ(exam.txttarih->date(), c.refused ? today : c.typed);
    EXPECT_EQ(exam.txtnumara->text(), c.showsTheDaysVisit ? QString::number(general) : QString());
    EXPECT_EQ(exam.txtşikayet->toPlainText(),
              c.showsTheDaysVisit ? QString() : QStringLiteral("typed first"));
}

INSTANTIATE_TEST_SUITE_P(
    Examination, DateRules,
    ::testing::Values(
        DateCase{"TodayTaken", QStringLiteral("10.05.1980"), today, false, false},
        DateCase{"AnEarlierDayTaken", QStringLiteral("10.05.1980"), QDate(2023, 1, 9), false, false},
        DateCase{"TheBirthdayTaken", QStringLiteral("10.05.1980"), QDate(1980, 5, 10), false, false},
        DateCase{"BeforeTheBirthDate", QStringLiteral("10.05.1980"), QDate(1980, 5, 9), true, false},
        DateCase{"BeforeTheBirthYear", QStringLiteral("1980"), QDate(1979, 12, 31), true, false},
        DateCase{"InTheBirthYear", QStringLiteral("1980"), QDate(1980, 1, 1), false, false},
        DateCase{"Tomorrow", QStringLiteral("10.05.1980"), today.addDays(1), true, false},
        DateCase{"SameDayOtherSpeciality", QStringLiteral("10.05.1980"), cardiologyVisit, false, false},
        DateCase{"SameDaySameSpeciality", QStringLiteral("10.05.1980"), generalVisit, false, true}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

// A message box takes the focus from the date box while it shows, and gives it back.
void boxTakesTheFocus(QWidget* box)
{
    QFocusEvent lost(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box, &lost);
}

// A refused date is told once: the refusal taking the focus from the date box is no leave of
// the box, whose check would tell it a second time.
TEST(ExaminationDates, ARefusedDateIsToldOnce)
{
    setToday(today);
    loadMain(datesPerson, QStringLiteral("10.05.1980"));
    FrmExam& exam = openExam(datesPerson);
    enter(exam.txttarih);
    int told = 0;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest&) {
        ++told;
        boxTakesTheFocus(exam.txttarih);
        return ui::vbOK;
    });
    exam.txttarih->setDate(today.addDays(1));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(exam.txttarih->date(), today);
}

// A save refused because the day has the person's examination already is told once, and
// nothing else follows: no save question, no second refusal, the typed examination kept.
TEST(ExaminationDates, ASameDaySaveRefusalIsToldOnce)
{
    setToday(today);
    loadMain(datesPerson, QStringLiteral("10.05.1980"));
    addExamination(datesPerson, generalVisit, 20);
    FrmExam& exam = openExam(datesPerson);
    typeInto(exam.txtşikayet, QStringLiteral("typed on the same day"));
    enter(exam.txttarih);
    exam.txttarih->setDate(generalVisit);
    QStringList told;
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        told << box.text;
        boxTakesTheFocus(exam.txttarih);
        return ui::vbOK;
    });
    EXPECT_FALSE(exam.saveCommand());
    EXPECT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_EQ(storedNumbers(datesPerson).size(), 1u);
    EXPECT_EQ(exam.txtşikayet->toPlainText(), QStringLiteral("typed on the same day"));
}

// An examination on a day that has one in another speciality is stored beside it.
TEST(ExaminationDates, SavingOnTheDayOfAnotherSpecialitysVisitStoresASecondRow)
{
    setToday(today);
    loadMain(datesPerson, QStringLiteral("10.05.1980"));
    addExamination(datesPerson, cardiologyVisit, 10, {}, QStringLiteral("Cardiology"));
    FrmExam& exam = openExam(datesPerson);
    typeInto(exam.txtşikayet, QStringLiteral("general"));
    exam.txttarih->setDate(cardiologyVisit);
    exam.saveCommand();
    EXPECT_EQ(storedNumbers(datesPerson).size(), 2u);
    EXPECT_EQ(listedDates(exam), QStringList{QStringLiteral("01.04.2024")});
}

// Dates of the 1920s have day numbers of four digits, which a text order would put last.
TEST(ExaminationDates, TheListIsInDateOrderBeforeAndAfter1927)
{
    setToday(today);
    loadMain(datesPerson, QStringLiteral("1900"));
    addExamination(datesPerson, QDate(2001, 3, 4), 20);
    addExamination(datesPerson, QDate(1920, 1, 1), 20);
    addExamination(datesPerson, QDate(1927, 5, 18), 20);
    addExamination(datesPerson, QDate(1927, 5, 17), 20);
    FrmExam& exam = openExam(datesPerson);
    EXPECT_EQ(listedDates(exam), (QStringList{QStringLiteral("01.01.1920"), QStringLiteral("17.05.1927"),
                                              QStringLiteral("18.05.1927"), QStringLiteral("04.03.2001")}));
    // The newest visit is the source of the history.
    EXPECT_EQ(exam.Lstönlist->item(3)->text(), QStringLiteral("36954"));
    EXPECT_EQ(exam.Lstönlist->item(0)->text(), QStringLiteral("7306"));
}

TEST(ExaminationDates, NumbersOfTheIndexWithoutTheirRecordAreLeftOut)
{
    setToday(today);
    loadMain(datesPerson, QStringLiteral("1980"));
    const qint64 kept = addExamination(datesPerson, QDate(2024, 1, 5), 20);
    const qint64 gone = addExamination(datesPerson, QDate(2024, 1, 9), 20);
    deleteStored(gone);
    FrmExam& exam = openExam(datesPerson);
    EXPECT_EQ(listedDates(exam), QStringList{QStringLiteral("05.01.2024")});
    EXPECT_EQ(exam.Lstmuayeneler->item(0)->data(Qt::UserRole).toLongLong(), kept);
}

} // namespace
