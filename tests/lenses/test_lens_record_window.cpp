// The lens record window: sales taken from the stock and the counts a save, a change and a
// delete move, the refusal of a sale the stock cannot serve, the sales list and the person's
// "Lens\" row, the eye boxes, when Save is offered, the loaded sale's doctor, Delete on the
// sale shown, the printout, and the windows opened from the main window (the examination
// window left loaded behind the record and stock windows unloaded when they have closed).

#include "LensFixture.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "exam/FrmExam.h"
#include "lang/dilmetni.h"
#include "lenses/frmlens.h"
#include "lenses/frmlensstock.h"
#include "lenses/frmsearchlens.h"
#include "mainwindow/FrmMain.h"
#include "platform/controls/Grid.h"
#include "platform/controls/Label.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/dao/Transaction.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "support/windows/PdfText.h"
#include "support/windows/TabOrder.h"
#include "support/TestToday.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace lenstest;
using namespace Qt::StringLiterals;

namespace {

const QString person = u"Selin Yurt"_s;
using testclock::today;

class LensRecordWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        setToday(today);
        loadMain(person);
        acme_ = addStockItem({u"Acme"_s, u"Soft"_s, u"-2"_s, u"14"_s, u"Blue"_s, u"3"_s, u"10,00"_s, u"25,00"_s});
        beta_ = addStockItem({u"Beta"_s, u"Hard"_s, u"-1"_s, u"13"_s, u"Clear"_s, u"5"_s, u"8,00"_s, u"20,00"_s});
    }

    // A new sale of `count` lenses of the stock row `row`, saved from the menu.
    bool sellFromStock(frmlens& window, int row, const QString& count, QDate day = today.addDays(-2))
    {
        window.menuItem(u"mnuyeni"_s)->trigger();
        window.txttarih->setDate(day);
        typeInto(window.txtadet, count);
        chooseStockRow(window, row);
        return window.saveCommand();
    }

    qint64 acme_ = 0;
    qint64 beta_ = 0;
};

// A stock of thousands of lines: the window opens on the first of them, the others join in
// item order while it is idle, and a sale taken from the last line lowers that line.
TEST_F(LensRecordWindow, AStockOfThousandsOfLinesJoinsTheGridWhileTheWindowIsIdle)
{
    constexpr int more = 3000;
    qint64 last = 0;
    {
        dao::Transaction work(dbCorvane);
        for (int line = 0; line < more; ++line)
            last = addStockItem({u"Firm %1"_s.arg(line % 7), u"Lens %1"_s.arg(line), u"-2"_s, u"14"_s, u"Blue"_s,
                                 u"4"_s, u"10,00"_s, u"25,00"_s});
        work.Commit();
    }
    frmlens& window = openLens(person);
    window.show();
    EXPECT_LT(window.msgrid2->Rows(), more + 3) << "the window opened on the first lines alone";
    for (int turn = 0; turn < 40 && window.msgrid2->Rows() < more + 3; ++turn)
        QTest::qWait(5);
    ASSERT_EQ(window.msgrid2->Rows(), more + 3);
    EXPECT_EQ(window.msgrid2->TextMatrix(1, 0), u"Acme"_s);
    EXPECT_EQ(window.msgrid2->TextMatrix(3, 1), u"Lens 0"_s);
    EXPECT_EQ(window.msgrid2->TextMatrix(more + 2, 1), u"Lens %1"_s.arg(more - 1));
    EXPECT_EQ(window.msgrid2->RowData(more + 2), last);
    ASSERT_TRUE(sellFromStock(window, more + 2, u"1"_s));
    EXPECT_EQ(stockOf(last), u"3"_s);
    ui::unload(&window);
}

