// An examination typed and not saved when the system asks the program to end, and the window's
// leave check met before the end's save step (Esc pressed in it as the request comes): the leave
// check saves nothing and gives nothing up; the end's one save step then stores the examination
// once, as Enter on its save question would.

#include "ExamFixture.h"
#include "exam/FrmExam.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/SystemEnd.h"
#include "platform/ui/Windows.h"
#include "support/windows/KeyboardWalk.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using examtest::person;

qint64 examinationsOf(const QString& name)
{
    return qint64(examtest::storedNumbers(name).size());
}

TEST(LeavingAtTheEnd, TheLeaveCheckBeforeTheEndsSaveStepSavesNothingAndTheStepSavesOnce)
{
    examtest::loadMain(person, u"1985"_s);
    QPointer<FrmExam> exam = &examtest::openExam(person);
    windowtest::showActive(*exam);
    exam->txtşikayet->setFocus(Qt::TabFocusReason);
    examtest::typeInto(exam->txtşikayet, u"Baş ağrısı"_s);
    ASSERT_EQ(examinationsOf(person), 0);

    ui::requestUnattendedEnd();
    // The window's leave check, met before the end's save step.
    windowtest::pressKey(Qt::Key_Escape);
    EXPECT_EQ(examinationsOf(person), 0) << "the leave check saved before the end's save step";
    ASSERT_FALSE(exam.isNull());
    EXPECT_TRUE(ui::Windows::instance().isLoaded(exam)) << "the typed entries were given up";

    ui::unloadAllUnattended();
    EXPECT_EQ(examinationsOf(person), 1);
    ui::detail::forgetEndRequest();
}

} // namespace
