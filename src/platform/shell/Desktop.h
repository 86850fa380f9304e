#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The desktop's handlers: web pages, mail, documents and other programs. Every call reports
// whether the desktop took it; in tests it is recorded instead (platform/shell/ShellRecorder.h).
namespace shell {

// A web address ("www.example.com" or "https://..."); only http and https are opened.
bool openWebAddress(const QString& address);

// A new mail to `address` in the user's mail program. The address is percent-encoded as a
// whole, so stored text cannot add headers or recipients ("a@b.com?bcc=x" stays one address).
bool openMailAddress(const QString& address);

// The same for a text that must be one plain address: a text holding a line break (also the
// Unicode line and paragraph separators) or another control character, or a "?" or "&"
// (which begin header fields in a mail link), is refused: nothing is opened and false is
// returned. An empty text is no address either.
bool openPlainMailAddress(const QString& address);
bool isPlainMailAddress(const QString& address);

// A local file with the program the desktop associates with it.
bool openDocument(const QString& path);

// Starts a program with its arguments, detached and never through a command shell.
bool startProgram(const QString& program, const QStringList& arguments = {},
                  const QString& workingFolder = QString());

// The addresses the calls above hand to the desktop; empty when the text is no usable address.
QUrl webUrl(const QString& address);
QUrl mailtoUrl(const QString& address);

} // namespace shell
