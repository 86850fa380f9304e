// The special-record search as the user drives it from the main window: each kind's item opens
// the window on its panel and caption; the Find rule; Find with the chosen columns and the
// totals row; the double-click that opens the found record in its record window by its record
// number, and nothing for a person who cannot be loaded; a number box that holds no number; the
// print settings kept in record 8; the list printed to PDF and read back.

#include "FinderTestSupport.h"
#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "efor/frmefor.h"
#include "exam/FrmExam.h"
#include "finder/frmsearchgen.h"
#include "lang/dilmetni.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "operations/frmoperation.h"
#include "platform/clock/Clock.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/print/Printer.h"
#include "platform/runtime/DateText.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "recordkit/RecordWindow.h"
#include "services/ExecutableName.h"
#include "support/TestEnvironment.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/DarkDesktop.h"
#include "support/windows/PdfInk.h"
#include "support/windows/PdfText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace findertest;
using namespace mainwindowtest;
using namespace servicestest;

namespace {

struct KindRow {
    SpecialKind kind;
    const char* item;
    const char* table;
    dao::Recordset* recordset;
    const char* prefix;
};

const KindRow kinds[] = {
    {SpecialKind::Operation, "mnuameliyatara", "Operation", &rsOperation, "Op\\"},
    {SpecialKind::Echocardiography, "mnuekoara", "Echo", &rsEcho, "Echo\\"},
    {SpecialKind::ExerciseTest, "mnueforara", "Efor", &rsEfor, "Efor\\"},
    {SpecialKind::Angiography, "mnuanjiyoara", "Angio", &rsAngio, "Angio\\"},
};

const KindRow& rowOf(SpecialKind kind)
{
    for (const KindRow& row : kinds)
        if (row.kind == kind)
            return row;
    return kinds[0];
}

class ClinicalRecordSearchWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        basic::setClockForTest(QDateTime(today, QTime(10, 0)));
        setStartedAsForTest(u"/opt/corvane/Cardiology"_s);
        main = &mainwindowtest::startMainWindow();
        useLanguage(u"tr"_s);
        bransturu = 10;
        aktifbrans = u"Cardiology"_s;
        addPerson(u"Ayşe Kaya"_s, {{"Year of Birth", dao::Value(u"1970"_s)}});
        addPerson(u"Mehmet Demir"_s, {{"Year of Birth", dao::Value(u"1965"_s)}});
    }

    // A record as its window saves it: the row, and its number in the person's index row.
    static qint64 addRecord(SpecialKind kind, const QString& name, const QDateTime& when,
                            const std::vector<std::pair<const char*, dao::Value>>& fields = {})
    {
        const KindRow& row = rowOf(kind);
        const qint64 number = dbCorvane.AddNumbered(
            *row.recordset, QString::fromUtf8(row.table), u"Count"_s, [&](dao::Recordset& record) {
                record.SetField(u"Name"_s, dao::Value(name));
                record.SetField(u"Date"_s, dao::Value(when));
                record.SetField(u"Speciality"_s, dao::Value::integer(10));
                for (const auto& [field, value] : fields)
                    record.SetField(QString::fromUtf8(field), value);
            });
        const QString key = aktifbrans + QString::fromUtf8(row.prefix) + name;
        rsVisit.Seek(u"="_s, dao::Value(key));
        const bool fresh = rsVisit.NoMatch();
        const QString numbers = fresh ? QString() : rsVisit.Fields(u"Visit Numbers"_s).toString();
        if (fresh) {
            rsVisit.AddNew();
            rsVisit.SetField(u"spname"_s, dao::Value(key));
        } else {
            rsVisit.Edit();
        }
        rsVisit.SetField(u"Visit Numbers"_s, dao::Value(numbers + QString::number(number) + u';'));
        rsVisit.SetField(u"Visit Count"_s, dao::Value(static_cast<int>(numbers.count(u';')) + 1));
        rsVisit.SetField(u"Last Visit Date"_s, dao::Value(when.date()));
        rsVisit.Update();
        return number;
    }

    void withSearch(SpecialKind kind, const std::function<void(frmsearchgen&)>& act)
    {
        bool shown = false;
        ui::testing::answerModal<frmsearchgen>([&](frmsearchgen& search) {
            shown = true;
            act(search);
        });
        main->findChild<QAction*>(QString::fromUtf8(rowOf(kind).item))->trigger();
        EXPECT_TRUE(shown);
    }

    FrmMain* main = nullptr;
};

