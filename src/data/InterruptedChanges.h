#pragma once

#include <QString>
#include <optional>
#include <vector>

// Changes that span several files and must survive a sudden stop (a killed process, a power
// cut) whole or not at all. Each is recorded in a small file of the Data folder before its
// first file is committed and the record is removed once every file holds the change; a
// record found at the next opening of the databases (finishInterruptedChanges) is completed
// or given up, so every file ends in the old state or every file in the new one.

// --- Files switched together ------------------------------------------------------------

// A complete, flushed copy that is to take the place of `target`.
struct FileReplacement {
    QString replacement;
    QString target;
};

// Puts every replacement in its target's place, all of them or none: the list is recorded
// (Data/FileSwitch.pending, flushed to disk) before the first rename and removed after the
// last, so a switch cut short is finished at the next opening. A target's transaction journal
// belongs to the file that is replaced and is removed with it. Throws dao::DaoError (naming
// the file) when a rename fails; the record then stays and the next opening tries again.
void switchFilesTogether(const std::vector<FileReplacement>& files);

// --- A person's smoker card, changed after the main and person databases -----------------

// What is left to do in Data/Smoke.mdb once the main and person databases have committed a
// rename or a delete: the smoker card `card` takes `newName`, or, without one, the card and
// its rows are deleted.
struct SmokerCardStep {
    qint64 card = 0;
    std::optional<QString> newName;
};

// Records the step under `token` (Data/PersonChange.pending, flushed to disk). Written inside
// the main database's write transaction, which stores the same token as its mark: the change
// counts as made exactly when that transaction commits with the mark.
void recordSmokerCardStep(const QString& token, const SmokerCardStep& step);
// Marks the main database's open transaction with `token` (the connection of `dbCorvane`).
void markPersonChange(const QString& token);
// The step has been committed in Data/Smoke.mdb: its record is removed.
void forgetSmokerCardStep();
// Runs the recorded step when the main database holds its mark (the change was made), gives
// it up otherwise, and removes the record. Under the main database's write lock, so a change
// still at work at another workstation is waited for. Throws dao::DaoError when a file refuses
// (the record then stays for the next opening).
void finishSmokerCardStep();

// Completes or gives up whatever a sudden stop left half done: a file switch first, then a
// smoker card step. Called before the databases are opened; failures reach the caller.
void finishInterruptedChanges();

// Runs the smoker card step on an open Data/Smoke.mdb inside its caller's transaction.
namespace dao {
class Database;
}
void applySmokerCardStep(dao::Database& smoke, const SmokerCardStep& step);
