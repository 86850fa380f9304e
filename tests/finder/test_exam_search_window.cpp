// The examination search as the user drives it from the main window: the speciality's pages,
// Find with the chosen columns and the totals row, the double-click that opens the found
// examination by its record number, and the list's printout.

#include "FinderTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "exam/FrmExam.h"
#include "finder/frmsearch.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/clock/Clock.h"
#include "platform/controls/ListView.h"
#include "platform/print/RecordingSurface.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/RegionalSettings.h"
#include "lang/dilmetni.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/services/LanguageChoice.h"
#include "support/services/ServicesFixture.h"
#include "support/windows/Overprint.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace findertest;
using namespace mainwindowtest;
using namespace servicestest;

namespace {

class ExamSearchWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        basic::setClockForTest(QDateTime(today, QTime(10, 0)));
        main = &mainwindowtest::startMainWindow();
        useLanguage(QStringLiteral("tr"));
        bransturu = 20;
        aktifbrans = QStringLiteral("GenMed");
        addPerson(QStringLiteral("Ayşe Kaya"), {{"Year of Birth", dao::Value(QStringLiteral("1970"))}});
        addPerson(QStringLiteral("Mehmet Demir"), {{"Year of Birth", dao::Value(QStringLiteral("1965"))}});
    }

    void setField(qint64 count, const char* field, const dao::Value& value)
    {
        dbCorvane.Execute(QStringLiteral("UPDATE \"Physical Exam\" SET \"%1\" = ? WHERE \"Count\" = ?")
                              .arg(QString::fromUtf8(field)),
                          {value, dao::Value(count)});
    }

    void withSearch(const std::function<void(frmsearch&)>& act)
    {
        ui::testing::answerModal<frmsearch>([act](frmsearch& search) { act(search); });
        main->findChild<QAction*>(QStringLiteral("mnumuayeneara"))->trigger();
    }

    FrmMain* main = nullptr;
};

struct SpecialityCase {
    const char* name;
    int speciality;
    int tabs;
    const char* page;
};

class SearchSpecialities : public ExamSearchWindow, public ::testing::WithParamInterface<SpecialityCase> {};

// The third page shows the speciality's own frame, or is dropped.
TEST_P(SearchSpecialities, TheThirdPageFollowsTheSpeciality)
{
    bransturu = static_cast<qint16>(GetParam().speciality);
    withSearch([](frmsearch& search) {
        EXPECT_EQ(search.TabStrip1->count(), GetParam().tabs);
        if (GetParam().page != nullptr) {
            EXPECT_FALSE(search.findChild<QWidget*>(QString::fromUtf8(GetParam().page))->isHidden());
        }
        search.close();
    });
}