TEST_F(LensRecordWindow, ASaleFromStockLowersTheItemAndIsListedUnderThePersonsLensRow)
{
    frmlens& window = openLens(person);
    EXPECT_EQ(window.windowTitle(), dilmetni(u"Lens"_s));
    ASSERT_EQ(window.msgrid2->Rows(), 3); // the heading and the two items
    ASSERT_TRUE(sellFromStock(window, 1, u"2"_s));

    EXPECT_EQ(stockOf(acme_), u"1"_s);
    EXPECT_EQ(stockOf(beta_), u"5"_s);
    // The stock grid shows the lowered count; the chosen item is forgotten.
    EXPECT_EQ(window.msgrid2->TextMatrix(1, 6), u"1"_s);
    EXPECT_TRUE(window.StokNo->text().isEmpty());
    // The sale carries the item's fields, both eyes and its prices with two decimals.
    const qint64 sale = window.recordNumber();
    EXPECT_EQ(saleField(sale, u"Firm"_s), u"Acme"_s);
    EXPECT_EQ(saleField(sale, u"Eye"_s), u"R&L"_s);
    EXPECT_EQ(saleField(sale, u"Price"_s), u"25,00"_s);
    EXPECT_EQ(saleField(sale, u"Name"_s), person);
    ASSERT_EQ(window.msgrid1->Rows(), 2);
    EXPECT_EQ(window.msgrid1->TextMatrix(1, 5), u"Acme"_s);
    EXPECT_EQ(window.msgrid1->RowData(1), sale);
    EXPECT_EQ(visitNumbers(section + u"Lens\\"_s + person), QString::number(sale) + u";"_s);
    ui::unload(&window);
}

TEST_F(LensRecordWindow, AChosenItemCapsTheCountAndASaleBeyondTheStockIsRefusedWithNothingWritten)
{
    frmlens& window = openLens(person);
    window.menuItem(u"mnuyeni"_s)->trigger();
    typeInto(window.txtadet, u"5"_s);
    chooseStockRow(window, 1);
    // The count typed first is capped at the item's three.
    EXPECT_EQ(window.txtadet->text(), u"3"_s);
    // A count typed after the choice is not capped here; the save is refused instead.
    window.txtadet->setText(u"4"_s);
    QString said;
    ui::testing::answerMessageBox([&said](const ui::MessageBoxRequest& box) {
        said = box.text;
        return ui::vbOK;
    });
    EXPECT_FALSE(window.saveCommand());
    EXPECT_TRUE(said.contains(dilmetni(u"msgstokyetersiz"_s))) << said.toStdString();
    EXPECT_TRUE(said.contains(u"Acme"_s));
    EXPECT_EQ(stockOf(acme_), u"3"_s);
    EXPECT_EQ(storedSales(), 0);
    EXPECT_FALSE(visitNumbers(section + u"Lens\\"_s + person).has_value());
    // What was typed stays for the user to mend.
    EXPECT_EQ(window.txtadet->text(), u"4"_s);
    window.txtadet->setText(u"3"_s);
    EXPECT_TRUE(window.saveCommand());
    EXPECT_EQ(stockOf(acme_), u"0"_s);
    ui::unload(&window);
}

TEST_F(LensRecordWindow, ChangingASalesLensMovesBothItemsAndDeletingTheShownSaleGivesItsLensesBack)
{
    frmlens& window = openLens(person);
    ASSERT_TRUE(sellFromStock(window, 1, u"2"_s, today.addDays(-5)));
    const qint64 first = window.recordNumber();
    ASSERT_TRUE(sellFromStock(window, 2, u"1"_s, today.addDays(-1)));
    const qint64 second = window.recordNumber();
    EXPECT_EQ(stockOf(acme_), u"1"_s);
    EXPECT_EQ(stockOf(beta_), u"4"_s);

    // The first sale chosen in the list, its lens changed to the other item.
    chooseSaleRow(window, 1);
    ASSERT_EQ(window.recordNumber(), first);
    EXPECT_TRUE(window.txtadet->isReadOnly());
    chooseStockRow(window, 2);
    ASSERT_TRUE(window.saveCommand());
    EXPECT_EQ(stockOf(acme_), u"3"_s);
    EXPECT_EQ(stockOf(beta_), u"2"_s);
    EXPECT_EQ(saleField(first, u"Firm"_s), u"Beta"_s);

    // A printout in between reads the whole list: Delete still takes the sale shown, and asks
    // with its date and eye.
    chooseSaleRow(window, 2);
    ASSERT_EQ(window.recordNumber(), second);
    printToPdf(u"between.pdf"_s);
    window.menuItem(u"mnuyazdır"_s)->trigger();
    ASSERT_EQ(window.recordNumber(), second);
    QString question;
    ui::testing::answerMessageBox([&question](const ui::MessageBoxRequest& box) {
        question = box.text;
        return ui::vbYes;
    });
    window.menuItem(u"mnusil"_s)->trigger();
    EXPECT_EQ(question, dilmetni(u"msgsilinecekkayit"_s) + basic::shortDateText(today.addDays(-1)) + u" R&L"_s);
    EXPECT_EQ(saleField(second, u"Firm"_s), u"<none>"_s);
    EXPECT_EQ(saleField(first, u"Firm"_s), u"Beta"_s);
    EXPECT_EQ(stockOf(beta_), u"3"_s);
    EXPECT_EQ(visitNumbers(section + u"Lens\\"_s + person), QString::number(first) + u";"_s);
    ui::unload(&window);
}

