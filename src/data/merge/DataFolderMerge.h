#pragma once

#include "data/merge/LeftBehind.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Merging another installation's Data folder (its Personal.mdb and Corvane.mdb) into this
// installation's: persons, the records of every kind, the catalogues and value lists, then
// the visit index `Visit` rebuilt from the merged record tables.
//
// The source is only read, and nothing in its folder changes: each of its files is first judged
// from the folder (ForeignDatabaseFile.h) and refused in its own words, unopened, when it is no
// file, is empty, or has beside it a log, its index or a journal holding a change; a file that
// passes is opened as an unchanging file (no lock, nothing made or deleted beside it) with none
// of its SQL run (ReadOnlyOpen.h), and a file that changed while it was read fails the merge
// before anything is put in place. Every table the merge reads must be a table there; a view or anything
// else in a table's place fails the merge, named. Every statement, on the source and on the
// work copies, is bounded by the progress's Cancel.
//
// All or nothing. The target files are first copied from one moment into work copies beside
// them; the merge writes only the copies, each in one transaction; only when both are complete
// do they take the working files' places, together (switchFilesTogether, so a stop in the
// middle is finished at the next opening). A failure, a Cancel or a sudden stop before that
// leaves every working file as it was.

// What the merge reports while it runs, and how it is asked to stop.
class MergeProgress {
public:
    virtual ~MergeProgress() = default;
    // A table of the source is about to be merged; `rows` is its number of rows.
    virtual void tableStarted(const QString& table, qint64 rows) = 0;
    // `handled` rows of the current table are done. Returning false stops the merge (Cancel).
    virtual bool rowDone(qint64 handled) = 0;
    // Asked every few hundredths of a second while one statement runs long (a large or slow
    // source table): the window's events may run here. Returning false stops the merge
    // (Cancel) inside the statement.
    virtual bool stillWanted() { return true; }
    // The time in milliseconds by which stillWanted is spaced: a steady clock of the process; a
    // test gives its own.
    virtual qint64 clockMs();
};

struct MergedTable {
    QString table;
    qint64 sourceRows = 0;
    qint64 added = 0;
};

struct MergeOutcome {
    // Refused: a source file the merge would not read (or that changed while it read it),
    // `failure` its own words, `failedFile` the file; nothing was changed on either side.
    // SwitchUnfinished: the merged files could not all be put in place; the next opening of
    // the data folder finishes it, so the merge is not undone.
    enum class Result { Merged, Cancelled, Failed, SameFolder, Refused, SwitchUnfinished };
    Result result = Result::Failed;
    // On failure: the table and the source row (counted from 1) at which it failed, and why;
    // no table when it failed outside the tables.
    QString failedTable;
    qint64 failedRow = 0;
    QString failure;
    // A failure outside the tables (a file that cannot be opened or copied): the file.
    QString failedFile;
    // The persons whom both installations hold under the same name: their cards now carry the
    // source's data, so the user should check them.
    QStringList sameNamePersons;
    std::vector<MergedTable> tables;
    // Once merged: what the source holds that the merge does not carry over.
    std::vector<LeftBehind> leftBehind;
};

// Merges the Data folder `sourceFolder` into the Data folder `targetFolder`. A source that is
// the target itself (compared as canonical paths, links followed) is refused with SameFolder.
// `closeTarget` runs once the merged copies are complete, just before they take the working
// files' places: the caller closes its handles on the target files there (and reopens them
// after this returns). The caller makes sure no other workstation has the target open.
MergeOutcome mergeDataFolder(const QString& sourceFolder, const QString& targetFolder, MergeProgress& progress,
                             const std::function<void()>& closeTarget = {});

namespace datafoldermergetesting {
// Makes the merge fail (as a refused write would) at the `row`-th source row of `table`, for
// the rest of the test; an empty table name removes the failure.
void failAtRow(const QString& table, qint64 row);
} // namespace datafoldermergetesting
