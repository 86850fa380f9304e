// The fee window as every record window's fee box opens it: the fee confirmed there comes back
// into the box it was typed for, a cancel leaves the box as it was; the rows it books.

#include "accounts/AccountBook.h"
#include "accounts/frmaccount.h"
#include "cardiology/frmangio.h"
#include "cardiology/frmecho.h"
#include "efor/frmefor.h"
#include "pregnancy/FrmControl.h"
#include "pregnancy/FrmGravid.h"
#include "exam/FrmExam.h"
#include "lang/dilmetni.h"
#include "platform/controls/Label.h"
#include "platform/ui/MsgBox.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/Windows.h"
#include "support/services/ServicesFixture.h"
#include "cardiology/CardiologyFixture.h"
#include "efor/EforFixture.h"
#include "exam/ExamFixture.h"
#include "support/TestToday.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString person = u"Selin Aydın"_s;
using testclock::today;

// A record window opened for the card's person, with its fee box shown and filled.
struct RecordWindowCase {
    const char* name;
    std::function<QWidget&()> open;
    std::function<QLineEdit*(QWidget&)> feeBox;
};

void PrintTo(const RecordWindowCase& row, std::ostream* out)
{
    *out << row.name;
}

std::vector<RecordWindowCase> recordWindows()
{
    return {
        {"FrmExam",
         [] () -> QWidget& {
             FrmExam& exam = examtest::openExam(person);
             exam.lucret_Click(); // the fee box is shown on request
             return exam;
         },
         [](QWidget& w) { return static_cast<FrmExam&>(w).txtücret; }},
        {"frmangio", []() -> QWidget& { return cardiologytest::openAngio(person); },
         [](QWidget& w) { return static_cast<frmangio&>(w).txtücret; }},
        {"frmecho", []() -> QWidget& { return cardiologytest::openEcho(person); },
         [](QWidget& w) { return static_cast<frmecho&>(w).txtücret; }},
        {"frmefor", []() -> QWidget& { return efortest::openEfor(person); },
         [](QWidget& w) { return static_cast<frmefor&>(w).txtücret; }},
        // A control visit of the person's pregnancy, as the pregnancy window prepares it.
        {"FrmControl",
         []() -> QWidget& {
             FrmGravid& pregnancy = ui::Windows::get<FrmGravid>();
             pregnancy.lblisim->setText(person);
             FrmControl& control = ui::Windows::get<FrmControl>();
             pregnancy.prepareControl(control, -1);
             return control;
         },
         [](QWidget& w) { return static_cast<FrmControl&>(w).txtücret; }},
    };
}

class FeeHandBack : public ::testing::TestWithParam<RecordWindowCase> {
protected:
    void SetUp() override
    {
        examtest::setToday(today);
        examtest::loadMain(person, u"1970"_s);
        servicestest::addPerson(person);
    }
};

TEST_P(FeeHandBack, AConfirmedFeeComesBackAndIsBookedToThePerson)
{
    QWidget& window = GetParam().open();
    QLineEdit* box = GetParam().feeBox(window);
    examtest::typeInto(box, u"100,00"_s);
    ui::testing::answerModal<frmaccount>([](frmaccount& fee) {
        EXPECT_EQ(fee.lblisim->text(), person);
        EXPECT_EQ(fee.txtucret->text(), u"100,00"_s);
        EXPECT_EQ(fee.dtdate->date(), today);
        // A person without a default payer is offered as his own payer.
        EXPECT_EQ(fee.comfinansor->currentText(), person);
        examtest::typeInto(fee.txtucret, u"120.5"_s);
        examtest::leave(fee.txtucret);
        EXPECT_EQ(fee.txtucret->text(), u"120,50"_s);
        fee.codendi->setChecked(true);
        fee.buttamam->click();
    });
    QTest::mouseDClick(box, Qt::LeftButton);
    EXPECT_EQ(box->text(), u"120,50"_s);
    EXPECT_FALSE(ui::Windows::isLoaded<frmaccount>());

    accounts::AccountBook book = accounts::personalBook();
    const std::optional<qint64> payer = book.payerNamed(person);
    ASSERT_TRUE(payer);
    EXPECT_EQ(book.defaultPayerOf(person), QString::number(*payer));
    // The charge and the payment: the balance is even, one payment is open for an invoice.
    EXPECT_EQ(book.balance(*payer), 0);
    const std::vector<accounts::PaymentLine> open = book.paymentLines(*payer, 0);
    ASSERT_EQ(open.size(), 1U);
    EXPECT_EQ(open.front().amount, 12050);
    EXPECT_TRUE(open.front().explanation.endsWith(u" Ödeme"_s));
}