// A sale remembers the item its lenses were taken from: whatever its fields say after the item
// was chosen (the item's firm stored with a trailing blank, a colour typed over, a power
// corrected to that of another item), a change keeps it on that item and a delete gives the
// lenses back to it alone.
struct RememberedItemCase {
    const char* name;
    QLineEdit* frmlens::*retyped; // the box typed over after the item was chosen; none: nothing
    const char16_t* text;
};

void PrintTo(const RememberedItemCase& c, std::ostream* os)
{
    *os << c.name;
}

class LensRememberedItem : public LensRecordWindow,
                           public ::testing::WithParamInterface<RememberedItemCase> {};

TEST_P(LensRememberedItem, AChangeKeepsTheSaleOnItsItemAndADeleteGivesTheLensesBackToIt)
{
    // Rows 3 and 4 of the stock grid: the same lens in two powers, the first firm stored with a
    // trailing blank.
    const qint64 first = addStockItem({u"Zeiss "_s, u"Soft"_s, u"-2.00"_s, u"14"_s, u"Blue"_s, u"5"_s});
    const qint64 second = addStockItem({u"Zeiss"_s, u"Soft"_s, u"-2.50"_s, u"14"_s, u"Blue"_s, u"5"_s});
    frmlens& window = openLens(person);
    window.menuItem(u"mnuyeni"_s)->trigger();
    window.txttarih->setDate(today.addDays(-2));
    typeInto(window.txtadet, u"1"_s);
    chooseStockRow(window, 3);
    if (GetParam().retyped)
        typeInto(window.*GetParam().retyped, QString::fromUtf16(GetParam().text));
    ASSERT_TRUE(window.saveCommand());
    const qint64 sale = window.recordNumber();
    EXPECT_EQ(stockOf(first), u"4"_s);
    EXPECT_EQ(stockOf(second), u"5"_s);

    // Changed without choosing another item: no lens moves.
    chooseSaleRow(window, 1);
    ASSERT_EQ(window.recordNumber(), sale);
    typeInto(window.txtfiyat, u"30"_s);
    typeInto(window.txtlens, u"Soft Plus"_s);
    ASSERT_TRUE(window.saveCommand());
    EXPECT_EQ(stockOf(first), u"4"_s);
    EXPECT_EQ(stockOf(second), u"5"_s);

    chooseSaleRow(window, 1);
    ASSERT_EQ(window.recordNumber(), sale);
    ui::testing::answerMessageBox(ui::vbYes);
    window.menuItem(u"mnusil"_s)->trigger();
    EXPECT_EQ(saleField(sale, u"Firm"_s), u"<none>"_s);
    EXPECT_EQ(stockOf(first), u"5"_s);
    EXPECT_EQ(stockOf(second), u"5"_s);
    ui::unload(&window);
}

const RememberedItemCase rememberedItemCases[] = {
    {"TheItemsFirmEndsInABlank", nullptr, u""},
    {"AColourTypedOver", &frmlens::txtrenk, u"Green"},
    {"APowerCorrectedToAnotherItems", &frmlens::txtdioptr, u"-2.50"},
};
INSTANTIATE_TEST_SUITE_P(AfterTheItemWasChosen, LensRememberedItem, ::testing::ValuesIn(rememberedItemCases),
                         [](const ::testing::TestParamInfo<RememberedItemCase>& info) {
                             return info.param.name;
                         });

