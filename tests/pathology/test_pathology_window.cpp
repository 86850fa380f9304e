// The pathology window as the user works it: the summary and the printed report body
// compared with their texts, the request and report texts without which nothing is saved,
// the biopsy number on its label, the lookup lists after a save, the person's `Visit` row
// after save, re-date and delete, the last tab kept, the summary after unsaved entries are
// settled, and the printed page read back from PDF.

#include "../exam/ExamFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "pathology/frmpathology.h"
#include "platform/controls/Label.h"
#include "platform/dao/Recordset.h"
#include "platform/print/Printer.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/TestEnvironment.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/RecordWindowCases.h"
#include "support/TestToday.h"
#include "pathology/PathologyPerson.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using pathologytest::person;
using testclock::today;

// Declared ahead of the fixture because the lambda in recordCase calls it.
QString storedField(qint64 count, const QString& field);

class PathologyWindow : public ::testing::Test {
protected:
    // The birth year 1975 and the fixed day together give the "49 /" expected on the printout;
    // changing either changes that age.
    void SetUp() override
    {
        examtest::setToday(today);
        examtest::useLanguage(u"tr"_s);
        examtest::loadMain(person, u"1975"_s, 9, u"Pathology"_s);
    }

    static frmpathology& open() { return recordtest::openFor<frmpathology>(person); }
    // Reads `Yazı`, the box that both the summary (Yazılar) and the printed body (YazıPrint) write
    // to, so the result is that of whichever ran last.
    static QString composed(const frmpathology& window) { return recordtest::composed(*window.Yazı); }

    // The pathology window in the cases of the record windows built alike: two reports of one
    // person on one date are both stored.
    static recordtest::RecordCase recordCase(frmpathology& window)
    {
        // The lambdas hold `window` by reference, so the case must not be used after the window is
        // unloaded.
        recordtest::RecordCase c;
        c.indexKey = u"Pathology\\"_s + person;
        c.dates = window.Lsttarihler;
        c.summaryItem = u"mnudöküm"_s;
        c.writeFinding = [&window](const QString& text) { window.txtmakroskopi->setPlainText(text); };
        c.summaryLine = [](const QString& text) { return u"Makroskopik Bulgu : "_s + text; };
        c.writeOther = [&window](const QString& text) { window.txtyorum->setPlainText(text); };
        // Reads the stored row by its number, not the window's text box, so it shows what was
        // really saved.
        c.storedOther = [](qint64 count) { return storedField(count, u"Yorum"_s); };
        c.severalADay = true;
        return c;
    }
};

QString storedField(qint64 count, const QString& field)
{
    return recordtest::storedField(rsPathology, count, field);
}

bool listed(const QComboBox* box, const QString& text)
{
    // The whole entry has to match; one that merely contains the text does not count.
    return box->findText(text, Qt::MatchExactly) >= 0;
}

TEST_F(PathologyWindow, TheSummaryWritesEveryRequestAndFindingLine)
{
    frmpathology& window = open();
    window.txtAlınmayeri->setText(u"Mide"_s);
    window.txtKlinikbulgu->setText(u" ağrı "_s);
    window.comgönderendoktor->setEditText(u"Dr. Ali"_s);
    window.txttanı->setPlainText(u" Kronik gastrit "_s);
    // Emptied first so that the comparison covers only what Yazılar writes.
    window.Yazı->SetText(QString());
    window.Yazılar();
    // Fields left empty keep their caption line, and blanks around a value stay: " ağrı " after
    // "Klinik Bulgu : " gives two blanks in a row.
    EXPECT_EQ(composed(window), u"\nAlınma Yeri : Mide\nAlınma Şekli : \nKlinik Tanı : \nKlinik Bulgu :  ağrı \n"
                                u"Gönderen Doktor : Dr. Ali\nGönderen Bölüm : \n\n\t\nMakroskopik Bulgu : \n"
                                u"Mikroskopik Bulgu : \nPatolojik Tanı :  Kronik gastrit \nYorum : \n"_s);
    // The answer is queued before ui::unload, which raises the question while it runs.
    ui::testing::answerMessageBox(ui::vbNo); // closing asks about the unsaved report
    ui::unload(&window);
}