// Each item opens the window captioned for its kind with that kind's panel alone, the comment
// as the third column of echocardiographies and exercise tests, and Find off.
TEST_F(ClinicalRecordSearchWindow, EachItemOpensItsPanel)
{
    const struct {
        SpecialKind kind;
        const char* third;
    } expected[] = {{SpecialKind::Operation, "Teşhis"},
                    {SpecialKind::Echocardiography, "Yorum"},
                    {SpecialKind::ExerciseTest, "Yorum"},
                    {SpecialKind::Angiography, "Teşhis"}};
    for (const auto& want : expected)
        withSearch(want.kind, [&](frmsearchgen& search) {
            EXPECT_EQ(search.kind(), want.kind);
            EXPECT_EQ(search.windowTitle(), dilmetni(QString::fromUtf8(rowOf(want.kind).item).mid(3)));
            EXPECT_EQ(search.lteshis->text(), QString::fromUtf8(want.third));
            int shownPanels = 0;
            for (QFrame* panel : {search.Pop, search.Peko, search.PEfor, search.Panjiyo})
                shownPanels += panel->isHidden() ? 0 : 1;
            EXPECT_EQ(shownPanels, 1);
            EXPECT_FALSE(search.butbul->isEnabled());
            EXPECT_FALSE(search.menus.mnuyazdır->isEnabled());
            search.close();
        });
    EXPECT_EQ(dilmetni(u"ameliyatara"_s), u"Ameliyat Ara"_s);
}

// Find follows the boxes that can list a record and the date range; a floor alone never
// enables it, a blank does; the doctor lists reach every panel's doctor box.
TEST_F(ClinicalRecordSearchWindow, FindRule)
{
    dbCorvane.Execute(u"INSERT INTO \"Doctors\" (\"Doctor\") VALUES (?)"_s, {dao::Value(u"Dr. Anka"_s)});
    dbCorvane.Execute(u"INSERT INTO \"Hospitals\" (\"Hospital\") VALUES (?)"_s, {dao::Value(u"Ata Hastanesi"_s)});
    withSearch(SpecialKind::ExerciseTest, [](frmsearchgen& search) {
        EXPECT_EQ(search.ComDoktor3->count(), 1);
        EXPECT_EQ(search.Comdoktor2->itemText(0), u"Dr. Anka"_s);
        EXPECT_EQ(search.ComHastane1->itemText(0), u"Ata Hastanesi"_s);
        search.txtUlaşılanKH->setText(u"150"_s);
        EXPECT_FALSE(search.butbul->isEnabled());
        search.ChkTariharalığı->click();
        EXPECT_TRUE(search.butbul->isEnabled());
        EXPECT_TRUE(search.dpt1->isEnabled());
        search.ChkTariharalığı->click();
        EXPECT_FALSE(search.butbul->isEnabled());
        EXPECT_FALSE(search.dpt2->isEnabled());
        search.txtAritmi->setText(u" "_s);
        EXPECT_TRUE(search.butbul->isEnabled());
        search.txtAritmi->clear();
        search.ComDoktor3->setEditText(u"Dr"_s);
        EXPECT_TRUE(search.butbul->isEnabled());
        search.close();
    });
}

