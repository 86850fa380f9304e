#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// In tests the shell records what it was asked to do instead of doing it.
namespace shell::testing {

struct ShellCall {
    QUrl url;        // what was opened (web page, mail, document, help page)
    QString program; // or the program started
    QStringList arguments;
    QString workingFolder;
};

// From now on record instead of acting; clears what was recorded. Every call succeeds
// unless setSucceeds(false) makes the desktop refuse.
void resetForTest();
bool recording();
void setSucceeds(bool succeeds);
QList<ShellCall> takeCalls();

} // namespace shell::testing

namespace shell::detail {

// Records the call when recording; returns whether it was recorded, and the outcome to report.
bool recorded(const testing::ShellCall& call, bool& outcome);

} // namespace shell::detail
