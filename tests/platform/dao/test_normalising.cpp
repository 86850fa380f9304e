/*
 * Checks that text pasted from a document, with no-break spaces, soft hyphens or letters split
 * into a base and a combining mark, behaves like the same text typed. Tables of cases put
 * TextCollation::compare, jetLike and isNormalisedText to the test one at a time, and a keyed
 * table in a database then joins them in unique keys, seeks, sorting and LIKE. A last test draws
 * random texts and requires comparing the raw bytes to agree with comparing what normalisedText
 * makes of them. Collation is checked under both the General and the Turkish order.
 */
#include "DaoTestSupport.h"
#include "platform/dao/JetLike.h"
#include "platform/dao/TextCollation.h"

#include <random>

using namespace Qt::StringLiterals;

using namespace dao;
using daotest::caseName;
using daotest::databasePath;
using daotest::errorOf;

namespace {

// Texts as a document pastes them.
const QString noBreakSpace = QString(QChar(0x00A0));
// In UTF-8 this is C2 AD and the no-break space C2 A0: the same lead byte, yet one has to vanish
// and the other to become a space.
const QString softHyphen = QString(QChar(0x00AD));
const QString combiningDot = QString(QChar(0x0307));
const QString combiningCedilla = QString(QChar(0x0327));
const QString combiningDiaeresis = QString(QChar(0x0308));

using daotest::sign;

} // namespace

// The two texts are kept as QString, so this table goes through the QString form of compare; the
// random test at the end uses the form that takes bytes and lengths.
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
    // Swapping the texts must flip the sign, which catches a rule applied to one side only; a tie
    // stays 0 both ways.
    EXPECT_EQ(sign(collation.compare(c.b, c.a)), -c.expected);
}

// The cases expecting 0 show that two spellings tie, the others that a pasted character has the
// right place. For Turkish, decomposed "ça" sorts after "cz" and "çz" before "da", which together
// put ç between c and d as a letter of its own. A no-break space has to sort before the a of
// "Alia" although its code is higher than that of a.
INSTANTIATE_TEST_SUITE_P(
    BothOrders, PastedText,
    testing::Values(
        ComparisonCase{"NoBreakSpaceIsASpace", CollatingOrder::General, u"Ali"_s + noBreakSpace + u"Can"_s,
                       u"ali can"_s, 0},
        ComparisonCase{"NoBreakSpaceIsASpaceTurkish", CollatingOrder::Turkish, u"Ali"_s + noBreakSpace + u"Can"_s,
                       u"ALİ CAN"_s, 0},
        ComparisonCase{"NoBreakSpaceSortsBeforeLetters", CollatingOrder::General,
                       u"Ali"_s + noBreakSpace + u"Can"_s, u"Alia"_s, -1},
        ComparisonCase{"NoBreakSpaceSortsBeforeLettersTurkish", CollatingOrder::Turkish,
                       u"Ali"_s + noBreakSpace + u"Can"_s, u"Alia"_s, -1},
        ComparisonCase{"SoftHyphenIgnored", CollatingOrder::General, u"Meh"_s + softHyphen + u"met"_s, u"Mehmet"_s, 0},
        ComparisonCase{"SoftHyphenIgnoredTurkish", CollatingOrder::Turkish, u"Meh"_s + softHyphen + u"met"_s,
                       u"MEHMET"_s, 0},
        ComparisonCase{"TrailingSoftHyphen", CollatingOrder::General, u"Mehmet"_s + softHyphen, u"MEHMET"_s, 0},
        ComparisonCase{"SoftHyphenIsNoLetter", CollatingOrder::General, u"Meh"_s + softHyphen + u"met"_s, u"Mehmed"_s,
                       1},
        ComparisonCase{"DecomposedDottedCapitalI", CollatingOrder::General, u"I"_s + combiningDot + u"nci"_s,
                       u"İnci"_s, 0},
        ComparisonCase{"DecomposedDottedCapitalITurkish", CollatingOrder::Turkish, u"I"_s + combiningDot + u"nci"_s,
                       u"inci"_s, 0},
        ComparisonCase{"DecomposedDottedCapitalIAfterDotlessTurkish", CollatingOrder::Turkish,
                       u"I"_s + combiningDot + u"nci"_s, u"Inci"_s, 1},
        ComparisonCase{"DecomposedCedilla", CollatingOrder::General,
                       u"c"_s + combiningCedilla + u"ic"_s + combiningCedilla + u"ek"_s, u"ÇİÇEK"_s, 0},
        ComparisonCase{"DecomposedCedillaTurkish", CollatingOrder::Turkish,
                       u"c"_s + combiningCedilla + u"ic"_s + combiningCedilla + u"ek"_s, u"çiçek"_s, 0},
        ComparisonCase{"DecomposedCedillaAfterCTurkish", CollatingOrder::Turkish,
                       u"c"_s + combiningCedilla + u"a"_s, u"cz"_s, 1},
        ComparisonCase{"DecomposedCedillaBeforeDTurkish", CollatingOrder::Turkish,
                       u"c"_s + combiningCedilla + u"z"_s, u"da"_s, -1},
        ComparisonCase{"DecomposedDiaeresisTurkish", CollatingOrder::Turkish,
                       u"O"_s + combiningDiaeresis + u"zlem"_s, u"özlem"_s, 0}),
    caseName<ComparisonCase>);