// The window opens with neither eye ticked and the lens and price boxes out of the Tab order;
// entering one of them makes them all Tab stops, and New takes them out again.
TEST_F(LensRecordWindow, OpensWithNeitherEyeTickedAndTheLensBoxesOutOfTheTabOrderUntilOneIsEntered)
{
    frmlens& window = openLens(person);
    EXPECT_FALSE(window.ChkSağ->isChecked());
    EXPECT_FALSE(window.ChkSol->isChecked());
    EXPECT_TRUE(window.txteye->text().isEmpty());
    EXPECT_FALSE(window.commandEnabled(u"mnuyeni"_s));
    const QStringList lensBoxes{u"txtdioptr"_s, u"txtçap"_s,  u"txtrenk"_s,
                                u"txtfirma"_s,  u"txtlens"_s, u"txtfiyat"_s};
    const auto tabStops = [&window, &lensBoxes] {
        QStringList stops;
        for (const QString& name : windowtest::tabVisits(window))
            if (lensBoxes.contains(name))
                stops << name;
        return stops;
    };
    EXPECT_EQ(tabStops(), QStringList());
    EXPECT_TRUE(windowtest::tabVisits(window).contains(u"txtadet"_s));

    windowtest::enter(window.txtfirma);
    EXPECT_EQ(tabStops().size(), lensBoxes.size()) << tabStops().join(u", "_s).toStdString();

    typeInto(window.txtadet, u"1"_s);
    ui::testing::answerMessageBox(ui::vbNo); // the count typed is given up
    window.menuItem(u"mnuyeni"_s)->trigger();
    EXPECT_EQ(tabStops(), QStringList());
    // A sale begun with New is for both eyes.
    EXPECT_TRUE(window.ChkSağ->isChecked());
    EXPECT_TRUE(window.ChkSol->isChecked());
    EXPECT_EQ(window.txteye->text(), u"R&L"_s);
    ui::unload(&window);
}

// A sale chosen while another is shown shows its own prices, not those of the sale before.
TEST_F(LensRecordWindow, ASaleChosenAfterAnotherShowsItsOwnPrices)
{
    frmlens& window = openLens(person);
    ASSERT_TRUE(sellFromStock(window, 1, u"1"_s, today.addDays(-5)));
    ASSERT_TRUE(sellFromStock(window, 2, u"1"_s, today.addDays(-1)));
    for (const int row : {1, 2, 1}) {
        chooseSaleRow(window, row);
        const qint64 shown = window.recordNumber();
        EXPECT_EQ(window.txtfiyat->text(), saleField(shown, u"Price"_s)) << "row " << row;
        EXPECT_EQ(window.txtmaliyet->text(), saleField(shown, u"Cost price"_s)) << "row " << row;
    }
    ui::unload(&window);
}

TEST_F(LensRecordWindow, ALoadedSaleShowsItsOwnDoctorAndTheEyeBoxesFollowItsEye)
{
    frmlens& window = openLens(person);
    window.menuItem(u"mnuyeni"_s)->trigger();
    window.comdoktor->setEditText(u"Dr. Kara"_s);
    typeInto(window.txtadet, u"1"_s);
    // The window opens with neither eye ticked.
    window.ChkSağ->setChecked(true);
    EXPECT_EQ(window.txteye->text(), u"R"_s);
    ASSERT_TRUE(window.saveCommand());
    const qint64 sale = window.recordNumber();
    EXPECT_EQ(saleField(sale, u"Doctor"_s), u"Dr. Kara"_s);
    EXPECT_EQ(saleField(sale, u"Eye"_s), u"R"_s);

    window.menuItem(u"mnuyeni"_s)->trigger();
    // A new sale is for both eyes.
    EXPECT_TRUE(window.ChkSağ->isChecked());
    EXPECT_TRUE(window.ChkSol->isChecked());
    window.comdoktor->setEditText(u"Dr. Ak"_s);
    chooseSaleRow(window, 1);
    EXPECT_EQ(window.comdoktor->currentText(), u"Dr. Kara"_s);
    EXPECT_TRUE(window.ChkSağ->isChecked());
    EXPECT_FALSE(window.ChkSol->isChecked());
    ui::unload(&window);
}

