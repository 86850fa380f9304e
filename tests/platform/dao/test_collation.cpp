/*
 * Checks how the database layer compares text: the order and equality of two texts, the equality
 * keys that stand for them, and LIKE patterns built on the same rules. The general and the Turkish
 * order are tested side by side, since they disagree on the dotted and dotless i and on whether an
 * accented letter is a letter of its own. Most checks are tables of cases run through a
 * TextCollation made for the order in question, which keeps no state between cases.
 */
#include "platform/dao/JetLike.h"
#include "platform/dao/TextCollation.h"
#include "DaoTestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

using dao::CollatingOrder;
using dao::TextCollation;

namespace {

using daotest::sign;

// Turns both texts into UTF-8, as jetLike takes pointers with lengths in bytes, not characters.
// The two byte arrays are named locals so that the pointers stay valid during the call. The
// pattern goes before the text in jetLike, the reverse of the order here.
bool like(const TextCollation& collation, const QString& text, const QString& pattern)
{
    const QByteArray p = pattern.toUtf8(), t = text.toUtf8();
    return dao::jetLike(collation, p.constData(), int(p.size()), t.constData(), int(t.size()));
}

} // namespace

TEST(TextCollation, EqualityIgnoresLetterCaseIncludingTurkishLetters)
{
    // expected is the sign of compare(a, b), so 0 means equal and 1 means that a sorts after b.
    const struct {
        CollatingOrder order;
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {CollatingOrder::General, "ali", "ALİ", 0},
        {CollatingOrder::General, "ali", "Ali", 0},
        {CollatingOrder::General, "ali", "ALI", 0},
        {CollatingOrder::General, "ışık", "IŞIK", 0},
        {CollatingOrder::General, "ÇİĞDEM ÖZ", "çiğdem öz", 0},
        {CollatingOrder::General, "ali", "alı", 0}, // one letter i in the general order
        {CollatingOrder::General, "şeker", "seker", 1},
        {CollatingOrder::General, "ali", "ali ", -1},
        {CollatingOrder::General, "", "a", -1},
        {CollatingOrder::Turkish, "ali", "ALİ", 0},
        {CollatingOrder::Turkish, "ışık", "IŞIK", 0},
        {CollatingOrder::Turkish, "ali", "ALI", 1}, // ALI is alı, and ı comes before i
        {CollatingOrder::Turkish, "ığdır", "iğne", -1},
        {CollatingOrder::Turkish, "ŞAHİN", "şahin", 0},
    };
    for (const auto& c : cases) {
        const TextCollation collation(c.order);
        EXPECT_EQ(sign(collation.compare(QString::fromUtf8(c.a), QString::fromUtf8(c.b))), c.expected)
            << c.a << " / " << c.b << " order " << int(c.order);
        // Swapping the texts must flip the sign, which catches a comparison that depends on which
        // side a text is on; an index could not be kept in order with one.
        EXPECT_EQ(sign(collation.compare(QString::fromUtf8(c.b), QString::fromUtf8(c.a))), -c.expected)
            << c.b << " / " << c.a;
    }
}

// Two texts have the same equality key exactly when they compare equal: over every pair of a
// table of names in both orders, with letter case, Turkish letters and texts that normalising
// changes (a combining dot above, a no-break space, a soft hyphen).
TEST(TextCollation, EqualityKeysAreEqualExactlyForEqualTexts)
{
    const QStringList texts{QStringLiteral("ali"),         QStringLiteral("ALİ"),
                            QStringLiteral("ALI"),         QStringLiteral("alı"),
                            QStringLiteral("ışık"),        QStringLiteral("IŞIK"),
                            QStringLiteral("Işık"),        QStringLiteral("ÇİĞDEM ÖZ"),
                            QStringLiteral("çiğdem öz"),   QStringLiteral("I\u0307şık"),
                            QStringLiteral("çiğdem\u00a0öz"), QStringLiteral("çiğ\u00addem öz"),
                            QStringLiteral("ali "),        QString(),
                            QStringLiteral("Straße"),      QStringLiteral("STRASSE")};
    for (const CollatingOrder order : {CollatingOrder::General, CollatingOrder::Turkish}) {
        const TextCollation collation(order);
        const auto key = [&collation](const QString& text) {
            const QByteArray bytes = text.toUtf8();
            return collation.equalityKey(bytes.constData(), int(bytes.size()));
        };
        // Takes all 16 x 16 pairs, each text with itself included. The expected answer is
        // compare() itself, so a new text can join the list without saying what it equals.
        for (const QString& a : texts)
            for (const QString& b : texts)
                EXPECT_EQ(key(a) == key(b), collation.compare(a, b) == 0)
                    << a.toStdString() << " / " << b.toStdString() << " order " << int(order);
    }
}

