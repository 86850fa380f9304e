// Old-lira fees: which values count as old, and the conversion over the main database.

#include "DataTestSupport.h"
#include "app/ProgramVariables.h"
#include "data/DatabaseHandles.h"
#include "data/UcretDonusumu.h"
#include "data/VeritabanlariniAc.h"
#include "lang/Dilmetni.h"
#include "platform/runtime/RegionalSettings.h"
#include "platform/ui/DialogAnswers.h"
#include "platform/ui/MsgBox.h"

#include <gtest/gtest.h>

using namespace datatest;

namespace {

// A stored value read under one of the two regional settings: how it reads, and its text in
// new lira when it is old.
struct FeeCase {
    const char* name;
    // Chosen by row because the separator in force decides how the converted text is written.
    bool english; // regional settings with a decimal point; otherwise Turkish
    // UTF-8 bytes, decoded in the test body, because one row holds a letter outside ASCII.
    const char* stored;
    // One of three outcomes: Old is converted, Current is left alone, and Unconvertible is an
    // amount in a form that the conversion leaves as it stands.
    FeeReading reading;
    // Null for every reading but Old, and read only in the Old branch. It carries the separator of
    // the settings in force, not that of the stored text: "1500000.00" under Turkish settings
    // becomes "1,50".
    const char* converted;
};

// Holds no state of its own; everything a case needs comes from its FeeCase row.
class WhichFeesAreOld : public testing::TestWithParam<FeeCase> {};

// Holds three functions to one another for each row: readFee classifies the text, eskiucretmi must
// agree with that class, and yeniucret must give a text that readFee no longer calls Old.
TEST_P(WhichFeesAreOld, ReadsTheDecimalsAsDecimalsUnderEitherSeparator)
{
    const FeeCase& c = GetParam();
    // Only the English rows switch the settings. The Turkish rows rely on Turkish settings being
    // in force when the test starts.
    if (c.english)
        basic::setRegionalSettings(basic::RegionalSettings::englishUS());
    const QString fee = QString::fromUtf8(c.stored);
    EXPECT_EQ(readFee(fee), c.reading);
    // Both Current and Unconvertible must give false here, so a caller that asks only eskiucretmi
    // can't tell those two apart.
    EXPECT_EQ(eskiucretmi(fee), c.reading == FeeReading::Old);
    if (c.reading == FeeReading::Old) {
        // The amount is divided by 1,000,000 and rounded to two decimals, halves upwards: 1235000
        // is 1.235 and gives "1,24". Rounding may carry into the whole part: 999999999,995 is just
        // under 1000 and gives "1000,00".
        EXPECT_EQ(yeniucret(fee), QString::fromUtf8(c.converted));
        EXPECT_EQ(readFee(yeniucret(fee)), FeeReading::Current); // converted once only
    }
}

using R = FeeReading;
// clang-format off
const FeeCase feeCases[] = {
    {"OldWithTurkishComma",            false, "1500000,00",    R::Old,           "1,50"},
    {"OldWrittenUnderEnglishSettings", false, "1500000.00",    R::Old,           "1,50"},
    {"OldWrittenUnderTurkishSettings", true,  "1500000,00",    R::Old,           "1.50"},
    {"OldWithEnglishPoint",            true,  "1500000.00",    R::Old,           "1.50"},
    {"DigitsOnly",                     false, "15000000",      R::Old,           "15,00"},
    {"DigitsOnlyEnglish",              true,  "2500000",       R::Old,           "2.50"},
    {"RoundedToHundredths",            false, "1234567",       R::Old,           "1,23"},
    {"HalfRoundedUp",                  false, "1235000",       R::Old,           "1,24"},
    {"RoundingCarriesIntoTheWhole",    false, "999999999,995", R::Old,           "1000,00"},
    {"OneDecimal",                     false, "1500000,5",     R::Old,           "1,50"},
    {"AMillionIsOld",                  false, "1000000",       R::Old,           "1,00"},
    {"LeadingZeros",                   false, "0001500000",    R::Old,           "1,50"},
    {"SurroundingBlanks",              false, " 1500000 ",     R::Old,           "1,50"},
    {"ManyDigitsKeepEveryDigit",       false, "123456789012",  R::Old,           "123456,79"},
    {"BelowAMillion",                  false, "999999",        R::Current,       nullptr},
    {"WholePartBelowAMillion",         false, "999999,99",     R::Current,       nullptr},
    {"AboveTheOldThreshold",           false, "10001",         R::Current,       nullptr},
    {"CurrentFee",                     false, "15000,00",      R::Current,       nullptr},
    {"CurrentFeeEnglish",              true,  "15000.00",      R::Current,       nullptr},
    {"ThousandsSeparatedTurkish",      false, "15.000.000",    R::Unconvertible, nullptr},
    {"ThousandsSeparatedEnglish",      true,  "15,000,000",    R::Unconvertible, nullptr},
    {"Exponent",                       false, "1E300",         R::Unconvertible, nullptr},
    {"SmallExponent",                  false, "1E3",           R::Current,       nullptr},
    {"Empty",                          false, "",              R::Current,       nullptr},
    {"Blanks",                         false, "   ",           R::Current,       nullptr},
    {"Letters",                        false, "onbeş milyon",  R::Current,       nullptr},
    {"WithCurrency",                   false, "15000000 TL",   R::Current,       nullptr},
    {"Negative",                       false, "-15000000",     R::Current,       nullptr},
    {"TwoSeparators",                  false, "1500000,00,00", R::Current,       nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(FeeConversion, WhichFeesAreOld, testing::ValuesIn(feeCases),
                         [](const testing::TestParamInfo<FeeCase>& info) {
                             // The row's name becomes part of the test's name, so it has to be
                             // unique in the table and made of letters and digits, without blanks.
                             return std::string(info.param.name);
                         });

} // namespace

namespace {

struct FeeRow {
    const char* table;
    int count;
    dao::Value fee;
};

// Adds a record with only its number and one fee field filled in. A default dao::Value stands for
// a fee that was never entered.
void insertFee(const QString& table, int count, const QString& field, const dao::Value& value)
{
    // SQL can't bind table and column names as parameters, so they are put into the text, in
    // double quotes because names such as "Physical Exam" and "Cost price" contain a blank. The
    // number and the value are bound.
    dbCorvane.Execute(QStringLiteral("INSERT INTO \"%1\" (Count, \"%2\") VALUES (?, ?)").arg(table, field),
                      {count, value});
}

// Reads the stored value back with a new query, so the checks see what the database holds after
// the run. The record must exist, as the first field is taken without a check for an empty result.
dao::Value valueOf(const QString& table, int count, const QString& field)
{
    // The order is the reverse of insertFee: the field fills %1 and the table %2.
    return dbCorvane
        .OpenRecordset(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE Count = ?").arg(field, table), {count})
        .Fields(0);
}

} // namespace

// Every fee table of the main database and the lens prices; nothing else.
TEST(FeeConversion, ConvertsEveryOldValueInOneRunAndASecondRunChangesNothing)
{
    // insertFee and valueOf both work through dbCorvane, so the test stops here if the databases
    // don't open.
    ASSERT_TRUE(veritabanlariniac());
    // Each row is one record: where it is stored, what goes in, and what must be there after the
    // first run and again after the second.
    const struct {
        const char* table;
        const char* field;
        dao::Value stored;
        dao::Value expected;
    } cases[] = {
        {"Physical Exam", "Fee", QStringLiteral("15000000"), QStringLiteral("15,00")},
        {"Physical Exam", "Fee", QStringLiteral("15000,00"), QStringLiteral("15000,00")},
        {"Physical Exam", "Fee", QStringLiteral("15.000.000"), QStringLiteral("15.000.000")},
        {"Physical Exam", "Fee", QStringLiteral(""), QStringLiteral("")},
        {"Physical Exam", "Fee", dao::Value(), dao::Value()},
        {"Physical Exam", "Fee", QStringLiteral("muayene"), QStringLiteral("muayene")},
        {"Operation", "Fee", QStringLiteral("250000000"), QStringLiteral("250,00")},
        {"Gravid Control", "Fee", QStringLiteral("3000000"), QStringLiteral("3,00")},
        {"Lens", "Fee", QStringLiteral("1500000"), QStringLiteral("1,50")},
        {"Echo", "Fee", QStringLiteral("40000000"), QStringLiteral("40,00")},
        {"Angio", "Fee", QStringLiteral("400000000"), QStringLiteral("400,00")},
        {"Efor", "Fee", QStringLiteral("35000000"), QStringLiteral("35,00")},
        {"Pathology", "Fee", QStringLiteral("20000000"), QStringLiteral("20,00")},
        {"Lens Stock", "Cost price", QStringLiteral("4000000"), QStringLiteral("4,00")},
        {"Lens Stock", "Price", QStringLiteral("6000000"), QStringLiteral("6,00")},
        {"Lens", "Cost price", QStringLiteral("4000000"), QStringLiteral("4,00")},
        {"Lens", "Price", QStringLiteral("6000000"), QStringLiteral("6,00")},
        {"Analyze", "Fee", QStringLiteral("50000000"), QStringLiteral("50000000")}, // laboratory: kept
    };
    // Runs on across the tables instead of starting again for each, so a record's number is its
    // position in the list. The third row is therefore "Physical Exam 3", the name expected in the
    // message below.
    int count = 0;
    for (const auto& c : cases)
        insertFee(QString::fromLatin1(c.table), ++count, QString::fromLatin1(c.field), c.stored);

    // The amount written with points between the thousands is left and named each time.
    QString text, title;
    int style = 0;
    // Has to be in place before the run, because the box comes up while ucretleridonustur is
    // working.
    captureMessageBox(text, style, title);
    // The fee text held in this global is converted together with the stored values, so it is
    // given an old amount too.
    ucretmetni = QStringLiteral("15000000");
    ASSERT_TRUE(ucretleridonustur());
    EXPECT_EQ(ucretmetni, QStringLiteral("15,00"));
    // A value left behind is named on a line of its own by table, record number, field and stored
    // text. Here that line must close the message.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\nPhysical Exam 3, Fee: 15.000.000"))) << str(text);

    // Used after both runs with the same expected column, which is what shows that the second run
    // changed nothing.
    auto expectConverted = [&] {
        // Counts in step with the insert loop. Both must walk the list in the same order, or
        // values would be compared with the wrong records.
        int number = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.table) + " " + c.field + " " + c.stored.toString().toStdString());
            EXPECT_EQ(valueOf(QString::fromLatin1(c.table), ++number, QString::fromLatin1(c.field)),
                      c.expected);
        }
    };
    expectConverted();

