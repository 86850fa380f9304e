#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/TextCollation.h"
#include "platform/dao/Value.h"
#include "smoking/SharedTexts.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// Every attempt of Data/Smoke.mdb as the outcome statistics read it, kept between
// readings and brought up to date from the file's tally of the attempts (SmokeTally.h): after a
// write of this or another workstation only the attempts numbered above the change number last
// read are read again. The whole file is read again when the tally cannot vouch for the kept
// attempts: at the first reading, when the file was opened again (a restored, repaired or merged
// file is put in place under a new name and opened anew), when the tally's highest number is
// lower than the one kept or the attempt of the newest change read is numbered lower than then
// (another file copied in its place), or when the file lacks the tally's triggers or its tally
// disagrees with the visits (then it is read from the visits themselves, and again after every
// change). Another file copied over the open one is found by its newest rows: the change number
// of every attempt is kept, and after reading the changed ones the file's newest rows up to the
// number read last must be the kept ones (a write only ever numbers a row higher); any
// difference reads the whole file again. What is read inside a
// transaction the caller holds open (which may yet be rolled back) is not kept for the next
// reading. Another file renamed over the open one is noticed at the next reading (the connection
// still reads the file it opened): the file at the path is opened anew and read whole.
namespace smoking {

// What the statistics read of one attempt: its card's fields, and of its visits the number, the last
// date and the CO of the first by date and number. The fields of few distinct values point to
// the tally's one copy of each text (SharedTexts.h), none for Null.
struct AttemptFacts {
    qint64 number = 0;
    QString name;
    const QString* result = nullptr;  // `final` as stored
    const QString* score = nullptr;   // FTT
    const QString* answers = nullptr; // FTTnum
    const QString* started = nullptr; // date0, the year smoking began
    // The first visit's CO, marked: none without a visit, "n" for no value, "t" and the text.
    const QString* firstCoMark = nullptr;
    std::optional<QDate> quitDate;
    QDate lastVisit;
    int visitCount = 0;
    bool nameNull = false;
};

// An attempt as a reading of the changed attempts found it before and after: none before when it
// was not kept, none after when its card is gone.
struct AttemptChange {
    std::optional<AttemptFacts> before;
    std::optional<AttemptFacts> after;
};

class AttemptTally {
public:
    // The attempts by number: a changed attempt is found, and a new one (numbered highest) added
    // at the end, without a step along the others.
    using Attempts = std::vector<AttemptFacts>;

    // Brings the kept attempts up to date with the open file (dbSmoke).
    void refresh();
    const Attempts& attempts() const { return attempts_; }
    // The file's text comparison, as its SQL compares the attempts' texts.
    const dao::TextCollation& collation() const { return *collation_; }
    // Grows whenever a kept attempt changed.
    quint64 version() const { return version_; }
    // The attempts changed since the tally stood at `version`, in the order they were read, so
    // that what is counted over the attempts follows the attempts that changed; none when the
    // changes since then are not known (the file was read whole since, or so many attempts
    // changed that counting anew costs less): the caller then counts every attempt again.
    std::optional<std::vector<AttemptChange>> changesSince(quint64 version) const;
    // How many times the whole file was read (for the tests of the log's use).
    quint64 wholeReadings() const { return wholeReadings_; }

private:
    // Reads every attempt, the visit fields from the tally when `kept` (its triggers are there).
    void readWhole(bool kept);
    // Reads the attempts the tally numbers above the kept change number; false when the tally
    // cannot vouch for the kept attempts.
    bool readChanged();
    // Keeps an attempt in its place by number, in place of the one of its number kept before,
    // whose facts it returns (none when there was none).
    std::optional<AttemptFacts> replace(const AttemptFacts& facts);
    // Forgets the attempt; its facts as kept, none when it was not.
    std::optional<AttemptFacts> forget(qint64 number);

    // Notes an attempt's change number in the tally as now read.
    void noteChange(qint64 number, qint64 change);
    // Whether the tally's newest rows numbered up to `upTo` are the kept ones.
    bool sameRecentRows(qint64 upTo) const;

    std::unique_ptr<dao::TextCollation> collation_;
    Attempts attempts_;
    // The texts the attempts point to.
    SharedTexts texts_;
    bool filled_ = false;
    bool tallied_ = false;
    qint64 changeNumber_ = 0; // the tally's highest change number at the last reading
    qint64 lastChanged_ = 0;  // the attempt it was given to
    // Every row of the tally as last read, (attempt, change number) by attempt.
    std::vector<std::pair<qint64, qint64>> changes_;
    dao::ChangeMark mark_;
    quint64 version_ = 0;
    quint64 wholeReadings_ = 0;
    // The changes read since the version `changesFrom_`, each with the version it made.
    std::vector<std::pair<quint64, AttemptChange>> changeLog_;
    quint64 changesFrom_ = 0;
};

// The program's one tally of Data/Smoke.mdb.
AttemptTally& attemptTally();

} // namespace smoking