// Find lists the dates in their order, the names and the chosen columns, and closes with the
// totals row; Find is off again afterwards and the list may be printed.
TEST_F(ClinicalRecordSearchWindow, FindListsTheRecordsAndEndsWithTheTotalsRow)
{
    const qint64 late = addRecord(SpecialKind::Echocardiography, u"Ayşe Kaya"_s, QDateTime(day, QTime(15, 0)),
                                  {{"Explanation", dao::Value(u"İleri derece darlık"_s)},
                                   {"Fee", dao::Value(u"12,50"_s)},
                                   {"Doctor", dao::Value(u"Dr. Veli"_s)}});
    const qint64 early = addRecord(SpecialKind::Echocardiography, u"Mehmet Demir"_s, QDateTime(day, QTime(8, 0)),
                                   {{"Explanation", dao::Value(u"hafif darlık ve çok uzun bir yorum ki elli "
                                                               u"karakterden uzun olsun diye yazıldı"_s)},
                                    {"Fee", dao::Value(u"7,25"_s)}});
    addRecord(SpecialKind::Echocardiography, u"Mehmet Demir"_s, QDateTime(day, QTime(9, 0)),
              {{"Explanation", dao::Value(u"normal"_s)}});
    withSearch(SpecialKind::Echocardiography, [&](frmsearchgen& search) {
        search.txtyorum->setText(u"DARLIK"_s);
        search.Ldoktor->click();
        search.LÜcret->click();
        search.lteshis->click();
        search.butbul->click();
        EXPECT_EQ(search.lstbul->ColumnHeaderCount(), 5);
        EXPECT_EQ(listed(*search.lstbul),
                  (QStringList{basic::shortDateText(day), basic::shortDateText(day), u"TOPLAM"_s}));
        EXPECT_EQ(listed(*search.lstbul, 1), (QStringList{u"Mehmet Demir"_s, u"Ayşe Kaya"_s, u"2"_s}));
        EXPECT_EQ(listed(*search.lstbul, 2), (QStringList{u""_s, u"Dr. Veli"_s, u""_s}));
        EXPECT_EQ(listed(*search.lstbul, 3), (QStringList{u"7,25"_s, u"12,50"_s, u"19,75"_s}));
        EXPECT_EQ(listed(*search.lstbul, 4).mid(0, 2),
                  (QStringList{u"hafif darlık ve çok uzun bir yorum ki elli karakte"_s, u"İleri derece darlık"_s}));
        EXPECT_EQ(search.lstbul->ListItems(1)->Tag().toLongLong(), early);
        EXPECT_EQ(search.lstbul->ListItems(2)->Tag().toLongLong(), late);
        EXPECT_FALSE(search.butbul->isEnabled());
        EXPECT_TRUE(search.menus.mnuyazdır->isEnabled());
        EXPECT_TRUE(search.menus.mnuonizleme->isEnabled());
        search.close();
    });
}

// A double-click opens the row's record in its kind's window by its record number, among two
// of the same day; the totals row opens nothing; the card shows the row's person.
TEST_F(ClinicalRecordSearchWindow, DoubleClickOpensTheFoundRecordByItsNumber)
{
    for (const KindRow& kind : kinds) {
        addRecord(kind.kind, u"Ayşe Kaya"_s, QDateTime(day, QTime(8, 0)), {{"Doctor", dao::Value(u"Dr. Can"_s)}});
        const qint64 chosen =
            addRecord(kind.kind, u"Ayşe Kaya"_s, QDateTime(day, QTime(11, 0)), {{"Doctor", dao::Value(u"Dr. Can"_s)}});
        qint64 shownRecord = -1;
        QString shownPerson;
        const auto answer = [&](RecordWindow& record) {
            shownRecord = record.recordNumber();
            shownPerson = record.sisim();
            record.close();
        };
        withSearch(kind.kind, [&](frmsearchgen& search) {
            QComboBox* doctor = kind.kind == SpecialKind::Operation          ? search.comdoktor
                                : kind.kind == SpecialKind::Echocardiography ? search.Comdoktor2
                                : kind.kind == SpecialKind::ExerciseTest     ? search.ComDoktor3
                                                                             : search.Comdoktor4;
            doctor->setEditText(u"can"_s);
            search.butbul->click();
            ASSERT_EQ(search.lstbul->ItemCount(), 3) << kind.table;
            // The totals row opens nothing.
            ui::testing::answerModal([&](QWidget& opened) {
                if (auto* record = qobject_cast<RecordWindow*>(&opened))
                    answer(*record);
                else
                    opened.close();
            });
            doubleClick(*search.lstbul, search.lstbul->ListItems(3));
            EXPECT_EQ(ui::testing::pendingAnswers(), 1) << kind.table;
            doubleClick(*search.lstbul, search.lstbul->ListItems(2));
            EXPECT_EQ(ui::testing::pendingAnswers(), 0) << kind.table;
            EXPECT_TRUE(search.isVisible());
            EXPECT_FALSE(ui::Windows::isLoaded<FrmExam>()) << kind.table;
            search.close();
        });
        EXPECT_EQ(shownRecord, chosen) << kind.table;
        EXPECT_EQ(shownPerson, u"Ayşe Kaya"_s) << kind.table;
        EXPECT_EQ(main->Txtİsim->text(), u"Ayşe Kaya"_s);
    }
}