TEST_P(FeeHandBack, ACancelLeavesTheBoxAndBooksNothing)
{
    QWidget& window = GetParam().open();
    QLineEdit* box = GetParam().feeBox(window);
    examtest::typeInto(box, u"100,00"_s);
    ui::testing::answerModal<frmaccount>([](frmaccount& fee) {
        examtest::typeInto(fee.txtucret, u"999"_s);
        fee.butiptal->click();
    });
    QTest::mouseDClick(box, Qt::LeftButton);
    EXPECT_EQ(box->text(), u"100,00"_s);
    EXPECT_TRUE(accounts::personalBook().statement(std::nullopt, QDate(), today).empty());
}

INSTANTIATE_TEST_SUITE_P(RecordWindows, FeeHandBack, ::testing::ValuesIn(recordWindows()),
                         [](const ::testing::TestParamInfo<RecordWindowCase>& info) {
                             return std::string(info.param.name);
                         });

class FeeEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        examtest::setToday(today);
        examtest::loadMain(person, u"1970"_s);
    }
};

TEST_F(FeeEntry, AFeeThatIsNoNumberCannotBeSaved)
{
    frmaccount& fee = ui::Windows::get<frmaccount>();
    examtest::typeInto(fee.txtucret, u"free"_s);
    EXPECT_FALSE(fee.buttamam->isEnabled());
    examtest::typeInto(fee.txtucret, u"12,5"_s);
    EXPECT_TRUE(fee.buttamam->isEnabled());
    EXPECT_FALSE(fee.butfatura->isEnabled()) << "not paid";
    fee.codendi->setChecked(true);
    EXPECT_TRUE(fee.butfatura->isEnabled());
    EXPECT_TRUE(fee.txtodemeyialan->isEnabled());
    ui::unload(&fee);
}

// A fee that is no number keeps OK and Invoice greyed, and the user who reaches for either (a
// click on it, Enter for the default Invoice) is told why, in the number boxes' message, the fee
// box given the focus with its text selected; nothing is booked. A greyed OK under an empty fee
// asks nothing. The fee mended, OK books it.
TEST_F(FeeEntry, AFeeThatIsNoNumberIsSaidWhenOkOrInvoiceIsReachedFor)
{
    frmaccount& fee = ui::Windows::get<frmaccount>();
    fee.lblisim->setText(person);
    fee.comfinansor->setEditText(u"Acme Sigorta"_s);
    fee.show();
    QApplication::setActiveWindow(&fee);
    QApplication::processEvents();
    fee.codendi->setChecked(true);
    fee.txtucret->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), u"12,5,3"_s);
    ASSERT_FALSE(fee.buttamam->isEnabled());
    ASSERT_FALSE(fee.butfatura->isEnabled());
    const struct {
        const char* way;
        std::function<void()> reach;
    } ways[] = {
        {"a click on OK", [&] { QTest::mouseClick(fee.buttamam, Qt::LeftButton); }},
        {"a click on Invoice", [&] { QTest::mouseClick(fee.butfatura, Qt::LeftButton); }},
        {"Enter in the fee box", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        {"Enter in the note box",
         [&] {
             fee.txtaciklama->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         }},
    };
    for (const auto& way : ways) {
        QStringList asked;
        ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& request) {
            asked << request.text;
            return int(ui::vbOK);
        });
        way.reach();
        QTest::qWait(20);
        EXPECT_EQ(asked, QStringList{dilmetni(u"msgsayikutusu"_s)}) << way.way;
        EXPECT_TRUE(fee.txtucret->hasFocus()) << way.way;
        EXPECT_EQ(fee.txtucret->selectedText(), u"12,5,3"_s) << way.way;
        EXPECT_TRUE(ui::Windows::isLoaded<frmaccount>()) << way.way;
        for (const QString& failure : ui::testing::takeUnansweredFailures())
            ADD_FAILURE() << way.way << ": " << failure.toStdString();
    }
    EXPECT_TRUE(accounts::personalBook().statement(std::nullopt, QDate(), today).empty());

    // No fee at all: OK is greyed and says nothing.
    fee.txtucret->setFocus(Qt::OtherFocusReason);
    fee.txtucret->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::mouseClick(fee.buttamam, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(ui::testing::pendingAnswers(), 0);

    QTest::keyClicks(QApplication::focusWidget(), u"12,50"_s);
    ASSERT_TRUE(fee.buttamam->isEnabled());
    QTest::mouseClick(fee.buttamam, Qt::LeftButton);
    EXPECT_FALSE(ui::Windows::isLoaded<frmaccount>());
    accounts::AccountBook book = accounts::personalBook();
    const std::optional<qint64> payer = book.payerNamed(u"Acme Sigorta"_s);
    ASSERT_TRUE(payer);
    const std::vector<accounts::PaymentLine> open = book.paymentLines(*payer, 0);
    ASSERT_EQ(open.size(), 1U) << "one payment, booked once";
    EXPECT_EQ(open.front().amount, 1250);
}