INSTANTIATE_TEST_SUITE_P(Specialities, SearchSpecialities,
                         ::testing::Values(SpecialityCase{"GeneralMedicine", 20, 2, nullptr},
                                           SpecialityCase{"Cardiology", 10, 3, "Frkalb"},
                                           SpecialityCase{"Gynaecology", 4, 3, "frKado"},
                                           SpecialityCase{"Ophthalmology", 5, 3, "Frgöz"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each tab shows its own page: the measurements and the speciality's page too.
TEST_F(ExamSearchWindow, EveryTabShowsItsPage)
{
    bransturu = 10;
    withSearch([](frmsearch& search) {
        const char* pages[] = {"PGenel", "Pölçüm", "pözel"};
        ASSERT_EQ(search.TabStrip1->count(), 3);
        for (int tab : {1, 2, 0}) {
            search.TabStrip1->setCurrentIndex(tab);
            for (int page = 0; page < 3; ++page)
                EXPECT_EQ(search.findChild<QWidget*>(QString::fromUtf8(pages[page]))->isHidden(), page != tab)
                    << "tab " << tab << ", page " << pages[page];
        }
        search.close();
    });
}

// A number box that holds no number refuses Find with a message, and the search stays as it
// was; a number with either separator is taken.
TEST_F(ExamSearchWindow, ANumberOutOfRangeIsARefusedCriterion)
{
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), today, 20, QStringLiteral("GenMed"));
    withSearch([](frmsearch& search) {
        auto* fever = search.findChild<QLineEdit*>(QStringLiteral("txtateş0"));
        fever->setText(QStringLiteral("1e309"));
        ui::testing::answerMessageBox([](const ui::MessageBoxRequest& box) {
            EXPECT_EQ(box.text, QStringLiteral("Lütfen sayı formatında bilgi giriniz"));
            return ui::vbOK;
        });
        search.butbul->click();
        EXPECT_EQ(search.lstbul->ItemCount(), 0);
        EXPECT_TRUE(search.butbul->isEnabled());
        fever->setText(QStringLiteral("36.6"));
        search.butbul->click();
        EXPECT_EQ(search.lstbul->ItemCount(), 1) << "the totals row alone: the stored fever is empty";
        search.close();
    });
}

// Find lists the found examinations by date with the chosen columns, then the totals row: the
// number of examinations and the sum of the fees that are numbers.
TEST_F(ExamSearchWindow, FindEndsTheListWithTheTotalsRow)
{
    const qint64 first =
        addIndexedExamination(QStringLiteral("Ayşe Kaya"), day, 20, QStringLiteral("GenMed"));
    const qint64 second =
        addIndexedExamination(QStringLiteral("Mehmet Demir"), day.addDays(-2), 20, QStringLiteral("GenMed"));
    const qint64 third =
        addIndexedExamination(QStringLiteral("Mehmet Demir"), day.addDays(1), 20, QStringLiteral("GenMed"));
    setField(first, "Fee", dao::Value(QStringLiteral("100,00")));
    setField(second, "Fee", dao::Value(QStringLiteral("abc")));
    setField(third, "Fee", dao::Value(QStringLiteral("")));
    setField(first, "Doctor", dao::Value(QStringLiteral("Dr. Veli")));
    withSearch([](frmsearch& search) {
        EXPECT_FALSE(search.butbul->isEnabled());
        search.ChkTariharalığı->click();
        EXPECT_TRUE(search.butbul->isEnabled());
        search.dpt1->setDate(day.addDays(-5));
        search.dpt2->setDate(day.addDays(5));
        search.LDoktor->click();
        search.LÜcret->click();
        search.butbul->click();
        EXPECT_EQ(search.lstbul->ColumnHeaderCount(), 4);
        EXPECT_EQ(listed(*search.lstbul),
                  (QStringList{basic::shortDateText(day.addDays(-2)), basic::shortDateText(day),
                               basic::shortDateText(day.addDays(1)), QStringLiteral("TOPLAM")}));
        EXPECT_EQ(listed(*search.lstbul, 1), (QStringList{u"Mehmet Demir"_s, u"Ayşe Kaya"_s, u"Mehmet Demir"_s, u"3"_s}));
        EXPECT_EQ(listed(*search.lstbul, 2), (QStringList{u""_s, u"Dr. Veli"_s, u""_s, u""_s}));
        EXPECT_EQ(listed(*search.lstbul, 3), (QStringList{u"abc"_s, u"100,00"_s, u""_s, u"100,00"_s}));
        EXPECT_FALSE(search.butbul->isEnabled());
        EXPECT_TRUE(search.menus.mnuyazdır->isEnabled());
        search.close();
    });
}

// A double-click opens the examination of the row by its record number; the totals row opens
// nothing.
TEST_F(ExamSearchWindow, DoubleClickOpensTheFoundExaminationByItsNumber)
{
    addIndexedExamination(QStringLiteral("Ayşe Kaya"), QDate(2026, 3, 1), 20, QStringLiteral("GenMed"));
    const qint64 chosen =
        addIndexedExamination(QStringLiteral("Ayşe Kaya"), QDate(2026, 3, 5), 20, QStringLiteral("GenMed"));
    qint64 shownRecord = -1;
    QString shownPerson;
    withSearch([&](frmsearch& search) {
        search.txtşikayet->setText(QStringLiteral(" "));
        setField(chosen, "Complain", dao::Value(QStringLiteral("öksürük ve ateş")));
        search.txtşikayet->setText(QStringLiteral("ÖKSÜRÜK"));
        search.butbul->click();
        ASSERT_EQ(search.lstbul->ItemCount(), 2);
        doubleClick(*search.lstbul, search.lstbul->ListItems(2));
        EXPECT_FALSE(ui::Windows::isLoaded<FrmExam>());
        ui::testing::answerModal<FrmExam>([&](FrmExam& exam) {
            shownRecord = exam.recordNumber();
            shownPerson = exam.lblisim->text();
            exam.close();
        });
        doubleClick(*search.lstbul, search.lstbul->ListItems(1));
        search.close();
    });
    EXPECT_EQ(shownRecord, chosen);
    EXPECT_EQ(shownPerson, QStringLiteral("Ayşe Kaya"));
    EXPECT_EQ(main->Txtİsim->text(), QStringLiteral("Ayşe Kaya"));
}

// Every number box of the search, under Turkish and English regional settings, typed key by key:
// a bound in the regional form with its grouping is read as the number it is, and one that fits
// no form is refused with the number reader's message, the list of the search before cleared.
class ExamSearchNumberBoxes : public ExamSearchWindow, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override { basic::resetRegionalSettings(); }
};