// A person who cannot be loaded (no card) opens no record window.
TEST_F(ClinicalRecordSearchWindow, APersonThatCannotBeLoadedOpensNothing)
{
    addRecord(SpecialKind::Operation, u"Kartı Yok"_s, QDateTime(day, QTime()),
              {{"Complication", dao::Value(u"kanama"_s)}});
    withSearch(SpecialKind::Operation, [&](frmsearchgen& search) {
        search.txtkomplikasyon->setText(u"kanama"_s);
        search.butbul->click();
        ASSERT_EQ(search.lstbul->ItemCount(), 2);
        ui::testing::answerMessageBox(ui::vbOK);
        doubleClick(*search.lstbul, search.lstbul->ListItems(1));
        EXPECT_FALSE(ui::Windows::isLoaded<frmoperation>());
        search.close();
    });
    EXPECT_NE(main->Txtİsim->text(), u"Kartı Yok"_s);
}

// A number box that holds no number refuses the search and says so; Find stays as it was.
TEST_F(ClinicalRecordSearchWindow, ANumberBoxWithoutANumberRefusesTheSearch)
{
    withSearch(SpecialKind::Echocardiography, [&](frmsearchgen& search) {
        search.txtEjeksiyonfraksiyonu->setText(u"%60"_s);
        EXPECT_TRUE(search.butbul->isEnabled());
        ui::testing::answerMessageBox(ui::vbOK);
        search.butbul->click();
        EXPECT_EQ(ui::testing::pendingAnswers(), 0);
        EXPECT_EQ(search.lstbul->ItemCount(), 0);
        EXPECT_TRUE(search.butbul->isEnabled());
        search.close();
    });
}

// A search refused for a number box that holds no number takes the list of the search before
// away, its rows and its totals, and leaves nothing to print: they do not answer the criteria
// shown.
TEST_F(ClinicalRecordSearchWindow, ARefusedSearchClearsTheListOfTheSearchBefore)
{
    addRecord(SpecialKind::Echocardiography, u"Ayşe Kaya"_s, QDateTime(day, QTime(9, 0)),
              {{"Explanation", dao::Value(u"darlık"_s)}, {"Fee", dao::Value(u"12,50"_s)}});
    withSearch(SpecialKind::Echocardiography, [&](frmsearchgen& search) {
        search.txtyorum->setText(u"darlık"_s);
        search.LÜcret->click();
        search.butbul->click();
        ASSERT_EQ(listed(*search.lstbul), (QStringList{basic::shortDateText(day), u"TOPLAM"_s}));
        search.txtEjeksiyonfraksiyonu->setFocus();
        QTest::keyClicks(search.txtEjeksiyonfraksiyonu, u"12,5.3"_s);
        ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
            EXPECT_EQ(box.text, dilmetni(u"msgsayiformati"_s));
            return ui::vbOK;
        });
        search.butbul->click();
        EXPECT_EQ(search.lstbul->ItemCount(), 0) << "no rows and no totals of the search before";
        EXPECT_FALSE(search.menus.mnuyazdır->isEnabled());
        EXPECT_FALSE(search.menus.mnuonizleme->isEnabled());
        search.close();
    });
}

// The exercise-test minimums narrow by their leading number, 0 for a text without one: such a
// text refuses no search and narrows nothing, and "1e309" is the minimum 1.
TEST_F(ClinicalRecordSearchWindow, AnExerciseTimeMinimumIsReadByItsLeadingNumber)
{
    addRecord(SpecialKind::ExerciseTest, u"Ayşe Kaya"_s, QDateTime(day, QTime(9, 0)),
              {{"Explaination", dao::Value(u"iskemi"_s)}, {"Exercise time", dao::Value(u"0,5"_s)}});
    addRecord(SpecialKind::ExerciseTest, u"Mehmet Demir"_s, QDateTime(day, QTime(10, 0)),
              {{"Explaination", dao::Value(u"iskemi"_s)}, {"Exercise time", dao::Value(u"9:30"_s)}});
    const struct {
        const char* minimum;
        QStringList names;
    } cases[] = {{"abc", {u"Ayşe Kaya"_s, u"Mehmet Demir"_s, u"2"_s}},
                 {"1e309", {u"Mehmet Demir"_s, u"1"_s}},
                 {"10 dk", {u"0"_s}}};
    for (const auto& c : cases)
        withSearch(SpecialKind::ExerciseTest, [&](frmsearchgen& search) {
            SCOPED_TRACE(c.minimum);
            search.txtyorum1->setText(u"iskemi"_s);
            search.txtEgzersizSüresi->setFocus();
            QTest::keyClicks(search.txtEgzersizSüresi, QString::fromLatin1(c.minimum));
            search.butbul->click(); // a message box would find no answer and fail the test
            EXPECT_EQ(listed(*search.lstbul, 1), c.names);
            search.close();
        });
}