TEST_F(PathologyWindow, TheReportBodyHoldsTheFindingsGiven)
{
    struct Case {
        const char* macroscopic;
        const char* comment;
        const char* diagnosis;
        const char* expected;
    };
    // Empty findings lose their caption here, unlike in the summary. A diagnosis of two blanks
    // counts as empty, yet " Gastrit " keeps its blanks, while "  3 adet doku  " is trimmed. The
    // last case has to leave a body with text, because the font checks after the loop read its
    // first character.
    const Case cases[] = {
        {"", "", "  ", ""},                                 // nothing but blanks: an empty body
        {"", "Kontrol önerilir", "", "Yorum : Kontrol önerilir\n"},
        {"  3 adet doku  ", "", " Gastrit ",                // blanks kept around the diagnosis only
         "Makroskopik Bulgu : 3 adet doku\nPatolojik Tanı :  Gastrit \n"},
    };
    frmpathology& window = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        window.txtmakroskopi->setPlainText(QString::fromUtf8(c.macroscopic));
        window.txtyorum->setPlainText(QString::fromUtf8(c.comment));
        window.txttanı->setPlainText(QString::fromUtf8(c.diagnosis));
        // The box is not emptied between the cases, so an exact match also shows that YazıPrint
        // replaces the body of the case before.
        window.YazıPrint();
        EXPECT_EQ(composed(window), QString::fromUtf8(c.expected));
    }
    // The caption two points above the report font, bold; the value in the report font.
    window.Yazı->SetSelStart(0);
    // One character is enough: the first letter of "Makroskopik Bulgu", which lies inside the
    // caption.
    window.Yazı->SetSelLength(1);
    EXPECT_EQ(window.Yazı->SelBold(), std::optional<bool>(true));
    EXPECT_EQ(window.Yazı->SelFontSize(), std::optional<double>(window.reportFont().size + 2));
    ui::testing::answerMessageBox(ui::vbNo);
    ui::unload(&window);
}

// Whatever the user typed is offered for saving: the doctor, the fee or the department alone,
// and a changed biopsy date of a saved report.
TEST_F(PathologyWindow, EveryTypedValueMakesAReportToSave)
{
    frmpathology& window = open();
    window.comdoktor->setEditText(u"Dr. Er"_s);
    EXPECT_TRUE(window.commandEnabled(u"mnukaydet"_s));
    // Taking the entry back disables saving again, so the command depends on how the values differ
    // from the new report and not on whether something was once typed.
    window.comdoktor->setEditText(QString());
    EXPECT_FALSE(window.commandEnabled(u"mnukaydet"_s)) << "back as the new report was";
    window.txtücret->setText(u"100"_s);
    window.comgönderenbölüm->setEditText(u"Dahiliye"_s);
    EXPECT_TRUE(window.commandEnabled(u"mnukaydet"_s));
    window.txtKliniktanı->setText(u"Gastrit?"_s);
    EXPECT_TRUE(window.commandEnabled(u"mnukaydet"_s));
    window.txtmikroskopi->setPlainText(u"x"_s);
    ASSERT_TRUE(window.saveCommand());
    // After a save the stored values are the new basis of comparison, so the date change that
    // follows is what enables the command again.
    EXPECT_FALSE(window.commandEnabled(u"mnukaydet"_s));
    window.txtGelTar->setDate(today.addDays(-3));
    EXPECT_TRUE(window.commandEnabled(u"mnukaydet"_s)) << "the biopsy date is stored too";
    ASSERT_TRUE(window.saveCommand());
    // Seek moves the shared recordset to the saved row; NoMatch is asserted before the field is
    // read, since without a match there is no row of this report to read.
    rsPathology.Seek(u"="_s, dao::Value(window.recordNumber()));
    ASSERT_FALSE(rsPathology.NoMatch());
    EXPECT_EQ(rsPathology.Fields(u"Biopsi Date"_s).toDate(), today.addDays(-3));
}

TEST_F(PathologyWindow, ASavedReportShowsItsBiopsyNumberAndItsNamesJoinTheirLists)
{
    frmpathology& window = open();
    EXPECT_EQ(window.Lblbiyopsino->text(), u"Biyopsi No:"_s);
    window.txtAlınmayeri->setText(u"Mide"_s);
    // The apostrophe checks that a quote in a name survives both the save and the later lookup by
    // that name.
    window.comgönderendoktor->setEditText(u"Dr. O'Neil"_s);
    window.comgönderenbölüm->setEditText(u"#ABC gizli"_s);
    ASSERT_TRUE(window.saveCommand());
    const qint64 number = window.recordNumber();
    // The number follows a blank after the colon; a report not yet saved shows the caption alone,
    // without that blank.
    EXPECT_EQ(window.Lblbiyopsino->text(), u"Biyopsi No: "_s + QString::number(number));
    EXPECT_EQ(storedField(number, u"Referance"_s), u"Dr. O'Neil"_s);
    EXPECT_EQ(storedField(number, u"Speciality"_s), u"9"_s);
    // The save itself adds the typed names to the lookup tables; the test adds none of them by
    // hand.
    rsReferance2.Seek(u"="_s, dao::Value(u"Dr. O'Neil"_s));
    EXPECT_FALSE(rsReferance2.NoMatch());
    rsCorvaneCenter.Seek(u"="_s, dao::Value(u"#ABC gizli"_s));
    EXPECT_FALSE(rsCorvaneCenter.NoMatch()) << "a department with \"#\" is stored";

    window.newCommand();
    EXPECT_EQ(window.Lblbiyopsino->text(), u"Biyopsi No:"_s);
    // Fills the department list anew, so the missing entry is due to the "#" and not to a list
    // read before the save. The doctor list is refilled in the same way below and does show its
    // new name.
    window.ListGönderenböl();
    EXPECT_FALSE(listed(window.comgönderenbölüm, u"#ABC gizli"_s)) << "but never listed";
    window.ListGönönderendok();
    EXPECT_TRUE(listed(window.comgönderendoktor, u"Dr. O'Neil"_s));
    // Going back to the saved report from the new one brings its number back to the label.
    ASSERT_TRUE(window.selectVisit(number));
    EXPECT_EQ(window.txtAlınmayeri->text(), u"Mide"_s);
    EXPECT_EQ(window.Lblbiyopsino->text(), u"Biyopsi No: "_s + QString::number(number));
}