TEST_F(LensRecordWindow, ASaleDeletedAtAnotherWorkstationIsSaidWhenChosen)
{
    frmlens& window = openLens(person);
    ASSERT_TRUE(sellFromStock(window, 1, u"1"_s));
    const qint64 sale = window.recordNumber();
    window.menuItem(u"mnuyeni"_s)->trigger();
    ASSERT_EQ(lens::deleteSale(dbCorvane, sale), lens::SaleOutcome::Saved);
    QString said;
    ui::testing::answerMessageBox([&said](const ui::MessageBoxRequest& box) {
        said = box.text;
        return ui::vbOK;
    });
    chooseSaleRow(window, 1);
    EXPECT_EQ(said, dilmetni(u"msgkayitbulunamadi"_s));
    EXPECT_EQ(window.recordNumber(), 0);
    EXPECT_EQ(window.msgrid1->Rows(), 1);
    ui::unload(&window);
}

TEST_F(LensRecordWindow, SaveIsOfferedOnlyForACountThatBeginsWithANumberOtherThanZero)
{
    const struct {
        const char* count;
        bool offered;
    } cases[] = {{"", false}, {"0", false}, {"pcs", false}, {"1", true}, {"2 pcs", true}};
    frmlens& window = openLens(person);
    typeInto(window.txtfirma, u"Acme"_s);
    for (const auto& c : cases) {
        window.txtadet->clear();
        typeInto(window.txtadet, QString::fromUtf8(c.count));
        EXPECT_EQ(window.menuItem(u"mnukaydet"_s)->isEnabled(), c.offered) << c.count;
    }
    // Closing asks about the typed sale; No drops it.
    ui::testing::answerMessageBox(ui::vbNo);
    ui::unload(&window);
    EXPECT_EQ(storedSales(), 0);
}

// Several sales a day: the window opened again on a day with a sale opens on a new sale, not on
// that one, and a second sale typed there and saved stands beside the first, which keeps what it
// held; the person's row of the visit index lists both.
TEST_F(LensRecordWindow, ASecondSaleOfTodayIsANewSaleBesideTheFirst)
{
    frmlens& first = openLens(person);
    typeInto(first.txtadet, u"1"_s);
    typeInto(first.txtfirma, u"Birinci"_s);
    ASSERT_TRUE(first.saveCommand());
    const qint64 morning = first.recordNumber();
    ASSERT_NE(morning, 0);
    ui::unload(&first);

    frmlens& window = openLens(person);
    EXPECT_EQ(window.recordNumber(), 0) << "opened on a new sale, not on today's";
    EXPECT_EQ(window.txtfirma->text(), QString());
    EXPECT_EQ(window.txttarih->date(), today);
    typeInto(window.txtadet, u"2"_s);
    typeInto(window.txtfirma, u"İkinci"_s);
    leave(window.txtfirma);
    ASSERT_TRUE(window.saveCommand()) << "a second sale of the day is no refused record";
    const qint64 afternoon = window.recordNumber();
    EXPECT_NE(afternoon, morning);
    EXPECT_EQ(storedSales(), 2);
    EXPECT_EQ(saleField(morning, u"Firm"_s), u"Birinci"_s);
    EXPECT_EQ(saleField(afternoon, u"Firm"_s), u"İkinci"_s);
    EXPECT_EQ(window.visits().entriesOn(today).size(), 2u);
    ui::unload(&window);
}

// A sale typed without a count cannot be saved yet, and is never given up unasked: closing and
// New ask whether to clear it, No keeps the window and what was typed, Yes clears it.
TEST_F(LensRecordWindow, ASaleWithoutACountIsClearedOnlyWhenTheUserAgrees)
{
    frmlens& window = openLens(person);
    window.comdoktor->setEditText(u"Dr. Kaya"_s);
    ASSERT_FALSE(window.menuItem(u"mnukaydet"_s)->isEnabled());
    const QString question = dilmetni(u"msgyazilanlarsilinsinmi"_s);
    const auto answer = [&question](int button) {
        ui::testing::answerMessageBox([question, button](const ui::MessageBoxRequest& box) {
            EXPECT_EQ(box.text, question);
            return button;
        });
    };
    answer(ui::vbNo);
    EXPECT_FALSE(ui::unload(&window)) << "No keeps the window open";
    EXPECT_EQ(window.comdoktor->currentText(), u"Dr. Kaya"_s);
    answer(ui::vbNo);
    window.menuItem(u"mnuyeni"_s)->trigger();
    EXPECT_EQ(window.comdoktor->currentText(), u"Dr. Kaya"_s);
    answer(ui::vbYes);
    EXPECT_TRUE(ui::unload(&window));
    EXPECT_EQ(storedSales(), 0);
}

