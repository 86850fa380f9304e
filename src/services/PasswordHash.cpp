/*
 * Turns a password into a self-describing text and checks typed text against such a form. Writing
 * draws a salt, derives the hash with the current iteration count and joins all three into the
 * text; checking parses the text and derives again with the salt and count found there. Both ways
 * run through hashOf, so a change in it would make the stored forms stop matching.
 */
#include "services/PasswordHash.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QString scheme = QStringLiteral("pbkdf2-sha256");
constexpr int saltBytes = 16;
constexpr int hashBytes = 32;
// A stored count above this is not a form this program wrote: refuse it rather than spin.
constexpr int largestIterations = 10'000'000;

struct ProtectedForm {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

// Returns true just when every part is sound; after false, `form` may be partly filled and must
// not be used.
bool parse(const QString& stored, ProtectedForm& form)
{
    // "$pbkdf2-sha256$n$salt$hash" splits into "", scheme, n, salt, hash.
    const QStringList parts = stored.split(QLatin1Char('$'));
    // The leading "$" yields the empty first part, hence five parts for four values; base64 text
    // holds no "$" that could add another.
    if (parts.size() != 5 || !parts[0].isEmpty() || parts[1] != scheme)
        return false;
    bool numeric = false;
    form.iterations = parts[2].toInt(&numeric);
    if (!numeric || form.iterations < 1 || form.iterations > largestIterations)
        return false;
    const auto salt =
        QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash =
        QByteArray::fromBase64Encoding(parts[4].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The hash must be exactly 32 bytes, the length hashOf derives, or the comparison could never
    // succeed.
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != hashBytes)
        return false;
    form.salt = salt.decoded;
    form.hash = hash.decoded;
    return true;
}

// Compares in time that does not depend on where the first difference lies.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differing bits are gathered over the whole length with no early exit; one unequal byte
    // leaves the result nonzero.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

QByteArray hashOf(const QString& password, const QByteArray& salt, int iterations)
{
    return pbkdf2HmacSha256(password.toUtf8(), salt, iterations, hashBytes);
}

int& iterationsForTest()
{
    // Zero means no override, so the real count applies.
    static int iterations = 0;
    return iterations;
}

} // namespace

int currentPasswordHashIterations()
{
    return iterationsForTest() > 0 ? iterationsForTest() : passwordHashIterations;
}

void setPasswordHashIterationsForTest(int iterations)
{
    iterationsForTest() = iterations;
}

QByteArray pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray derived;
    // Blocks count from 1 and give 32 bytes apiece: a length of 32 takes one block, a length of 40
    // takes two, cut from 64 bytes at the end.
    for (quint32 block = 1; derived.size() < length; ++block) {
        // The block number follows the salt as four bytes, highest first; block 1 is 0, 0, 0, 1.
        QByteArray blockIndex(4, '\0');
        blockIndex[0] = static_cast<char>(block >> 24);
        blockIndex[1] = static_cast<char>(block >> 16);
        blockIndex[2] = static_cast<char>(block >> 8);
        blockIndex[3] = static_cast<char>(block);

        mac.reset();
        mac.addData(salt);
        mac.addData(blockIndex);
        QByteArray u = mac.result();
        QByteArray t = u;
        // The first result above already counts as one iteration, so the loop starts at 1, and a
        // count of 1 skips it.
        for (int round = 1; round < iterations; ++round) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype i = 0; i < t.size(); ++i)
                t[i] = static_cast<char>(t[i] ^ u[i]);
        }
        derived += t;
    }
    return derived.left(length);
}

QString protectPassword(const QString& password)
{
    QByteArray salt(saltBytes, '\0');
    // fillRange counts 32-bit words, so 16 bytes are 4 words; the salt size must stay a multiple
    // of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), saltBytes / 4);
    const int iterations = currentPasswordHashIterations();
    const QByteArray hash = hashOf(password, salt, iterations);
    return QStringLiteral("$%1$%2$%3$%4")
        .arg(scheme)
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool isProtectedPassword(const QString& stored)
{
    ProtectedForm form;
    return parse(stored, form);
}

bool passwordMatches(const QString& typed, const QString& reference)
{
    // Without this, empty typed text would equal an empty reference and match.
    if (reference.isEmpty())
        return false;
    ProtectedForm form;
    if (parse(reference, form))
        return sameBytes(hashOf(typed, form.salt, form.iterations), form.hash);
    return typed == reference;
}