// The template number is written into record 8 at closing and read at the next opening, from
// any item.
TEST_F(ClinicalRecordSearchWindow, PrintSettingsAreKeptInRecordEight)
{
    withSearch(SpecialKind::Operation, [](frmsearchgen& search) {
        search.lblsablonno->setText(u"3"_s);
        search.close();
    });
    withSearch(SpecialKind::Angiography, [](frmsearchgen& search) {
        EXPECT_EQ(search.lblsablonno->text(), u"3"_s);
        search.close();
    });
}

// Help opens the help page named by the window's caption, which is its kind's.
TEST_F(ClinicalRecordSearchWindow, HelpOpensThePageOfTheCaption)
{
    const QDir help(QDir(testsupport::programFolder()).filePath(u"Help"_s));
    ASSERT_TRUE(help.mkpath(u"."_s));
    for (const QString& page : {u"index.html"_s, u"Eko Ara.html"_s}) {
        QFile file(help.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    shell::testing::takeCalls();
    withSearch(SpecialKind::Echocardiography, [](frmsearchgen& search) {
        search.ButYardım->click();
        search.close();
    });
    const QList<shell::testing::ShellCall> calls = shell::testing::takeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].url.toLocalFile().endsWith(u"/Help/Eko Ara.html"_s)) << calls[0].url.toString().toStdString();
}

// On a desktop of a dark palette the found list prints dark on white paper.
TEST_F(ClinicalRecordSearchWindow, OnADarkDesktopThePrintedListIsDarkOnWhitePaper)
{
    const windowtest::DarkDesktopScope dark;
    addRecord(SpecialKind::ExerciseTest, u"Ayşe Kaya"_s, QDateTime(day, QTime()),
              {{"Chest pain", dao::Value(u"tipik"_s)}, {"Fee", dao::Value(u"75,50"_s)}});
    const QString file = QDir(testsupport::programFolder()).filePath(u"koyu-efor.pdf"_s);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    withSearch(SpecialKind::ExerciseTest, [](frmsearchgen& search) {
        search.txtGöğüsAğrısı->setText(u"TİPİK"_s);
        search.LÜcret->click();
        search.butbul->click();
        search.menus.mnuyazdır->trigger();
        search.close();
    });
    int words = 0;
    EXPECT_EQ(windowtest::unreadWords(file, &words).join(u'\n').toStdString(), "");
    EXPECT_GE(words, 5);
}

// Print puts the list with its header, every row and the totals on the page, read back from
// the PDF.
TEST_F(ClinicalRecordSearchWindow, PrintedListReadsBackFromThePdf)
{
    addRecord(SpecialKind::ExerciseTest, u"Ayşe Kaya"_s, QDateTime(day, QTime()),
              {{"Chest pain", dao::Value(u"tipik"_s)}, {"Fee", dao::Value(u"75,50"_s)}});
    const QString file = QDir(testsupport::programFolder()).filePath(u"efor.pdf"_s);
    printing::InstallPrinter(nullptr);
    printing::SetPrinterChoice(printing::PrinterChoice{QString(), file, std::nullopt, 1});
    withSearch(SpecialKind::ExerciseTest, [](frmsearchgen& search) {
        search.txtGöğüsAğrısı->setText(u"TİPİK"_s);
        search.LÜcret->click();
        search.butbul->click();
        search.menus.mnuyazdır->trigger();
        search.close();
    });
    const QString text = windowtest::pdfText(file);
    EXPECT_TRUE(
        holdsInOrder(text, {u"Tarih"_s, basic::shortDateText(day), u"Ayşe"_s, u"75,50"_s, u"TOPLAM"_s, u"1"_s, u"75,50"_s}));
}

} // namespace