TEST_F(LensRecordWindow, ThePrintoutCarriesTheNameWithoutStarsAndTheSales)
{
    frmlens& window = openLens(person);
    ASSERT_TRUE(sellFromStock(window, 1, u"2"_s));
    window.lblsablonno->setText(u"7"_s);
    const QString file = printToPdf(u"lenses.pdf"_s);
    window.menuItem(u"mnuyazdır"_s)->trigger();
    ASSERT_TRUE(QFile::exists(file));
    const QString text = windowtest::pdfText(file);
    EXPECT_TRUE(text.contains(person)) << text.toStdString();
    EXPECT_TRUE(text.contains(dilmetni(u"Firma"_s)));
    EXPECT_TRUE(text.contains(u"Acme"_s));
    EXPECT_TRUE(text.contains(u"25,00"_s));
    ui::unload(&window);
}

TEST_F(LensRecordWindow, TheMainWindowsItemsOpenTheRecordAndStockWindows)
{
    FrmMain& main = ui::Windows::get<FrmMain>();
    QString shown;
    ui::testing::answerModal<frmlens>([&shown](frmlens& window) {
        shown = window.lblisim->text();
        window.close();
    });
    main.menuItem(u"mnulens"_s)->trigger();
    EXPECT_EQ(shown, person);
    EXPECT_FALSE(ui::Windows::isLoaded<frmlens>());

    QString caption;
    ui::testing::answerModal<frmlensstock>([&caption](frmlensstock& window) {
        caption = window.windowTitle();
        window.close();
    });
    main.menuItem(u"mnulensstok"_s)->trigger();
    EXPECT_EQ(caption, dilmetni(u"lensstok"_s));
}

// After the record window or the stock window opened from the main window has closed, an
// examination window loaded but not shown meanwhile is unloaded; the lens search alone leaves
// it, and so does a record window opened over the shown examination window.
struct ExamLeftCase {
    const char* name;
    const char* item;
    bool examShown;
    bool examStaysLoaded;
};

void PrintTo(const ExamLeftCase& c, std::ostream* os)
{
    *os << c.name;
}

class LensItemsAndTheExamWindow : public LensRecordWindow, public ::testing::WithParamInterface<ExamLeftCase> {};

TEST_P(LensItemsAndTheExamWindow, UnloadTheExamWindowLeftBehindTheRecordAndStockWindows)
{
    const ExamLeftCase& c = GetParam();
    FrmMain& main = ui::Windows::get<FrmMain>();
    FrmExam& exam = ui::Windows::get<FrmExam>();
    if (c.examShown)
        ui::show(&exam);
    int answered = 0;
    ui::testing::answerModal([&answered](QWidget& window) {
        ++answered;
        window.close();
    });
    main.menuItem(QString::fromLatin1(c.item))->trigger();
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(ui::Windows::isLoaded<frmlens>());
    EXPECT_FALSE(ui::Windows::isLoaded<frmlensstock>());
    EXPECT_FALSE(ui::Windows::isLoaded<frmsearchlens>());
    EXPECT_EQ(ui::Windows::isLoaded<FrmExam>(), c.examStaysLoaded);
    if (FrmExam* left = ui::Windows::find<FrmExam>())
        ui::unload(left);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindowItems, LensItemsAndTheExamWindow,
    ::testing::Values(ExamLeftCase{"RecordWindow", "mnulens", false, false},
                      ExamLeftCase{"StockWindow", "mnulensstok", false, false},
                      ExamLeftCase{"SearchAlone", "mnulensara", false, true},
                      ExamLeftCase{"RecordWindowOverTheShownExamWindow", "mnulens", true, true}),
    [](const ::testing::TestParamInfo<ExamLeftCase>& info) { return std::string(info.param.name); });

} // namespace