    // Captured again because the amount with points is still stored and brings the box up on the
    // second run as well.
    captureMessageBox(text, style, title);
    ucretmetni = QStringLiteral("15,00");
    ASSERT_TRUE(ucretleridonustur());
    EXPECT_EQ(ucretmetni, QStringLiteral("15,00"));
    expectConverted();
}

TEST(FeeConversion, EmptyTablesAreSkipped)
{
    ASSERT_TRUE(veritabanlariniac());
    // Only Pathology is given a record, so the run has to get past fee tables without any record
    // and still reach this one.
    insertFee(QStringLiteral("Pathology"), 7, QStringLiteral("Fee"), QStringLiteral("12000000"));
    ucretmetni = QStringLiteral("12000000");
    ASSERT_TRUE(ucretleridonustur());
    EXPECT_EQ(valueOf(QStringLiteral("Pathology"), 7, QStringLiteral("Fee")),
              dao::Value(QStringLiteral("12,00")));
}

// A failure part of the way through leaves every value as it was, and the user is told.
TEST(FeeConversion, FailureHalfWayChangesNothingAndSaysSo)
{
    ASSERT_TRUE(veritabanlariniac());
    // This record and the Operation one have nothing wrong with them. They must read as before
    // once the run has failed, so partly kept work would show up in them.
    insertFee(QStringLiteral("Physical Exam"), 1, QStringLiteral("Fee"), QStringLiteral("15000000"));
    insertFee(QStringLiteral("Operation"), 1, QStringLiteral("Fee"), QStringLiteral("20000000"));
    // Echo needs an old value of its own: the trigger fires only when a row is updated, so an
    // empty table would let the run succeed.
    insertFee(QStringLiteral("Echo"), 1, QStringLiteral("Fee"), QStringLiteral("30000000"));
    // The fifth table cannot be written: the disk gives out there.
    dbCorvane.Execute(QStringLiteral("CREATE TRIGGER failingEcho BEFORE UPDATE ON Echo "
                                     "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));

    QString text, title;
    int style = 0;
    captureMessageBox(text, style, title);
    ucretmetni = QStringLiteral("15000000");
    // False is for a run that failed as a whole. Values that merely can't be converted still give
    // true, as the next test shows.
    EXPECT_FALSE(ucretleridonustur());

    EXPECT_TRUE(text.startsWith(dilmetni(QStringLiteral("msgucretdonusturulemedi")))) << str(text);
    // The text in memory must stay old along with the tables; otherwise it would disagree with the
    // stored record.
    EXPECT_EQ(ucretmetni, QStringLiteral("15000000"));
    EXPECT_EQ(valueOf(QStringLiteral("Physical Exam"), 1, QStringLiteral("Fee")),
              dao::Value(QStringLiteral("15000000")));
    EXPECT_EQ(valueOf(QStringLiteral("Operation"), 1, QStringLiteral("Fee")),
              dao::Value(QStringLiteral("20000000")));
    EXPECT_EQ(valueOf(QStringLiteral("Echo"), 1, QStringLiteral("Fee")),
              dao::Value(QStringLiteral("30000000")));
}

// A value that cannot be converted stays as it is and is named; every other old value is
// converted all the same.
TEST(FeeConversion, AValueThatCannotBeConvertedIsLeftAndNamedWithoutStoppingTheOthers)
{
    ASSERT_TRUE(veritabanlariniac());
    insertFee(QStringLiteral("Physical Exam"), 1, QStringLiteral("Fee"), QStringLiteral("1500000"));
    // Sits between two convertible records of the same table, so stopping at it would leave record
    // 3 unconverted.
    insertFee(QStringLiteral("Physical Exam"), 2, QStringLiteral("Fee"), QStringLiteral("1E300"));
    insertFee(QStringLiteral("Physical Exam"), 3, QStringLiteral("Fee"), QStringLiteral("2000000,00"));
    insertFee(QStringLiteral("Lens Stock"), 4, QStringLiteral("Price"), QStringLiteral("12.500.000"));
    // Written with a decimal point although the results use a comma; it is still read as six
    // million and becomes "6,00".
    insertFee(QStringLiteral("Lens Stock"), 5, QStringLiteral("Price"), QStringLiteral("6000000.00"));

    QString text, title;
    int style = 0;
    captureMessageBox(text, style, title);
    ucretmetni = QStringLiteral("1500000");
    ASSERT_TRUE(ucretleridonustur());

    EXPECT_EQ(ucretmetni, QStringLiteral("1,50"));
    EXPECT_EQ(valueOf(QStringLiteral("Physical Exam"), 1, QStringLiteral("Fee")),
              dao::Value(QStringLiteral("1,50")));
    EXPECT_EQ(valueOf(QStringLiteral("Physical Exam"), 2, QStringLiteral("Fee")),
              dao::Value(QStringLiteral("1E300")));
    EXPECT_EQ(valueOf(QStringLiteral("Physical Exam"), 3, QStringLiteral("Fee")),
              dao::Value(QStringLiteral("2,00")));
    EXPECT_EQ(valueOf(QStringLiteral("Lens Stock"), 4, QStringLiteral("Price")),
              dao::Value(QStringLiteral("12.500.000")));
    EXPECT_EQ(valueOf(QStringLiteral("Lens Stock"), 5, QStringLiteral("Price")),
              dao::Value(QStringLiteral("6,00")));
    EXPECT_TRUE(text.startsWith(dilmetni(QStringLiteral("msgucretlerbirakildi")))) << str(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Physical Exam 2, Fee: 1E300"))) << str(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Lens Stock 4, Price: 12.500.000"))) << str(text);
    // The comma closes the record number, so the search can't match a longer number that begins
    // with 1.
    EXPECT_FALSE(text.contains(QStringLiteral("Physical Exam 1,"))) << str(text);
    // The mask keeps the icon part of the style and drops the button flags in the low four bits.
    EXPECT_EQ(style & 0xf0, int(ui::vbExclamation));
}

