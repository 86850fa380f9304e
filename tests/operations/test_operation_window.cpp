// The operation window as the user works it: the report composed from the fields, the rule
// that a team alone is nothing to save, record numbers, the person's `Visit` row after save,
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
#include "support/windows/EditorAnswers.h"
#include "support/windows/PdfText.h"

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

const QString person = u"Deniz Yıldırım"_s;
const QDate today(2024, 6, 15);

class OperationWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(today);
        examtest::useLanguage(u"tr"_s);
        examtest::loadMain(person, u"1975"_s);
    }

    static frmoperation& open()
    {
        servicestest::ensureCard(person);
        frmoperation& window = ui::Windows::get<frmoperation>();
        window.lblisim->setText(person);
        return window;
    }

    // The composed report, its paragraphs ended by line feeds as the report writes them (the
    // box reads them back as CR LF).
    static QString composed(const frmoperation& window)
    {
        return window.Yazı->Text().replace(u"\r\n"_s, u"\n"_s);
    }

    static QString report(frmoperation& window)
    {
        window.Yazı->SetText(QString());
        window.Yazılar();
        return composed(window);
    }
};

QString storedField(qint64 count, const QString& field)
{
    rsOperation.Seek(u"="_s, dao::Value(count));
    return rsOperation.NoMatch() ? u"<none>"_s : rsOperation.Fields(field).toString();
}

std::optional<std::pair<QString, QDate>> visitRow()
{
    rsVisit.Seek(u"="_s, dao::Value(u"GenMedOp\\"_s + person));
    if (rsVisit.NoMatch())
        return std::nullopt;
    return std::pair{rsVisit.Fields(u"Visit Numbers"_s).toString(), rsVisit.Fields(u"Last Visit Date"_s).toDate()};
}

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
        examtest::useLanguage(QString::fromUtf8(c.language));
        examtest::loadMain(person, u"1975"_s);
        frmoperation& window = open();
        window.comhastane->setEditText(u"Şehir Hastanesi"_s);
        window.txtasistan1->setText(u"Dr. Ali"_s);
        window.txtasistan3->setText(u"  "_s);
        window.txtHemşire2->setText(u"Ayşe"_s);
        EXPECT_EQ(report(window), QString::fromUtf8(c.expected));
        ui::testing::answerMessageBox(ui::vbNo); // closing asks about the unsaved operation
        ui::unload(&window);
    }
}

TEST_F(OperationWindow, ManyLineFindingsKeepTheirLinesAndTwoRunsGiveTheReportTwice)
{
    frmoperation& window = open();
    window.txtameliyat->setPlainText(u"Laparoskopik kolesistektomi\nDren konuldu"_s);
    window.txtkomplikasyon->setPlainText(u" yok "_s);
    window.txtasistan3->setText(u"  "_s);
    const QString once = report(window);
    EXPECT_TRUE(once.contains(u"Ameliyat : Laparoskopik kolesistektomi\nDren konuldu\nAmeliyat Notu : \n"_s))
        << once.toStdString();
    EXPECT_TRUE(once.contains(u"Komplikasyon :  yok \n"_s)) << "values are written as typed";
    window.Yazılar();
    EXPECT_EQ(composed(window), once + once);
}

TEST_F(OperationWindow, ATeamAloneIsNothingToSaveOneFindingIs)
{
    frmoperation& window = open();
    window.txtasistan1->setText(u"Dr. Ali"_s);
    window.txtanastezi2->setText(u"Dr. Can"_s);
    window.txtHemşire3->setText(u"Ayşe"_s);
    window.comdoktor->setEditText(u"Dr. Er"_s);
    window.txtücret->setText(u"100"_s);
    EXPECT_FALSE(window.commandEnabled(u"mnukaydet"_s));
    EXPECT_TRUE(window.commandEnabled(u"mnuyeni"_s));
    window.txtameliyat->setPlainText(u"A"_s);
    EXPECT_TRUE(window.commandEnabled(u"mnukaydet"_s));
    window.txtameliyat->setPlainText(QString());
    EXPECT_FALSE(window.commandEnabled(u"mnukaydet"_s));
}

