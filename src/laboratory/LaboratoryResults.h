#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

// The laboratory results as stored: rows of `Analyze`, one per result, each carrying the unit
// and limits copied from the catalogue when it was entered.
namespace laboratory {

struct LabResult {
    qint64 count = 0;
    QString name;
    QDate date; // the day alone: the results show no time of day
    QString test;
    QString result;
    QString unit;
    QString min;
    QString max;
};

// The results of these record numbers that exist, read a batch at a time, in no set order.
std::vector<LabResult> readResults(std::span<const qint64> counts);
// One result by its record number; none when the row does not exist (any more).
std::optional<LabResult> readResult(qint64 count);

// The test catalogue's names in name order (the order of its key). A catalogue that cannot be
// read gives the names read so far.
QStringList catalogueTests();

// The key of a person's laboratory row of the visit index: the current speciality's section,
// "Test\" and the name as the window shows it.
QString laboratoryVisitKey(const QString& person);

} // namespace laboratory