// A record window loading an old fee asks once; Yes converts, No leaves everything.
TEST(FeeConversion, TheQuestionOfARecordWindow)
{
    ASSERT_TRUE(veritabanlariniac());
    insertFee(QStringLiteral("Physical Exam"), 1, QStringLiteral("Fee"), QStringLiteral("1500000"));
    // An old fee in another table than the window's own record, to show that the answer applies to
    // the whole database.
    insertFee(QStringLiteral("Echo"), 1, QStringLiteral("Fee"), QStringLiteral("9000000"));

    ucretmetni = QStringLiteral("1500000");
    QString asked;
    int style = 0;
    // Notes what the box asked and answers No, so the first call must leave both the global and
    // the tables untouched.
    ui::testing::answerMessageBox([&](const ui::MessageBoxRequest& box) {
        asked = box.text;
        style = box.style;
        return int(ui::vbNo);
    });
    eskiucretlerisor();
    EXPECT_EQ(asked,
              QStringLiteral("Eski Kayıtlarınız arasında TL formatında ücret kayıtları bulunmuştur.\n\r"
                             "Bu kayıtları YTL'ye dönüştürmek istiyor musunuz?"));
    // Compared whole, without a mask, so any additional flag in the style would fail here.
    EXPECT_EQ(style, ui::vbYesNo | ui::vbQuestion);
    EXPECT_EQ(ucretmetni, QStringLiteral("1500000"));
    EXPECT_EQ(valueOf(QStringLiteral("Echo"), 1, QStringLiteral("Fee")),
              dao::Value(QStringLiteral("9000000")));

    // After No the fee is still old, so the same call asks again; this time the answer is Yes.
    ui::testing::answerMessageBox(ui::vbYes);
    eskiucretlerisor();
    EXPECT_EQ(ucretmetni, QStringLiteral("1,50"));
    EXPECT_EQ(valueOf(QStringLiteral("Physical Exam"), 1, QStringLiteral("Fee")),
              dao::Value(QStringLiteral("1,50")));
    EXPECT_EQ(valueOf(QStringLiteral("Echo"), 1, QStringLiteral("Fee")), dao::Value(QStringLiteral("9,00")));

    // Current fees and values that are no amount in the form "0.00" are never asked about.
    for (const char* fee : {"15000,00", "12.500.000", "", "abc", "1,50", "1E300"}) {
        // "12.500.000" and "1E300" are large amounts, but they can't be converted, so asking about
        // them would offer something that Yes couldn't carry out.
        ucretmetni = QString::fromUtf8(fee);
        eskiucretlerisor(); // an unexpected box would fail the test
        EXPECT_EQ(ucretmetni, QString::fromUtf8(fee));
    }
}
