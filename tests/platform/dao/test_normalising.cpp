#include "DaoTestSupport.h"
#include "platform/dao/JetLike.h"
#include "platform/dao/TextCollation.h"

#include <random>

using namespace dao;
using daotest::caseName;
using daotest::databasePath;
using daotest::errorOf;

namespace {

// Texts as a document pastes them.
const QString noBreakSpace = QString(QChar(0x00A0));
const QString softHyphen = QString(QChar(0x00AD));
const QString combiningDot = QString(QChar(0x0307));
const QString combiningCedilla = QString(QChar(0x0327));
const QString combiningDiaeresis = QString(QChar(0x0308));

int sign(int n)
{
    return (n > 0) - (n < 0);
}

} // namespace

struct ComparisonCase {
    const char* name;
    CollatingOrder order;
    QString a;
    QString b;
    int expected; // sign of the comparison
};

class PastedText : public testing::TestWithParam<ComparisonCase> {};

TEST_P(PastedText, ComparesAsTheTypedText)
{
    const ComparisonCase& c = GetParam();
    const TextCollation collation(c.order);
    EXPECT_EQ(sign(collation.compare(c.a, c.b)), c.expected);
    EXPECT_EQ(sign(collation.compare(c.b, c.a)), -c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BothOrders, PastedText,
    testing::Values(
        ComparisonCase{"NoBreakSpaceIsASpace", CollatingOrder::General, "Ali" + noBreakSpace + "Can",
                       "ali can", 0},
        ComparisonCase{"NoBreakSpaceIsASpaceTurkish", CollatingOrder::Turkish, "Ali" + noBreakSpace + "Can",
                       "ALİ CAN", 0},
        ComparisonCase{"NoBreakSpaceSortsBeforeLetters", CollatingOrder::General,
                       "Ali" + noBreakSpace + "Can", "Alia", -1},
        ComparisonCase{"NoBreakSpaceSortsBeforeLettersTurkish", CollatingOrder::Turkish,
                       "Ali" + noBreakSpace + "Can", "Alia", -1},
        ComparisonCase{"SoftHyphenIgnored", CollatingOrder::General, "Meh" + softHyphen + "met", "Mehmet", 0},
        ComparisonCase{"SoftHyphenIgnoredTurkish", CollatingOrder::Turkish, "Meh" + softHyphen + "met",
                       "MEHMET", 0},
        ComparisonCase{"TrailingSoftHyphen", CollatingOrder::General, "Mehmet" + softHyphen, "MEHMET", 0},
        ComparisonCase{"SoftHyphenIsNoLetter", CollatingOrder::General, "Meh" + softHyphen + "met", "Mehmed",
                       1},
        ComparisonCase{"DecomposedDottedCapitalI", CollatingOrder::General, "I" + combiningDot + "nci",
                       "İnci", 0},
        ComparisonCase{"DecomposedDottedCapitalITurkish", CollatingOrder::Turkish, "I" + combiningDot + "nci",
                       "inci", 0},
        ComparisonCase{"DecomposedDottedCapitalIAfterDotlessTurkish", CollatingOrder::Turkish,
                       "I" + combiningDot + "nci", "Inci", 1},
        ComparisonCase{"DecomposedCedilla", CollatingOrder::General,
                       "c" + combiningCedilla + "ic" + combiningCedilla + "ek", "ÇİÇEK", 0},
        ComparisonCase{"DecomposedCedillaTurkish", CollatingOrder::Turkish,
                       "c" + combiningCedilla + "ic" + combiningCedilla + "ek", "çiçek", 0},
        ComparisonCase{"DecomposedCedillaAfterCTurkish", CollatingOrder::Turkish,
                       "c" + combiningCedilla + "a", "cz", 1},
        ComparisonCase{"DecomposedCedillaBeforeDTurkish", CollatingOrder::Turkish,
                       "c" + combiningCedilla + "z", "da", -1},
        ComparisonCase{"DecomposedDiaeresisTurkish", CollatingOrder::Turkish,
                       "O" + combiningDiaeresis + "zlem", "özlem", 0}),
    caseName<ComparisonCase>);

struct LikeCase {
    const char* name;
    CollatingOrder order;
    QString text;
    QString pattern;
    bool expected;
};

class PastedLike : public testing::TestWithParam<LikeCase> {};

TEST_P(PastedLike, MatchesAsTheTypedText)
{
    const LikeCase& c = GetParam();
    const TextCollation collation(c.order);
    const QByteArray text = c.text.toUtf8(), pattern = c.pattern.toUtf8();
    EXPECT_EQ(
        jetLike(collation, pattern.constData(), int(pattern.size()), text.constData(), int(text.size())),
        c.expected);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, PastedLike,
                         testing::Values(LikeCase{"PastedTextTypedPattern", CollatingOrder::General,
                                                  "Ali" + noBreakSpace + "Can", "ali c*", true},
                                         LikeCase{"TypedTextPastedPattern", CollatingOrder::Turkish,
                                                  "Ali Can", "ALİ" + noBreakSpace + "*", true},
                                         LikeCase{"NoBreakSpaceIsOneCharacter", CollatingOrder::General,
                                                  "Ali" + noBreakSpace + "Can", "Ali?Can", true},
                                         LikeCase{"SoftHyphenIsNoCharacter", CollatingOrder::Turkish,
                                                  "Meh" + softHyphen + "met", "Mehmet", true},
                                         LikeCase{"DecomposedLetterIsOneCharacter", CollatingOrder::Turkish,
                                                  "c" + combiningCedilla + "ay", "?ay", true},
                                         LikeCase{"DecomposedLetterInASet", CollatingOrder::Turkish,
                                                  "c" + combiningCedilla + "ay", "[ç]*", true},
                                         LikeCase{"DecomposedDottedI", CollatingOrder::Turkish,
                                                  "I" + combiningDot + "zmir", "izmir", true},
                                         LikeCase{"DecomposedDottedIIsNoDotlessI", CollatingOrder::Turkish,
                                                  "I" + combiningDot + "zmir", "ızmir", false}),
                         caseName<LikeCase>);

struct FastPathCase {
    const char* name;
    QString text;
    bool normalised;
};

class AlreadyNormalised : public testing::TestWithParam<FastPathCase> {};

// Text that needs no change skips the normalising; every text that does is caught.
TEST_P(AlreadyNormalised, IsToldApartInOnePass)
{
    const FastPathCase& c = GetParam();
    const QByteArray utf8 = c.text.toUtf8();
    EXPECT_EQ(isNormalisedText(utf8.constData(), int(utf8.size())), c.normalised);
    if (c.normalised) {
        EXPECT_EQ(normalisedText(utf8.constData(), int(utf8.size())), utf8);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AlreadyNormalised,
    testing::Values(FastPathCase{"Empty", "", true}, FastPathCase{"Ascii", "Ali Can 12 (x)", true},
                    FastPathCase{"LongAscii", QString(100, QLatin1Char('a')), true},
                    FastPathCase{"TurkishLetters", "ÇĞİÖŞÜçğıiöşü", true},
                    FastPathCase{"AGraveWhoseSecondByteIsA0", "à la carte", true},
                    FastPathCase{"NoBreakSpace", "Ali" + noBreakSpace + "Can", false},
                    FastPathCase{"NoBreakSpaceAfterEightAsciiBytes", "Abcdefgh" + noBreakSpace, false},
                    FastPathCase{"SoftHyphen", "Meh" + softHyphen + "met", false},
                    FastPathCase{"CombiningMark", "I" + combiningDot, false}),
    caseName<FastPathCase>);

// In a database: unique keys, seeks, sorting and LIKE treat a pasted name as the typed one.
TEST(PastedNames, AreOneNameInKeysSeeksOrderAndLike)
{
    for (const CollatingOrder order : {CollatingOrder::General, CollatingOrder::Turkish}) {
        Database db = CreateDatabase(databasePath(QStringLiteral("Names%1.mdb").arg(int(order))), order);
        db.AppendTableDef(daotest::keyedTextTable(QStringLiteral("IDCard")));
        Recordset rs = db.OpenRecordset(QStringLiteral("IDCard"));
        const QString pasted = "Ali" + noBreakSpace + "Ça" + softHyphen + "n";
        for (const QString& name : {pasted, QStringLiteral("Alia"), QStringLiteral("Ali Bey"),
                                    "I" + combiningDot + "nci", QStringLiteral("İpek")})
            daotest::addRow(rs, QStringLiteral("Name"), name);
        EXPECT_EQ(errorOf([&] { daotest::addRow(rs, QStringLiteral("Name"), QStringLiteral("ali çan")); }),
                  errDuplicateKey)
            << int(order);
        rs.CancelUpdate();
        EXPECT_EQ(errorOf([&] { daotest::addRow(rs, QStringLiteral("Name"), QStringLiteral("İnci")); }),
                  errDuplicateKey)
            << int(order);
        rs.CancelUpdate();

        rs.setIndex(QStringLiteral("PrimaryKey"));
        rs.Seek(QStringLiteral("="), Value(QStringLiteral("ALİ ÇAN")));
        ASSERT_FALSE(rs.NoMatch()) << int(order);
        EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), pasted);
        // The stored text itself is kept as it was pasted.
        EXPECT_EQ(daotest::walk(rs, QStringLiteral("Name")),
                  (QStringList{"Ali Bey", pasted, "Alia", "I" + combiningDot + "nci", "İpek"}))
            << int(order);
        Recordset like =
            db.OpenRecordset(QStringLiteral("SELECT Name FROM IDCard WHERE Name LIKE ? ORDER BY Name"),
                             {Value(QStringLiteral("ali ç*"))});
        EXPECT_EQ(daotest::walk(like, QStringLiteral("Name")), QStringList{pasted}) << int(order);
        Recordset equal = db.OpenRecordset(QStringLiteral("SELECT count(*) FROM IDCard WHERE Name = ?"),
                                           {Value(QStringLiteral("inci"))});
        EXPECT_EQ(equal.Fields(0).toInt(), 1) << int(order);
    }
}