// The pattern uses Jet wildcards: * for any run of characters, ? for one character, and brackets
// for a set.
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
    // The lengths passed on are counts of UTF-8 bytes, not of characters, and both arrays must
    // outlive the call because it gets pointers into them.
    const QByteArray text = c.text.toUtf8(), pattern = c.pattern.toUtf8();
    EXPECT_EQ(
        jetLike(collation, pattern.constData(), int(pattern.size()), text.constData(), int(text.size())),
        c.expected);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, PastedLike,
                         testing::Values(LikeCase{"PastedTextTypedPattern", CollatingOrder::General,
                                                  u"Ali"_s + noBreakSpace + u"Can"_s, u"ali c*"_s, true},
                                         LikeCase{"TypedTextPastedPattern", CollatingOrder::Turkish,
                                                  u"Ali Can"_s, u"ALİ"_s + noBreakSpace + u"*"_s, true},
                                         LikeCase{"NoBreakSpaceIsOneCharacter", CollatingOrder::General,
                                                  u"Ali"_s + noBreakSpace + u"Can"_s, u"Ali?Can"_s, true},
                                         LikeCase{"SoftHyphenIsNoCharacter", CollatingOrder::Turkish,
                                                  u"Meh"_s + softHyphen + u"met"_s, u"Mehmet"_s, true},
                                         LikeCase{"DecomposedLetterIsOneCharacter", CollatingOrder::Turkish,
                                                  u"c"_s + combiningCedilla + u"ay"_s, u"?ay"_s, true},
                                         LikeCase{"DecomposedLetterInASet", CollatingOrder::Turkish,
                                                  u"c"_s + combiningCedilla + u"ay"_s, u"[ç]*"_s, true},
                                         LikeCase{"DecomposedDottedI", CollatingOrder::Turkish,
                                                  u"I"_s + combiningDot + u"zmir"_s, u"izmir"_s, true},
                                         LikeCase{"DecomposedDottedIIsNoDotlessI", CollatingOrder::Turkish,
                                                  u"I"_s + combiningDot + u"zmir"_s, u"ızmir"_s, false}),
                         caseName<LikeCase>);

// The flag tells whether the text is already in normalised form, not whether some comparison
// succeeds.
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
    // Normalising must leave such text byte for byte as it was, or skipping the step would give
    // another result than taking it. For the remaining cases only the answer "not normalised" is
    // checked.
    if (c.normalised) {
        EXPECT_EQ(normalisedText(utf8.constData(), int(utf8.size())), utf8);
    }
}

// The near misses matter most here. The letter à is C3 A0 and a no-break space C2 A0, so the
// second byte alone cannot decide. In the case with eight ASCII bytes the no-break space starts at
// offset 8, so a scan that stops after a clean first block of eight would miss it.
INSTANTIATE_TEST_SUITE_P(
    Texts, AlreadyNormalised,
    testing::Values(FastPathCase{"Empty", u""_s, true}, FastPathCase{"Ascii", u"Ali Can 12 (x)"_s, true},
                    FastPathCase{"LongAscii", QString(100, QLatin1Char('a')), true},
                    FastPathCase{"TurkishLetters", u"ÇĞİÖŞÜçğıiöşü"_s, true},
                    FastPathCase{"AGraveWhoseSecondByteIsA0", u"à la carte"_s, true},
                    FastPathCase{"NoBreakSpace", u"Ali"_s + noBreakSpace + u"Can"_s, false},
                    FastPathCase{"NoBreakSpaceAfterEightAsciiBytes", u"Abcdefgh"_s + noBreakSpace, false},
                    FastPathCase{"SoftHyphen", u"Meh"_s + softHyphen + u"met"_s, false},
                    FastPathCase{"CombiningMark", u"I"_s + combiningDot, false}),
    caseName<FastPathCase>);