TEST_P(ExamSearchNumberBoxes, ReadTheRegionalFormAndRefuseWhatFitsNoForm)
{
    const bool turkish = GetParam();
    basic::setRegionalSettings(turkish ? basic::RegionalSettings::turkish() : basic::RegionalSettings::englishUS());
    const qint64 exam = addIndexedExamination(QStringLiteral("Ayşe Kaya"), today, 20, QStringLiteral("GenMed"));
    for (const char* field : {"Pulse", "Systol", "Diastol", "Fever", "Height", "Weight"})
        setField(exam, field, dao::Value(turkish ? QStringLiteral("1250,75") : QStringLiteral("1250.75")));
    const QString grouped = turkish ? QStringLiteral("1.250,75") : QStringLiteral("1,250.75");
    const QString refusal = dilmetni(QStringLiteral("msgsayiformati"));
    withSearch([&](frmsearch& search) {
        search.ChkTariharalığı->click();
        // The lowest (0) and highest (1) bounds of the measurements.
        for (QLineEdit* box : {search.txtnabız0, search.txtnabız1, search.txtsistol0, search.txtsistol1,
                               search.txtdiastol0, search.txtdiastol1, search.txtateş0, search.txtateş1,
                               search.txtboy0, search.txtboy1, search.txtkilo0, search.txtkilo1}) {
            SCOPED_TRACE(box->objectName().toStdString());
            box->setFocus();
            QTest::keyClicks(box, grouped);
            search.butbul->click(); // a refusal would find no answer and fail the test
            EXPECT_EQ(listed(*search.lstbul, 1), (QStringList{QStringLiteral("Ayşe Kaya"), QStringLiteral("1")}))
                << "the bound 1250.75 holds the record's 1250.75";
            box->clear();
            QTest::keyClicks(box, QStringLiteral("12,5.3"));
            QString shown;
            ui::testing::answerMessageBox([&shown](const ui::MessageBoxRequest& request) {
                shown = request.text;
                return ui::vbOK;
            });
            search.butbul->click();
            EXPECT_EQ(shown, refusal);
            EXPECT_EQ(search.lstbul->ItemCount(), 0) << "the list of the search before is cleared";
            box->clear();
        }
        search.close();
    });
}

INSTANTIATE_TEST_SUITE_P(Settings, ExamSearchNumberBoxes, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Turkish" : "English");
                         });

// Print puts the header line, every row and the bold totals row on the printer.
TEST_F(ExamSearchWindow, PrintPutsTheListWithItsTotalsOnThePrinter)
{
    for (int i = 0; i < 120; ++i)
        addIndexedExamination(i % 2 ? QStringLiteral("Ayşe Kaya") : QStringLiteral("Mehmet Demir"),
                              QDate(2026, 1, 1).addDays(i), 20, QStringLiteral("GenMed"));
    printing::RecordingSurface& printer = recordingPrinter();
    withSearch([](frmsearch& search) {
        search.ChkTariharalığı->click();
        search.dpt1->setDate(QDate(2025, 12, 1));
        search.dpt2->setDate(QDate(2026, 12, 31));
        search.butbul->click();
        search.menus.mnuyazdır->trigger();
        search.close();
    });
    int lastPage = 0;
    bool totalsBold = false;
    for (const auto& operation : printer.operations()) {
        lastPage = std::max(lastPage, operation.page);
        if (operation.text == QStringLiteral("120"))
            totalsBold = operation.font.bold;
    }
    EXPECT_EQ(lastPage, 2);
    EXPECT_TRUE(totalsBold);
    EXPECT_TRUE(printer.texts().contains(QStringLiteral("TOPLAM")));
    EXPECT_EQ(windowtest::overprintedTexts(printer), QStringList());
}

} // namespace

namespace {

// A listed fee in the old currency, with the fee column chosen: the user is asked once whether
// to convert the old fees; after Yes the list is made again from the converted fees.
TEST_F(ExamSearchWindow, AnOldFeeIsOfferedForConversionAndTheListMadeAgain)
{
    const qint64 old =
        addIndexedExamination(QStringLiteral("Ayşe Kaya"), QDate(2026, 3, 5), 20, QStringLiteral("GenMed"));
    setField(old, "Fee", dao::Value(QStringLiteral("2500000")));
    int asked = 0;
    withSearch([&asked](frmsearch& search) {
        search.txtucret->setText(QStringLiteral("0"));
        search.LÜcret->click();
        ui::testing::answerMessageBox([&asked](const ui::MessageBoxRequest&) {
            ++asked;
            return ui::vbYes;
        });
        search.butbul->click();
        EXPECT_EQ(listed(*search.lstbul, 2), (QStringList{u"2,50"_s, u"2,50"_s}));
        search.close();
    });
    EXPECT_EQ(asked, 1);
}

} // namespace
