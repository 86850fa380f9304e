#pragma once

#include <QString>

// What an e-mail address or a header text must be before it goes to a mail server or to the
// user's mail program.
namespace mail {

// A text holding a line break (CR, LF, the Unicode line and paragraph separators) or any other
// control character. Such a text would add header lines or SMTP commands, so it is refused
// wherever it would stand in a header or an envelope.
bool hasLineBreak(const QString& text);

// One plain address "local@domain": ASCII only, no blanks, exactly one "@", a local part of
// the characters an unquoted address allows (not beginning or ending with ".", no "..", not
// beginning with "-", which a program would read as an option), and a domain of labels of
// letters, digits and "-" separated by single dots. Names in angle brackets, quoted local parts,
// lists and address literals are refused: every recipient is one address of its own.
bool isSendableAddress(const QString& address);

// A subject that may stand in the Subject header: no line break or control character.
bool isSendableSubject(const QString& subject);

} // namespace mail
