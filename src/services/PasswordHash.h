#pragma once

#include <QByteArray>
#include <QString>

// The protected form in which the named passwords are stored: a salted, slow, one-way hash
// (PBKDF2 with HMAC-SHA-256 and a fresh random salt per write), written as text
//
//     $pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>
//
// The form names its own iteration count, so a stored password stays valid when the count
// for new writes is raised. A typed password is at most 10 characters, a protected form is
// always far longer, so the two are never confused.

// The iteration count of new writes: about half a second of work on an office computer.
inline constexpr int passwordHashIterations = 120000;
// The count new writes use: `passwordHashIterations`, unless a test has lowered it to keep the
// suite fast (a stored form names its own count, so checking works the same either way).
int currentPasswordHashIterations();
void setPasswordHashIterationsForTest(int iterations); // 0 returns to the real count

// PBKDF2-HMAC-SHA-256 of `password` with `salt`: `length` bytes of derived key.
QByteArray pbkdf2HmacSha256(const QByteArray& password, const QByteArray& salt, int iterations, int length);

// The protected form of `password`, with a fresh random salt.
QString protectPassword(const QString& password);

// Whether a stored value is in the protected form (and can be checked as such).
bool isProtectedPassword(const QString& stored);

// Whether the typed text matches a reference: the hash of the typed text with the salt of a
// protected form; otherwise (a value stored as typed, or the first entry of a new password)
// the exact text. Letter case and blanks count; nothing is trimmed. An empty reference
// matches nothing.
bool passwordMatches(const QString& typed, const QString& reference);
