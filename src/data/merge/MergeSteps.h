#pragma once

#include "data/merge/DataFolderMerge.h"
#include "data/schema/SchemaTypes.h"
#include "platform/dao/Database.h"
#include "platform/dao/RowReader.h"

#include <QElapsedTimer>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

// The pieces the person and main database merges share: the run (which table and row is being
// merged, the progress, Cancel) and the reading and writing of rows by the schema's fields.

// Thrown when the user cancels; the driver rolls everything back.
struct MergeCancelled {};

class MergeRun {
public:
    MergeRun(MergeProgress& progress, MergeOutcome& outcome) : progress_(progress), outcome_(outcome) {}

    // A source table begins: its rows are counted and the progress is told.
    void beginTable(const QString& table, qint64 sourceRows);
    // The next source row of the current table is taken up.
    void nextRow();
    // The current row has been merged; `added` when it became a new row of the target.
    // Throws MergeCancelled when the user asked to stop.
    void rowDone(bool added);

    const QString& table() const { return table_; }
    qint64 row() const { return row_; }

    // The interruption check of every statement the merge runs: asks the progress now and then
    // whether the merge is still wanted; true once it is not (or a row's progress said so).
    bool stopAsked();
    bool cancelled() const { return cancelled_; }

private:
    MergeProgress& progress_;
    MergeOutcome& outcome_;
    QString table_;
    qint64 row_ = 0;
    bool cancelled_ = false;
    std::optional<qint64> askedAt_; // by the progress's clock
};

// The fields of `table` that the source table holds too, in the schema's order (a source of an
// older version may lack some; those stay empty in the rows it adds).
QStringList sharedFields(dao::Database& source, const schema::TableLayout& table);

qint64 rowCount(dao::Database& database, const QString& table);

// The source table's rows in the order of `orderBy` (an SQL expression; empty for stored
// order), with the columns `fields`.
dao::Recordset sourceRows(dao::Database& source, const QString& table, const QStringList& fields,
                          const QString& orderBy);
// The same rows read one at a time, for the large tables.
dao::RowReader sourceRowReader(dao::Database& source, const QString& table, const QStringList& fields,
                               const QString& orderBy);

std::vector<dao::Value> rowValues(const dao::Recordset& rows, const QStringList& fields);

// INSERT INTO table (fields) VALUES (?, ...).
QString insertStatement(const QString& table, const QStringList& fields);

// The highest value of a number field, 0 for an empty table.
qint64 highestNumber(dao::Database& database, const QString& table, const QString& field);

// Whether a value holds nothing: Null or empty text.
bool isEmptyValue(const dao::Value& value);

// The person and main database merges; each runs inside its caller's transactions.
void mergePersonDatabase(dao::Database& source, dao::Database& target, MergeRun& run, MergeOutcome& outcome);
void mergeMainDatabase(dao::Database& source, dao::Database& target, MergeRun& run, MergeOutcome& outcome);
// Writes the visit index afresh from the record tables of `target`.
void rebuildMergedVisitIndex(dao::Database& target);

// The visit index brought up to date with the records a merge adds. Made before the merge, it
// notes each record table's highest number and whether the index then lists every named record
// (its rows' counts add up to them). When it does, write() changes only the rows the added
// records fall into (each kind's held numbers, then the new ones; the key spelled by the first
// record, the date of the last), which gives the rows the whole rebuild gives, as the merge only
// adds records numbered after the held ones; otherwise write() rebuilds the index whole.
class MergedVisitIndex {
public:
    explicit MergedVisitIndex(dao::Database& target);
    void write();

private:
    dao::Database& target_;
    std::vector<qint64> highestBefore_;
    std::vector<qint64> namedBefore_;
    bool wholeBefore_ = false;
};
