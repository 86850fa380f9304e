#include "services/PasswordHash.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Published PBKDF2-HMAC-SHA-256 vectors for "password" with salt "salt", 32 bytes.
struct Vector {
    int iterations;
    const char* hex;
};

class Pbkdf2Vectors : public ::testing::TestWithParam<Vector> {};

TEST_P(Pbkdf2Vectors, DerivesThePublishedKey)
{
    const Vector vector = GetParam();
    EXPECT_EQ(pbkdf2HmacSha256("password", "salt", vector.iterations, 32).toHex(), QByteArray(vector.hex));
}

INSTANTIATE_TEST_SUITE_P(
    Published, Pbkdf2Vectors,
    ::testing::Values(Vector{1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
                      Vector{2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
                      Vector{4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"}));

TEST(Pbkdf2, KeysLongerThanOneBlockAreCut)
{
    // 40 bytes need a second block; its first 32 bytes are the one-block key.
    const QByteArray longer = pbkdf2HmacSha256("password", "salt", 2, 40);
    ASSERT_EQ(longer.size(), 40);
    EXPECT_EQ(longer.left(32), pbkdf2HmacSha256("password", "salt", 2, 32));
}

TEST(ProtectedPassword, IsSaltedOneWayAndRecognisable)
{
    const QString first = protectPassword(QStringLiteral("gizli"));
    const QString second = protectPassword(QStringLiteral("gizli"));

    EXPECT_TRUE(isProtectedPassword(first));
    EXPECT_GT(first.size(), 10);
    EXPECT_FALSE(first.contains(QStringLiteral("gizli")));
    EXPECT_NE(first, second) << "each write draws a fresh salt";
    EXPECT_TRUE(first.startsWith(QStringLiteral("$pbkdf2-sha256$%1$").arg(currentPasswordHashIterations())));
    EXPECT_TRUE(passwordMatches(QStringLiteral("gizli"), first));
    EXPECT_TRUE(passwordMatches(QStringLiteral("gizli"), second));
}

TEST(ProtectedPassword, NewWritesUseTheSlowCount)
{
    setPasswordHashIterationsForTest(0);
    const QString stored = protectPassword(QStringLiteral("yavas"));
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$pbkdf2-sha256$%1$").arg(passwordHashIterations)));
    EXPECT_GE(passwordHashIterations, 100000);
    setPasswordHashIterationsForTest(1000);
    EXPECT_TRUE(passwordMatches(QStringLiteral("yavas"), stored)) << "checked at the count the form names";
}

TEST(ProtectedPassword, MatchesOnlyTheExactText)
{
    const QString stored = protectPassword(QStringLiteral("Şifre1"));
    for (const char* typed : {"şifre1", "ŞIFRE1", " Şifre1", "Şifre1 ", "Şifre", "Şifre12", ""})
        EXPECT_FALSE(passwordMatches(QString::fromUtf8(typed), stored)) << typed;
    EXPECT_TRUE(passwordMatches(QStringLiteral("Şifre1"), stored));
}

TEST(ProtectedPassword, AValueStoredAsTypedIsComparedAsTyped)
{
    EXPECT_FALSE(isProtectedPassword(QStringLiteral("eski")));
    EXPECT_TRUE(passwordMatches(QStringLiteral("eski"), QStringLiteral("eski")));
    EXPECT_FALSE(passwordMatches(QStringLiteral("Eski"), QStringLiteral("eski")));
    EXPECT_FALSE(passwordMatches(QString(), QString())) << "nothing matches an empty reference";
}

TEST(ProtectedPassword, DamagedFormsAreNotProtectedForms)
{
    const QString good = protectPassword(QStringLiteral("abc"));
    const QStringList parts = good.split(QLatin1Char('$'));
    const QStringList damaged = {
        QStringLiteral("$pbkdf2-sha256$0$%1$%2").arg(parts[3], parts[4]),
        QStringLiteral("$pbkdf2-sha256$x$%1$%2").arg(parts[3], parts[4]),
        QStringLiteral("$pbkdf2-sha256$99999999$%1$%2").arg(parts[3], parts[4]),
        QStringLiteral("$pbkdf2-sha1$%1$%2$%3").arg(parts[2], parts[3], parts[4]),
        QStringLiteral("$pbkdf2-sha256$%1$%2$%3").arg(parts[2], parts[3], QStringLiteral("QUJD")),
        QStringLiteral("$pbkdf2-sha256$%1$$%2").arg(parts[2], parts[4]),
        good + QStringLiteral("$"),
    };
    for (const QString& form : damaged)
        EXPECT_FALSE(isProtectedPassword(form)) << form.toStdString();
}

} // namespace