TEST_F(FeeEntry, AFeeIsReadAsTypedAndNeverAHundredTimesTooHigh)
{
    const struct {
        bool turkish;
        const char* typed;
        const char* left; // the box after leaving it
        bool number;      // OK on
    } cases[] = {
        {true, "1.250,50", "1250,50", true}, // the regional form with its grouping
        {true, "12,5.3", "12,5.3", false},
        {true, "1,250,50", "1,250,50", false}, // commas group nothing under Turkish settings
        {true, "1.250", "1250,00", true},      // the regional grouping of thousands
        {true, "1.250.000", "1250000,00", true},
        {true, "12.5", "12,50", true},
        {true, "0,5", ",50", true},
        {false, "1,250.50", "1250.50", true},
        {false, "1.250,50", "1.250,50", false}, // the foreign form: no number
        {false, "0,005", ".01", true},         // a first group 0 is no group of thousands
        {true, "0.500", ",50", true},
        {false, "1,250,50", "1,250,50", false},
        {false, "1,250", "1250.00", true},
        {false, "12,5", "12.50", true},
    };
    for (const auto& c : cases) {
        basic::setRegionalSettings(c.turkish ? basic::RegionalSettings::turkish()
                                             : basic::RegionalSettings::englishUS());
        frmaccount& fee = ui::Windows::get<frmaccount>();
        fee.show();
        fee.txtucret->setFocus();
        QTest::keyClicks(fee.txtucret, QString::fromLatin1(c.typed));
        examtest::leave(fee.txtucret);
        EXPECT_EQ(fee.txtucret->text(), QString::fromLatin1(c.left)) << c.typed;
        EXPECT_EQ(fee.buttamam->isEnabled(), c.number) << c.typed;
        ui::unload(&fee);
    }
}

TEST_F(FeeEntry, ALongNameAndALongPaidNoteAreBookedCutToTheirFields)
{
    const QString longName = u"Ayşe Gülizar Karaosmanoğlu Demirtaş"_s;         // 35 characters
    const QString note = u"Kontrol muayenesi ve tetkiklerin değerlendirilm"_s; // 47 characters
    frmaccount& fee = ui::Windows::get<frmaccount>();
    fee.lblisim->setText(longName);
    fee.comfinansor->setEditText(u"Acme Sigorta"_s);
    fee.txtaciklama->setText(QString());
    QTest::keyClicks(fee.txtucret, u"150"_s);
    fee.txtaciklama->setText(note);
    fee.codendi->setChecked(true);
    // A refused booking would show a message box that nobody answers, and fail the test.
    QTest::mouseClick(fee.buttamam, Qt::LeftButton);
    EXPECT_FALSE(ui::Windows::isLoaded<frmaccount>());
    const std::vector<accounts::StatementRow> rows =
        accounts::personalBook().statement(std::nullopt, QDate(), today);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].person, longName.left(25));
    EXPECT_EQ(rows[0].explanation, note);
    EXPECT_EQ(rows[0].charge, u"150,00"_s);
    EXPECT_EQ(rows[1].person, longName.left(25));
    // The note is cut so the payment's marker stands whole.
    EXPECT_EQ(rows[1].explanation, note.left(44) + u" Ödeme"_s);
    EXPECT_EQ(rows[1].payment, u"150,00"_s);
}

TEST_F(FeeEntry, TheWindowIsTitledHesapInBothModes)
{
    frmaccount& fee = ui::Windows::get<frmaccount>();
    EXPECT_EQ(fee.windowTitle(), u"Hesap"_s);
    fee.preparePayment(u"Acme Sigorta"_s, u"0,00"_s, false);
    EXPECT_EQ(fee.windowTitle(), u"Hesap"_s);
    ui::unload(&fee);
}

TEST_F(FeeEntry, APaymentModeEntryIsOnePaymentOfThePayer)
{
    accounts::AccountBook book = accounts::personalBook();
    const qint64 payer = book.addPayer({0, u"Acme Sigorta"_s, {}, {}, {}, {}});
    frmaccount& fee = ui::Windows::get<frmaccount>();
    fee.preparePayment(u"Acme Sigorta"_s, u"-10,00"_s, true);
    EXPECT_TRUE(fee.comfinansor->isHidden());
    EXPECT_EQ(fee.lblfinansor->text(), u"Acme Sigorta"_s);
    examtest::typeInto(fee.txtucret, u"250"_s);
    ASSERT_TRUE(fee.Kaydet());
    ui::unload(&fee);
    const std::vector<accounts::PaymentLine> open = book.paymentLines(payer, 0);
    ASSERT_EQ(open.size(), 1U);
    EXPECT_EQ(open.front().amount, 25000);
    EXPECT_EQ(open.front().explanation, u"Ödeme"_s);
    EXPECT_EQ(book.balance(payer), 25000);
}

} // namespace