// In a database: unique keys, seeks, sorting and LIKE treat a pasted name as the typed one.
TEST(PastedNames, AreOneNameInKeysSeeksOrderAndLike)
{
    for (const CollatingOrder order : {CollatingOrder::General, CollatingOrder::Turkish}) {
        // The order's number goes into the file name, so the second round creates its own database
        // instead of meeting the first one's file.
        Database db = CreateDatabase(databasePath(QStringLiteral("Names%1.mdb").arg(int(order))), order);
        db.AppendTableDef(daotest::keyedTextTable(QStringLiteral("IDCard")));
        Recordset rs = db.OpenRecordset(QStringLiteral("IDCard"));
        // Differs from a typed "Ali Çan" in two invisible places: the space, and a soft hyphen
        // before the n.
        const QString pasted = u"Ali"_s + noBreakSpace + u"Ça"_s + softHyphen + u"n"_s;
        for (const QString& name : {pasted, QStringLiteral("Alia"), QStringLiteral("Ali Bey"),
                                    u"I"_s + combiningDot + u"nci"_s, QStringLiteral("İpek")})
            daotest::addRow(rs, QStringLiteral("Name"), name);
        // The key differs from the stored row in case as well as in the pasted characters, so the
        // unique index must see through both to refuse it.
        EXPECT_EQ(errorOf([&] { daotest::addRow(rs, QStringLiteral("Name"), QStringLiteral("ali çan")); }),
                  errDuplicateKey)
            << int(order);
        // Drops the refused row, so that the next attempt starts from a clean state and fails for
        // its own duplicate.
        rs.CancelUpdate();
        EXPECT_EQ(errorOf([&] { daotest::addRow(rs, QStringLiteral("Name"), QStringLiteral("İnci")); }),
                  errDuplicateKey)
            << int(order);
        rs.CancelUpdate();

        // Seek searches the current index, so one has to be chosen first; the walk below also
        // follows its order.
        rs.setIndex(QStringLiteral("PrimaryKey"));
        rs.Seek(QStringLiteral("="), Value(QStringLiteral("ALİ ÇAN")));
        ASSERT_FALSE(rs.NoMatch()) << int(order);
        // QString equality compares code units, so this holds only if the no-break space and the
        // soft hyphen are still in the stored text.
        EXPECT_EQ(rs.Fields(QStringLiteral("Name")).toString(), pasted);
        // The stored text itself is kept as it was pasted.
        EXPECT_EQ(daotest::walk(rs, QStringLiteral("Name")),
                  (QStringList{u"Ali Bey"_s, pasted, u"Alia"_s, u"I"_s + combiningDot + u"nci"_s, u"İpek"_s}))
            << int(order);
        // "Ali Bey" and "Alia" share the first three letters but fail at the space or at the ç,
        // leaving the pasted name as the one match.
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
    // Letters that differ by case, dot or cedilla stand beside the characters that normalising
    // changes, so random joins often form near ties and marks that combine with the piece before
    // them.
    const QStringList pieces = {u"a"_s,
                                u"c"_s,
                                u"C"_s,
                                u"ç"_s,
                                u"Ç"_s,
                                u"i"_s,
                                u"I"_s,
                                u"İ"_s,
                                u"ı"_s,
                                u"s"_s,
                                u"ş"_s,
                                u"o"_s,
                                u"ö"_s,
                                u" "_s,
                                u"1"_s,
                                noBreakSpace,
                                softHyphen,
                                combiningDot,
                                combiningCedilla,
                                combiningDiaeresis};
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(11);
    // Joins 0 to 4 pieces, so empty texts occur, as do marks with no letter before them and
    // several marks in a row.
    const auto text = [&] {
        QString made;
        for (int n = int(random() % 5); n > 0; --n)
            made += pieces[int(random() % pieces.size())];
        return made.toUtf8();
    };
    for (const CollatingOrder order : {CollatingOrder::General, CollatingOrder::Turkish}) {
        const TextCollation collation(order);
        // The generator is not seeded again between the orders, so the Turkish round gets other
        // pairs than the General one.
        for (int n = 0; n < 20000; ++n) {
            const QByteArray a = text(), b = text();
            const QByteArray na = normalisedText(a.constData(), int(a.size()));
            const QByteArray nb = normalisedText(b.constData(), int(b.size()));
            // Signs are compared because the size of a nonzero result carries no meaning. The
            // message prints bytes in hex, as the characters at issue are invisible or look alike.
            ASSERT_EQ(sign(collation.compare(a.constData(), int(a.size()), b.constData(), int(b.size()))),
                      sign(collation.compare(na.constData(), int(na.size()), nb.constData(), int(nb.size()))))
                << a.toHex(' ').constData() << " / " << b.toHex(' ').constData() << " order " << int(order);
            // The check above never sets a raw text against a normalised one. This one does, and
            // wants an exact tie, which is what lets a typed key find a pasted one.
            ASSERT_EQ(collation.compare(a.constData(), int(a.size()), na.constData(), int(na.size())), 0)
                << a.toHex(' ').constData();
        }
    }
}