TEST_F(OperationWindow, ANewOperationTakesTheNumberAfterTheHighestOfTheTable)
{
    // Another person's operation numbered 57.
    rsOperation.AddNew();
    rsOperation.SetField(u"Count"_s, dao::Value(57));
    rsOperation.SetField(u"Name"_s, dao::Value(u"Başka Biri"_s));
    rsOperation.SetField(u"Speciality"_s, dao::Value(20));
    rsOperation.SetField(u"Date"_s, dao::Value(today));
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
    window.txtanastezi1->setText(u"  Dr. O'Neil "_s);
    window.txtanastezi2->setText(u"Dr. Can"_s);
    window.txtHPtanı->setPlainText(u"Kronik kolesistit"_s);
    window.comhastane->setEditText(u"Şehir Hastanesi"_s);
    ASSERT_TRUE(window.saveCommand());
    const qint64 saved = window.recordNumber();
    EXPECT_EQ(storedField(saved, u"anes'thetist1"_s), u"Dr. O'Neil"_s);
    EXPECT_EQ(storedField(saved, u"anes'thetist2"_s), u"Dr. Can"_s);
    EXPECT_EQ(storedField(saved, u"HP Diagnosis"_s), u"Kronik kolesistit"_s);
    rsHospitals.Seek(u"="_s, dao::Value(u"Şehir Hastanesi"_s));
    EXPECT_FALSE(rsHospitals.NoMatch());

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
    window.txtameliyat->setPlainText(u"Apendektomi"_s);
    window.txttarih->setDate(today.addDays(-10));
    ASSERT_TRUE(window.saveCommand());
    const qint64 first = window.recordNumber();
    auto row = visitRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->first, QString::number(first) + u';');
    EXPECT_EQ(row->second, today.addDays(-10));
    EXPECT_EQ(window.Lstmuayeneler->count(), 1);
    EXPECT_TRUE(window.commandEnabled(u"mnuameliyatdökümü"_s));

    // A second operation of the same day is one of its own.
    window.newCommand();
    window.txtameliyat->setPlainText(u"Herni onarımı"_s);
    window.txttarih->setDate(today.addDays(-10));
    ASSERT_TRUE(window.saveCommand());
    const qint64 second = window.recordNumber();
    EXPECT_NE(second, first);
    EXPECT_EQ(window.Lstmuayeneler->count(), 2);

    // Re-dated to a later day: the index row's last date follows.
    window.txttarih->setDate(today.addDays(-2));
    window.txtameliyatnotu->setPlainText(u"Sorunsuz"_s);
    ASSERT_TRUE(window.saveCommand());
    row = visitRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->first, QString::number(first) + u';' + QString::number(second) + u';');
    EXPECT_EQ(row->second, today.addDays(-2));

    // Both deleted: the row goes and the summary is no longer offered.
    for (const qint64 number : {second, first}) {
        ASSERT_TRUE(window.selectVisit(number));
        ui::testing::answerMessageBox(ui::vbYes);
        window.menuItem(u"mnusil"_s)->trigger();
        EXPECT_EQ(storedField(number, u"Count"_s), u"<none>"_s);
    }
    EXPECT_FALSE(visitRow());
    EXPECT_EQ(window.Lstmuayeneler->count(), 0);
    EXPECT_FALSE(window.commandEnabled(u"mnuameliyatdökümü"_s));
    EXPECT_TRUE(window.txttarih->date() == today);
}

TEST_F(OperationWindow, TheSummaryListsEveryOperationAfterUnsavedEntriesAreSettled)
{
    frmoperation& window = open();
    window.txtameliyat->setPlainText(u"Apendektomi"_s);
    window.txttarih->setDate(today.addDays(-30));
    ASSERT_TRUE(window.saveCommand());
    window.newCommand();
    window.txtameliyat->setPlainText(u"Herni onarımı"_s);
    window.txttarih->setDate(today.addDays(-5));
    ASSERT_TRUE(window.saveCommand());
    const qint64 shown = window.recordNumber();
    // An unsaved change to the operation shown is asked about first; Yes saves it.
    window.txtkomplikasyon->setPlainText(u"Yok"_s);
    bool asked = false;
    ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest&) {
        asked = true;
        return ui::vbYes;
    });
    windowtest::EditorSeen seen;
    ui::testing::answerModal<FrmWrite>([&seen](FrmWrite& editor) {
        seen.caption = editor.windowTitle();
        seen.text = editor.rtfText->Text();
        editor.close();
    });
    ui::testing::answerMessageBox(ui::vbNo); // the editor's question about its unsaved summary
    window.menuItem(u"mnuameliyatdökümü"_s)->trigger();

    EXPECT_TRUE(asked);
    EXPECT_EQ(storedField(shown, u"Complication"_s), u"Yok"_s);
    EXPECT_TRUE(seen.caption.endsWith(u"..."_s)) << seen.caption.toStdString();
    const qsizetype name = seen.text.indexOf(person);
    const qsizetype first = seen.text.indexOf(u"Ameliyat : Apendektomi"_s);
    const qsizetype second = seen.text.indexOf(u"Ameliyat : Herni onarımı"_s);
    EXPECT_TRUE(name >= 0 && first > name && second > first) << seen.text.toStdString();
    EXPECT_EQ(seen.text.count(u"------------------"_s), 2);
    EXPECT_EQ(window.recordNumber(), shown) << "the window shows the operation it showed before";
}

TEST_F(OperationWindow, ThePrintoutCarriesTheReport)
{
    const QString file = QDir(testsupport::programFolder()).filePath(u"ameliyat.pdf"_s);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    frmoperation& window = open();
    window.comhastane->setEditText(u"Şehir Hastanesi"_s);
    window.txtameliyat->setPlainText(u"Laparoskopik kolesistektomi"_s);
    window.txtasistan1->setText(u"Dr. Ali"_s);
    const qint16 margin = solmarj;
    ui::testing::answerMessageBox(ui::vbNo); // print without saving
    window.menuItem(u"mnuyazdır"_s)->trigger();

    ASSERT_TRUE(QFile::exists(file));
    const QString text = windowtest::pdfText(file);
    for (const QString& expected : {u"Hastane : Şehir Hastanesi"_s,
                                    u"Ameliyat : Laparoskopik kolesistektomi"_s, u"Dr. Ali"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(solmarj, margin);
}

} // namespace
