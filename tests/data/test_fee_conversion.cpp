// Old-lira fees: which values count as old, and the conversion over the main database.

#include "DataTestSupport.h"
#include "core/DatabaseHandles.h"
#include "core/ProgramVariables.h"
#include "data/DatabaseOpening.h"
#include "data/FeeConversion.h"
#include "lang/dilmetni.h"
#include "platform/runtime/RegionalSettings.h"

#include <gtest/gtest.h>

using namespace datatest;

TEST(FeeConversion, WhichFeesAreOldUnderTurkishSettings)
{
    const struct {
        const char* fee;
        bool old;
        const char* converted; // when old
    } cases[] = {
        {"15000,00", false, nullptr}, // a current fee with a decimal comma
        {"15000000", true, "15,00"},
        {"15.000.000", false, nullptr}, // begins with 15 when read with "." as the point
        {"1500000", true, "1,50"},
        {"2500000", true, "2,50"},
        {"1234567", true, "1,23"},
        {"1000000", true, "1,00"}, // a million is the first old amount
        {"999999", false, nullptr},
        {"10001", false, nullptr}, // above the old threshold of 10000, still a current fee
        {"1500000,50", true, "1,50"},
        {"", false, nullptr},
        {"   ", false, nullptr},
        {"onbeş milyon", false, nullptr},
        {"15000000 TL", false, nullptr},
        {"-15000000", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fee);
        const QString fee = QString::fromUtf8(c.fee);
        EXPECT_EQ(isOldFee(fee), c.old);
        if (c.old) {
            EXPECT_EQ(newFee(fee), QString::fromLatin1(c.converted));
            EXPECT_FALSE(isOldFee(newFee(fee))); // converted once only
        }
    }
}

TEST(FeeConversion, UnderSettingsWithADecimalPoint)
{
    basic::setRegionalSettings(basic::RegionalSettings::englishUS());
    EXPECT_FALSE(isOldFee(QStringLiteral("15000.00")));
    EXPECT_TRUE(isOldFee(QStringLiteral("15000000")));
    EXPECT_EQ(newFee(QStringLiteral("2500000")), QStringLiteral("2.50"));
    EXPECT_FALSE(isOldFee(QStringLiteral("15,000,000")));
}

namespace {

struct FeeRow {
    const char* table;
    int count;
    dao::Value fee;
};

void insertFee(const QString& table, int count, const QString& field, const dao::Value& value)
{
    dbCorvane.Execute(QStringLiteral("INSERT INTO \"%1\" (Count, \"%2\") VALUES (?, ?)").arg(table, field),
                      {count, value});
}

dao::Value valueOf(const QString& table, int count, const QString& field)
{
    return dbCorvane
        .OpenRecordset(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE Count = ?").arg(field, table), {count})
        .Fields(0);
}

} // namespace

// Every fee table of the main database and the lens prices; nothing else.
TEST(FeeConversion, ConvertsEveryOldValueInOneRunAndASecondRunChangesNothing)
{
    ASSERT_TRUE(veritabanlariniac());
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
    int count = 0;
    for (const auto& c : cases)
        insertFee(QString::fromLatin1(c.table), ++count, QString::fromLatin1(c.field), c.stored);

    ucretmetni = QStringLiteral("15000000");
    ASSERT_TRUE(ucretleridonustur());
    EXPECT_EQ(ucretmetni, QStringLiteral("15,00"));

    auto expectConverted = [&] {
        int number = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.table) + " " + c.field + " " + c.stored.toString().toStdString());
            EXPECT_EQ(valueOf(QString::fromLatin1(c.table), ++number, QString::fromLatin1(c.field)),
                      c.expected);
        }
    };
    expectConverted();

    ucretmetni = QStringLiteral("15,00");
    ASSERT_TRUE(ucretleridonustur());
    EXPECT_EQ(ucretmetni, QStringLiteral("15,00"));
    expectConverted();
}

TEST(FeeConversion, EmptyTablesAreSkipped)
{
    ASSERT_TRUE(veritabanlariniac());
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
    insertFee(QStringLiteral("Physical Exam"), 1, QStringLiteral("Fee"), QStringLiteral("15000000"));
    insertFee(QStringLiteral("Operation"), 1, QStringLiteral("Fee"), QStringLiteral("20000000"));
    insertFee(QStringLiteral("Echo"), 1, QStringLiteral("Fee"), QStringLiteral("30000000"));
    rsLens.Close(); // the fourth table cannot be walked

    QString text;
    Report kind{};
    captureReport(text, kind);
    ucretmetni = QStringLiteral("15000000");
    EXPECT_FALSE(ucretleridonustur());

    EXPECT_TRUE(text.startsWith(dilmetni(QStringLiteral("msgucretdonusturulemedi")))) << str(text);
    EXPECT_EQ(ucretmetni, QStringLiteral("15000000"));
    EXPECT_EQ(valueOf(QStringLiteral("Physical Exam"), 1, QStringLiteral("Fee")),
              dao::Value(QStringLiteral("15000000")));
    EXPECT_EQ(valueOf(QStringLiteral("Operation"), 1, QStringLiteral("Fee")),
              dao::Value(QStringLiteral("20000000")));
    EXPECT_EQ(valueOf(QStringLiteral("Echo"), 1, QStringLiteral("Fee")),
              dao::Value(QStringLiteral("30000000")));
}

// A record window loading an old fee asks once; Yes converts, No leaves everything.
TEST(FeeConversion, TheQuestionOfARecordWindow)
{
    ASSERT_TRUE(veritabanlariniac());
    insertFee(QStringLiteral("Physical Exam"), 1, QStringLiteral("Fee"), QStringLiteral("1500000"));
    insertFee(QStringLiteral("Echo"), 1, QStringLiteral("Fee"), QStringLiteral("9000000"));

    ucretmetni = QStringLiteral("1500000");
    QString asked;
    answerQuestion(false, &asked);
    offerFeeConversion();
    EXPECT_EQ(asked,
              QStringLiteral("Eski Kayıtlarınız arasında TL formatında ücret kayıtları bulunmuştur.\n\r"
                             "Bu kayıtları YTL'ye dönüştürmek istiyor musunuz?"));
    EXPECT_EQ(ucretmetni, QStringLiteral("1500000"));
    EXPECT_EQ(valueOf(QStringLiteral("Echo"), 1, QStringLiteral("Fee")),
              dao::Value(QStringLiteral("9000000")));

    answerQuestion(true);
    offerFeeConversion();
    EXPECT_EQ(ucretmetni, QStringLiteral("1,50"));
    EXPECT_EQ(valueOf(QStringLiteral("Physical Exam"), 1, QStringLiteral("Fee")),
              dao::Value(QStringLiteral("1,50")));
    EXPECT_EQ(valueOf(QStringLiteral("Echo"), 1, QStringLiteral("Fee")), dao::Value(QStringLiteral("9,00")));

    // Current fees and values written with points are never asked about.
    for (const char* fee : {"15000,00", "12.500.000", "", "abc", "1,50"}) {
        ucretmetni = QString::fromUtf8(fee);
        offerFeeConversion(); // an unexpected question would fail the test
        EXPECT_EQ(ucretmetni, QString::fromUtf8(fee));
    }
}
