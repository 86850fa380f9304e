// The operation window as the user works it: the report composed from the fields, the rule
// that whatever is typed, a team or a doctor alone too, is something to save, record numbers, the person's `Visit` row after save,
// re-date and delete, the team's quoted field names, and the report printed to PDF.

#include "../exam/ExamFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "operations/frmoperation.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "recordkit/ExamWindowParts.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/RecordWindowCases.h"
#include "support/TestToday.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The tests load the main window, open the operation window and look up stored rows under this one
// name, so a record saved by a test belongs to the person the window was opened for.
const QString person = u"Deniz Yıldırım"_s;
using testclock::today;

// Binds the shared lookup to rsOperation, so a test gives only the record number, usually the one
// recordNumber() returns after a save, and the column name.
QString storedField(qint64 count, const QString& field)
{
    return recordtest::storedField(rsOperation, count, field);
}

class OperationWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(today);
        // The report and summary texts expected below are Turkish, such as "Ameliyat : ", so the
        // language is fixed here; the test that also checks English sets it again for itself.
        examtest::useLanguage(u"tr"_s);
        examtest::loadMain(person, u"1975"_s);
    }

    static frmoperation& open() { return recordtest::openFor<frmoperation>(person); }
    // Reads what the report box holds at the moment and composes nothing itself; Yazılar() has to
    // run before it.
    static QString composed(const frmoperation& window) { return recordtest::composed(*window.Yazı); }

    static QString report(frmoperation& window)
    {
        // Yazılar() adds to what the box already holds, so the box is emptied first and the result
        // is exactly one report.
        window.Yazı->SetText(QString());
        window.Yazılar();
        return composed(window);
    }

    // The operation window in the cases of the record windows built alike: several
    // operations a day are kept.
    static recordtest::RecordCase recordCase(frmoperation& window)
    {
        // The lambdas below keep a reference to the window, so the case must not be used after
        // that window is unloaded.
        recordtest::RecordCase c;
        c.indexKey = u"GenMedOp\\"_s + person;
        c.dates = window.Lstmuayeneler;
        c.summaryItem = u"mnuameliyatdökümü"_s;
        c.writeFinding = [&window](const QString& text) { window.txtameliyat->setPlainText(text); };
        // Gives the whole line expected in the summary: the text "Apandektomi" becomes "Ameliyat :
        // Apandektomi". The caption is the Turkish one, so this holds only under the language
        // chosen in SetUp.
        c.summaryLine = [](const QString& text) { return u"Ameliyat : "_s + text; };
        // The second field must be the one storedOther reads back: what goes into txtkomplikasyon
        // is looked for in the column Complication. Change both together.
        c.writeOther = [&window](const QString& text) { window.txtkomplikasyon->setPlainText(text); };
        c.storedOther = [](qint64 count) { return storedField(count, u"Complication"_s); };
        c.severalADay = true;
        return c;
    }
};