// The comparison of texts as they stand, which gives up where normalising could change the
// outcome, agrees with the comparison of their normalised forms on every pair.
TEST(PastedText, ComparesAsItsNormalisedFormOnEveryPair)
{
    const QStringList pieces = {"a",
                                "c",
                                "C",
                                "ç",
                                "Ç",
                                "i",
                                "I",
                                "İ",
                                "ı",
                                "s",
                                "ş",
                                "o",
                                "ö",
                                " ",
                                "1",
                                noBreakSpace,
                                softHyphen,
                                combiningDot,
                                combiningCedilla,
                                combiningDiaeresis};
    std::mt19937 random(11);
    const auto text = [&] {
        QString made;
        for (int n = int(random() % 5); n > 0; --n)
            made += pieces[int(random() % pieces.size())];
        return made.toUtf8();
    };
    for (const CollatingOrder order : {CollatingOrder::General, CollatingOrder::Turkish}) {
        const TextCollation collation(order);
        for (int n = 0; n < 20000; ++n) {
            const QByteArray a = text(), b = text();
            const QByteArray na = normalisedText(a.constData(), int(a.size()));
            const QByteArray nb = normalisedText(b.constData(), int(b.size()));
            ASSERT_EQ(sign(collation.compare(a.constData(), int(a.size()), b.constData(), int(b.size()))),
                      sign(collation.compare(na.constData(), int(na.size()), nb.constData(), int(nb.size()))))
                << a.toHex(' ').constData() << " / " << b.toHex(' ').constData() << " order " << int(order);
            ASSERT_EQ(collation.compare(a.constData(), int(a.size()), na.constData(), int(na.size())), 0)
                << a.toHex(' ').constData();
        }
    }
}