// Checks only neighbours, 28 pairs for the 29 letters; the order of the rest follows if the
// comparison is transitive.
TEST(TextCollation, TurkishAlphabetOrder)
{
    const TextCollation turkish(CollatingOrder::Turkish);
    const QString alphabet = QStringLiteral("a b c ç d e f g ğ h ı i j k l m n o ö p r s ş t u ü v y z");
    const QStringList letters = alphabet.split(QLatin1Char(' '));
    for (int i = 0; i + 1 < letters.size(); ++i) {
        EXPECT_LT(turkish.compare(letters[i], letters[i + 1]), 0) << letters[i].toStdString();
        // QString::toUpper() ignores the locale and turns i into I, which is the capital of ı in
        // this order. That pair therefore compares ı with j, and still holds.
        EXPECT_LT(turkish.compare(letters[i].toUpper(), letters[i + 1]), 0) << letters[i].toStdString();
        // A word beginning with the letter sorts after every word of the letter before it.
        EXPECT_LT(turkish.compare(letters[i] + QStringLiteral("zzz"), letters[i + 1] + QStringLiteral("a")),
                  0);
    }
    // ş is a separate letter after s, so the first letter decides and the z and a behind it do not
    // count.
    EXPECT_LT(turkish.compare(QStringLiteral("sz"), QStringLiteral("şa")), 0);
    EXPECT_LT(turkish.compare(QStringLiteral("şz"), QStringLiteral("ta")), 0);
}

TEST(TextCollation, GeneralOrderPutsAccentedLettersBesideTheirBase)
{
    const TextCollation general(CollatingOrder::General);
    EXPECT_LT(general.compare(QStringLiteral("cb"), QStringLiteral("çb")), 0);
    // Here the accent only breaks ties: ç counts as c at first, so b before c in the second place
    // decides. With equal letters, as in cb and çb, the plain one comes first.
    EXPECT_LT(general.compare(QStringLiteral("çb"), QStringLiteral("cc")), 0);
    EXPECT_LT(general.compare(QStringLiteral("Çağrı"), QStringLiteral("Dede")), 0);
    EXPECT_LT(general.compare(QStringLiteral("ca"), QStringLiteral("ça")), 0);
}

// A pattern has to cover the whole text, so "Ali" does not match "Ali Can". For "*abd" on "abcabd"
// the star must try again after "abc" fails and settle on the last three letters. Ranges follow
// the collation: in the Turkish order ç lies within [c-d] and ı within [h-i].
TEST(JetLike, Patterns)
{
    const TextCollation general(CollatingOrder::General);
    const TextCollation turkish(CollatingOrder::Turkish);
    const struct {
        const TextCollation& collation;
        const char* text;
        const char* pattern;
        bool expected;
    } cases[] = {
        {general, "Ali Can", "ali*", true},
        {general, "Ali Can", "ALİ%", true},
        {general, "Ali Can", "*can", true},
        {general, "Ali Can", "%CAN%", true},
        {general, "Ali Can", "Ali?Can", true},
        {general, "Ali Can", "Ali_Can", true},
        {general, "Ali Can", "Ali", false},
        {general, "IŞIK", "ışık", true},
        {general, "Room 12", "Room ##", true},
        {general, "Room 1a", "Room ##", false},
        {general, "b", "[abc]", true},
        {general, "d", "[abc]", false},
        {general, "d", "[!abc]", true},
        {general, "M", "[a-z]", true},
        {general, "5", "[a-z]", false},
        {general, "a*b", "a[*]b", true},
        {general, "axb", "a[*]b", false},
        {general, "", "*", true},
        {general, "", "?", false},
        {general, "abcabd", "*abd", true},
        {turkish, "ALI", "alı", true},
        {turkish, "ALI", "ali", false},
        {turkish, "çiçek", "[c-d]*", true},
        {turkish, "ışık", "[h-i]*", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(like(c.collation, QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.expected)
            << c.text << " LIKE " << c.pattern;
}