// A finding left empty still gets its caption line, while an empty team box gets no line at all.
// Assistant 2 is skipped between 1 and 3, but the two blanks of assistant 3 count as given and
// make a line of their own, "  ".
TEST_F(OperationWindow, TheReportWritesEveryFindingAndTheTeamMembersGiven)
{
    struct Case {
        const char* language;
        const char* expected;
    };
    // Only the hospital, assistants 1 and 3 (one of blanks only) and the second nurse given.
    const Case cases[] = {
        {"tr", "Hastane : Şehir Hastanesi\nÖntanı : \nAnestezi Şekli : \nAmeliyat : \nAmeliyat Notu : \n"
                    "Teşhis : \nHistopatolojik Tanı : \nKomplikasyon : \nAsistan : \nDr. Ali\n  \n"
                    "Anestezist : \nHemşire : \nAyşe\n"},
        {"en", "Hospital : Şehir Hastanesi\nProdiagnosis : \nAnasthetize : \nOperation : \nNote : \n"
                    "Diagnosis : \nHistopatolojik Tanı : \nComplication : \nAssistant : \nDr. Ali\n  \n"
                    "Anes'thetist : \nNurse : \nAyşe\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Replaces the Turkish set in SetUp; the main window is loaded again and the operation
        // window opened only afterwards, so the whole pass runs in the language of the case.
        examtest::useLanguage(QString::fromUtf8(c.language));
        examtest::loadMain(person, u"1975"_s);
        frmoperation& window = open();
        window.comhastane->setEditText(u"Şehir Hastanesi"_s);
        window.txtasistan1->setText(u"Dr. Ali"_s);
        window.txtasistan3->setText(u"  "_s);
        window.txtHemşire2->setText(u"Ayşe"_s);
        EXPECT_EQ(report(window), QString::fromUtf8(c.expected));
        // The answer has to be waiting before unload, because the question comes up while unload
        // runs.
        ui::testing::answerMessageBox(ui::vbNo); // closing asks about the unsaved operation
        ui::unload(&window);
    }
}

TEST_F(OperationWindow, ManyLineFindingsKeepTheirLinesAndTwoRunsGiveTheReportTwice)
{
    frmoperation& window = open();
    window.txtameliyat->setPlainText(u"Laparoskopik kolesistektomi\nDren konuldu"_s);
    window.txtkomplikasyon->setPlainText(u" yok "_s);
    // The line of blanks has no check of its own here; it is covered by the comparison of the two
    // runs at the end.
    window.txtasistan3->setText(u"  "_s);
    const QString once = report(window);
    EXPECT_TRUE(once.contains(u"Ameliyat : Laparoskopik kolesistektomi\nDren konuldu\nAmeliyat Notu : \n"_s))
        << once.toStdString();
    EXPECT_TRUE(once.contains(u"Komplikasyon :  yok \n"_s)) << "values are written as typed";
    // Called directly and not through report(), which would empty the box first; the second report
    // therefore lands right behind the first.
    window.Yazılar();
    EXPECT_EQ(composed(window), once + once);
}

// Whatever the user typed is offered for saving: the doctor alone, or the team and the fee
// without a finding, are saved as typed.
TEST_F(OperationWindow, TheDoctorAloneOrATeamWithoutAFindingIsSaved)
{
    frmoperation& window = open();
    window.comdoktor->setEditText(u"Dr. Er"_s);
    EXPECT_TRUE(window.commandEnabled(u"mnukaydet"_s));
    // Emptying the box again shows that saving depends on a difference from the new record, not on
    // the fact that something was once typed.
    window.comdoktor->setEditText(QString());
    EXPECT_FALSE(window.commandEnabled(u"mnukaydet"_s)) << "back as the new record was";
    window.txtasistan1->setText(u"Dr. Ali"_s);
    window.txtanastezi2->setText(u"Dr. Can"_s);
    window.txtHemşire3->setText(u"Ayşe"_s);
    window.comdoktor->setEditText(u"Dr. Er"_s);
    window.txtücret->setText(u"100"_s);
    EXPECT_TRUE(window.commandEnabled(u"mnukaydet"_s));
    EXPECT_TRUE(window.commandEnabled(u"mnuyeni"_s));
    ASSERT_TRUE(window.saveCommand());
    const qint64 number = window.recordNumber();
    // The reads below look the row up by this number, so the test stops here if the save gave
    // none.
    ASSERT_GT(number, 0);
    EXPECT_EQ(storedField(number, u"Assistant1"_s), u"Dr. Ali"_s);
    EXPECT_EQ(storedField(number, u"Nurse3"_s), u"Ayşe"_s);
    EXPECT_EQ(storedField(number, u"Doctor"_s), u"Dr. Er"_s);
    // Saving makes the stored values the new state to compare with, so there is nothing left to
    // save.
    EXPECT_FALSE(window.commandEnabled(u"mnukaydet"_s));
}

TEST_F(OperationWindow, ANewOperationTakesTheNumberAfterTheHighestOfTheTable)
{
    // Another person's operation numbered 57.
    rsOperation.AddNew();
    // The highest number belongs to somebody else on purpose: the next one must be 57 + 1 = 58,
    // although this person has no operation yet.
    rsOperation.SetField(u"Count"_s, dao::Value(57));
    rsOperation.SetField(u"Name"_s, dao::Value(u"Başka Biri"_s));
    rsOperation.SetField(u"Speciality"_s, dao::Value(20));
    rsOperation.SetField(u"Date"_s, dao::Value(today));
    // AddNew only starts the row; it is in the table, and counts for the numbering, once Update
    // has run.
    rsOperation.Update();

    frmoperation& window = open();
    window.txtöntanı->setText(u"Kolelitiazis"_s);
    ASSERT_TRUE(window.saveCommand());
    EXPECT_EQ(window.recordNumber(), 58);
    EXPECT_EQ(storedField(58, u"Prodiagnosis"_s), u"Kolelitiazis"_s);
    EXPECT_EQ(storedField(58, u"Name"_s), person);
}

TEST_F(OperationWindow, TheTeamWithQuotedFieldNamesComesBackAndTheHospitalJoinsItsList)
{
    frmoperation& window = open();
    // Carries an apostrophe and outer blanks: it is stored as "Dr. O'Neil", trimmed, whereas the
    // report writes values as typed.
    window.txtanastezi1->setText(u"  Dr. O'Neil "_s);
    window.txtanastezi2->setText(u"Dr. Can"_s);
    window.txtHPtanı->setPlainText(u"Kronik kolesistit"_s);
    window.comhastane->setEditText(u"Şehir Hastanesi"_s);
    ASSERT_TRUE(window.saveCommand());
    const qint64 saved = window.recordNumber();
    // These column names contain an apostrophe, and "HP Diagnosis" a space, so both the save and
    // the later load must quote them correctly.
    EXPECT_EQ(storedField(saved, u"anes'thetist1"_s), u"Dr. O'Neil"_s);
    EXPECT_EQ(storedField(saved, u"anes'thetist2"_s), u"Dr. Can"_s);
    EXPECT_EQ(storedField(saved, u"HP Diagnosis"_s), u"Kronik kolesistit"_s);
    // NoMatch tells about the latest Seek only, so it is read directly after this one.
    rsHospitals.Seek(u"="_s, dao::Value(u"Şehir Hastanesi"_s));
    EXPECT_FALSE(rsHospitals.NoMatch());

    // Empties the boxes, so that the texts found after selectVisit can only come from the stored
    // row.
    window.newCommand();
    EXPECT_TRUE(window.txtanastezi1->text().isEmpty());
    ASSERT_TRUE(window.selectVisit(saved));
    EXPECT_EQ(window.txtanastezi1->text(), u"Dr. O'Neil"_s);
    EXPECT_EQ(window.txtHPtanı->toPlainText(), u"Kronik kolesistit"_s);
    EXPECT_FALSE(window.commandEnabled(u"mnukaydet"_s)) << "a loaded operation is unchanged";
}

TEST_F(OperationWindow, TheVisitRowFollowsSaveRedateAndDelete)
{
    frmoperation& window = open();
    // The steps and checks are those shared by the record windows; the case must be built from the
    // same window that is passed, since its lambdas write into it.
    recordtest::visitRowFollowsSaveRedateAndDelete(window, recordCase(window), today);
}

TEST_F(OperationWindow, TheSummaryListsEveryOperationAfterUnsavedEntriesAreSettled)
{
    frmoperation& window = open();
    // Besides the day, the helper is given the person whose operations the summary covers.
    recordtest::summaryListsEveryRecordAfterUnsavedEntriesAreSettled(window, recordCase(window), today, person);
}

TEST_F(OperationWindow, ThePrintoutCarriesTheReport)
{
    frmoperation& window = open();
    window.comhastane->setEditText(u"Şehir Hastanesi"_s);
    window.txtameliyat->setPlainText(u"Laparoskopik kolesistektomi"_s);
    window.txtasistan1->setText(u"Dr. Ali"_s);
    // Kept from before printing, to show at the end that the printout leaves the global solmarj as
    // it was.
    const qint16 margin = solmarj;
    const QString text = recordtest::printedText(window, u"ameliyat.pdf"_s);
    // The three texts are searched for separately, so the line breaks and spacing the PDF puts
    // between them do not matter.
    for (const QString& expected : {u"Hastane : Şehir Hastanesi"_s,
                                    u"Ameliyat : Laparoskopik kolesistektomi"_s, u"Dr. Ali"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(solmarj, margin);
}

} // namespace
