#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Rebuilding rows of the visit index `Visit` from a record table, for the current speciality
// section `aktifbrans`.
//
// Each person's records of the main database's table `table` (read in record-number order)
// make one row keyed `aktifbrans` + `prefix` + name: the number of records, their record
// numbers each followed by ";" in ascending order, and, when `writesDate`, the date of the record with the
// highest number. A row that exists before the run is written afresh from the table, so no record number is
// ever listed twice (one that already holds those values is left as it is); rows of other sections, kinds and
// persons are not touched. All rows are written in one
// transaction. Returns the number of rows written.
int rebuildVisitIndex(const QString& table, const QString& prefix, bool writesDate);

// A key of the visit index as the index compares it: without regard to letter case, the Turkish
// i's included.
QString foldedVisitKey(const QString& key);

// foldedVisitKey of a key given and returned as UTF-8. The characters below U+0800 (ASCII, the
// Turkish letters and the other Latin, Greek and Cyrillic letters) are folded on the bytes, as
// foldedVisitKey folds each of them; a key with any other character, or with bytes that are no
// UTF-8, is folded through foldedVisitKey.
QByteArray foldedVisitKeyUtf8(QByteArrayView key);