TEST_F(PathologyWindow, DeletingTheNewestReportFreesNoBiopsyNumber)
{
    frmpathology& window = open();
    window.txtAlınmayeri->setText(u"Mide"_s);
    ASSERT_TRUE(window.saveCommand());
    const qint64 first = window.recordNumber();
    // Queued before the menu item is triggered, since deleting asks for confirmation.
    ui::testing::answerMessageBox(ui::vbYes);
    window.menuItem(u"mnusil"_s)->trigger();
    EXPECT_EQ(storedField(first, u"Count"_s), u"<none>"_s);
    // Typed straight after the delete, without newCommand: the window already stands on a new
    // report, and the next save stores a second record.
    window.txtAlınmayeri->setText(u"Kolon"_s);
    ASSERT_TRUE(window.saveCommand());
    // If the first report got 1, the second gets 2 although no row of the first is left.
    EXPECT_EQ(window.recordNumber(), first + 1);
}

TEST_F(PathologyWindow, TheVisitRowFollowsSaveRedateAndDelete)
{
    frmpathology& window = open();
    // The steps are shared with the other record windows; recordCase tells them which controls and
    // fields to use here.
    recordtest::visitRowFollowsSaveRedateAndDelete(window, recordCase(window), today);
}

TEST_F(PathologyWindow, TheReportTabChosenAtClosingIsTheOneOpenedNextTime)
{
    // Both tabs are tried in turn, so a window that opened on one fixed tab would fail. The second
    // pass starts from the report tab kept by the first and has to replace it with the other.
    for (const bool report : {true, false}) {
        SCOPED_TRACE(report);
        frmpathology& window = open();
        window.TabStrip1->setCurrentIndex(report ? 1 : 0);
        EXPECT_EQ(window.PRapor->isHidden(), !report);
        // No answer is queued because nothing was typed, and changing the tab is not an entry to
        // save. `window` must not be used after this.
        ui::unload(&window);
        frmpathology& again = open();
        EXPECT_EQ(again.TabStrip1->currentIndex(), report ? 1 : 0);
        EXPECT_EQ(again.PBiyopsi->isHidden(), report);
        ui::unload(&again);
    }
}

TEST_F(PathologyWindow, TheSummaryListsEveryReportAfterUnsavedEntriesAreSettled)
{
    frmpathology& window = open();
    // Takes the person's name besides the case, as the summary is that of the whole person and not
    // of one report.
    recordtest::summaryListsEveryRecordAfterUnsavedEntriesAreSettled(window, recordCase(window), today, person);
}

TEST_F(PathologyWindow, ThePrintoutCarriesTheHeaderBlockAndTheBodyOnItsOwnMargin)
{
    frmpathology& window = open();
    window.txtKliniktanı->setText(u"Gastrit"_s);
    window.txtKlinikbulgu->setText(u"Ağrı"_s);
    window.comgönderendoktor->setEditText(u"Dr. Ali"_s);
    window.txtGelTar->setDate(QDate(2024, 6, 1));
    window.txtmakroskopi->setPlainText(u"3 adet doku"_s);
    // Noted before printing, to be compared afterwards: `solmarj` is shared by the program, so a
    // value left changed here would shift other printouts.
    const qint16 margin = solmarj;
    const QString text = recordtest::printedText(window, u"patoloji.pdf"_s);
    // Diagnosis and finding come from two fields but print as one value, ": Gastrit / Ağrı". Each
    // text is looked for by itself, so the order and the places on the page are not checked here.
    for (const QString& expected :
         {u"İsim"_s, person, u"Yaş/Cinsiyet"_s, u"49 /"_s, u"Klinik Tanı/Bulgu"_s, u": Gastrit / Ağrı"_s,
          u"Gönderen Doktor"_s, u": Dr. Ali"_s, u"Makroskopik Bulgu : 3 adet doku"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(solmarj, margin) << "the pathology page's margin is its own";
}

} // namespace
